/*
 * Builds the start-up scene in code: cameras, backdrop, logo windows, question windows and the
 * loader that runs them. Build makes the two logo windows in full but gives each question window
 * only a holder and a stored builder, which the chain runs just before showing it. The builder
 * functions share a Scene bundle for drawing, lookups and joining the chain. Holders join the
 * LogoController in creation order, which is also the order of showing. The loader is added last,
 * once the chain is complete.
 */
#include "frontend/logo/LogoScene.h"

#include "core/content/IContentService.h"
#include "core/popups/PopupArt.h"
#include "core/popups/TextureUniversalSprite.h"
#include "core/scenes/LevelChanger.h"
#include "core/textinput/ITextInput.h"
#include "core/textinput/RichTextAgeInput.h"
#include "engine/Container.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/input/UIItem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteAnimator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextureRenderer.h"
#include "engine/text/Label.h"
#include "engine/tween/TweenEngine.h"
#include "frontend/logo/ButtonAccept.h"
#include "frontend/logo/ButtonAcceptAge.h"
#include "frontend/logo/ButtonConsentResult.h"
#include "frontend/logo/COPPA.h"
#include "frontend/logo/LogoCompleteLoader.h"
#include "frontend/logo/LogoController.h"
#include "frontend/logo/TamberlitLogoWindow.h"
#include "frontend/logo/WindowLogoAnimation.h"
#include "frontend/logo/WindowVerifyAge.h"
#include "frontend/logo/WindowsTermsOfUse.h"
#include "frontend/logo/age/AgeAcceptButton.h"
#include "frontend/logo/age/AgeInputView.h"
#include "frontend/logo/age/AgePadArt.h"
#include "frontend/logo/age/WindowVerifyAge.h"
#include "gameplay/scenes/LevelArt.h"

#include <memory>
#include <string>

namespace frontend::logo {
namespace {

using engine::Vec2;
using P = core::PopupPalette;
using Style = core::PopupArt::LabelStyle;

constexpr engine::Color BackdropColour{0.992f, 0.961f, 0.882f};
// Sorting layers with gaps for small offsets: a sheet uses Panel to Panel + 3, which is 1 to 4,
// and the age field reaches Content + 2, which is 11, still below Buttons at 14.
enum Order { Back = -20, Panel = 1, Content = 9, Buttons = 14 };

constexpr const char* MakerPicture = "Logo/HalvornLogo";
constexpr const char* PartnerPicture = "Logo/TamberlitLogo";
constexpr const char* GameLogo = "Logo/GameLogo";
// The pictures are numbered from 1, so this count stands for Circle_1 to Circle_8.
constexpr int CircleFrames = 8;

// What every builder needs, passed as one value. The world, container and controller are
// references, so they must outlive each copy kept by a deferred builder; the art is held by value
// and is copied along. The content service may be null.
struct Scene {
    engine::World& world;
    engine::Container& c;
    core::PopupArt art;
    LogoController& controller;
    core::IContentService* content;
};

// Gives both cameras of the scene the same size and resolution settings, so a picture has the same
// scale under either. They differ in depth, 0 for the main one and 1 for the partner's, and in the
// background colour the partner's sets afterwards.
void Camera(engine::GameObject& object, float depth) {
    object.GetTransform().SetLocalPosition({0, 0, -10});
    auto& camera = object.AddComponent<engine::Camera>();
    camera.SetOrthographicSize(LogoScene::CameraSize);
    camera.SetResolutionOverride({2048, 1536, engine::CameraAutoScale::FitHeight, 1});
    camera.SetBackgroundColor(BackdropColour);
    camera.SetDepth(depth);
}

// The window component's holder stays active (its calls and tasks live with it); the window object below
// it is what shows and hides.
template <class W, class... A> W& Holder(Scene& s, const char* name, A&&... args) {
    engine::GameObject& holder = s.world.CreateObject(name);
    W& window = holder.template AddComponent<W>(std::forward<A>(args)...);
    window.SetContentService(s.content);
    // AddWindow appends to the chain, so the order of Holder calls is the order in which the
    // windows get their turn.
    s.controller.AddWindow(window);
    return window;
}

engine::GameObject& WindowObject(Scene& s, engine::Component& holder) {
    // A child of the holder, so switching it off hides the drawn window while the component above
    // it stays active.
    return s.world.CreateObject("Window", &holder.GetTransform());
}

Style Title() {
    return Style{.size = 0.95f, .color = P::Ink, .box = {14.5f, 1.5f}};
}
Style Body(float width) {
    return Style{.size = 0.62f, .color = P::Ink, .wrapWidth = width, .box = {width, 2.2f}, .minSize = 0.4f};
}

// A paper panel with the game's logo as a badge over its top edge.
void Sheet(Scene& s, engine::Transform& window, Vec2 size, float y) {
    s.art.Panel(window, {0, y}, size, 0.9f, P::Paper, P::SunEdge, 0.22f, Panel);
    // The stitch line is 0.7 smaller each way, so it runs 0.35 inside the edge: a 17 by 9.6 sheet
    // gets one of 16.3 by 8.9.
    s.art.RoundedRect(window, {0, y}, {size.x - 0.7f, size.y - 0.7f}, 0.65f, {0, 0, 0, 0}, P::PaperEdge,
                      0.09f, Panel + 1, "Stitch");
    // The sheet is centred on y, so its top edge is half the height above. For y = -0.6 and height
    // 9.6 that is 4.2, where the badge's centre goes.
    const float top = y + size.y / 2;
    s.art.Disc(window, {0, top}, 3.0f, P::White, P::SunEdge, 0.18f, Panel + 2);
    // The picture may be null; the white disc then stays without a logo.
    if (auto* logo = gameplay::LevelArt::Picture(s.world, s.c, window, GameLogo, 2.3f, "GameLogo")) {
        logo->Owner().GetTransform().SetLocalPosition({0, top, 0});
        logo->SetSortingOrder(Panel + 3);
    }
}

engine::GameObject& Button(Scene& s, engine::Transform& parent, Vec2 at, const std::string& text,
                           engine::Color fill, engine::Color edge, const char* name) {
    return s.art.ButtonBody(parent, at, {5.2f, 1.9f}, fill, edge, text, 0.8f, Buttons, name);
}

void LogoAnimation(Scene& s) {
    auto& window = Holder<WindowLogoAnimation>(s, "WindowLogoAnimation");
    engine::GameObject& main = s.world.CreateObject("MainAnimation", &window.GetTransform());
    // Ring and logo hang under one parent, so a single scale tween makes them pop up together.
    engine::GameObject& mark = s.world.CreateObject("Mark", &main.GetTransform());
    mark.GetTransform().SetLocalPosition({0, 0.9f, 0});
    // Stays null when there is no render system, and the window's Setup is then given no ring
    // animation.
    engine::SpriteAnimator* circle = nullptr;
    if (auto* render = s.c.TryResolve<engine::RenderSystem>()) {
        engine::GameObject& ring = s.world.CreateObject("Circle", &mark.GetTransform());
        auto& sprite = ring.AddComponent<engine::SpriteRenderer>();
        auto clip = std::make_shared<engine::SpriteAnimationClip>();
        clip->name = "Circle";
        // Eight frames at 14 a second play in about 0.57 s, and the clip runs once without
        // looping.
        clip->fps = 14;
        clip->wrapMode = engine::ClipWrapMode::Once;
        for (int i = 1; i <= CircleFrames; ++i)
            clip->frames.push_back(render->Sprites().GetImage("Logo/Circle_" + std::to_string(i)));
        // The first frame is set before FitScale, which works out the ring's scale from this
        // renderer.
        sprite.SetSprite(clip->frames.front());
        const float scale = gameplay::LevelArt::FitScale(sprite, 7.4f);
        ring.GetTransform().SetLocalScale({scale, scale, 1});
        circle = &ring.AddComponent<engine::SpriteAnimator>();
        circle->AddClip(clip);
    }
    if (auto* logo = gameplay::LevelArt::Picture(s.world, s.c, mark.GetTransform(), MakerPicture, 5.4f, "Logo"))
        logo->SetSortingOrder(2);
    engine::GameObject* name =
        s.art.Label(main.GetTransform(), {0, -3.9f}, "Halvorn",
                    Style{.size = 1.25f, .color = P::Ink, .outline = 0.04f, .outlineColor = P::PaperEdge}, 3);
    // Hidden until the trigger: then the mark pops up and the name follows.
    auto& animator = main.AddComponent<engine::Animator>();
    auto* tweens = s.c.TryResolve<engine::TweenEngine>();
    // The state callbacks run long after this function returns, so they hold Refs and test them,
    // in case the objects are gone by then.
    engine::Ref<engine::GameObject> markRef(&mark), nameRef(name);
    animator.AddState(engine::AnimatorState{"Hidden",
                                            nullptr,
                                            [markRef, nameRef] {
                                                if (markRef) markRef->GetTransform().SetLocalScale({0, 0, 1});
                                                if (nameRef) nameRef->GetTransform().SetLocalScale({0, 0, 1});
                                            },
                                            {},
                                            0});
    // The mark grows for 0.6 s. The name waits 0.35 s and grows for 0.45 s, so it starts while the
    // mark is still moving and ends last, at 0.8 s.
    animator.AddState(engine::AnimatorState{
        "showLogo",
        nullptr,
        [markRef, nameRef, tweens] {
            if (!tweens) return;
            if (markRef) tweens->Scale(markRef->GetTransform(), 1.0f, 0.6).SetEase(engine::Ease::OutBack);
            if (nameRef)
                tweens->Scale(nameRef->GetTransform(), 2.0f, 0.45)
                    .SetDelay(0.35)
                    .SetEase(engine::Ease::OutBack);
        },
        {},
        0});
    animator.AddTransition(
        {"", "showLogo", {{engine::AnimatorConditionKind::Trigger, "showLogo"}}, false, 1});
    // Starts switched off, like the partner's window below; the logo window is given the animator,
    // the ring and the delay to run it all.
    main.SetActive(false);
    window.Setup(&animator, circle, LogoScene::LogoDelay);
}

void PartnerLogo(Scene& s) {
    auto& window = Holder<TamberlitLogoWindow>(s, "TamberlitLogoWindow");
    engine::GameObject& w = WindowObject(s, window);
    // Back + 1 is -19: above the bubbles at -20, so it covers them, and below everything else in
    // the scene.
    s.art.Solid(w.GetTransform(), {0, 0}, {80, 40}, P::White, Back + 1);
    if (auto* logo = gameplay::LevelArt::Picture(s.world, s.c, w.GetTransform(), PartnerPicture, 6.0f, "Logo")) {
        logo->Owner().GetTransform().SetLocalPosition({0, 0.9f, 0});
        logo->SetSortingOrder(2);
    }
    s.art.Label(w.GetTransform(), {0, -3.5f}, "Tamberlit", Style{.size = 1.2f, .color = {0.16f, 0.3f, 0.45f}},
                3);
    // This camera belongs neither to the window object nor to its holder, so hiding the window
    // would not switch it off. It therefore starts inactive on its own and is handed to Setup
    // beside the window.
    engine::GameObject& camera = s.world.CreateObject("PartnerCamera");
    Camera(camera, 1);
    camera.GetComponent<engine::Camera>()->SetBackgroundColor(P::White);
    w.SetActive(false);
    camera.SetActive(false);
    window.Setup(&w, &camera);
}

// Builds one sheet with three pages on it: the question and one reply for each answer. All pages
// share the sheet's transform, and the window gets them as separate lists so that it can switch
// between them.
void Consent(Scene& s, WindowAskForConsent& window, WindowAskForConsent::ConsentStore store) {
    engine::GameObject& w = WindowObject(s, window);
    engine::Transform& t = w.GetTransform();
    Sheet(s, t, {17, 9.6f}, -0.6f);
    auto page = [&](const char* name) -> engine::GameObject& { return s.world.CreateObject(name, &t); };
    engine::GameObject& start = page("StartPage");
    s.art.Label(
        start.GetTransform(), {0, 1.4f},
        s.art.Text("Logo.Consent.Question", "May the adverts in the game be chosen by your interests?"),
        Body(14.5f), Content);
    // Yes goes left and No right. The buttons are 5.2 wide with centres at -3 and 3, so they span
    // -5.6 to -0.4 and 0.4 to 5.6, leaving a gap of 0.8.
    for (bool yes : {true, false}) {
        engine::GameObject& b =
            Button(s, start.GetTransform(), {yes ? -3.0f : 3.0f, -2.6f},
                   yes ? s.art.Text("Common.Button.Yes", "Yes") : s.art.Text("Common.Button.No", "No"),
                   yes ? P::Leaf : P::Coral, yes ? P::LeafEdge : P::CoralEdge, "ConsentButton");
        auto& button = b.AddComponent<ButtonConsentResult>();
        button.Inject(s.c);
        button.Setup(&window, yes);
    }
    WindowAskForConsent::Objects answers[2];
    for (bool agreed : {true, false}) {
        engine::GameObject& p = page(agreed ? "AgreePage" : "DisagreePage");
        s.art.Label(
            p.GetTransform(), {0, 1.4f},
            agreed
                ? s.art.Text("Logo.Consent.Agreed", "Thank you! The adverts will suit your interests.")
                : s.art.Text("Logo.Consent.Disagreed", "All right: the adverts will not be chosen for you."),
            Body(14.5f), Content);
        engine::GameObject& ok = Button(s, p.GetTransform(), {0, -2.6f}, s.art.Text("Common.Button.OK", "OK"),
                                        P::Leaf, P::LeafEdge, "AcceptButton");
        auto& accept = ok.AddComponent<ButtonAccept>();
        accept.Inject(s.c);
        accept.SetLogoWindow(&window);
        // Slot 0 holds the agreed page and slot 1 the other. Setup below takes them in that order,
        // so a change here must be made there too.
        answers[agreed ? 0 : 1].emplace_back(&p);
    }
    // The second Setup of this window: the first, in Build, passed the store with no objects, and
    // this one supplies them.
    window.Setup(std::move(store), &w, {&start}, answers[0], answers[1]);
}

void AgeByTextField(Scene& s, WindowVerifyAge& window) {
    engine::GameObject& w = WindowObject(s, window);
    engine::Transform& t = w.GetTransform();
    Sheet(s, t, {17, 11.4f}, -0.9f);
    s.art.Label(t, {0, 2.9f}, s.art.Text("Logo.Age.Title", "How old is your child?"), Title(), Content);
    s.art.Label(
        t, {0, 1.3f},
        s.art.Text("Logo.Age.Body", "Grown-ups: tell us your child's age, so that the games suit them."),
        Body(14.5f), Content);

    engine::GameObject& field = s.world.CreateObject("AgeField", &t);
    field.GetTransform().SetLocalPosition({0, -1.05f, 0});
    const Vec2 fieldSize{6.4f, 2.0f};
    s.art.RoundedRect(field.GetTransform(), {0, 0}, fieldSize, 0.55f, P::White, P::SkyEdge, 0.14f, Content,
                      "Box");
    // The collider has the size of the drawn box, so the whole field takes the tap and not just
    // its text.
    field.AddComponent<engine::BoxCollider>(engine::Vec3{fieldSize.x, fieldSize.y, 0});
    field.AddComponent<engine::UIItem>();
    auto& input = field.AddComponent<core::RichTextAgeInput>();
    input.Inject(s.c);
    input.SetKeyboardType(engine::KeyboardType::NumberPad);
    // The label may be null, and then no text field is attached. The typed text sits one layer
    // above the placeholder, at Content + 2 against Content + 1.
    if (engine::GameObject* text =
            s.art.Label(field.GetTransform(), {0, 0}, "",
                        Style{.size = 1.1f, .color = P::Ink, .box = {5.6f, 1.6f}}, Content + 2))
        input.SetInputField(text->GetComponentInChildren<engine::Label>());
    input.SetEmptyDisplayText(
        s.art.Label(field.GetTransform(), {0, 0}, s.art.Text("Logo.Age.Placeholder", "Tap to type"),
                    Style{.size = 0.6f, .color = P::Pebble, .box = {5.6f, 1.4f}}, Content + 1));

    engine::GameObject& ok = Button(s, t, {0, -4.0f}, s.art.Text("Common.Button.OK", "OK"), P::Leaf,
                                    P::LeafEdge, "ButtonAcceptAge");
    // Resolve yields a reference with no null case, so the tween engine has to be bound by the
    // time this window is first shown.
    auto& tweens = s.c.Resolve<engine::TweenEngine>();
    core::UniversalSprite* face = nullptr;
    // The button's coloured part is found by its child name "Face". Without such a child the
    // accept button is set up with a null sprite.
    if (engine::Transform* f = ok.FindChild("Face"))
        face = &f->Owner().AddComponent<core::TextureUniversalSprite>(tweens);
    auto& accept = ok.AddComponent<ButtonAcceptAge>();
    accept.Inject(s.c);
    accept.Setup(&window, face);
    window.Setup(&w, &input, &accept);
}

void AgeByNumberPad(Scene& s, age::WindowVerifyAge& window) {
    engine::GameObject& w = WindowObject(s, window);
    engine::Transform& t = w.GetTransform();
    Sheet(s, t, {14, 14.2f}, -0.55f);
    s.art.Label(t, {0, 4.75f}, s.art.Text("Logo.Age.Title", "How old is your child?"),
                Style{.size = 0.8f, .color = P::Ink, .box = {12.5f, 1.2f}}, Content);
    // The pad's builder returns the parts wired up here: the accept object with its look, and the
    // view that the window reads.
    const age::AgePadArt::Parts pad = age::AgePadArt::Build(s.art, s.c, t, {0, 3.9f}, Content);
    auto& accept = pad.accept->AddComponent<age::AgeAcceptButton>();
    accept.Inject(s.c);
    accept.Setup(&window, pad.acceptLook);
    // Nothing has been typed yet, so the accept button starts in its off state.
    accept.SetState(false);
    w.SetActive(false);
    window.Setup(&w, pad.view, &accept);
}

void Terms(Scene& s, WindowsTermsOfUse& window) {
    engine::GameObject& w = WindowObject(s, window);
    engine::Transform& t = w.GetTransform();
    Sheet(s, t, {17, 10.4f}, -0.7f);
    s.art.Label(t, {0, 2.6f}, s.art.Text("Logo.Terms.Title", "Terms of use"), Title(), Content);
    s.art.Label(t, {0, 0.5f},
                s.art.Text("Logo.Terms.Body",
                           "By playing, you accept the terms of use and the privacy policy of this game."),
                Body(14.5f), Content);
    engine::GameObject& ok =
        Button(s, t, {0, -3.3f}, s.art.Text("Common.Button.OK", "OK"), P::Leaf, P::LeafEdge, "ButtonAccept");
    auto& accept = ok.AddComponent<ButtonAccept>();
    accept.Inject(s.c);
    // ButtonAccept is also used on the consent replies; the window set here is what ties this one
    // to the terms.
    accept.SetLogoWindow(&window);
    window.SetWindow(&w);
}

// A few soft bubbles behind everything.
void Backdrop(Scene& s) {
    // Belongs to no window, so the bubbles stay in place while the windows come and go above them.
    engine::GameObject& back = s.world.CreateObject("Backdrop");
    engine::Transform& t = back.GetTransform();
    const struct {
        Vec2 at;
        float d;
        engine::Color c;
    } dots[] = {{{-11, 5.5f}, 5, {1, 0.86f, 0.6f, 0.45f}},      {{12, -5}, 6.5f, {0.6f, 0.82f, 1, 0.4f}},
                {{-13, -6}, 4, {0.7f, 0.92f, 0.7f, 0.45f}},     {{13.5f, 6}, 3.5f, {1, 0.7f, 0.72f, 0.4f}},
                {{-6.5f, -7.4f}, 2.4f, {0.8f, 0.72f, 1, 0.4f}}, {{7, 7.2f}, 2.2f, {1, 0.86f, 0.6f, 0.45f}}};
    // The discs get a fully transparent edge of zero width, so only their own half-transparent
    // colour is drawn.
    for (const auto& d : dots)
        s.art.Disc(t, d.at, d.d, d.c, {0, 0, 0, 0}, 0, Back);
}

} // namespace

// Needs COPPA, the preference store and the level changer in the container, since these are taken
// with Resolve; the content service and the text input are only tried for. The tween engine is
// needed later, when the text-field age window is built.
void LogoScene::Build(engine::World& world, engine::Container& container,
                      WindowAskForConsent::ConsentStore consent) {
    engine::GameObject& camera = world.CreateObject("Main Camera");
    camera.SetTag("MainCamera");
    Camera(camera, 0);
    engine::GameObject& root = world.CreateObject("LogoController");
    auto& controller = root.AddComponent<LogoController>();
    Scene s{world, container, core::PopupArt(world, container), controller,
            container.TryResolve<core::IContentService>()};
    Backdrop(s);
    // Both age windows are given this same object, so they work on one stored age.
    auto& coppa = container.Resolve<COPPA>();
    LogoAnimation(s);
    PartnerLogo(s);
    // Each question window is made when first shown; the builders keep their own copy of the scene's art.
    auto later = [&s](AbstractLogoWindow& window, auto build) {
        window.SetBuilder([s, &window, build]() mutable { build(s, window); });
    };
    auto& consentWindow = Holder<WindowAskForConsent>(s, "WindowAskForConsent");
    consentWindow.Setup(consent, nullptr, {}, {}, {}); // whether to ask needs only the store
    later(consentWindow, [consent](Scene& scene, AbstractLogoWindow& window) {
        Consent(scene, static_cast<WindowAskForConsent&>(window), consent);
    });
    // The text-field age window joins the chain before the number pad, so it is asked first
    // whether it needs showing.
    later(Holder<WindowVerifyAge>(s, "WindowVerifyAge", container.TryResolve<core::ITextInput>(), coppa),
          [](Scene& scene, AbstractLogoWindow& window) {
              // The cast is unchecked, so the type here must be the one given to Holder in the
              // same call.
              AgeByTextField(scene, static_cast<WindowVerifyAge&>(window));
          });
    later(Holder<age::WindowVerifyAge>(s, "WindowVerifyAgePad", coppa),
          [](Scene& scene, AbstractLogoWindow& window) {
              AgeByNumberPad(scene, static_cast<age::WindowVerifyAge&>(window));
          });
    later(Holder<WindowsTermsOfUse>(s, "WindowsTermsOfUse", container.Resolve<engine::PreferenceStore>()),
          [](Scene& scene, AbstractLogoWindow& window) {
              Terms(scene, static_cast<WindowsTermsOfUse&>(window));
          });
    // Comes last because this component starts the chain, which must hold all its windows by then.
    // The level is left at its default, so the main menu follows the last window.
    root.AddComponent<LogoCompleteLoader>(container.Resolve<core::LevelChanger>(), controller);
}

} // namespace frontend::logo
