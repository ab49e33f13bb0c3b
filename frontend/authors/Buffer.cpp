#include "frontend/authors/Buffer.h"

#include "engine/GameObject.h"

namespace frontend {

Buffer::Buffer(Template labelTemplate, engine::GameObject& root)
    : _template(std::move(labelTemplate)), _root(root) {}

AuthorsLabel* Buffer::GetLabel() {
    while (!_labels.empty()) {
        engine::Ref<AuthorsLabel> first = _labels.front();
        _labels.pop_front();
        if (AuthorsLabel* label = first.Get()) return label;
    }
    engine::GameObject* root = _root.Get();
    if (!root || !_template) return nullptr;
    return &_template(*root);
}

void Buffer::Rebuild(int count) {
    engine::GameObject* root = _root.Get();
    if (!root) return;
    engine::Transform& t = root->GetTransform();
    for (int i = t.ChildCount(); i-- > 0;)
        t.GetChild(i).Owner().Destroy();
    _labels.clear();
    for (int i = 0; i < count && _template; ++i)
        _labels.emplace_back(_template(*root));
}

} // namespace frontend
