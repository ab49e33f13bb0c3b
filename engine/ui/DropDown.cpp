/*
 * Makes a drop-down from boxes that each carry a picture, a collider, a tap item and a caption.
 * Setup must come first: it stores the text renderer and sizes that the boxes need and builds the
 * header, whose tap toggles the list. Open builds a fresh set of option boxes under the header and
 * Close destroys them, so the list exists only while it is open. A tap on an option goes through
 * Choose, which closes, stores the value and then notifies.
 */
#include "engine/ui/DropDown.h"

#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/input/UIItem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/ShapeSurfaces.h"
#include "engine/render/TextureRenderer.h"
#include "engine/text/Label.h"

namespace engine {
namespace {
constexpr float PixelsPerUnit = 100.0f;
const Color Fill{0.93f, 0.94f, 0.97f, 1};
const Color OptionFill{0.98f, 0.98f, 1.0f, 1};
const Color Chosen{0.85f, 1.0f, 0.66f, 1};
const Color Border{0.35f, 0.38f, 0.48f, 1};
const Color Ink{0.10f, 0.11f, 0.16f, 1};
} // namespace

// Header and options share this, so they have the same size. It dereferences _text, which is why
// Open refuses to run before Setup.
GameObject& DropDown::Box(GameObject& parent, const std::string& name, Vec3 at, const std::string& text, Color fill) {
    GameObject& o = GetWorld().CreateObject(name, &parent.GetTransform());
    o.SetLayer(Owner().Layer());
    o.GetTransform().SetLocalPosition(at);
    auto& picture = o.AddComponent<TextureRenderer>();
    picture.SetPixelsPerUnit(PixelsPerUnit);
    picture.SetSurface(MakeRoundedRect(static_cast<int>(_size.x * PixelsPerUnit), static_cast<int>(_size.y * PixelsPerUnit),
                                       8, fill, Border, 2));
    o.AddComponent<BoxCollider>(Vec3{_size, 0});
    o.AddComponent<UIItem>();
    GameObject& caption = GetWorld().CreateObject("Caption", &o.GetTransform());
    caption.SetLayer(Owner().Layer());
    caption.GetTransform().SetLocalPosition({0, 0, -0.01f});
    auto& label = caption.AddComponent<Label>(*_text);
    label.SetFontSize(_fontSize);
    label.SetColor(Ink);
    label.SetText(text);
    label.SetFitBox({_size.x - 0.2f, _size.y}, _fontSize * 0.6f);
    return o;
}

void DropDown::Setup(TextRenderer& text, Vec2 size, std::vector<std::string> options, float fontSize) {
    _text = &text;
    _size = size;
    _fontSize = fontSize;
    _options = std::move(options);
    _value = 0;
    // Options and value are stored by now, as CaptionText reads both.
    GameObject& header = Box(Owner(), "Header", {0, 0, 0}, CaptionText(), Fill);
    _caption = Ref<Label>(*header.GetComponentInChildren<Label>(true));
    _subscriptions.push_back(header.GetComponent<UIItem>()->OnClick.Subscribe([this] {
        if (IsOpen()) Close();
        else Open();
    }));
}

std::string DropDown::CaptionText() const {
    // An empty option list ends up here too, since the value is 0 and there is no entry 0.
    if (_value < 0 || static_cast<std::size_t>(_value) >= _options.size()) return "\xE2\x96\xBE"; // the arrow alone
    return _options[static_cast<std::size_t>(_value)] + "  \xE2\x96\xBE";
}

void DropDown::SetValueWithoutNotify(int value) {
    if (value < 0 || static_cast<std::size_t>(value) >= _options.size()) return;
    _value = value;
    if (Label* caption = _caption.Get()) caption->SetText(CaptionText());
}

bool DropDown::IsOpen() const { return static_cast<bool>(_list); }

void DropDown::Open() {
    if (IsOpen() || !_text) return;
    GameObject& list = GetWorld().CreateObject("List", &Owner().GetTransform());
    list.SetLayer(Owner().Layer());
    list.GetTransform().SetLocalPosition({0, 0, -0.5f});
    _list = Ref<GameObject>(list);
    for (std::size_t i = 0; i < _options.size(); ++i) {
        // Rows touch without overlapping: at height 0.6 the header spans 0.3 to -0.3, and the
        // first option, centred on -0.6, spans -0.3 to -0.9.
        const float y = -_size.y * static_cast<float>(i + 1);
        GameObject& option = Box(list, "Option", {0, y, 0}, _options[i],
                                 static_cast<int>(i) == _value ? Chosen : OptionFill);
        const int index = static_cast<int>(i);
        _subscriptions.push_back(option.GetComponent<UIItem>()->OnClick.Subscribe([this, index] { Choose(index); }));
    }
}

void DropDown::Close() {
    if (GameObject* list = _list.Get()) list->Destroy();
    // Dropping the reference makes IsOpen false at once, whenever the destruction itself takes
    // effect.
    _list.Reset();
}

// The list closes even when the index is out of range or already chosen. The event comes last, so
// its handlers find the list closed and the new value and caption in place.
void DropDown::Choose(int index) {
    Close();
    if (index < 0 || static_cast<std::size_t>(index) >= _options.size() || index == _value) return;
    SetValueWithoutNotify(index);
    OnValueChanged.Raise(index);
}

// Without this, a list left open would still be there when the drop-down is enabled again.
void DropDown::OnDisable() { Close(); }

} // namespace engine
