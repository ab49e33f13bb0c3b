#pragma once
#include "core/scenes/LevelId.h"
#include "core/sound/SoundRig.h"
#include "engine/Scene.h"
#include "gameplay/install/VoiceInstaller.h"
#include "gameplay/voice/MurrelVoiceManager.h"
#include "gameplay/voice/RightWrongVoiceController.h"

#include <functional>
#include <string>
#include <vector>

namespace voicetest {

using soundtest::Entry;
using soundtest::SoundFolder;
using soundtest::SoundRig;

constexpr double LongClip = 3.0;  // still sounding when a test is done with it
constexpr double ShortClip = 0.1; // ends within a few frames of real time

// Phrases for every test: long ones, a short one, and keys without a clip.
inline void WriteVoices(const SoundFolder& folder) {
    nlohmann::json entries = nlohmann::json::array();
    std::vector<std::string> longKeys{"v_one", "v_two", "v_three", "v_edibleStep2ItEdible"};
    for (auto list : {gameplay::RightWrongVoiceController::PositiveVoices,
                      gameplay::RightWrongVoiceController::NegativeVoices})
        for (std::string_view key : list)
            longKeys.emplace_back(key);
    for (const std::string& key : longKeys) {
        entries.push_back(Entry(key, "Voices/" + key));
        folder.Clip("Voices/" + key, LongClip);
    }
    entries.push_back(Entry("v_short", "Voices/short"));
    folder.Clip("Voices/short", ShortClip);
    entries.push_back(Entry("v_short2", "Voices/short2"));
    folder.Clip("Voices/short2", ShortClip);
    entries.push_back(Entry("v_noClip", "Voices/absent")); // listed, but its clip does not load
    folder.Catalogue(entries);
}

// Records the order in which callbacks run.
struct Calls {
    std::vector<std::string> seen;
    std::function<void()> Note(std::string name) {
        return [this, name] { seen.push_back(name); };
    }
    std::vector<std::string> Take() { return std::exchange(seen, {}); }
};

// The queue on the real sound service, driven by hand (no scene container, so no tick).
struct DirectVoices {
    SoundRig rig;
    gameplay::MurrelVoiceManager voice;

    explicit DirectVoices(const SoundFolder& folder) : rig(folder), voice(rig.Changer(), rig.Sounds()) {
        voice.Initialize();
    }
    ~DirectVoices() { voice.Dispose(); }
};

// The voice installer in the main menu and a level scene, as the scenes run it; the rig's container is the
// application container, so the world ticks the scene's queue every frame.
struct SceneVoices {
    SoundRig rig;

    explicit SceneVoices(const SoundFolder& folder) : rig(folder) {
        rig.World().SetApplicationContainer(&rig.Container());
        for (core::LevelId id : {core::LevelId::MainMenu, core::LevelId::Practice})
            rig.World().RegisterScene(
                std::string(core::LevelName(id)),
                [](engine::Scene&, engine::Container& c) { gameplay::VoiceInstaller::Install(c); });
        rig.LoadLevel(core::LevelId::MainMenu);
    }
    // Scene containers are children of the rig's container, so they must go first.
    ~SceneVoices() {
        rig.World().SetApplicationContainer(nullptr);
        rig.World().LoadScene(core::LevelName(core::LevelId::Logo));
        rig.Frames(1);
    }

    engine::Container& Scene() { return *rig.World().ActiveScene().GetContainer(); }
    gameplay::MurrelVoiceManager& Voice() { return Scene().Resolve<gameplay::MurrelVoiceManager>(); }
};

} // namespace voicetest
