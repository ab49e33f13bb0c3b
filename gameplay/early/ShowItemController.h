#pragma once
#include "engine/Trackable.h"
#include "gameplay/early/BaseGameController.h"
#include "gameplay/early/ShowItemitem.h"

#include <vector>

namespace core {
class LevelChanger;
}

namespace gameplay::early {

// The earlier colouring game: once every item is coloured, the select-right level loads.
class ShowItemController : public BaseGameController {
public:
    void SetLevelChanger(core::LevelChanger* changer) { _levelChanger = changer; }
    void SetItems(const std::vector<ShowItemitem*>& items);
    void EndColored(ShowItemitem& item);
    std::size_t ItemsLeft() const { return _showItemitem.size(); }

protected:
    void EndGameDelayed() override;

private:
    core::LevelChanger* _levelChanger = nullptr;
    std::vector<engine::Ref<ShowItemitem>> _showItemitem;
};

} // namespace gameplay::early
