#include "frontend/authors/AuthorsLabel.h"

#include "engine/GameObject.h"

namespace frontend {

void AuthorsLabel::Setup(engine::Label* label, engine::TextureRenderer* bg, float bgDeltaSizeX) {
    _label = engine::Ref<engine::Label>(label);
    _bg = engine::Ref<engine::TextureRenderer>(bg);
    _bgDeltaSizeX = bgDeltaSizeX;
}

void AuthorsLabel::SetText(const std::string& text) {
    if (auto* label = _label.Get()) label->SetText(text);
}

std::string AuthorsLabel::Text() const {
    const auto* label = _label.Get();
    return label ? label->Text() : std::string();
}

float AuthorsLabel::GetHeight() {
    auto* label = _label.Get();
    return label ? label->RenderedSize().y * label->GetTransform().LossyScale().y : 0.0f;
}

float AuthorsLabel::GetWidth() {
    auto* label = _label.Get();
    return label ? label->RenderedSize().x * label->GetTransform().LossyScale().x : 0.0f;
}

void AuthorsLabel::ResizeBackground() {
    engine::TextureRenderer* bg = _bg.Get();
    if (!bg) return;
    const float pictureWidth = bg->Size().x;
    if (pictureWidth <= 0) return;
    engine::Transform& t = bg->GetTransform();
    const engine::Vec3 scale = t.LocalScale();
    // The picture's own width times the scale is what shows: the scale carries the new width.
    t.SetLocalScale({(GetWidth() + _bgDeltaSizeX) / pictureWidth, scale.y, scale.z});
}

} // namespace frontend

namespace frontend {

void AuthorsLabel::AlignTextTop() {
    engine::Label* label = _label.Get();
    if (!label || &label->Owner() == &Owner()) return;
    engine::Transform& t = label->GetTransform();
    const engine::Vec3 p = t.LocalPosition();
    t.SetLocalPosition({p.x, -label->RenderedSize().y / 2, p.z});
}

} // namespace frontend
