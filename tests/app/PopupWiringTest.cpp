#include "app/Game.h"
#include "core/popups/PopupManager.h"
#include "core/scenes/LevelChanger.h"
#include "engine/Scene.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

namespace fs = std::filesystem;

// The real app: the composition root, the menu scene's factory and the stock templates meet.
TEST(PopupWiring, StockPopupsOpenInTheMenuAndDropOnTheNextSceneLoad) {
    const fs::path data = fs::temp_directory_path() / ("murrel-popups-" + std::to_string(::getpid()));
    fs::remove_all(data);
    engine::EngineOptions o;
    o.headless = true;
    o.dataDir = data;
    o.drawOnlyScreenshots = true; // as the game runs headless: only the frames a shot needs
    app::Game game(o);
    ASSERT_TRUE(game.Start());
    // Past the start-up windows, which wait for answers on a first start.
    game.GetContainer().Resolve<core::LevelChanger>().StartLoadLevel(core::LevelId::MainMenu, false);
    for (int f = 0; f < 300 && game.GetWorld().ActiveScene().Name() != "MainMenu"; ++f) game.RunFrame();
    ASSERT_EQ(game.GetWorld().ActiveScene().Name(), "MainMenu");

    auto& popups = game.GetContainer().Resolve<core::PopupManager>();
    popups.ShowPopup(core::PopupId::Win);
    popups.ShowPopup(core::PopupId::ConfirmExit);
    for (int f = 0; f < 60; ++f) game.RunFrame();
    EXPECT_TRUE(popups.IsAnyPopupsOpened());
    EXPECT_EQ(popups.LastPopupId(), core::PopupId::ConfirmExit);

    game.GetContainer().Resolve<core::LevelChanger>().StartLoadLevel(core::LevelId::Practice, true);
    for (int f = 0; f < 30; ++f) game.RunFrame();
    EXPECT_EQ(game.GetWorld().ActiveScene().Name(), "Practice");
    EXPECT_FALSE(popups.IsAnyPopupsOpened());
}
