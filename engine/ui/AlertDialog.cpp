/*
 * Builds a modal dialog out of ordinary game objects placed far from the scenes, with a camera of
 * its own that draws only the dialog's layer. Show either builds at once or queues the content. A
 * tap, the back key or a test press ends in Answer, which tears the objects down, runs the chosen
 * action and then shows the next dialog in the queue. Click handlers look their action up in
 * _current, so the built objects and _current must belong to the same dialog.
 */
#include "engine/ui/AlertDialog.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "engine/input/InputSystem.h"
#include "engine/input/UIItem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/ShapeSurfaces.h"
#include "engine/render/TextureRenderer.h"
#include "engine/text/Label.h"

#include <algorithm>

namespace engine {
namespace {

// Away from every scene, so only the dialog's own camera sees it.
constexpr Vec3 Place{-10000, 0, 0};
constexpr float PanelWidth = 9.0f;
constexpr float Padding = 0.45f;
constexpr float ButtonWidth = 2.6f;
constexpr float ButtonHeight = 0.95f;
constexpr float ButtonGap = 0.35f;
constexpr float PixelsPerUnit = 100.0f;
const Color Ink{0.16f, 0.18f, 0.30f, 1};
const Color PanelFill{1.0f, 0.99f, 0.96f, 1};
const Color PanelBorder{0.62f, 0.52f, 0.86f, 1};
const Color ButtonFills[] = {{0.33f, 0.62f, 0.95f, 1}, {0.55f, 0.58f, 0.66f, 1}};

GameObject& Child(World& world, GameObject& parent, std::string name, Vec3 position) {
    GameObject& o = world.CreateObject(std::move(name), &parent.GetTransform());
    o.SetLayer(AlertDialog::Layer);
    o.GetTransform().SetLocalPosition(position);
    return o;
}

TextureRenderer& Picture(GameObject& o, SDL_Surface* surface, float ppu = PixelsPerUnit) {
    auto& r = o.AddComponent<TextureRenderer>();
    r.SetPixelsPerUnit(ppu);
    r.SetSurface(surface);
    return r;
}

} // namespace

AlertDialog::AlertDialog(World& world, TextRenderer& text, InputSystem& input)
    : _world(world), _text(text), _input(input) {}

// The objects belong to the world, not to this class, so they would stay on screen if they were
// not destroyed here.
AlertDialog::~AlertDialog() {
    if (auto* root = _root.Get()) root->Destroy();
}

bool AlertDialog::IsShowing() const { return static_cast<bool>(_root) && !_answered; }

// Build reads the content before it is moved into _current; the handlers it makes read _current
// only when clicked. Queued dialogs come through here again, so Shown is raised when their turn
// comes.
void AlertDialog::Show(AlertDialogContent content) {
    if (IsShowing()) {
        _queue.push_back(std::move(content));
        return;
    }
    Build(content);
    _current = std::move(content);
    Shown.Raise();
}

void AlertDialog::Build(const AlertDialogContent& content) {
    _answered = false;
    _subscriptions.clear();
    GameObject& root = _world.CreatePersistentObject("AlertDialog");
    root.SetLayer(Layer);
    root.GetTransform().SetLocalPosition(Place);
    _root = Ref<GameObject>(root);

    // Smaller z is nearer this camera at -10: backdrop 5, panel 4, texts 3, buttons 2, so each
    // lies in front of the one before.
    GameObject& cameraObject = Child(_world, root, "Camera", {0, 0, -10});
    auto& camera = cameraObject.AddComponent<Camera>();
    camera.SetDepth(CameraDepth);
    camera.SetClearFlags(CameraClearFlags::Nothing);
    // Layer is 31, the top bit of the mask, so the shifted one has to be unsigned.
    camera.SetCullingMask(1u << Layer);

    // The backdrop dims the game and takes every touch; a tap on it is a dismiss.
    GameObject& backdrop = Child(_world, root, "Backdrop", {0, 0, 5});
    // Four pixels at 0.05 pixels per unit stretch to 80 units, the same square as the collider
    // below.
    Picture(backdrop, MakeSolid(4, 4, {0.05f, 0.04f, 0.12f, 0.5f}), 4.0f / 80.0f);
    backdrop.AddComponent<BoxCollider>(Vec3{80, 80, 0});
    auto& backdropItem = backdrop.AddComponent<UIItem>();
    // A system dialog: whatever the game has switched off, it can be answered.
    backdropItem.SetAboveInputSwitch(true);
    _subscriptions.push_back(backdropItem.OnClick.Subscribe([this] { Answer(_current.dismissAction); }));

    // Lay the texts out first: the panel grows to fit them.
    GameObject& title = Child(_world, root, "Title", {0, 0, 3});
    auto& titleLabel = title.AddComponent<Label>(_text);
    titleLabel.SetText(content.title);
    titleLabel.SetFontSize(0.55f);
    titleLabel.SetRectSize({PanelWidth - 2 * Padding, 0});
    titleLabel.SetColor(Ink);
    GameObject& body = Child(_world, root, "Body", {0, 0, 3});
    auto& bodyLabel = body.AddComponent<Label>(_text);
    bodyLabel.SetText(content.body);
    bodyLabel.SetFontSize(0.4f);
    bodyLabel.SetRectSize({PanelWidth - 2 * Padding, 0});
    bodyLabel.SetColor(Ink);
    // An empty text takes no height. Measuring waits until font size and width are set, since both
    // decide how the text wraps.
    const float titleH = content.title.empty() ? 0 : titleLabel.RenderedSize().y;
    const float bodyH = content.body.empty() ? 0 : bodyLabel.RenderedSize().y;
    const float buttonsH = content.buttons.empty() ? 0 : ButtonHeight;
    // With a title of 0.6, a body of 1.0 and buttons: 0.9 padding + 0.6 + 0.27 gap + 1.0 + 0.45 +
    // 0.95 = 4.17.
    const float height = Padding * 2 + titleH + (bodyH > 0 ? Padding * 0.6f + bodyH : 0) +
                         (buttonsH > 0 ? Padding + buttonsH : 0);

    GameObject& panel = Child(_world, root, "Panel", {0, 0, 4});
    Picture(panel, MakeRoundedRect(static_cast<int>(PanelWidth * PixelsPerUnit), static_cast<int>(height * PixelsPerUnit),
                                   40, PanelFill, PanelBorder, 7));
    panel.AddComponent<BoxCollider>(Vec3{PanelWidth, height, 0});
    panel.AddComponent<UIItem>(); // a tap on the panel is not a dismiss

    // Walks down from the inner top edge, placing each text by its centre. At height 4.17 it
    // starts at 1.635: the title centres on 1.335, the body on 0.265.
    float top = height / 2 - Padding;
    title.GetTransform().SetLocalPosition({0, top - titleH / 2, 3});
    top -= titleH + (bodyH > 0 ? Padding * 0.6f : 0);
    body.GetTransform().SetLocalPosition({0, top - bodyH / 2, 3});

    const float count = static_cast<float>(content.buttons.size());
    // Centres the row on the panel. Two buttons make 2 * 2.6 + 0.35 = 5.55, so their centres are
    // at -1.475 and 1.475. The max keeps the gap term from going negative when there are no
    // buttons.
    const float rowWidth = count * ButtonWidth + std::max(0.0f, count - 1) * ButtonGap;
    const float buttonY = -height / 2 + Padding + ButtonHeight / 2;
    for (std::size_t i = 0; i < content.buttons.size(); ++i) {
        const float x = -rowWidth / 2 + ButtonWidth / 2 + static_cast<float>(i) * (ButtonWidth + ButtonGap);
        GameObject& button = Child(_world, root, "Button", {x, buttonY, 2});
        // The first button has its own fill and the rest share the second; indexing by i would run
        // past the array at the third button.
        const Color fill = ButtonFills[i == 0 ? 0 : 1];
        Picture(button, MakeRoundedRect(static_cast<int>(ButtonWidth * PixelsPerUnit),
                                        static_cast<int>(ButtonHeight * PixelsPerUnit), 46, fill));
        button.AddComponent<BoxCollider>(Vec3{ButtonWidth, ButtonHeight, 0});
        auto& item = button.AddComponent<UIItem>();
        item.SetAboveInputSwitch(true);
        GameObject& caption = Child(_world, button, "Caption", {0, 0, -0.1f});
        auto& captionLabel = caption.AddComponent<Label>(_text);
        captionLabel.SetText(content.buttons[i].label);
        captionLabel.SetFontSize(0.42f);
        captionLabel.SetColor(Color::White());
        _subscriptions.push_back(item.OnClick.Subscribe([this, i] {
            if (i < _current.buttons.size()) Answer(_current.buttons[i].action);
        }));
    }
}

// The action is taken by value because callers pass one stored in _current, which a Show made from
// inside the action replaces while it is still running.
void AlertDialog::Answer(std::function<void()> action) {
    if (_answered || !_root) return;
    // Set first, so a second answer arriving during the teardown returns at the check above.
    _answered = true;
    _subscriptions.clear();
    if (auto* root = _root.Get()) root->Destroy();
    _root.Reset();
    Closed.Raise();
    if (action) action();
    // The action may have shown a dialog itself. That one goes ahead of the queue, which then
    // waits for its answer.
    if (!IsShowing() && !_queue.empty()) {
        AlertDialogContent next = std::move(_queue.front());
        _queue.pop_front();
        Show(std::move(next));
    }
}

// With no dialog up the back key is left unconsumed. One release answers one dialog, even when
// Answer puts the next one up straight away.
void AlertDialog::Update() {
    // The dialog is above every scene: the scene does not also get the key that dismissed it.
    if (!IsShowing() || !_input.BackKeyReleasedThisFrame()) return;
    _input.ConsumeBackKey();
    Answer(_current.dismissAction);
}

// Goes straight to Answer without a click event. Any negative index dismisses; one past the last
// button does nothing.
void AlertDialog::PressForTest(int buttonIndex) {
    if (!IsShowing()) return;
    if (buttonIndex < 0) Answer(_current.dismissAction);
    else if (static_cast<std::size_t>(buttonIndex) < _current.buttons.size()) Answer(_current.buttons[buttonIndex].action);
}

} // namespace engine
