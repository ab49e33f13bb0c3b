#pragma once
#include "core/sound/SoundGroup.h"
#include "core/sound/SoundKeyType.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/audio/AudioPlayer.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class World;
}

namespace core {

class SoundManager;
struct SoundItem;

inline constexpr std::string_view SoundItemPoolObjectTemplatePath = "Sounds/SoundItemPoolObject";

// One pooled audio player. In use from Play until it is released; free (inactive, under the manager's object)
// otherwise. While in use it follows the manager's stop, group-state and volume events.
class SoundItemPoolObject : public engine::Component {
public:
    // By the manager, once, right after it made the player: whom it reports to and the channel it plays on.
    void Setup(SoundManager& manager, engine::AudioPlayer source);

    // False (after the null-clip log line, with the player released) when the entry's clip does not load.
    // The callback runs only when a sound that is not looped ends by itself, after the player was released.
    bool Play(const SoundItem& item, core::SoundGroup group, std::string tag, bool isLoop,
              bool dontDestroyOnLoad, std::function<void()> callback);
    // Back to the pool at once: no fade, no callback.
    void ReleaseObject();

    bool InUse() const { return _inUse; }
    const std::string& SoundKey() const { return _soundKey; }
    const std::string& SoundTag() const { return _soundTag; }
    core::SoundGroup SoundGroup() const { return _group; }
    bool DontDestroyOnLoad() const { return _dontDestroyOnLoad; }
    float ClipLength() const;
    // Relative to the entry's base volume: the source plays at base volume x Volume.
    float Volume() const { return _volumeValue; }
    void SetVolume(float value);
    bool IsStopping() const { return _stopping; }
    const engine::AudioPlayer& Source() const { return _audioSource; }

protected:
    // Advances the volume tween in unscaled time, so fades go on while the game is paused.
    void Update() override;

private:
    struct VolumeTween {
        bool active = false;
        float from = 0, to = 0;
        double duration = 0, elapsed = 0;
    };

    bool Matches(SoundKeyType keyType, const std::string& key) const;
    void Stop(float time);
    void TweenVolume(float to, float time);
    void FinishStop();
    engine::Task EndRoutine();

    SoundManager* _soundManager = nullptr;
    engine::AudioPlayer _audioSource;
    std::string _soundKey;
    std::string _soundTag;
    core::SoundGroup _group = core::SoundGroup::Sfx;
    bool _dontDestroyOnLoad = false;
    bool _inUse = false;
    bool _stopping = false;
    std::function<void()> _callback;
    float _volume = 1.0f;      // the entry's base volume
    float _volumeValue = 1.0f; // what Volume() reads
    VolumeTween _tween;
    std::vector<engine::Subscription> _subscriptions;
};

// The player template: an object with a SoundItemPoolObject on it; the manager gives it its channel.
void RegisterSoundItemPoolObjectTemplate(engine::World& world);

} // namespace core
