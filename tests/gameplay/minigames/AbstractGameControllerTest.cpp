#include "gameplay/minigames/AbstractGameController.h"

#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/Frame.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using gameplay::GameState;

// Records every hook and event in the order they come.
class RecordingGame : public gameplay::AbstractGameController {
public:
    std::vector<std::string>* seen = nullptr;

protected:
    void InitGame() override { seen->push_back("InitGame"); }
    void StartGame() override { seen->push_back("StartGame"); }
    void EndGame() override { seen->push_back("EndGame"); }
};

struct Game {
    engine::World world;
    std::vector<std::string> seen;
    RecordingGame* game = nullptr;

    Game() {
        game = &world.CreateObject("Game").AddComponent<RecordingGame>();
        game->seen = &seen;
        game->OnInitGame.Subscribe(*game, [this] { seen.push_back("OnInitGame"); });
        game->OnStartGame.Subscribe(*game, [this] { seen.push_back("OnStartGame"); });
        game->OnEndGame.Subscribe(*game, [this] { seen.push_back("OnEndGame"); });
    }
};

} // namespace

TEST(AbstractGameController, StartingTheObjectEntersInitThenStart) {
    Game g;
    EXPECT_EQ(g.game->CurrentGameState(), GameState::none);
    engine::RunFrame(g.world, 1.0 / 60.0, {});
    EXPECT_EQ(g.game->CurrentGameState(), GameState::start);
    EXPECT_EQ(g.seen, (std::vector<std::string>{"InitGame", "OnInitGame", "StartGame", "OnStartGame"}));
}

TEST(AbstractGameController, StatesOnlyMoveForward) {
    struct Case {
        const char* name;
        std::vector<GameState> calls;
        GameState expected;
        std::vector<std::string> seen;
    };
    const Case cases[] = {
        {"end before the start skips init and start for good",
         {GameState::end, GameState::init, GameState::start},
         GameState::end,
         {"EndGame", "OnEndGame"}},
        {"a repeated state runs once", {GameState::init, GameState::init}, GameState::init, {"InitGame", "OnInitGame"}},
        {"none is never entered", {GameState::none}, GameState::none, {}},
        {"an earlier state is ignored",
         {GameState::start, GameState::init},
         GameState::start,
         {"StartGame", "OnStartGame"}},
        {"a value outside the states is ignored", {static_cast<GameState>(7)}, GameState::none, {}},
        {"in order, each once",
         {GameState::init, GameState::start, GameState::end, GameState::end},
         GameState::end,
         {"InitGame", "OnInitGame", "StartGame", "OnStartGame", "EndGame", "OnEndGame"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Game g;
        for (GameState s : c.calls)
            g.game->ChangeGameState(s);
        EXPECT_EQ(g.game->CurrentGameState(), c.expected);
        EXPECT_EQ(g.seen, c.seen);
    }
}

TEST(AbstractGameController, AnEndAskedForByAHookStillFollowsTheStart) {
    Game g;
    g.game->OnStartGame.Subscribe(*g.game, [&g] { g.game->ChangeGameState(GameState::end); });
    engine::RunFrame(g.world, 1.0 / 60.0, {});
    EXPECT_EQ(g.game->CurrentGameState(), GameState::end);
    EXPECT_EQ(g.seen, (std::vector<std::string>{"InitGame", "OnInitGame", "StartGame", "OnStartGame", "EndGame",
                                                "OnEndGame"}));
}
