/*
 * Turns the command line into one game run and its exit code: 0 for success or help, 1 when the
 * game does not start, 2 for bad arguments, and 3 when the automatic player stalled.
 */
#include "app/AppOptions.h"
#include "app/AutoPlayer.h"
#include "app/Game.h"

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    app::ParsedArgs parsed = app::ParseArgs(args);
    if (parsed.showHelp) {
        std::fputs(app::Usage().c_str(), stdout);
        return 0;
    }
    if (!parsed.errors.empty()) {
        for (auto& e : parsed.errors)
            std::fprintf(stderr, "murrel-train: %s\n", e.c_str());
        std::fputs(app::Usage().c_str(), stderr);
        return 2;
    }
    app::Game game(parsed.options);
    game.SetFirstScene(parsed.firstScene);
    game.SetAdScript(parsed.adScript);
    if (!game.Start()) return 1;
    std::unique_ptr<app::AutoPlayer> player;
    if (parsed.autoplay)
        player = std::make_unique<app::AutoPlayer>(game.GetEngine(),
                                                   app::AutoPlayer::ForRun(parsed.options.headless));
    const int code = game.Run();
    // A run the automatic player gave up on failed, whatever the game answered.
    const bool stalled = player && player->Stalled();
    // The player works on the game's engine, so it goes first, after its stalled flag has been
    // read.
    player.reset();
    // A failure code from the game wins: stalled with 0 gives 3, stalled with 1 stays 1.
    return stalled && code == 0 ? 3 : code;
}
