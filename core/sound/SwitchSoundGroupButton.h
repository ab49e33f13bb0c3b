#pragma once
#include "core/sound/SoundGroup.h"
#include "core/ui/AbstractButton.h"
#include "engine/Trackable.h"

#include <vector>

namespace engine {
class GameObject;
}

namespace core {

class SoundManager;

// Turns sound groups on and off. The first listed group's state decides what shows: the activated objects
// while it is on, the deactivated ones while it is off. A click flips every listed group, each by itself.
class SwitchSoundGroupButton : public AbstractButton {
public:
    SwitchSoundGroupButton(SoundManager& soundManager, std::vector<SoundGroup> groups,
                           std::vector<engine::GameObject*> activatedSprite,
                           std::vector<engine::GameObject*> deactivatedSprite);

    void Refresh();

protected:
    void Awake() override;
    void ButtonAction() override;

private:
    SoundManager& _soundManager;
    std::vector<SoundGroup> _groups;
    std::vector<engine::Ref<engine::GameObject>> _activatedSprite;
    std::vector<engine::Ref<engine::GameObject>> _deactivatedSprite;
};

} // namespace core
