#include "frontend/customization/CustomizationPopupArt.h"

#include "core/localization/ILocalizationController.h"
#include "core/popups/PopupArt.h"
#include "core/popups/PopupStage.h"
#include "core/sound/SoundManager.h"
#include "core/utils/EnumUtil.h"
#include "engine/Container.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/input/UIItem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraAnchor.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextureRenderer.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/text/Label.h"
#include "engine/tween/TweenEngine.h"
#include "frontend/customization/CustomizationAcceptAgeButton.h"
#include "frontend/customization/CustomizationActivityAcceptButton.h"
#include "frontend/customization/CustomizationActivityButton.h"
#include "frontend/customization/CustomizationActivityStage.h"
#include "frontend/customization/CustomizationAgeStage.h"
#include "frontend/customization/CustomizationCategoriesAcceptButton.h"
#include "frontend/customization/CustomizationCategoriesStage.h"
#include "frontend/customization/CustomizationGenderButton.h"
#include "frontend/customization/CustomizationGenderStage.h"
#include "frontend/customization/CustomizationPopup.h"
#include "frontend/customization/CustomizationSetupStage.h"
#include "frontend/logo/COPPA.h"
#include "frontend/logo/age/AgePadArt.h"
#include "gameplay/cycle/DefaultCategoryOrder.h"
#include "gameplay/scenes/LevelArt.h"
#include "gameplay/voice/MurrelVoiceManager.h"

#include <string>

namespace frontend {
namespace {

using engine::Vec2;
using gameplay::CategoryID;
using P = core::PopupPalette;
using Style = core::PopupArt::LabelStyle;

// Far from the menu, so the menu's camera never sees it and its camera sees nothing of the menu.
constexpr engine::Vec3 Place{0, 3000, 0};
// With the camera size as half the view height, the view is 15.36 high. The window spans -7.2 to
// 6.2 once shifted by WindowY, so it fits.
constexpr Vec2 WindowSize{18.8f, 13.4f};
constexpr float WindowY = -0.5f;
// Base sorting orders; the gaps leave room for layers inside a group. A tick uses Buttons to
// Buttons + 4. The setup page goes up to Content + 5, which is 14 and equals Buttons, but that
// page draws nothing at Buttons.
enum Order { Dim = 1, Panel = 3, Content = 9, Buttons = 14 };

// Holds references to the world, container, popup and window, so it must not outlive them; only
// the art helper is its own.
struct Builder {
    engine::World& world;
    engine::Container& c;
    core::PopupArt art;
    CustomizationPopup& popup;
    engine::Transform& window;

    // Pages are children of the window, so the closing animation moves and shrinks them along with
    // it.
    engine::GameObject& Page(const char* name) {
        engine::GameObject& page = world.CreateObject(name, &window);
        return page;
    }
    // A long translation may shrink from 0.9 to 0.5 to stay inside the box, which is narrower than
    // the window.
    void Title(engine::Transform& page, const char* key, const char* english) {
        art.Label(page, {0, 5.05f}, art.Text(key, english),
                  Style{.size = 0.9f, .color = P::Ink, .box = {16.2f, 1.4f}, .minSize = 0.5f}, Content);
    }
    // The wrap width equals the box width, so long text breaks into lines before it has to shrink.
    void Body(engine::Transform& page, Vec2 at, const char* key, const char* english, float height = 2.0f) {
        art.Label(
            page, at, art.Text(key, english),
            Style{
                .size = 0.6f, .color = P::Ink, .wrapWidth = 15.5f, .box = {15.5f, height}, .minSize = 0.38f},
            Content);
    }
    // The caller adds a button component to the returned object to give it its action.
    engine::GameObject& Wide(engine::Transform& page, Vec2 at, const std::string& text, engine::Color fill,
                             engine::Color edge, const char* name) {
        return art.ButtonBody(page, at, {6.0f, 1.9f}, fill, edge, text, 0.8f, Buttons, name);
    }
    std::string Continue() { return art.Text("Common.Button.Continue", "Continue"); }
};

// One tick of the categories or activities pages: a pill with its label and a tick mark on its left.
template <class Button, class Stage>
Button& Tick(Builder& b, engine::Transform& parent, Vec2 at, Stage& stage, CategoryID id,
             const std::string& text, engine::Color fill, engine::Color edge) {
    engine::GameObject& o = b.world.CreateObject("Tick", &parent);
    o.GetTransform().SetLocalPosition({at.x, at.y, 0});
    engine::Transform& t = o.GetTransform();
    const Vec2 size{4.3f, 1.6f};
    b.art.RoundedRect(t, {0, -0.12f}, size, 0.8f, edge, {0, 0, 0, 0}, 0, Buttons);
    b.art.RoundedRect(t, {0, 0}, size, 0.8f, P::White, fill, 0.14f, Buttons + 1);
    // Right to left, the tick mark leads on the right.
    const float side = b.art.RightToLeft() ? -1.0f : 1.0f;
    // Words of several are wrapped into two lines; a single long word shrinks rather than break. The box
    // keeps clear of the tick mark and of the pill's rounded end.
    const bool words = text.find(' ') != std::string::npos;
    b.art.Label(t, {0.5f * side, 0.02f}, text,
                Style{.size = 0.5f,
                      .color = P::Ink,
                      .wrapWidth = words ? 2.9f : 0.0f,
                      .box = {2.9f, 1.3f},
                      .minSize = 0.22f},
                Buttons + 3);
    b.art.Disc(t, {-1.58f * side, 0}, 0.9f, P::White, edge, 0.1f, Buttons + 2);
    engine::GameObject& mark = b.world.CreateObject("Ticked", &t);
    b.art.Disc(mark.GetTransform(), {-1.58f * side, 0}, 0.9f, fill, {0, 0, 0, 0}, 0, Buttons + 3);
    b.art.Label(mark.GetTransform(), {-1.58f * side, 0.02f}, "\u2714", Style{.size = 0.55f, .color = P::White},
                Buttons + 4);
    mark.SetActive(false);
    o.AddComponent<engine::BoxCollider>(engine::Vec3{size.x, size.y, 0});
    o.AddComponent<engine::UIItem>();
    o.AddComponent<engine::UIPressAnimation>();
    auto& button = o.AddComponent<Button>();
    button.Inject(b.c);
    button.Setup(&stage, id, text, &mark);
    stage.AddButton(button);
    return button;
}

// Seven places: four in the upper row, three centred below; right to left, each row reads from the right.
Vec2 Slot(std::size_t i, bool rightToLeft) {
    const float side = rightToLeft ? -1.0f : 1.0f;
    if (i < 4) return {(-6.6f + 4.4f * static_cast<float>(i)) * side, 1.6f};
    return {(-4.4f + 4.4f * static_cast<float>(i - 4)) * side, -0.45f};
}

// The enumerator's name is part of the key, so renaming an enumerator also changes the translation
// key. Animals gives "Popup.StartingOffer.Category.Animals".
std::string CategoryKey(CategoryID id) {
    return "Popup.StartingOffer.Category." + std::string(core::utils::EnumName(id));
}
// A separate prefix, because the same category has another label on the activities page: Colors is
// "Painting" there.
std::string ActivityKey(CategoryID id) {
    return "Popup.StartingOffer.Activity." + std::string(core::utils::EnumName(id));
}

// The English fallback labels of the activities page. A new category needs a case here, or its
// fallback is empty.
const char* ActivityEnglish(CategoryID id) {
    switch (id) {
    case CategoryID::Animals:
        return "Animal sounds";
    case CategoryID::Colors:
        return "Painting";
    case CategoryID::Numbers:
        return "Counting";
    case CategoryID::Plants:
        return "Gardening";
    case CategoryID::Professions:
        return "Role play";
    case CategoryID::Shapes:
        return "Puzzles";
    case CategoryID::Transport:
        return "Cars and trains";
    case CategoryID::None:
        break;
    }
    // Reached for None and for a value without a case, so the result is an empty string and not
    // null.
    return "";
}

// This page has no answer to keep, so it uses the base CustomizationStage as it is and its button
// only moves on.
CustomizationStage& Greeting(Builder& b) {
    engine::GameObject& page = b.Page("Hello");
    engine::Transform& t = page.GetTransform();
    auto& stage = page.AddComponent<CustomizationStage>();
    b.Title(t, "Popup.StartingOffer.Hello.Title", "Hello, grown-ups!");
    // Picture may return null, and the page is then built without the logo.
    if (auto* logo = gameplay::LevelArt::Picture(b.world, b.c, t, "Logo/GameLogo", 4.4f, "GameLogo")) {
        logo->Owner().GetTransform().SetLocalPosition({0, 1.6f, 0});
        logo->SetSortingOrder(Content);
    }
    b.Body(t, {0, -1.75f}, "Popup.StartingOffer.Hello.Body",
           "Four quick questions about your child, and we will set up the games to suit them.");
    auto& next = b.Wide(t, {0, -4.55f}, b.Continue(), P::Leaf, P::LeafEdge, "Next")
                     .AddComponent<CustomizationNextStageButton>();
    next.Inject(b.c);
    // NextStage does nothing without a window, so leaving this out would make the button dead and
    // the page impossible to leave.
    next.SetWindow(&b.popup);
    return stage;
}

// The number pad brings its own accept object, so this page draws no Continue button. It adds the
// accept action to that object and connects it to the pad's view and the stage.
CustomizationAgeStage& Age(Builder& b) {
    engine::GameObject& page = b.Page("Age");
    engine::Transform& t = page.GetTransform();
    auto& stage = page.AddComponent<CustomizationAgeStage>(b.c.Resolve<COPPA>());
    b.Title(t, "Popup.StartingOffer.Age.Title", "How old is your child?");
    const auto pad = logo::age::AgePadArt::Build(b.art, b.c, t, {0, 4.15f}, Content);
    auto& accept = pad.accept->AddComponent<CustomizationAcceptAgeButton>();
    accept.Inject(b.c);
    accept.SetWindow(&b.popup);
    accept.Setup(pad.view, &stage, pad.acceptLook);
    return stage;
}

// There is no Continue button here: each choice records its gender and moves on by itself.
CustomizationGenderStage& Gender(Builder& b) {
    engine::GameObject& page = b.Page("Gender");
    engine::Transform& t = page.GetTransform();
    auto& stage = page.AddComponent<CustomizationGenderStage>();
    b.Title(t, "Popup.StartingOffer.Gender.Title", "Who will play?");
    // Each row keeps a choice's gender, texts, place and colours together. At x of -3.6 and 3.6
    // the buttons, 6 wide, span -6.6 to -0.6 and 0.6 to 6.6.
    const struct {
        CustomizationGender gender;
        const char* key;
        const char* english;
        const char* symbol;
        float x;
        engine::Color fill, edge;
    } choices[] = {{CustomizationGender::Male, "Popup.StartingOffer.Page2.Boy", "Boy", "\u2642", -3.6f,
                    P::Sky, P::SkyEdge},
                   {CustomizationGender::Female, "Popup.StartingOffer.Page2.Girl", "Girl", "\u2640", 3.6f,
                    P::Coral, P::CoralEdge}};
    for (const auto& ch : choices) {
        b.art.Disc(t, {ch.x, 1.2f}, 4.2f, ch.fill, P::White, 0.16f, Content);
        b.art.Label(t, {ch.x, 1.25f}, ch.symbol,
                    Style{.size = 2.6f, .color = P::White, .outline = 0.06f, .outlineColor = ch.edge},
                    Content + 2);
        auto& button = b.Wide(t, {ch.x, -2.6f}, b.art.Text(ch.key, ch.english), ch.fill, ch.edge, "Gender")
                           .AddComponent<CustomizationGenderButton>();
        button.Inject(b.c);
        button.SetWindow(&b.popup);
        button.Setup(&stage, ch.gender);
    }
    return stage;
}

CustomizationCategoriesStage& Categories(Builder& b, ICategoriesSelection* config) {
    engine::GameObject& page = b.Page("Categories");
    engine::Transform& t = page.GetTransform();
    auto& stage = page.AddComponent<CustomizationCategoriesStage>(config);
    b.Title(t, "Popup.StartingOffer.Categories.Title", "What does your child like most?");
    b.Body(t, {0, 3.55f}, "Popup.StartingOffer.Categories.Body", "Untick what is not for your child yet.",
           1.2f);
    std::size_t i = 0;
    for (CategoryID id : gameplay::DefaultCategoryOrder::Categories)
        Tick<CustomizationCategoryButton>(b, t, Slot(i++, b.art.RightToLeft()), stage, id,
                                          b.art.Text(CategoryKey(id), core::utils::EnumName(id)), P::Sky,
                                          P::SkyEdge);
    auto& accept = b.Wide(t, {0, -4.55f}, b.Continue(), P::Leaf, P::LeafEdge, "Accept")
                       .AddComponent<CustomizationCategoriesAcceptButton>();
    accept.Inject(b.c);
    accept.SetWindow(&b.popup);
    accept.SetStage(&stage);
    return stage;
}

CustomizationActivityStage& Activities(Builder& b, ICategoriesSelection* config) {
    engine::GameObject& page = b.Page("Activities");
    engine::Transform& t = page.GetTransform();
    auto& stage = page.AddComponent<CustomizationActivityStage>(config);
    b.Title(t, "Popup.StartingOffer.Activity.Title", "What does your child enjoy doing?");
    b.Body(t, {0, 3.55f}, "Popup.StartingOffer.Categories.Body", "Untick what is not for your child yet.",
           1.2f);
    std::vector<engine::Transform*> waypoints;
    for (std::size_t i = 0; i < gameplay::DefaultCategoryOrder::Categories.size(); ++i) {
        engine::GameObject& w = b.world.CreateObject("Waypoint", &t);
        const Vec2 at = Slot(i, b.art.RightToLeft());
        w.GetTransform().SetLocalPosition({at.x, at.y, 0});
        waypoints.push_back(&w.GetTransform());
    }
    stage.SetWaypoints(waypoints);
    for (CategoryID id : gameplay::DefaultCategoryOrder::Categories)
        Tick<CustomizationActivityButton>(b, t, {0, 0}, stage, id,
                                          b.art.Text(ActivityKey(id), ActivityEnglish(id)), P::Grape,
                                          P::GrapeEdge);
    auto& accept = b.Wide(t, {0, -4.55f}, b.Continue(), P::Leaf, P::LeafEdge, "Accept")
                       .AddComponent<CustomizationActivityAcceptButton>();
    accept.Inject(b.c);
    accept.SetWindow(&b.popup);
    accept.SetStage(&stage);
    return stage;
}

CustomizationSetupStage& Setup(Builder& b, const CustomizationSetupStage::Stages& stages) {
    engine::GameObject& page = b.Page("Setup");
    engine::Transform& t = page.GetTransform();
    auto& stage = page.AddComponent<CustomizationSetupStage>(b.c.Resolve<engine::TweenEngine>(),
                                                             b.c.TryResolve<core::ILocalizationController>(),
                                                             b.c.TryResolve<gameplay::MurrelVoiceManager>());
    b.Title(t, "Popup.StartingOffer.Setup.Title", "Getting the games ready for your child\u2026");
    CustomizationSetupStage::View view;
    // A card across the page: the bar on its left, the percentage on its right, and, when the bar is gone,
    // the closing words across it.
    const float cardY = 2.5f;
    b.art.RoundedRect(t, {0, cardY}, {17.0f, 2.4f}, 1.0f, P::Sky, P::White, 0.14f, Content, "Card");
    // The bar takes the card's left part, the percentage its right. A cover the card's colour lies over the
    // bar and shrinks towards the bar's right end, so the bar fills from the left to its end.
    const float barWidth = 10.6f, barX = -2.3f;
    auto& track = b.art.RoundedRect(t, {barX, cardY}, {barWidth, 0.9f}, 0.45f, P::SkyEdge, {0, 0, 0, 0}, 0,
                                    Content + 1, "Track");
    auto& fill = b.art.RoundedRect(t, {barX, cardY}, {barWidth, 0.9f}, 0.45f, P::Sun, P::White, 0.08f,
                                   Content + 2, "Fill");
    view.progressBar = {&track, &fill};
    // The mask's place is the bar's right end; the cover reaches from there over all the bar but its round
    // left end, so the fill starts as a dot and never shows a sliver.
    engine::GameObject& mask = b.world.CreateObject("Mask", &t);
    mask.GetTransform().SetLocalPosition({barX + barWidth / 2 + 0.1f, cardY, 0});
    const float cover = barWidth - 0.9f + 0.1f;
    b.art.RoundedRect(mask.GetTransform(), {-cover / 2, 0}, {cover, 1.1f}, 0.001f, P::Sky, {0, 0, 0, 0}, 0,
                      Content + 3, "Cover");
    view.mask = &mask.GetTransform();
    if (auto* pct = b.art.Label(t, {5.9f, cardY}, "0%",
                                Style{.size = 1.0f, .color = P::White, .box = {3.6f, 1.6f}}, Content + 4))
        view.persentage = pct->GetComponentInChildren<engine::Label>();
    if (auto* done = b.art.Label(
            t, {0, cardY}, b.art.Text("Popup.StartingOffer.Setup.Completed", "All set! Have fun playing!"),
            Style{.size = 0.85f, .color = {1, 1, 1, 0}, .box = {15.4f, 1.8f}}, Content + 5))
        view.completedText = done->GetComponentInChildren<engine::Label>();
    const Vec2 places[] = {{-4.2f, -0.5f}, {4.2f, -0.5f}, {-4.2f, -2.6f}, {4.2f, -2.6f}};
    for (std::size_t i = 0; i < 4; ++i) {
        b.art.RoundedRect(t, places[i], {7.6f, 1.7f}, 0.85f, P::White, P::PaperEdge, 0.12f, Content);
        if (auto* l = b.art.Label(t, places[i], "",
                                  Style{.size = 0.62f, .color = P::Ink, .box = {7.0f, 1.4f}}, Content + 2))
            view.animatedTexts[i] = l->GetComponentInChildren<engine::Label>();
    }
    stage.Setup(&b.popup, stages, view);
    return stage;
}

// Emits one burst of 36 particles: the rate is zero and looping is off. It waits for CloseSequence
// to call Play, because playOnAwake is off too.
engine::ParticleSystem& Burst(engine::GameObject& at) {
    auto& ps = at.AddComponent<engine::ParticleSystem>();
    auto& s = ps.GetSettings();
    s.playOnAwake = false;
    s.looping = false;
    s.duration = 0.2f;
    s.rateOverTime = 0;
    s.bursts = {{0, 36}};
    s.startLifetime = {0.5f, 1.0f};
    s.startSpeed = {2.5f, 6.0f};
    s.startSize = {0.25f, 0.5f};
    s.startColor = P::Sun;
    s.spread = 180;
    s.gravity = {0, -4};
    ps.SetSortingOrder(Buttons + 10);
    return ps;
}

} // namespace

// All objects go under one root, so switching it on or off covers the camera, the backdrop and the
// window together. The popup can do without voice and sound managers, but not without the
// preference store and the tween engine.
CustomizationPopup& CustomizationPopupArt::Build(engine::World& world, engine::Container& c,
                                                 ICategoriesSelection* categories) {
    engine::GameObject& root = world.CreateObject("CustomizationPopup");
    root.GetTransform().SetLocalPosition(Place);
    auto& popup = root.AddComponent<CustomizationPopup>(
        c.Resolve<engine::PreferenceStore>(), c.Resolve<engine::TweenEngine>(),
        c.TryResolve<gameplay::MurrelVoiceManager>(), c.TryResolve<core::SoundManager>());
    engine::GameObject& cameraObject = world.CreateObject("Camera", &root.GetTransform());
    cameraObject.GetTransform().SetLocalPosition({0, 0, -10});
    auto& camera = cameraObject.AddComponent<engine::Camera>();
    camera.SetOrthographicSize(CameraSize);
    // With 1536 pixels over a view 15.36 units high, one unit is 100 pixels.
    camera.SetResolutionOverride({2048, 1536, engine::CameraAutoScale::FitHeight, 1});
    // Nothing is cleared, so the menu drawn before stays visible through the half-transparent dim.
    camera.SetClearFlags(engine::CameraClearFlags::Nothing);
    // One below the popup stage's camera, so popups shown there are drawn over the questionnaire.
    camera.SetDepth(core::PopupStage::CameraDepth - 1);

    core::PopupArt art(world, c);
    // The dim catches every tap that misses the window.
    engine::GameObject& dim = world.CreateObject("Dim", &root.GetTransform());
    // Behind the window, so the nearest hit of a tap on the window is the window's own.
    dim.GetTransform().SetLocalPosition({0, 0, 5});
    // Far larger than the view: 120 across against a height of 15.36 covers even very wide
    // screens.
    art.Solid(dim.GetTransform(), {0, 0}, {120, 60}, {0.09f, 0.06f, 0.2f, 0.55f}, Dim);
    dim.AddComponent<engine::BoxCollider>(engine::Vec3{120, 60, 0});
    dim.AddComponent<engine::UIItem>();

    engine::GameObject& window = world.CreateObject("Window", &root.GetTransform());
    engine::Transform& w = window.GetTransform();
    art.Panel(w, {0, WindowY}, WindowSize, 1.0f, P::Paper, P::GrapeEdge, 0.24f, Panel);
    // A line with a transparent fill, set 0.35 inside the window's edge on each side.
    art.RoundedRect(w, {0, WindowY}, {WindowSize.x - 0.7f, WindowSize.y - 0.7f}, 0.75f, {0, 0, 0, 0},
                    P::PaperEdge, 0.09f, Panel + 1, "Stitch");
    // The art helper is moved into the builder, so later drawing has to go through b.art.
    Builder b{world, c, std::move(art), popup, w};

    // The order of this list is the order of the pages, as the popup takes the first one that
    // wants to be shown.
    std::vector<CustomizationStage*> stages;
    stages.push_back(&Greeting(b));
    auto& age = Age(b);
    auto& gender = Gender(b);
    auto& favourites = Categories(b, categories);
    auto& activities = Activities(b, categories);
    stages.insert(stages.end(), {&age, &gender, &favourites, &activities});
    // Built last because it needs the addresses of the four answer pages, whose answers it shows.
    stages.push_back(&Setup(b, {&age, &gender, &favourites, &activities}));
    // The popup switches pages on one at a time. The setup page depends on this, since its Start
    // reads the answers and must not run before they are given.
    for (CustomizationStage* s : stages)
        s->Owner().SetActive(false);

    // Where the parents' button sits on the menu's screen (its anchor's offset, in this camera's larger
    // units): the window flies into it at the end.
    engine::GameObject& fake = world.CreateObject("FakeParentalControlButton", &root.GetTransform());
    auto& anchor = fake.AddComponent<engine::CameraAnchor>();
    anchor.SetAnchorCamera(&camera);
    anchor.SetAnchorPoint(engine::AnchorPoint::UpperRight);
    anchor.SetAnchorOffsetPixels({-123, -353});
    // The burst sits on the object the window flies to, so the particles appear where the window
    // vanishes.
    engine::ParticleSystem& burst = Burst(fake);
    popup.Setup(stages, &w, &fake.GetTransform(), &burst);
    root.SetActive(false);
    return popup;
}

} // namespace frontend
