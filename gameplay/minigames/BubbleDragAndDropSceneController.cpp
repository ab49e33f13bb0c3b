/*
 * Turns the scene's setup into a running round once the base class reaches its start state.
 * StartGame picks the items, passes them with the surviving targets and the AllOutlines switch to
 * the game controller, then starts it. The setters have to run before that, and without a game
 * controller nothing starts.
 */
#include "gameplay/minigames/BubbleDragAndDropSceneController.h"

#include "core/utils/StringExtensions.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "gameplay/mechanics/BubbleDragAndDropTarget.h"
#include "gameplay/minigames/BubbleDragAndDropGameController.h"
#include "gameplay/minigames/BubbleDragAndDropSettings.h"
#include "gameplay/minigames/DragAndDropPreset.h"

namespace gameplay {
namespace {
constexpr const char* Tag = "BubbleDragAndDropSceneController";
}

void BubbleDragAndDropSceneController::SetGameController(BubbleDragAndDropGameController* controller) {
    _gameController = controller;
}

void BubbleDragAndDropSceneController::SetPresets(const std::vector<DragAndDropPreset*>& presets) {
    _presets.assign(presets.begin(), presets.end());
}

void BubbleDragAndDropSceneController::SetTargets(const std::vector<BubbleDragAndDropTarget*>& targets) {
    _targets.assign(targets.begin(), targets.end());
}

void BubbleDragAndDropSceneController::StartGame() {
    BubbleDragAndDropGameController* game = _gameController.Get();
    if (!game) return;
    std::vector<BubbleItemTemplate> items;
    bool found = false;
    for (const auto& preset : _presets)
        if (preset && preset->IsOn()) {
            items = preset->Items;
            found = true;
            break;
        }
    if (!found) engine::LogWarning(Tag, "no preset matches the panel: the round has no items");
    std::vector<BubbleDragAndDropTarget*> targets;
    for (const auto& target : _targets)
        if (target) targets.push_back(target.Get());
    game->Initialize(std::move(items), targets, BubbleDragAndDropSettings::AllOutlines);
    // Subscribed before StartGameplay because the round can complete inside that call: with no
    // matching preset the item list is empty, Initialize leaves out every target, and PlaceNewItem
    // raises the event at once.
    game->OnCompleteGameplay.Subscribe(*this, [] {
        engine::LogInfo(Tag, core::utils::StringExtensions::Color(CompletedMessage, {0, 1, 0, 1}));
    });
    game->StartGameplay();
}

} // namespace gameplay
