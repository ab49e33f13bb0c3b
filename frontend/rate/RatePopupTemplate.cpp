/*
 * Builds the two rate popups from code and registers them as world templates. Each builder makes
 * an inactive root with a window, draws the frame and both pages with PopupArt, adds the buttons
 * and wires them to the popup or its page, then returns the root. BuildRate gives PopupRate three
 * smiles and switches its pages at once; BuildRatePages gives BaseRatePopup two faces and pages
 * that grow and fade. The faces and the note field are shared, so a change in Face or NoteField
 * shows in both popups.
 */
#include "frontend/rate/RatePopupTemplate.h"

#include "core/popups/PopupArt.h"
#include "core/textinput/RichTextInput.h"
#include "engine/Container.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/input/UIItem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/text/Label.h"
#include "engine/tween/TweenEngine.h"
#include "frontend/rate/BaseRatePopup.h"
#include "frontend/rate/PopupRate.h"
#include "frontend/rate/PopupRateSmile.h"
#include "frontend/rate/RatePopupPages.h"

#include <algorithm>
#include <array>

namespace frontend {
namespace {

using engine::Color;
using engine::Vec2;
using P = core::PopupPalette;
using Style = core::PopupArt::LabelStyle;
using enum core::PopupArt::Order;

// Chooses the drawing in Face: Love has hearts for eyes, the others round ones, and only Sad has
// the frown.
enum class Mood { Sad, Happy, Love };
// One face button. The name becomes the object's name, and the fill is used twice: for the
// button's body and, in Face, for the disc that cuts the mouth.
struct Smile {
    const char* name;
    Mood mood;
    Color fill, edge;
};
// In the popup's order: the first is the sad one that leads to the note.
constexpr std::array<Smile, 3> Smiles{{{"SmileSad", Mood::Sad, P::Pebble, P::PebbleEdge},
                                       {"SmileHappy", Mood::Happy, P::Sun, P::SunEdge},
                                       {"SmileLove", Mood::Love, P::Coral, P::CoralEdge}}};

// Eyes and a mouth drawn on the smile's disc: the mouth is a dark disc cut to a crescent by one of the
// face's colour, below it for a smile and above it for a frown.
void Face(core::PopupArt& art, engine::Transform& face, const Smile& smile) {
    constexpr Color Ink{0.26f, 0.2f, 0.36f};
    // Three layers from here up: the dark mouth, the disc that cuts it, and the eyes. The eyes
    // need the top layer because the smile's cutting disc reaches over them and would hide them.
    constexpr int Top = core::PopupArt::Buttons + 3;
    if (smile.mood == Mood::Love) {
        for (float x : {-0.5f, 0.5f})
            art.Label(face, {x, 0.35f}, "\u2665", Style{.size = 0.85f, .color = P::White}, Top + 2);
    } else {
        for (float x : {-0.5f, 0.5f})
            art.Disc(face, {x, 0.35f}, 0.36f, Ink, {0, 0, 0, 0}, 0, Top + 2);
    }
    if (smile.mood == Mood::Sad) {
        // The cutting disc sits 0.2 lower than the dark one (-0.75 against -0.55), so only the
        // dark disc's upper rim is left, which makes the frown. It must have the face's own fill,
        // or it would show as a spot.
        art.Disc(face, {0, -0.55f}, 0.95f, Ink, {0, 0, 0, 0}, 0, Top);
        art.Disc(face, {0, -0.75f}, 1.0f, smile.fill, {0, 0, 0, 0}, 0, Top + 1);
        return;
    }
    // The other way round: the cutting disc sits 0.22 higher (0.02 against -0.2) and leaves the
    // lower rim as a smile.
    art.Disc(face, {0, -0.2f}, 1.3f, Color{0.55f, 0.16f, 0.2f}, {0, 0, 0, 0}, 0, Top);
    art.Disc(face, {0, 0.02f}, 1.45f, smile.fill, {0, 0, 0, 0}, 0, Top + 1);
}

// The field a parent writes the note in: a tap opens the keyboard, what is typed shows in it.
core::RichTextInput& NoteField(core::PopupArt& art, engine::Transform& page, engine::Container& c) {
    constexpr Vec2 size{12.0f, 2.6f};
    engine::GameObject& field = art.World().CreateObject("NoteField", &page);
    field.GetTransform().SetLocalPosition({0, -0.2f, 0});
    engine::Transform& t = field.GetTransform();
    art.RoundedRect(t, {0, 0}, size, 0.45f, P::White, P::PaperEdge, 0.1f, Content - 1, "Box");
    // The same size as the drawn box, so the area that takes the tap matches what the parent sees.
    field.AddComponent<engine::BoxCollider>(engine::Vec3{size.x, size.y, 0});
    field.AddComponent<engine::UIItem>();
    auto& input = field.AddComponent<core::RichTextInput>();
    input.Inject(c);
    // The typed text lies one layer above the placeholder and two above the page's content, with
    // the box below them. Its width is 12 - 1.6 = 10.4 and its height 2.6 - 0.4 = 2.2, which keeps
    // the words off the border. Label may return null, and then no input field is set.
    if (engine::GameObject* text = art.Label(
            t, {0, 0}, "",
            Style{.size = 0.56f, .color = P::Ink, .wrapWidth = size.x - 1.6f, .box = {size.x - 1.6f, size.y - 0.4f},
                  .minSize = 0.3f},
            Content + 2))
        input.SetInputField(text->GetComponentInChildren<engine::Label>(true));
    input.SetEmptyDisplayText(art.Label(t, {0, 0}, core::PopupArt::Words{"Logo.Age.Placeholder", "Tap to type"},
                                        Style{.size = 0.6f, .color = P::Pebble, .box = {size.x - 1.6f, 1.4f}},
                                        Content + 1));
    return input;
}

engine::GameObject& BuildRate(engine::World& w, engine::Transform* parent, engine::Container& c) {
    engine::GameObject& root = w.CreateObject("PopupRate", parent);
    // Inactive before the first component is added, and still inactive when returned, so the popup
    // is fully wired before it is switched on.
    root.SetActive(false);
    engine::GameObject& window = w.CreateObject("Window", &root.GetTransform());
    core::PopupArt art(w, c);
    auto& screen = root.AddComponent<PopupRate>();
    screen.SetWindow(window);
    screen.SetSounds(true, true);
    const Vec2 size{15.0f, 10.0f};
    engine::Transform& t = window.GetTransform();
    art.WindowFrame(t, size, P::Sun, P::SunEdge, core::PopupArt::Words{"Popup.Rate.Title", "Do you like the game?"});

    // Little stars that wander around the window's corners.
    std::vector<engine::GameObject*> elements;
    const std::array<std::pair<Vec2, Color>, 4> stars{{{{-6.4f, 3.0f}, P::Sky},
                                                       {{6.3f, 2.6f}, P::Grape},
                                                       {{-6.5f, -3.9f}, P::Mint},
                                                       {{6.4f, -3.9f}, P::Coral}}};
    for (const auto& [at, colour] : stars) {
        // The place holds the corner position and the star starts at its origin. PopupRate drifts
        // an element around its parent's origin, so a star hung directly on the window would
        // wander off to the window's centre.
        engine::GameObject& place = w.CreateObject("StarPlace", &t);
        place.GetTransform().SetLocalPosition({at.x, at.y, 0});
        engine::GameObject& star = w.CreateObject("Star", &place.GetTransform());
        art.Label(star.GetTransform(), {0, 0}, "\u2605", Style{.size = 0.9f, .color = colour}, Deco + 2);
        elements.push_back(&star);
    }

    // The first page: the question and the smiles.
    engine::GameObject& page1 = w.CreateObject("RatePage", &t);
    engine::Transform& p1 = page1.GetTransform();
    art.Label(p1, {0, 1.9f}, core::PopupArt::Words{"Popup.Rate.Body", "Tap a face to tell us what you think"},
              Style{.size = 0.72f, .color = P::Ink, .wrapWidth = 11.5f, .box = {11.5f, 1.7f}}, Content);
    std::vector<PopupRateSmile*> smiles;
    for (std::size_t i = 0; i < Smiles.size(); ++i) {
        const Smile& s = Smiles[i];
        // The centres come out at -4, 0 and 4; with bodies 3 wide that leaves a gap of 1 between
        // neighbours.
        engine::GameObject& body = art.ButtonBody(p1, {-4.0f + 4.0f * static_cast<float>(i), -1.35f},
                                                  {3.0f, 3.0f}, s.fill, s.edge, "", 1.0f, Buttons, s.name);
        Face(art, body.GetTransform(), s);
        auto& smile = body.AddComponent<PopupRateSmile>();
        smile.Inject(c);
        smile.SetPopup(&screen);
        // Pushed in the order of Smiles, because PopupRate::Rate takes place 0 for the sad face.
        // Reordering the table would send the wrong smile to the note.
        smiles.push_back(&smile);
    }

    // The second page: a few words to the makers.
    engine::GameObject& page2 = w.CreateObject("FeedbackPage", &t);
    engine::Transform& p2 = page2.GetTransform();
    art.Label(p2, {0, 2.15f},
              core::PopupArt::Words{"Popup.Rate.FeedbackBody", "What could we do better? Your mail program will open."},
              Style{.size = 0.66f, .color = P::Ink, .wrapWidth = 12.0f, .box = {12.0f, 1.6f}}, Content);
    core::RichTextInput& note = NoteField(art, p2, c);
    art.Label(p2, {-5.2f, 0.55f}, "\u270E", Style{.size = 0.8f, .color = P::PebbleEdge}, Content + 1);
    engine::GameObject& send =
        art.ButtonBody(p2, {0, -3.05f}, {5.4f, 1.8f}, P::Leaf, P::LeafEdge,
                       core::PopupArt::Words{"Popup.Rate.Send", "Send"}, 0.72f, Buttons, "SendButton");
    auto& sendButton = send.AddComponent<PopupRateSendButton>();
    sendButton.Inject(c);
    sendButton.SetPopup(&screen);
    // Hidden until the sad smile makes PopupRate swap the pages.
    page2.SetActive(false);

    // Holds the field by Ref, so a field that is gone gives an empty note instead of a dangling
    // access.
    screen.SetFeedbackText([field = engine::Ref<core::RichTextInput>(&note)] {
        return field ? field->Text() : std::string();
    });
    screen.SetParts(smiles, {&page1}, {&page2}, elements);
    screen.SetCloseButton(&art.CornerClose(t, size, c));
    return root;
}

engine::GameObject& BuildRatePages(engine::World& w, engine::Transform* parent, engine::Container& c) {
    engine::GameObject& root = w.CreateObject("BaseRatePopup", parent);
    root.SetActive(false);
    engine::GameObject& window = w.CreateObject("Window", &root.GetTransform());
    core::PopupArt art(w, c);
    auto& screen = root.AddComponent<BaseRatePopup>();
    screen.SetWindow(window);
    screen.SetSounds(true, true);
    const Vec2 size{15.0f, 10.0f};
    engine::Transform& t = window.GetTransform();
    art.WindowFrame(t, size, P::Sun, P::SunEdge, core::PopupArt::Words{"Popup.Rate.Title", "Do you like the game?"});
    auto* tweens = c.TryResolve<engine::TweenEngine>();

    // Each page remembers what it made, to grow and fade it.
    auto pageParts = [&](std::size_t from, std::vector<engine::Renderer*>& sprites,
                         std::vector<engine::Renderer*>& labels) {
        for (std::size_t i = from; i < art.Shapes().size(); ++i) {
            engine::Renderer* r = art.Shapes()[i];
            const bool label = std::find(art.Labels().begin(), art.Labels().end(), r) != art.Labels().end();
            (label ? labels : sprites).push_back(r);
        }
    };

    engine::GameObject& ratePageObject = w.CreateObject("RatePage", &t);
    auto& ratePage = ratePageObject.AddComponent<RatePage>();
    // Counted before the page's first label, so the window frame stays out of the page's fade.
    const std::size_t rateFrom = art.Shapes().size();
    art.Label(ratePageObject.GetTransform(), {0, 1.9f},
              core::PopupArt::Words{"Popup.Rate.Body", "Tap a face to tell us what you think"},
              Style{.size = 0.72f, .color = P::Ink, .wrapWidth = 11.5f, .box = {11.5f, 1.7f}}, Content);
    std::vector<engine::GameObject*> rateScaled;
    // Pairs a place in Smiles with the answer it gives: the sad face at 0 is Bad, the loving one
    // at 2 is Good, and the happy one is left out. The button turns this into the bool of
    // OnRateResult.
    const std::array<std::pair<std::size_t, RatePopupSmileButton::Rate>, 2> faces{
        {{0, RatePopupSmileButton::Rate::Bad}, {2, RatePopupSmileButton::Rate::Good}}};
    for (std::size_t k = 0; k < faces.size(); ++k) {
        const Smile& s = Smiles[faces[k].first];
        engine::GameObject& body =
            art.ButtonBody(ratePageObject.GetTransform(), {k == 0 ? -2.6f : 2.6f, -1.35f}, {3.0f, 3.0f},
                           s.fill, s.edge, "", 1.0f, Buttons, s.name);
        Face(art, body.GetTransform(), s);
        auto& button = body.AddComponent<RatePopupSmileButton>();
        button.Inject(c);
        button.Setup(&ratePage, faces[k].second);
        // Only the face buttons grow; the question above them just fades.
        rateScaled.push_back(&body);
    }
    std::vector<engine::Renderer*> rateSprites, rateLabels;
    pageParts(rateFrom, rateSprites, rateLabels);
    ratePage.Setup(tweens, rateScaled, rateSprites, rateLabels);

    engine::GameObject& feedbackPageObject = w.CreateObject("FeedbackPage", &t);
    auto& feedbackPage = feedbackPageObject.AddComponent<FeedbackPage>();
    // A new count, taken after the rate page's parts were collected, so no shape belongs to both
    // pages.
    const std::size_t feedbackFrom = art.Shapes().size();
    engine::Transform& p2 = feedbackPageObject.GetTransform();
    art.Label(p2, {0, 2.15f},
              core::PopupArt::Words{"Popup.Rate.FeedbackBody", "What could we do better? Your mail program will open."},
              Style{.size = 0.66f, .color = P::Ink, .wrapWidth = 12.0f, .box = {12.0f, 1.6f}}, Content);
    core::RichTextInput& note = NoteField(art, p2, c);
    engine::GameObject& send =
        art.ButtonBody(p2, {0, -3.05f}, {5.4f, 1.8f}, P::Leaf, P::LeafEdge,
                       core::PopupArt::Words{"Popup.Rate.Send", "Send"}, 0.72f, Buttons, "SendButton");
    auto& sendButton = send.AddComponent<RatePopupSendButton>();
    sendButton.Inject(c);
    sendButton.SetPage(&feedbackPage);
    std::vector<engine::Renderer*> feedbackSprites, feedbackLabels;
    pageParts(feedbackFrom, feedbackSprites, feedbackLabels);
    // Here the send button alone grows, while the field and the words fade with the page.
    feedbackPage.Setup(tweens, {&send}, feedbackSprites, feedbackLabels);
    feedbackPage.SetText([field = engine::Ref<core::RichTextInput>(&note)] {
        return field ? field->Text() : std::string();
    });
    // The rate page comes first; this one stays off until it is shown.
    feedbackPageObject.SetActive(false);

    screen.SetPages(&ratePage, &feedbackPage);
    // The corner button asks before it closes.
    engine::GameObject& close =
        art.ButtonBody(t, {size.x / 2 - 0.35f, size.y / 2 - 0.35f}, {1.6f, 1.6f}, P::Coral, P::CoralEdge,
                       "\u2715", 0.85f, Buttons + 4, "CloseButton");
    auto& asking = close.AddComponent<RatePopupCloseButton>();
    asking.Inject(c);
    // A tap goes to PopupCloseButtonClick of the popup itself, unlike in BuildRate, where
    // CornerClose makes the button.
    asking.SetPopup(&screen);
    screen.SetCloseButton(&close);
    return root;
}

} // namespace

void RegisterRatePopupTemplate(engine::World& world) {
    // Each builder is stored under its path and not run here; the popup table's choice of path
    // decides which of the two popups appears.
    world.RegisterTemplate(std::string(RatePopupPaths::Rate), BuildRate);
    world.RegisterTemplate(std::string(RatePopupPaths::RatePages), BuildRatePages);
}

} // namespace frontend
