#pragma once
#include "core/ui/AbstractButton.h"
#include "core/ui/IButtonSound.h"
#include "engine/input/InputFixture.h"

#include <string>
#include <vector>

// Buttons and touch objects that write what happens to them into a shared log.
namespace buttontest {

struct RecordingSound : core::IButtonSound {
    std::vector<std::string>* log;
    explicit RecordingSound(std::vector<std::string>& l) : log(&l) {}
    void PlayButtonSound(std::string_view key) override { log->push_back("sound:" + std::string(key)); }
};

class LoggingTouch : public core::AbstractToucheObject {
public:
    explicit LoggingTouch(std::vector<std::string>& log) : _log(&log) {}

protected:
    void Presed() override { _log->push_back("Presed"); }
    void Action() override { _log->push_back("Action"); }
    void Released() override { _log->push_back("Released"); }

private:
    std::vector<std::string>* _log;
};

class LoggingButton : public core::AbstractButton {
public:
    explicit LoggingButton(std::vector<std::string>& log) : _log(&log) {}

protected:
    void ButtonPressed() override { _log->push_back("ButtonPressed"); }
    void ButtonAction() override { _log->push_back("ButtonAction"); }

private:
    std::vector<std::string>* _log;
};

// A unit box at `at` with a UI item and a T made with the fixture's log.
template <class T> T& MakeTouchable(InputFixture& f, const std::string& name, engine::Vec3 at = {}) {
    engine::GameObject& o = f.world.CreateObject(name);
    o.GetTransform().SetPosition(at);
    o.AddComponent<engine::BoxCollider>(engine::Vec3{1, 1, 0});
    o.AddComponent<engine::UIItem>();
    return o.AddComponent<T>(f.log);
}

} // namespace buttontest
