#pragma once
#include "engine/Trackable.h"
#include "engine/GameObject.h"
#include "frontend/authors/AuthorsLabel.h"

#include <deque>
#include <functional>

namespace engine {
class GameObject;
}

namespace frontend {

// Labels of one type made ahead of need: GetLabel takes the first made, or makes a new one under the root
// when none is left.
class Buffer {
public:
    using Template = std::function<AuthorsLabel&(engine::GameObject& root)>;

    Buffer() = default;
    Buffer(Template labelTemplate, engine::GameObject& root);
    AuthorsLabel* GetLabel();
    // Authoring: every child of the root goes, then `count` labels are made ahead.
    void Rebuild(int count);
    std::size_t Ready() const { return _labels.size(); }

private:
    Template _template;
    engine::Ref<engine::GameObject> _root;
    std::deque<engine::Ref<AuthorsLabel>> _labels;
};

} // namespace frontend
