#pragma once
#include "core/popups/PopupHarness.h"
#include "engine/Container.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/World.h"
#include "engine/input/UIItem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "gameplay/install/VoiceInstaller.h"
#include "gameplay/tutorial/BackgroundTutorial.h"
#include "gameplay/tutorial/BaseTutorialController.h"
#include "gameplay/tutorial/BaseTutorialItem.h"
#include "gameplay/tutorial/ITutorialItem.h"
#include "gameplay/tutorial/TutorialHands.h"
#include "gameplay/tutorial/TutorialInstaller.h"
#include "support/FingerEvents.h"

#include <SDL_events.h>

#include <memory>
#include <string>

namespace hinttest {

// Something the child could act on, available while told so, pointing at an optional place.
class TestTarget : public engine::Component, public gameplay::ITutorialItem {
public:
    bool available = true;
    engine::Transform* pointed = nullptr;
    bool IsAvailable() const override { return available; }
    engine::Transform* DragTutorialTarget() const override { return pointed; }
};

// A hint that counts its shows, hides and phrases.
template <class Kind> class Counted : public Kind {
public:
    int shows = 0, hides = 0, phrases = 0;
    void ShowTutorial() override {
        ++shows;
        Kind::ShowTutorial();
    }
    void HideTutorial() override {
        ++hides;
        Kind::HideTutorial();
    }
    void PlayTutorialVoice() override {
        ++phrases;
        Kind::PlayTutorialVoice();
    }
};

// The real popup stack, scene switcher, sound service and input of the popup tests, and in every scene a
// camera, the hint scheduler with its installer, and the phrase queue.
class HintRig : public popuptest::PopupHarness {
public:
    HintRig() : PopupHarness(MakeOptions()) {
        gameplay::TutorialHands::Register(world);
        gameplay::BaseTutorialItem::ResetPreviousTutorialVoice();
    }
    ~HintRig() { gameplay::BaseTutorialItem::ResetPreviousTutorialVoice(); }

    engine::Container& Scene() { return *world.ActiveScene().GetContainer(); }
    gameplay::BaseTutorialController& Controller() {
        return Scene().Resolve<gameplay::BaseTutorialController>();
    }
    gameplay::BackgroundTutorial& Background() { return Scene().Resolve<gameplay::BackgroundTutorial>(); }
    engine::Camera& MainCamera() {
        return *world.ActiveScene().FindObject("Main Camera")->GetComponent<engine::Camera>();
    }

    void Enter(const char* scene) {
        world.LoadScene(scene);
        Frames(2);
    }

    // An object at `position` with a target and a hint of this kind, injected from the scene container.
    template <class Hint>
    Hint& Add(const std::string& name, engine::Vec3 position, TestTarget** target = nullptr) {
        engine::GameObject& object = world.CreateObject(name);
        object.GetTransform().SetPosition(position);
        auto& t = object.AddComponent<TestTarget>();
        if (target) *target = &t;
        auto& hint = object.AddComponent<Hint>();
        hint.Inject(Scene());
        return hint;
    }

    // Frames of a given length (0 leaves the count where it was).
    void StepBy(double seconds) {
        engine::FrameParts parts;
        parts.input = [this] { input.Update(world); };
        parts.tweens = &tweens;
        engine::RunFrame(world, seconds, parts);
    }

    void Finger(Uint32 type, engine::Vec2 worldPoint) {
        testsupport::SendFinger(input, world, MainCamera(), type, worldPoint);
    }
    void TapAt(engine::Vec2 worldPoint) {
        Finger(SDL_FINGERDOWN, worldPoint);
        Step();
        Finger(SDL_FINGERUP, worldPoint);
        Step();
    }

private:
    static Options MakeOptions() {
        Options o;
        o.sceneContent = [](engine::World& w, engine::Container& c) {
            engine::GameObject& camera = w.CreateObject("Main Camera");
            camera.GetTransform().SetLocalPosition({0, 0, -10});
            camera.AddComponent<engine::Camera>().SetOrthographicSize(5);
            gameplay::VoiceInstaller::Install(c);
            auto& controller =
                w.CreateObject("TutorialController").AddComponent<gameplay::BaseTutorialController>();
            controller.Inject(c);
            gameplay::TutorialInstaller::Install(c, controller);
        };
        return o;
    }
};

} // namespace hinttest
