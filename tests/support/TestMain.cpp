#include "engine/Contract.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

// Every test binary runs headless: SDL's dummy drivers, whatever the machine has. A breach of the engine's
// contracts (work left behind by an unloaded scene, say) fails the test it happens in.
int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    ::testing::InitGoogleTest(&argc, argv);
    engine::SetContractBreachHandler(
        [](std::string_view message) { ADD_FAILURE() << "contract breach: " << std::string(message); });
    return RUN_ALL_TESTS();
}
