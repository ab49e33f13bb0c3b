#include "engine/Contract.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

// Every test binary runs headless: SDL's dummy drivers, whatever the machine has. A breach of the engine's
// contracts (work left behind by an unloaded scene, say) fails the test it happens in.
//
// Each run gets a temporary folder of its own (TMPDIR for itself, the games it starts and their children),
// removed when the run ends, so a test that stops early leaves nothing behind either. ctest runs each test
// in a process of its own, so that is the end of each test.
int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    std::error_code ec;
    std::string pattern = (std::filesystem::temp_directory_path(ec) / "murrel-tests-XXXXXX").string();
    const bool ownTemp = !ec && mkdtemp(pattern.data()) != nullptr;
    if (ownTemp) {
        // Open to all, as the system's own is: a test may drop to another user in a child.
        std::filesystem::permissions(pattern, std::filesystem::perms::all | std::filesystem::perms::sticky_bit, ec);
        setenv("TMPDIR", pattern.c_str(), 1);
    }
    ::testing::InitGoogleTest(&argc, argv);
    engine::SetContractBreachHandler(
        [](std::string_view message) { ADD_FAILURE() << "contract breach: " << std::string(message); });
    const int status = RUN_ALL_TESTS();
    if (ownTemp) std::filesystem::remove_all(pattern, ec);
    return status;
}
