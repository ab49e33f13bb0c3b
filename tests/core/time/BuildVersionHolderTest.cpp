/*
 * Tests that the build version is read from a text resource, stripped of its line end, and kept
 * once found, while a failed lookup is tried again.
 */
#include "core/time/BuildVersionHolder.h"
#include "engine/storage/Resources.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

using core::BuildVersionHolder;

namespace {

struct VersionFixture : ::testing::Test {
    // The process id separates test processes that run at the same time.
    std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("version-" + std::to_string(::getpid()));
    void SetUp() override {
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root / "Configs");
    }
    void TearDown() override { std::filesystem::remove_all(root); }
    void Write(const std::string& text) {
        std::ofstream(root / "Configs" / "Version.txt", std::ios::binary) << text;
    }
};

TEST_F(VersionFixture, AMissingVersionIsEmptyAndLookedUpAgain) {
    engine::Resources resources({root});
    BuildVersionHolder holder(resources);
    {
        // Captures the log output of the failed lookup, for this block alone.
        testsupport::LogCapture quiet;
        EXPECT_EQ(holder.GetVersion(), "");
    }
    // Written after the failed lookup, so reading "417" proves that the empty result was not kept.
    Write("417\r\n");
    EXPECT_EQ(holder.GetVersion(), "417");
    // Read once it exists: a later change of the file is not seen in this run.
    Write("418");
    EXPECT_EQ(holder.GetVersion(), "417");
}

TEST(BuildVersionShipped, ThePackedResourceHoldsAVersion) {
    engine::Resources resources(engine::Resources::DefaultRoots());
    BuildVersionHolder holder(resources);
    EXPECT_EQ(holder.GetVersion(), "1.0.0");
}

} // namespace
