#pragma once
#include "core/install/LevelChangerInstaller.h"
#include "core/install/SoundInstaller.h"
#include "core/scenes/LevelChanger.h"
#include "core/sound/SoundItemPoolObject.h"
#include "core/sound/SoundManager.h"
#include "core/sound/SoundSavedSettings.h"
#include "engine/Container.h"
#include "engine/Frame.h"
#include "engine/Scene.h"
#include "engine/World.h"
#include "engine/audio/AudioSystem.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/storage/Resources.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <unistd.h>
#include "BuildPaths.h"

namespace soundtest {

namespace fs = std::filesystem;
constexpr double Frame = 1.0 / 60.0;

// A resource root and a data folder on a temp dir; they outlive the rigs made on them, so a second rig on
// the same folder is the app started again.
class SoundFolder {
public:
    SoundFolder() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(info->test_suite_name()) + "_" + info->name();
        for (char& c : name)
            if (c == '/') c = '_';
        _base = fs::temp_directory_path() / ("sound_" + std::to_string(::getpid()) + "_" + name);
        fs::remove_all(_base);
        fs::create_directories(Root() / "Sounds");
        fs::create_directories(Data());
        // The shipped mixer: the one the game runs with.
        fs::copy_file(fs::path(GAME_SOURCE_RESOURCES) / "Sounds" / "MasterMixer.json",
                      Root() / "Sounds" / "MasterMixer.json");
    }
    ~SoundFolder() {
        std::error_code ignored;
        fs::remove_all(_base, ignored);
    }
    SoundFolder(const SoundFolder&) = delete;
    SoundFolder& operator=(const SoundFolder&) = delete;

    fs::path Root() const { return _base / "resources"; }
    fs::path Data() const { return _base / "data"; }

    void Catalogue(const nlohmann::json& entries) const {
        std::ofstream(Root() / "Sounds" / "SoundsConfig.json") << entries.dump(2);
    }
    // A clip at a resource path without extension: 16-bit mono PCM holding a quiet tone.
    void Clip(const std::string& path, double seconds, int rate = 22050) const {
        const fs::path file = Root() / (path + ".wav");
        fs::create_directories(file.parent_path());
        const auto frames = static_cast<uint32_t>(std::lround(rate * seconds));
        std::ofstream out(file, std::ios::binary);
        auto put = [&](uint32_t value, int bytes) {
            for (int i = 0; i < bytes; ++i)
                out.put(static_cast<char>((value >> (8 * i)) & 0xff));
        };
        out.write("RIFF", 4);
        put(36 + frames * 2, 4);
        out.write("WAVEfmt ", 8);
        put(16, 4);
        put(1, 2); // PCM
        put(1, 2); // mono
        put(static_cast<uint32_t>(rate), 4);
        put(static_cast<uint32_t>(rate * 2), 4);
        put(2, 2);
        put(16, 2);
        out.write("data", 4);
        put(frames * 2, 4);
        for (uint32_t i = 0; i < frames; ++i)
            put(static_cast<uint16_t>(static_cast<int16_t>(2000 * std::sin(i * 0.06))), 2);
    }

private:
    fs::path _base;
};

// A catalogue entry.
inline nlohmann::json Entry(const std::string& key, const std::string& path,
                            std::vector<std::string> scenes = {}, float volume = 1.0f) {
    return {{"SoundId", key}, {"Volume", volume}, {"ClipResourcesPath", path}, {"_scenes", scenes}};
}

// The sound service as the composition root makes it: the audio device on SDL's dummy driver, a world with a
// scene per level, the scene switcher and the sound installer on an application container.
class SoundRig {
public:
    std::string language = "en";

    explicit SoundRig(const SoundFolder& folder, std::vector<fs::path> roots = {})
        : _prefs(folder.Data() / "prefs.sqlite"),
          _resources(roots.empty() ? std::vector<fs::path>{folder.Root()} : roots) {
        for (core::LevelId id : core::AllLevelIds)
            _world.RegisterScene(std::string(core::LevelName(id)), [](engine::Scene&, engine::Container&) {});
        _world.LoadScene("Logo");
        Frames(2);
        _container = std::make_unique<engine::Container>(&_world);
        _container->Bind<engine::World>().FromInstance(_world);
        _container->Bind<engine::PreferenceStore>().FromInstance(_prefs);
        _container->Bind<engine::Resources>().FromInstance(_resources);
        _container->Bind<engine::AudioSystem>().FromInstance(_audio);
        core::LevelChangerInstaller::Install(*_container, std::nullopt);
        core::SoundInstaller::Install(*_container, [this] { return language; });
        _container->Start();
    }
    ~SoundRig() {
        _container->Dispose();
        _container.reset();
    }
    SoundRig(const SoundRig&) = delete;
    SoundRig& operator=(const SoundRig&) = delete;

    core::SoundManager& Sounds() { return _container->Resolve<core::SoundManager>(); }
    core::LevelChanger& Changer() { return _container->Resolve<core::LevelChanger>(); }
    engine::AudioSystem& Audio() { return _audio; }
    engine::World& World() { return _world; }
    engine::PreferenceStore& Prefs() { return _prefs; }
    engine::Container& Container() { return *_container; }

    void Frames(int count) {
        engine::FrameParts parts;
        parts.audio = &_audio;
        for (int i = 0; i < count; ++i)
            engine::RunFrame(_world, Frame, parts);
    }
    // Frames until the condition holds; the device plays in real time, so real time goes by too.
    bool FramesUntil(const std::function<bool()>& done, double realSeconds = 3.0) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(realSeconds);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return true;
    }
    void LoadLevel(core::LevelId level) {
        Changer().StartLoadLevel(level, false);
        Frames(3);
    }
    // The player in use with this key (the first one), or null.
    core::SoundItemPoolObject* Player(const std::string& key) {
        for (auto* p : _world.FindComponents<core::SoundItemPoolObject>())
            if (p->InUse() && p->SoundKey() == key) return p;
        return nullptr;
    }
    float MixerDb(core::SoundGroup group) const {
        float db = 1.0f;
        EXPECT_TRUE(_audio.GetFloat(core::SoundGroupVolumeParameter(group), db));
        return db;
    }

private:
    engine::AudioSystem _audio; // first in, last out: every player's channel goes before the device
    engine::World _world;
    engine::PreferenceStore _prefs;
    engine::Resources _resources;
    std::unique_ptr<engine::Container> _container;
};

} // namespace soundtest
