#include "frontend/debug/AbstractDebugButton.h"

#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/input/UIItem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/ShapeSurfaces.h"
#include "engine/render/TextureRenderer.h"
#include "frontend/debug/DebugStyle.h"

namespace frontend {

void AbstractDebugButton::Build(engine::TextRenderer& text, float width, engine::Color fill) {
    engine::GameObject& self = Owner();
    engine::GameObject& box = DebugStyle::Box(GetWorld(), self.GetTransform(), "Image",
                                              {width, DebugStyle::ButtonHeight}, fill);
    _image = engine::Ref<engine::TextureRenderer>(*box.GetComponent<engine::TextureRenderer>());
    self.AddComponent<engine::BoxCollider>(engine::Vec3{width, DebugStyle::ButtonHeight, 0});
    self.AddComponent<engine::UIItem>();
    engine::Label& label = DebugStyle::Text(GetWorld(), text, self.GetTransform(), "Label", width - 0.2f,
                                            DebugStyle::DarkInk, {0, 0, -0.01f}, DebugStyle::FontSize, "Center");
    label.SetFitBox({width - 0.2f, DebugStyle::ButtonHeight}, DebugStyle::FontSize * 0.6f);
    _label = engine::Ref<engine::Label>(label);
    // This component woke before its item existed: take the item up now.
    if (IsActiveAndEnabled()) {
        OnDisable();
        OnEnable();
    }
}

void AbstractDebugButton::SetLabel(const std::string& text) {
    if (engine::Label* label = _label.Get()) label->SetText(text);
}

std::string AbstractDebugButton::LabelText() const {
    const engine::Label* label = _label.Get();
    return label ? label->Text() : std::string();
}

float AbstractDebugButton::Height() const { return DebugStyle::ButtonHeight; }

void DebugBaseButton::Init(const std::string& text, std::function<void()> action) {
    _labelGetter = nullptr;
    _action = std::move(action);
    SetLabel(text);
}

void DebugBaseButton::Init(std::function<std::string()> labelGetter, std::function<void()> action) {
    _labelGetter = std::move(labelGetter);
    _action = std::move(action);
    if (_labelGetter) SetLabel(_labelGetter());
}

void DebugBaseButton::Click() {
    if (_action) _action();
    if (_labelGetter) SetLabel(_labelGetter());
}

} // namespace frontend
