#pragma once
#include "core/popups/ICreditsPage.h"

namespace engine {
class Container;
}

namespace frontend {

// The credits page of the settings popup: the authors list laid out by AuthorsScrollableArea in a clipped
// scroll view, the text in the popup's ink.
class AuthorsCreditsPage final : public core::ICreditsPage {
public:
    explicit AuthorsCreditsPage(engine::Container& container) : _container(container) {}
    engine::GameObject& BuildCredits(engine::Transform& parent, engine::Camera& camera, engine::Vec2 size) override;

private:
    engine::Container& _container;
};

} // namespace frontend
