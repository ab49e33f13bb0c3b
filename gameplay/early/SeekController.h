/*
 * Holds the seek game's setup and the list of objects still to be found. The setters only store
 * what they get; the inherited start turns it into live objects, and each completed object shrinks
 * the list until the inherited end is triggered.
 */
#pragma once
#include "engine/GameObject.h"
#include "engine/Trackable.h"
#include "gameplay/early/BaseGameController.h"
#include "gameplay/early/SeekObject.h"

#include <string>
#include <vector>

namespace engine {
class Container;
}
namespace core {
class LevelChanger;
}

namespace gameplay::early {

// The earlier seek game: every object hides at a random place; when all are found, the painting level
// loads.
class SeekController : public BaseGameController {
public:
    void SetContainer(engine::Container* container) { _container = container; }
    void SetLevelChanger(core::LevelChanger* changer) { _levelChanger = changer; }
    void SetObjects(std::vector<std::string> templatePaths) { _objects = std::move(templatePaths); }
    void SetHidePositions(const std::vector<engine::Transform*>& places);

    void CompleteObject(SeekObject& object);
    std::size_t ObjectsLeft() const { return _made.size(); }

protected:
    void StartGame() override;
    void EndGameDelayed() override;

private:
    // Without a container no object is made, and the game ends as soon as it starts.
    engine::Container* _container = nullptr;
    core::LevelChanger* _levelChanger = nullptr;
    std::vector<std::string> _objects;
    std::vector<engine::Ref<engine::GameObject>> _hidePosition;
    // Filled at the start with the objects really made, so it can be shorter than _objects.
    std::vector<engine::Ref<SeekObject>> _made;
};

} // namespace gameplay::early
