/*
 * Fills random hiding places with objects made from templates and counts them down as they are
 * pressed. A press reports the object to the controller, which drops it from its list; the list
 * running empty starts the delayed end, and that loads the next level. Places and templates must
 * be set before the controller starts, since they are read once there.
 */
#include "gameplay/early/SeekController.h"

#include "core/scenes/LevelChanger.h"
#include "engine/Log.h"
#include "engine/World.h"

#include <algorithm>
#include <random>

namespace gameplay::early {
namespace {
constexpr const char* Tag = "SeekController";
}

void SeekObject::ButtonPressed() {
    ButtonAction();
    // Reported while the object is still active; hiding it comes last.
    if (_seekController) _seekController->CompleteObject(*this);
    Owner().SetActive(false);
}

void SeekController::SetHidePositions(const std::vector<engine::Transform*>& places) {
    _hidePosition.clear();
    for (engine::Transform* t : places)
        if (t) _hidePosition.emplace_back(&t->Owner());
}

void SeekController::StartGame() {
    std::vector<engine::GameObject*> places;
    for (const auto& p : _hidePosition)
        if (p) places.push_back(p.Get());
    if (_objects.size() > places.size())
        engine::LogWarning(Tag, std::to_string(_objects.size()) + " objects for " + std::to_string(places.size()) +
                                    " places: one object a place, the rest left out");
    static thread_local std::mt19937 random{std::random_device{}()};
    for (const std::string& path : _objects) {
        if (places.empty() || !_container) break;
        const std::size_t at = std::uniform_int_distribution<std::size_t>(0, places.size() - 1)(random);
        engine::GameObject* place = places[at];
        // A used place leaves the local list, so no two objects share one; _hidePosition itself
        // stays whole.
        places.erase(places.begin() + static_cast<std::ptrdiff_t>(at));
        engine::Ref<engine::GameObject> made = GetWorld().Instantiate(path, &place->GetTransform(), *_container);
        auto* object = made ? made->GetComponent<SeekObject>() : nullptr;
        if (!object) {
            engine::LogError(Tag, "the template at " + path + " is no seek object");
            if (made) made->Destroy();
            // The failed template's place stays used up, and the next path draws from the rest.
            continue;
        }
        engine::Transform& t = made->GetTransform();
        t.SetPosition(place->GetTransform().Position());
        t.SetRotation(place->GetTransform().Rotation());
        object->SetSeekController(this);
        _made.emplace_back(object);
    }
    // Nothing to seek: the game is over at once.
    if (_made.empty()) EndGame();
}

void SeekController::CompleteObject(SeekObject& object) {
    const auto before = _made.size();
    // References to objects already destroyed go too, so they cannot hold up the end.
    std::erase_if(_made, [&](const engine::Ref<SeekObject>& r) { return !r || r.Get() == &object; });
    // The size must have dropped, so a report that removes nothing, such as a repeated one, does
    // not end the game.
    if (_made.size() < before && _made.empty()) EndGame();
}

void SeekController::EndGameDelayed() {
    if (_levelChanger) _levelChanger->StartLoadLevel(core::LevelId::Painting, true);
}

} // namespace gameplay::early
