#pragma once
#include "engine/Component.h"
#include "engine/Trackable.h"
#include "engine/render/TextureRenderer.h"
#include "engine/text/Label.h"

#include <string>

namespace frontend {

enum class LabelType { Category = 0, Post = 1, Members = 2 };

// One line (or block) of the credits: a heading, a role or the members of a role, with an optional
// background that follows the text's width.
class AuthorsLabel : public engine::Component {
public:
    void Setup(engine::Label* label, engine::TextureRenderer* bg = nullptr, float bgDeltaSizeX = 1.5f);
    LabelType Type() const { return _labelType; }
    void SetType(LabelType type) { _labelType = type; }
    void SetText(const std::string& text);
    std::string Text() const;
    // The text as laid out, in world units.
    virtual float GetHeight();
    virtual float GetWidth();
    // Makes the background (text width + the delta) wide; its height stays.
    void ResizeBackground();
    // A text on a child object is moved so that this object marks the text's top, as the stacking expects
    // (labels draw centred on their place).
    void AlignTextTop();
    engine::TextureRenderer* Background() const { return _bg.Get(); }

private:
    engine::Ref<engine::Label> _label;
    engine::Ref<engine::TextureRenderer> _bg;
    float _bgDeltaSizeX = 1.5f;
    LabelType _labelType = LabelType::Category;
};

} // namespace frontend
