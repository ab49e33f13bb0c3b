/*
 * Flips the listed sound groups on a click and shows the objects that fit the result. The state is
 * read from the manager in Awake and after each click; a switch changed elsewhere shows only after
 * another Refresh.
 */
#include "core/sound/SwitchSoundGroupButton.h"

#include "core/sound/SoundManager.h"
#include "engine/GameObject.h"

namespace core {
namespace {

// Held as Refs so that ShowAll can skip an object that no longer resolves.
std::vector<engine::Ref<engine::GameObject>> Refs(const std::vector<engine::GameObject*>& objects) {
    std::vector<engine::Ref<engine::GameObject>> refs;
    for (engine::GameObject* object : objects)
        refs.emplace_back(object);
    return refs;
}

void ShowAll(const std::vector<engine::Ref<engine::GameObject>>& objects, bool shown) {
    for (const auto& ref : objects)
        if (auto* object = ref.Get()) object->SetActive(shown);
}

} // namespace

SwitchSoundGroupButton::SwitchSoundGroupButton(SoundManager& soundManager, std::vector<SoundGroup> groups,
                                               std::vector<engine::GameObject*> activatedSprite,
                                               std::vector<engine::GameObject*> deactivatedSprite)
    : _soundManager(soundManager), _groups(std::move(groups)), _activatedSprite(Refs(activatedSprite)),
      _deactivatedSprite(Refs(deactivatedSprite)) {}

void SwitchSoundGroupButton::Awake() {
    AbstractButton::Awake();
    Refresh();
}

void SwitchSoundGroupButton::ButtonAction() {
    // Groups are not brought to a common state: with Sfx on and Music off, a click leaves Sfx off
    // and Music on.
    for (SoundGroup group : _groups)
        _soundManager.SwitchSoundGroupState(group);
    Refresh();
}

void SwitchSoundGroupButton::Refresh() {
    // Calling front on an empty list is undefined.
    if (_groups.empty()) return;
    const bool on = _soundManager.GetSoundGroupState(_groups.front());
    ShowAll(_activatedSprite, on);
    ShowAll(_deactivatedSprite, !on);
}

} // namespace core
