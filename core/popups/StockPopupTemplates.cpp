/*
 * Builds the stock popups piece by piece and registers one builder per template path. The window
 * builders begin with a sleeping root and one child that slides, hang the frame, art and buttons
 * on that child and hand it to the screen component. The settings builder fills a full-screen root
 * instead and ends by sorting what it has drawn into the screen's fade lists. Services taken with
 * TryResolve may be absent, and the builders then pass on null or leave a part out. Each builder
 * makes its own PopupArt, so the shapes it collects belong to one popup.
 */
#include "core/popups/StockPopupTemplates.h"

#include "core/parental/MathParentalControl.h"
#include "core/parental/MathParentalControlCanvasButton.h"
#include "core/parental/ParentalControlQuestionLabel.h"
#include "core/parental/PopupParentControlAge.h"
#include "core/popups/ConfirmExitPopup.h"
#include "core/popups/PopupArt.h"
#include "core/popups/PopupConfirmExit.h"
#include "core/popups/PopupListLayout.h"
#include "core/popups/PopupPushRequest.h"
#include "core/popups/ICreditsPage.h"
#include "core/popups/PopupCamera.h"
#include "core/popups/PopupManager.h"
#include "core/popups/PopupSettingsScrollAutosize.h"
#include "core/popups/PopupSoundSwitch.h"
#include "core/popups/PopupWin.h"
#include "core/popups/TextureUniversalSprite.h"
#include "core/popups/buttons/ConfirmExitButton.h"
#include "core/popups/buttons/PopupCloseButton.h"
#include "core/popups/buttons/PopupConfirmExitYesButton.h"
#include "core/popups/buttons/PopupPushRequestYesButton.h"
#include "engine/Container.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/input/UIItem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/TextureRenderer.h"
#include "engine/text/Label.h"
#include "engine/tween/TweenEngine.h"

#include <algorithm>

#include <array>
#include <string>

namespace core {
namespace {

using engine::Color;
using engine::Vec2;
using P = PopupPalette;
using Style = PopupArt::LabelStyle;

constexpr float BodySize = 0.72f;

// Sorting bands inside one popup: everything shares the popup's depth.
using Order = PopupArt::Order;
using enum PopupArt::Order;

// The fill and rim colours a popup's frame shares with its badge, symbol and row details.
struct Accent {
    Color fill, edge;
};

// The root asleep until the stack shows it, and the window that slides inside it.
struct WindowParts {
    // Both are references to objects made by the world, so unpacking the struct with a structured
    // binding still names those same objects and copies none of them.
    engine::GameObject& root;
    engine::GameObject& window;
};

WindowParts MakeWindowObjects(engine::World& w, engine::Transform* parent, const char* name) {
    engine::GameObject& root = w.CreateObject(name, parent);
    // Switched off before any child or component is added, so a builder can finish its wiring
    // (window, elements, close button) before the popup wakes and reads it.
    root.SetActive(false);
    engine::GameObject& window = w.CreateObject("Window", &root.GetTransform());
    return {root, window};
}

// The popups' shared pieces, in PopupArt.
void Frame(PopupArt& art, engine::Transform& window, Vec2 size, Accent accent, const PopupArt::Words& title) {
    art.WindowFrame(window, size, accent.fill, accent.edge, title);
}

// The third parameter is the size of the panel whose corner the button takes, not a position.
// Callers pass the same size they gave to the frame; a different one would put the button off the
// corner.
engine::GameObject& CornerClose(PopupArt& art, engine::Transform& parent, Vec2 cornerOf,
                                engine::Container& c) {
    return art.CornerClose(parent, cornerOf, c);
}

// Up to two lines between the picture above and the buttons below.
void Body(PopupArt& art, engine::Transform& parent, Vec2 position, const PopupArt::Words& text, float width,
          float height = 1.8f) {
    // The text wraps at the width of its own box. The default height of 1.8 holds two lines of
    // size 0.72, which take about 1.44 before line spacing.
    art.Label(parent, position, text,
              Style{.size = BodySize, .color = P::Ink, .wrapWidth = width, .box = {width, height}}, Content);
}

// Returns the badge's transform, so that a symbol or drawing can be placed relative to the badge's
// middle and goes wherever the badge goes.
engine::Transform& Badge(PopupArt& art, engine::Transform& parent, Vec2 position, float diameter,
                         Accent accent) {
    return art.Badge(parent, position, diameter, accent.fill, accent.edge);
}

void BadgeSymbol(PopupArt& art, engine::Transform& badge, float diameter, Accent accent,
                 const std::string& symbol) {
    art.Label(
        badge, {0, 0.04f}, symbol,
        Style{.size = diameter * 0.62f, .color = P::White, .outline = 0.05f, .outlineColor = accent.edge},
        Deco + 5);
}

// A little house (the menu): a square turned on its corner for the roof, a body and a door.
void House(PopupArt& art, engine::Transform& badge, Accent accent) {
    // Turned by 45 degrees, the square reaches about 1.05 * 0.71 = 0.74 from its middle, so its
    // tip stands near 0.96. The walls reach up to 0.155 and overlap its lower half; as both are
    // white, the two merge into one outline.
    auto& roof = art.RoundedRect(badge, {0, 0.22f}, {1.05f, 1.05f}, 0.12f, P::White, {0, 0, 0, 0}, 0,
                                 Deco + 4, "Roof");
    roof.Owner().GetTransform().SetLocalRotation(45);
    art.RoundedRect(badge, {0, -0.32f}, {1.05f, 0.95f}, 0.1f, P::White, {0, 0, 0, 0}, 0, Deco + 5, "Walls");
    // The door takes the badge's rim colour to stand out from the white walls. Its foot at -0.78
    // stays just above theirs at -0.795.
    art.RoundedRect(badge, {0, -0.47f}, {0.36f, 0.62f}, 0.16f, accent.edge, {0, 0, 0, 0}, 0, Deco + 6,
                    "Door");
}

// Confetti dots around a panel, in every colour of the palette.
void Confetti(PopupArt& art, engine::Transform& parent, Vec2 size) {
    // x and y are fractions of the panel's size, while d is a diameter in units. On the 14 by 9.6
    // win panel the first dot lands at (-0.44 * 14, 0.30 * 9.6) = (-6.16, 2.88) and is 0.34 wide.
    // Fractions below 0.5 either way keep the middles of the dots on the panel.
    struct Dot {
        float x, y, d;
        Color c;
    };
    const std::array<Dot, 12> dots{{{-0.44f, 0.30f, 0.34f, P::Coral},
                                    {-0.40f, -0.05f, 0.22f, P::Sky},
                                    {-0.45f, -0.36f, 0.28f, P::Grape},
                                    {-0.30f, -0.43f, 0.2f, P::Sun},
                                    {0.44f, 0.28f, 0.3f, P::Mint},
                                    {0.41f, -0.02f, 0.24f, P::Coral},
                                    {0.45f, -0.35f, 0.34f, P::Sky},
                                    {0.31f, -0.43f, 0.2f, P::Grape},
                                    {-0.33f, 0.18f, 0.16f, P::Sun},
                                    {0.34f, 0.15f, 0.16f, P::Grape},
                                    {-0.16f, -0.44f, 0.18f, P::Mint},
                                    {0.16f, -0.44f, 0.18f, P::Coral}}};
    for (const Dot& d : dots)
        art.Disc(parent, {d.x * size.x, d.y * size.y}, d.d, d.c, {0, 0, 0, 0}, 0, Deco);
}

// ---- Win ----

engine::GameObject& BuildWin(engine::World& w, engine::Transform* parent, engine::Container& c) {
    // The bindings refer to the real root and window, so what follows changes those objects
    // directly.
    auto [root, window] = MakeWindowObjects(w, parent, "PopupWin");
    PopupArt art(w, c);
    auto& screen = root.AddComponent<PopupWin>();
    screen.SetWindow(window);
    screen.SetSounds(true, true);
    const Vec2 size{14.0f, 9.6f};
    engine::Transform& t = window.GetTransform();
    Frame(art, t, size, {P::Sun, P::SunEdge}, PopupArt::Words{"Popup.Win.Title", "Well done!"});
    Confetti(art, t, size);
    const std::array<std::pair<Vec2, float>, 3> stars{
        {{{-3.7f, 1.5f}, 2.4f}, {{0, 1.95f}, 3.2f}, {{3.7f, 1.5f}, 2.4f}}};
    for (const auto& [at, starSize] : stars) {
        // The star drifts around the middle of its place.
        engine::GameObject& place = w.CreateObject("StarPlace", &t);
        // PopupWin moves the local position of an element to points near zero. Without this extra
        // parent holding the offset, all three stars would wander to the middle of the window.
        place.GetTransform().SetLocalPosition({at.x, at.y, 0});
        engine::GameObject& star = w.CreateObject("Star", &place.GetTransform());
        // The pale disc is a child of the star, as is the glyph, so both drift together.
        art.Disc(star.GetTransform(), {0, 0}, starSize * 0.9f, {1.0f, 0.86f, 0.35f, 0.3f}, {0, 0, 0, 0}, 0,
                 Deco);
        art.Label(star.GetTransform(), {0, 0}, "\u2605",
                  Style{.size = starSize, .color = P::Sun, .outline = 0.05f, .outlineColor = P::SunEdge},
                  Content + 2);
        screen.AddElement(star);
    }
    Body(art, t, {0, -1.05f}, PopupArt::Words{"Popup.Win.Body", "You finished all the games. Let's go on!"}, 11.0f);
    // The big button is an ordinary close button like the one in the corner. Neither carries the
    // popup's action: PopupWin runs it in OnHidden, so it doesn't depend on which of them was
    // tapped.
    engine::GameObject& next = art.ButtonBody(t, {0, -3.35f}, {5.2f, 2.0f}, P::Leaf, P::LeafEdge, "\u25B6",
                                              1.1f, Buttons, "NextButton");
    next.AddComponent<PopupCloseButton>().Inject(c);
    screen.SetCloseButton(&CornerClose(art, t, size, c));
    return root;
}

// ---- Confirm exit ----

template <class TScreen, class TYes>
engine::GameObject& BuildConfirmExit(engine::World& w, engine::Transform* parent, engine::Container& c,
                                     const char* name) {
    // One layout serves two screen types, each paired with its own yes button; the pairs are
    // chosen in RegisterStockPopupTemplates. A new TScreen needs at least SetWindow and SetSounds.
    auto [root, window] = MakeWindowObjects(w, parent, name);
    PopupArt art(w, c);
    auto& screen = root.AddComponent<TScreen>();
    screen.SetWindow(window);
    screen.SetSounds(true, true);
    const Vec2 size{13.0f, 8.8f};
    engine::Transform& t = window.GetTransform();
    const Accent accent{P::Sky, P::SkyEdge};
    Frame(art, t, size, accent, PopupArt::Words{"Popup.ConfirmExit.Title", "Leave the game?"});
    House(art, Badge(art, t, {0, 1.3f}, 2.6f, accent), accent);
    Body(art, t, {0, -0.85f}, PopupArt::Words{"Popup.ConfirmExit.Body", "Do you want to go back to the menu?"},
         9.5f);
    // Right to left, the yes that reads first stands on the right.
    const float side = art.RightToLeft() ? -1.0f : 1.0f;
    // Left to right, this button covers -4.9 to -0.5 and the other one 0.5 to 4.9, leaving one
    // unit between them. Right to left, side is -1 and the two trade places.
    engine::GameObject& yes = art.ButtonBody(t, {-2.7f * side, -2.85f}, {4.4f, 1.9f}, P::Leaf, P::LeafEdge, "\u2714",
                                             1.0f, Buttons, "YesButton");
    TYes& yesButton = yes.AddComponent<TYes>();
    yesButton.Inject(c);
    // The two yes buttons name their setter differently. With if constexpr the branch not taken is
    // not instantiated, so each button type needs only its own setter; a plain if would have to
    // compile both. Any screen type other than PopupConfirmExit takes the second branch.
    if constexpr (std::is_same_v<TScreen, PopupConfirmExit>)
        yesButton.SetPopup(screen);
    else
        yesButton.SetConfirmExitPopup(screen);
    engine::GameObject& no = art.ButtonBody(t, {2.7f * side, -2.85f}, {4.4f, 1.9f}, P::Coral, P::CoralEdge, "\u2716",
                                            1.0f, Buttons, "NoButton");
    no.AddComponent<PopupCloseButton>().Inject(c);
    // The no button is always there: no corner button to wait for.
    return root;
}

// ---- Push request ----

engine::GameObject& BuildPushRequest(engine::World& w, engine::Transform* parent, engine::Container& c) {
    auto [root, window] = MakeWindowObjects(w, parent, "PopupPushRequest");
    PopupArt art(w, c);
    auto& screen = root.AddComponent<PopupPushRequest>();
    screen.SetWindow(window);
    screen.SetSounds(true, true);
    const Vec2 size{13.6f, 9.2f};
    engine::Transform& t = window.GetTransform();
    const Accent accent{P::Mint, P::MintEdge};
    Frame(art, t, size, accent, PopupArt::Words{"Popup.Push.Title", "Reminders"});
    // The diameter goes to both calls and has to agree, since the symbol is sized from it: 2.6 *
    // 0.62 is about 1.6.
    BadgeSymbol(art, Badge(art, t, {0, 1.35f}, 2.6f, accent), 2.6f, accent, "\u2709");
    Body(art, t, {0, -0.8f},
         PopupArt::Words{"Popup.Push.Body", "Shall we remind you when it's time to play and learn?"}, 11.0f);
    const float side = art.RightToLeft() ? -1.0f : 1.0f;
    engine::GameObject& yes =
        art.ButtonBody(t, {-3.0f * side, -3.05f}, {5.4f, 1.8f}, P::Leaf, P::LeafEdge,
                       PopupArt::Words{"Popup.Push.Yes", "Yes, please"}, 0.68f, Buttons, "YesButton");
    auto& yesButton = yes.AddComponent<PopupPushRequestYesButton>();
    yesButton.Inject(c);
    // The yes button is given the screen it answers for; the no button below is a plain close
    // button and needs no such link.
    yesButton.SetPopupPushRequest(screen);
    engine::GameObject& no = art.ButtonBody(t, {3.0f * side, -3.05f}, {5.4f, 1.8f}, P::Pebble, P::PebbleEdge,
                                            PopupArt::Words{"Popup.Push.No", "Not now"}, 0.68f, Buttons, "NoButton");
    no.AddComponent<PopupCloseButton>().Inject(c);
    screen.SetCloseButton(&CornerClose(art, t, size, c));
    return root;
}

// ---- Settings ----

engine::GameObject& SettingsRow(PopupArt& art, engine::Transform& list, engine::Container& c,
                                SoundGroup group, const PopupArt::Words& text, const std::string& symbol,
                                Accent accent) {
    engine::World& w = art.World();
    // The row gets no position here. It is a direct child of the list, and the layout component on
    // the list arranges its rows.
    engine::GameObject& row = w.CreateObject("Row", &list);
    engine::Transform& t = row.GetTransform();
    // Right to left, the row reads from the right: the symbol first, then the words, the switch last.
    const float side = art.RightToLeft() ? -1.0f : 1.0f;
    art.RoundedRect(t, {0, 0}, {10.4f, 1.95f}, 0.97f, {1, 1, 1, 0.7f}, P::PaperEdge, 0.08f, Content - 2,
                    "RowBack");
    art.Disc(t, {-4.35f * side, 0}, 1.55f, accent.fill, accent.edge, 0.12f, Content);
    art.Label(t, {-4.35f * side, 0.02f}, symbol, Style{.size = 0.85f, .color = P::White}, Content + 2);
    // Left to right the text box runs from -2.8 to 2.4, ending just before the track's edge at
    // 3.75 - 1.3 = 2.45. A wider box would run under the switch.
    art.Label(t, {-0.2f * side, 0}, text,
              Style{.size = 0.78f, .color = P::Ink, .wrapWidth = 5.2f, .alignment = "Left", .box = {5.2f, 1.75f}},
              Content + 2);

    engine::GameObject& toggle = w.CreateObject("Switch", &t);
    toggle.GetTransform().SetLocalPosition({3.75f * side, 0, 0});
    auto& track = art.RoundedRect(toggle.GetTransform(), {0, 0}, {2.6f, 1.3f}, 0.65f, P::White, {0, 0, 0, 0},
                                  0, Buttons, "Track");
    // The knob is an object of its own, so its disc and shadow slide as one.
    // PopupSoundSwitch::KnobTravel, 0.65, equals the distance from the track's middle to the
    // centre of its round end, 1.3 - 0.65, so a change of the track's size calls for a change
    // there too.
    engine::GameObject& knob = w.CreateObject("Knob", &toggle.GetTransform());
    art.Disc(knob.GetTransform(), {0, -0.06f}, 1.1f, P::Shadow, {0, 0, 0, 0}, 0, Buttons + 1);
    art.Disc(knob.GetTransform(), {0, 0}, 1.05f, P::White, P::PebbleEdge, 0.05f, Buttons + 2);
    // Slightly larger than the 2.6 by 1.3 track, so that a tap just beside it still counts.
    toggle.AddComponent<engine::BoxCollider>(engine::Vec3{2.8f, 1.6f, 0});
    toggle.AddComponent<engine::UIItem>();
    auto& button = toggle.AddComponent<PopupSoundSwitch>();
    button.Inject(c);
    // Both colours have the same type, so only their order tells them apart: first the one for on,
    // then the one for off.
    button.Setup(group, track, knob, P::Leaf, P::Pebble);
    return row;
}

// There is no sliding window here: the backgrounds hang on the root and everything else on the
// card, and the screen fades and scales them by itself.
engine::GameObject& BuildSettings(engine::World& w, engine::Transform* parent, engine::Container& c) {
    engine::GameObject& root = w.CreateObject("PopupSettings", parent);
    root.SetActive(false);
    PopupArt art(w, c);
    auto& screen = root.AddComponent<PopupSettingsScrollAutosize>();
    engine::Transform& t = root.GetTransform();

    // The whole view tinted sky blue, with a few big soap bubbles; they fade first.
    std::vector<engine::Renderer*> backgrounds;
    // At 80 by 40 units it covers the 15.36 units of visible height with much to spare, and in
    // width any aspect up to about 5:1. It sorts one step below the bubbles. The pointers
    // collected here pick the backgrounds out of all shapes in the last loop.
    backgrounds.push_back(&art.Solid(t, {0, 0}, {80.0f, 40.0f}, {0.8f, 0.91f, 1.0f, 0.94f}, Back - 1));
    const std::array<std::pair<Vec2, float>, 5> bubbles{{{{-11.5f, 4.5f}, 4.0f},
                                                         {{-9.0f, -5.0f}, 2.6f},
                                                         {{11.0f, 5.0f}, 3.0f},
                                                         {{12.0f, -4.0f}, 4.6f},
                                                         {{8.5f, -6.5f}, 1.6f}}};
    for (const auto& [at, d] : bubbles)
        backgrounds.push_back(&art.Disc(t, at, d, {1, 1, 1, 0.45f}, {1, 1, 1, 0.8f}, 0.1f, Back));

    // The card is the only element given to AddElement, so the frame, list, buttons and credits
    // page under it all grow together.
    engine::GameObject& card = w.CreateObject("Card", &t);
    engine::Transform& ct = card.GetTransform();
    const Vec2 size{13.2f, 9.9f};
    const Accent accent{P::Grape, P::GrapeEdge};
    Frame(art, ct, size, accent, PopupArt::Words{"Popup.Settings.Title", "Settings"});

    engine::GameObject& upper = w.CreateObject("UpperScrollBorder", &ct);
    upper.GetTransform().SetLocalPosition({0, 2.9f, 0});
    engine::GameObject& lower = w.CreateObject("LowerScrollBorder", &ct);
    lower.GetTransform().SetLocalPosition({0, -4.0f, 0});
    engine::GameObject& listObject = w.CreateObject("List", &ct);
    listObject.GetTransform().SetLocalPosition({0, 1.85f, 0});
    auto& list = listObject.AddComponent<PopupListLayout>();
    list.spacing = 2.35f;
    SettingsRow(art, listObject.GetTransform(), c, SoundGroup::Music,
                PopupArt::Words{"Popup.Settings.Music", "Music"}, "\u266B", {P::Coral, P::CoralEdge});
    SettingsRow(art, listObject.GetTransform(), c, SoundGroup::Sfx,
                PopupArt::Words{"Popup.Settings.Sound", "Sounds"}, "\u266A", {P::Sky, P::SkyEdge});
    SettingsRow(art, listObject.GetTransform(), c, SoundGroup::Voice,
                PopupArt::Words{"Popup.Settings.Voice", "Voice"}, "\u263A", {P::Sun, P::SunEdge});
    // The credits: a row that turns the card's list into the authors page, and a button back.
    ICreditsPage* credits = c.TryResolve<ICreditsPage>();
    PopupManager* popups = c.TryResolve<PopupManager>();
    // The camera stays null without a manager, and the manager's own camera may be null too; the
    // check below covers both cases.
    engine::Camera* popupCamera = popups ? popups->GetPopupCamera().GetCamera() : nullptr;
    // The page is built only when there is both a provider and a camera, since BuildCredits takes
    // the camera by reference. Otherwise the card simply has no authors button. That button's
    // lower edge, -4.3 - 0.475 = -4.775, stays inside the card's at -4.95.
    if (credits && popupCamera) {
        // Under the switches, inside the card's lower edge.
        engine::GameObject& authorsRow = art.ButtonBody(ct, {0, -4.3f}, {4.6f, 0.95f}, P::Sky, P::SkyEdge,
                                                        PopupArt::Words{"Popup.Settings.Authors", "Authors"},
                                                        0.55f, Buttons, "AuthorsRow");
        engine::GameObject& page = w.CreateObject("CreditsPage", &ct);
        // The page starts hidden because it shares the card with the list; from then on one of the
        // two shows at a time.
        page.SetActive(false);
        engine::GameObject& body = w.CreateObject("Body", &page.GetTransform());
        body.GetTransform().SetLocalPosition({0, -1.1f, 0});
        // The popup camera's culling mask leaves out ICreditsPage::CreditsLayer, so the page can't
        // count on that camera to draw what lies on this layer.
        credits->BuildCredits(body.GetTransform(), *popupCamera, {12.0f, 6.0f});
        engine::GameObject& back = art.ButtonBody(page.GetTransform(), {-4.6f, 2.75f}, {3.0f, 1.0f}, P::Grape,
                                                  P::GrapeEdge, PopupArt::Words{"Popup.Settings.Back", "Back"}, 0.55f,
                                                  Buttons, "CreditsBack");
        auto* rowItem = authorsRow.GetComponent<engine::UIItem>();
        auto* backItem = back.GetComponent<engine::UIItem>();
        // Both buttons are wired or neither is. With only the first one working, a player could
        // open the credits and find no way back to the switches.
        if (rowItem && backItem) {
            // The click handlers outlive this function, so they hold engine references instead of
            // C++ ones. These can be tested, and a tap does nothing once one of the objects is
            // gone.
            engine::Ref<engine::GameObject> listRef(listObject), pageRef(page);
            engine::Ref<engine::GameObject> rowRef(authorsRow);
            // Inside the lambda, credits is the flag and hides the provider pointer of the same
            // name. True shows the page and hides both the list and the authors button; false does
            // the reverse.
            auto showCredits = [listRef, pageRef, rowRef](bool credits) {
                if (!listRef || !pageRef || !rowRef) return;
                listRef.Get()->SetActive(!credits);
                rowRef.Get()->SetActive(!credits);
                pageRef.Get()->SetActive(credits);
            };
            rowItem->OnClick.Subscribe(*rowItem, [showCredits] { showCredits(true); });
            backItem->OnClick.Subscribe(*backItem, [showCredits] { showCredits(false); });
        }
    }
    // The three rows need no scrolling, so the scroll area is null. The list and the borders are
    // still passed, as SetScroll takes them by reference.
    screen.SetScroll(nullptr, list, upper, lower);
    screen.SetCloseButton(&CornerClose(art, ct, size, c));
    screen.AddElement(card);

    // Has to come after all drawing through art: a shape added later would be in no list and would
    // show at full strength while the others are still fading. Each shape goes into exactly one
    // list, with backgrounds tested first and sprites taking the rest. A background also gets a
    // TextureUniversalSprite on its object, since AddMainBackground takes a UniversalSprite and
    // not a renderer.
    for (engine::Renderer* r : art.Shapes()) {
        if (std::find(backgrounds.begin(), backgrounds.end(), r) != backgrounds.end())
            screen.AddMainBackground(
                r->Owner().AddComponent<TextureUniversalSprite>(c.Resolve<engine::TweenEngine>()));
        else if (std::find(art.Labels().begin(), art.Labels().end(), r) != art.Labels().end())
            screen.AddLabel(*r);
        else
            screen.AddSprite(*r);
    }
    return root;
}

// ---- Parents' question ----

// A padlock: the shackle a ring cut by the body, the body a rounded block with a keyhole.
void Padlock(PopupArt& art, engine::Transform& badge, Accent accent) {
    // With a clear fill only the white rim shows. The ring spans -0.205 to 0.845, and the body,
    // one step higher in order, covers it up to 0.245, which leaves the arch of the shackle.
    art.Disc(badge, {0, 0.32f}, 1.05f, {0, 0, 0, 0}, P::White, 0.2f, Deco + 4);
    art.RoundedRect(badge, {0, -0.28f}, {1.35f, 1.05f}, 0.18f, P::White, {0, 0, 0, 0}, 0, Deco + 5,
                    "LockBody");
    // The round hole and the slot under it overlap between -0.36 and -0.24, so in the same colour
    // they read as a single keyhole.
    art.Disc(badge, {0, -0.2f}, 0.32f, accent.edge, {0, 0, 0, 0}, 0, Deco + 6);
    art.RoundedRect(badge, {0, -0.42f}, {0.14f, 0.36f}, 0.07f, accent.edge, {0, 0, 0, 0}, 0, Deco + 6,
                    "Keyhole");
}

engine::GameObject& BuildParentControlAge(engine::World& w, engine::Transform* parent, engine::Container& c) {
    auto [root, window] = MakeWindowObjects(w, parent, "PopupParentControlAge");
    PopupArt art(w, c);
    auto& screen = root.AddComponent<PopupParentControlAge>();
    screen.SetWindow(window);
    screen.SetSounds(true, true);
    const Vec2 size{15.0f, 10.0f};
    engine::Transform& t = window.GetTransform();
    const Accent accent{P::Grape, P::GrapeEdge};
    Frame(art, t, size, accent, PopupArt::Words{"Popup.ParentalControl.Title", "For grown-ups"});

    // Left: the lock and the sum; right: the digits that answer it.
    Padlock(art, Badge(art, t, {-4.1f, 2.0f}, 2.3f, accent), accent);
    art.Label(t, {-4.1f, 0.05f}, PopupArt::Words{"Popup.ParentalControl.Description", "Solve the sum to go on"},
              Style{.size = 0.6f, .color = P::Ink, .wrapWidth = 5.6f, .box = {5.6f, 1.5f}}, Content);
    art.RoundedRect(t, {-4.1f, -2.3f}, {5.4f, 2.3f}, 0.5f, P::White, P::PaperEdge, 0.1f, Content - 1,
                    "SumBack");
    // Label can return null, and the popup is then built without its question. The text given here
    // is a placeholder; ParentalControlQuestionLabel gets the label together with the parental
    // control, which may be null.
    if (engine::GameObject* sum =
            art.Label(t, {-4.1f, -2.25f}, "? + ?", Style{.size = 1.3f, .color = P::Ink, .box = {5.0f, 2.0f}},
                      Content + 1)) {
        auto& question = sum->AddComponent<ParentalControlQuestionLabel>();
        question.Inject(c);
        question.Setup(c.TryResolve<IParentalControl>(), sum->GetComponentInChildren<engine::Label>(true));
    }
    // Looked up once for all nine keys. It is null when not bound; the keys are still built and
    // each is handed that null.
    auto* gate = c.TryResolve<MathParentalControl>();
    const std::array<Color, 3> rows{P::Sky, P::Mint, P::Sun};
    const std::array<Color, 3> rowEdges{P::SkyEdge, P::MintEdge, P::SunEdge};
    // Fills a grid of three by three from the top left. Digit 6 gives row 5 / 3 = 1 and column 5 %
    // 3 = 2, so it stands at (1.6 + 4.3, 1.55 - 2.15) = (5.9, -0.6). Steps of 2.15 leave 0.3
    // between keys 1.85 wide. The row also picks the colours, so a tenth key would read past the
    // end of both arrays.
    for (int digit = 1; digit <= 9; ++digit) {
        const int row = (digit - 1) / 3;
        const int column = (digit - 1) % 3;
        engine::GameObject& key = art.ButtonBody(
            t, {1.6f + 2.15f * static_cast<float>(column), 1.55f - 2.15f * static_cast<float>(row)},
            {1.85f, 1.85f}, rows[static_cast<std::size_t>(row)], rowEdges[static_cast<std::size_t>(row)],
            std::to_string(digit), 0.95f, Buttons, "Digit" + std::to_string(digit));
        auto& button = key.AddComponent<MathParentalControlCanvasButton>();
        button.Inject(c);
        button.Setup(gate, digit);
    }
    screen.SetCloseButton(&CornerClose(art, t, size, c));
    // Zero means no wait for the corner button, so a child who can't solve the sum isn't held
    // here.
    screen.SetCloseButtonShowTime(0);
    return root;
}

// A template, so that it takes plain functions and lambdas alike; the path is copied into the
// string that RegisterTemplate is given.
template <class F> void Register(engine::World& world, std::string_view path, F build) {
    world.RegisterTemplate(std::string(path), build);
}

} // namespace

// Only registers builders; no popup object is made here. The two confirm-exit entries need lambdas
// because their builder has a fourth parameter, the root's name, and must be told its screen and
// button types. They look the same but are separate templates under separate paths.
void RegisterStockPopupTemplates(engine::World& world) {
    Register(world, StockPopupPaths::Win, BuildWin);
    Register(world, StockPopupPaths::ConfirmExit,
             [](engine::World& w, engine::Transform* p, engine::Container& c) -> engine::GameObject& {
                 return BuildConfirmExit<PopupConfirmExit, PopupConfirmExitYesButton>(w, p, c,
                                                                                      "PopupConfirmExit");
             });
    Register(world, StockPopupPaths::ConfirmExitPopup,
             [](engine::World& w, engine::Transform* p, engine::Container& c) -> engine::GameObject& {
                 return BuildConfirmExit<ConfirmExitPopup, ConfirmExitButton>(w, p, c, "ConfirmExitPopup");
             });
    Register(world, StockPopupPaths::PushRequest, BuildPushRequest);
    Register(world, StockPopupPaths::Settings, BuildSettings);
    Register(world, StockPopupPaths::ParentControlAge, BuildParentControlAge);
}

} // namespace core
