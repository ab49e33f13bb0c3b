/*
 * Binds the game's sound services in one container: saved settings, the sound manager, its
 * button-sound role and the voice scheduler. Install registers the sound player template at once,
 * while the services themselves are built later by factories that resolve their dependencies from
 * the container. Settings and level changer flow into the manager, and the manager into the voice
 * scheduler.
 */
#include "core/install/SoundInstaller.h"

#include "core/localization/ILocalizationController.h"
#include "core/scenes/LevelChanger.h"
#include "core/sound/SoundItemPoolObject.h"
#include "core/sound/SoundSavedSettings.h"
#include "core/sound/VoiceManager.h"
#include "engine/Container.h"
#include "engine/Engine.h"
#include "engine/audio/AudioSystem.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/storage/Resources.h"

namespace core {
namespace {

// The key the localization controller saves its language under.
constexpr std::string_view SavedLanguageKey = "SAVED_LANGUAGE_CODE";
constexpr std::string_view FallbackLanguage = "en";

// A bound AudioSystem wins, so the Engine is resolved only when there is none.
engine::AudioSystem& ResolveAudio(engine::Container& c) {
    if (auto* audio = c.TryResolve<engine::AudioSystem>()) return *audio;
    return c.Resolve<engine::Engine>().Audio();
}

} // namespace

void SoundInstaller::Install(engine::Container& container, SoundLanguageCode languageCode) {
    // A container without a world skips this step, and a template already registered under the
    // path is kept.
    if (engine::World* world = container.GetWorld();
        world && !world->HasTemplate(SoundItemPoolObjectTemplatePath))
        RegisterSoundItemPoolObjectTemplate(*world);

    container.BindInterfacesAndSelfTo<SoundSavedSettings>()
        .FromFactory([](engine::Container& c) {
            return std::make_unique<SoundSavedSettings>(c.Resolve<engine::PreferenceStore>());
        })
        .AsSingle();
    // Eager: made while the application container starts, before any scene, so that its scene-change
    // handlers come before those of every scene service.
    container.Bind<SoundManager>()
        .FromNewComponentOnNewGameObject(
            [languageCode](engine::Container& c, engine::GameObject& object) -> SoundManager& {
                // Clips follow the loaded text table's language, and reload when it changes.
                auto* localization = c.TryResolve<ILocalizationController>();
                SoundLanguageCode code = languageCode;
                // The caller's function comes first, then the localization controller, then the
                // saved preference. The lambdas hold plain pointers, so the controller or the
                // store must outlive every call of the code function.
                if (!code && localization) {
                    code = [localization] { return localization->CurrentLanguageCode(); };
                } else if (!code) {
                    engine::PreferenceStore* prefs = &c.Resolve<engine::PreferenceStore>();
                    // The preference is read at each call, so a language saved later is picked up.
                    // A stored "fr" gives "fr"; a missing or empty value gives "en".
                    code = [prefs] {
                        std::string saved = prefs->GetString(SavedLanguageKey, "");
                        return saved.empty() ? std::string(FallbackLanguage) : saved;
                    };
                }
                auto& manager = object.AddComponent<SoundManager>(ResolveAudio(c), c.Resolve<engine::Resources>(),
                                                                  c.Resolve<LevelChanger>(),
                                                                  c.Resolve<SoundSavedSettings>(), code, &c);
                // This depends only on the controller being bound, so the manager hears language
                // changes even when the caller supplied its own code function.
                if (localization)
                    localization->OnLocalizationChange.Subscribe(
                        manager, [&manager](const std::string&) { manager.OnLocalizationChange(); });
                return manager;
            })
        .AsSingle()
        .NonLazy();
    // Resolves to the manager bound above, so button sounds do not create a second one.
    container.Bind<IButtonSound>().FromResolve<SoundManager>().AsSingle();
    // After the manager: its scene-load handler then comes after the manager's.
    container.BindInterfacesAndSelfTo<VoiceManager>()
        .FromFactory([](engine::Container& c) {
            return std::make_unique<VoiceManager>(c.Resolve<LevelChanger>(), c.Resolve<SoundManager>());
        })
        .AsSingle();
}

} // namespace core
