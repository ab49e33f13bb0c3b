#pragma once
#include "core/ui/AbstractButton.h"
#include "engine/Trackable.h"
#include "engine/text/Label.h"

#include <functional>
#include <string>

namespace frontend {

// A panel button: a box with a caption, `Width` by DebugStyle::ButtonHeight, centred on its object.
class AbstractDebugButton : public core::AbstractButton {
public:
    void Build(engine::TextRenderer& text, float width, engine::Color fill);
    void SetLabel(const std::string& text);
    std::string LabelText() const;
    float Height() const;

protected:
    engine::Ref<engine::Label> _label;
    engine::Ref<engine::TextureRenderer> _image;
};

// A button that runs its action. Made with a label getter, it takes the getter's text again after each
// click, so a switch shows its new state.
class DebugBaseButton : public AbstractDebugButton {
public:
    void Init(const std::string& text, std::function<void()> action);
    void Init(std::function<std::string()> labelGetter, std::function<void()> action);
    virtual void Click();

protected:
    void ButtonAction() override { Click(); }

private:
    std::function<void()> _action;
    std::function<std::string()> _labelGetter;
};

} // namespace frontend
