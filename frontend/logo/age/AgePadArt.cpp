/*
 * Draws the number pad under one "AgePad" object and wires its keys to the display. Build()
 * creates the display first, because the digit keys and the reset key are given a pointer to its
 * view. Digit and reset keys leave here with their button components set up, while the accept key
 * is only drawn and handed back in Parts with its looks. Positions are relative to the pad, whose
 * origin is the display's top edge, so y falls towards the bottom row.
 */
#include "frontend/logo/age/AgePadArt.h"

#include "core/popups/PopupArt.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/input/UIItem.h"
#include "engine/input/UIPressAnimation.h"
#include "engine/physics/BoxCollider.h"
#include "engine/text/Label.h"
#include "frontend/logo/age/AgeInputButton.h"
#include "frontend/logo/age/AgeInputView.h"
#include "frontend/logo/age/AgeResetButton.h"

#include <string>
#include <tuple>

namespace frontend::logo::age {
namespace {

using P = core::PopupPalette;
constexpr float Key = 1.75f;
// Distance between key centres; it leaves a gap of 2.05 - 1.75 = 0.3 between neighbours.
constexpr float Step = 2.05f;

// A key with two faces: the bright one while it can be pressed, a grey one while not.
AgePadButtonState TwoFaces(core::PopupArt& art, engine::GameObject& key, engine::Color fill,
                           engine::Color edge, const char* symbol, int order) {
    engine::World& w = art.World();
    engine::GameObject& on = w.CreateObject("Active", &key.GetTransform());
    engine::GameObject& off = w.CreateObject("Inactive", &key.GetTransform());
    // Both faces lie in the same place and differ only in colour; the grey one ignores the key's
    // own fill and edge.
    for (auto [face, f, e] : {std::tuple{&on, fill, edge}, std::tuple{&off, P::Pebble, P::PebbleEdge}}) {
        engine::Transform& t = face->GetTransform();
        // The edge shape sits 0.14 lower and one order beneath the face, so it shows as a rim
        // below it. A corner radius of Key / 2 turns the square into a circle.
        art.RoundedRect(t, {0, -0.14f}, {Key, Key}, Key / 2, e, {0, 0, 0, 0}, 0, order);
        art.RoundedRect(t, {0, 0}, {Key, Key}, Key / 2, f, P::White, 0.1f, order + 1);
        art.Label(
            t, {0, 0.03f}, symbol,
            core::PopupArt::LabelStyle{.size = 0.95f, .color = P::White, .outline = 0.05f, .outlineColor = e},
            order + 3);
    }
    // Collider and press handling sit on the key, not on a face, so they do not depend on which
    // face is switched on.
    key.AddComponent<engine::BoxCollider>(engine::Vec3{Key, Key, 0});
    key.AddComponent<engine::UIItem>();
    key.AddComponent<engine::UIPressAnimation>();
    return {&on, &off};
}

} // namespace

AgePadArt::Parts AgePadArt::Build(core::PopupArt& art, engine::Container& container,
                                  engine::Transform& parent, engine::Vec2 top, int order) {
    engine::World& w = art.World();
    engine::GameObject& pad = w.CreateObject("AgePad", &parent);
    pad.GetTransform().SetLocalPosition({top.x, top.y, 0});
    engine::Transform& t = pad.GetTransform();
    Parts parts;

    art.RoundedRect(t, {0, -0.85f}, {5.2f, 1.7f}, 0.5f, P::White, P::SkyEdge, 0.12f, order, "Display");
    auto& view = pad.AddComponent<AgeInputView>();
    engine::GameObject* shown =
        art.Label(t, {0, -0.85f}, "",
                  core::PopupArt::LabelStyle{.size = 1.1f, .color = P::Ink, .box = {4.6f, 1.4f}}, order + 2);
    if (shown) view.SetValueLabel(shown->GetComponentInChildren<engine::Label>());
    parts.view = &view;

    // 1 2 3 / 4 5 6 / 7 8 9 / reset 0 accept
    const float firstRow = -1.7f - 0.25f - Key / 2;
    // Column 1 is the middle one, at x = 0. The first row's centre is -1.7 - 0.25 - 0.875 =
    // -2.825, below the display, and each further row is 2.05 lower, so place(2, 1) is (2.05,
    // -4.875).
    auto place = [&](int column, int row) {
        return engine::Vec2{(static_cast<float>(column) - 1) * Step,
                            firstRow - static_cast<float>(row) * Step};
    };
    for (int n = 0; n <= 9; ++n) {
        // Zero goes in the middle of the last row, between reset and accept. The others fill rows
        // of three: 6 gives column 5 % 3 = 2 and row 5 / 3 = 1.
        const engine::Vec2 at = n == 0 ? place(1, 3) : place((n - 1) % 3, (n - 1) / 3);
        engine::GameObject& key =
            art.ButtonBody(t, at, {Key, Key}, P::Sky, P::SkyEdge, std::to_string(n), 0.95f, order, "Digit");
        auto& button = key.AddComponent<AgeInputButton>();
        button.Inject(container);
        button.Setup(&view, n);
    }
    engine::GameObject& resetKey = w.CreateObject("Reset", &t);
    resetKey.GetTransform().SetLocalPosition({place(0, 3).x, place(0, 3).y, 0});
    const AgePadButtonState resetLook = TwoFaces(art, resetKey, P::Coral, P::CoralEdge, "\u232B", order);
    auto& reset = resetKey.AddComponent<AgeResetButton>();
    reset.Inject(container);
    reset.Setup(&view, resetLook);
    // The display starts empty, so there is nothing to reset yet.
    reset.SetState(false);
    parts.reset = &reset;

    engine::GameObject& acceptKey = w.CreateObject("Accept", &t);
    acceptKey.GetTransform().SetLocalPosition({place(2, 3).x, place(2, 3).y, 0});
    // No button is added and no state applied here; both are left to whoever receives the parts.
    parts.acceptLook = TwoFaces(art, acceptKey, P::Leaf, P::LeafEdge, "\u2714", order);
    parts.accept = &acceptKey;
    return parts;
}

} // namespace frontend::logo::age
