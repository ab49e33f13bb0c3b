/*
 * Tests the label that shows the build version, first its text as a pure function of four inputs,
 * then the component that writes it into a Label. The component combines the content service's
 * build type, the packed build number, and the version and debug flag given at construction.
 */
#include "core/time/BuildVersionLabel.h"
#include "core/content/IContentService.h"
#include "core/time/BuildVersionHolder.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/storage/Resources.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/Label.h"
#include "engine/text/TextRenderer.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

using core::BuildType;
using core::BuildVersionLabel;

namespace {

// Stands in for the content service; a test changes type to switch the build type midway.
struct FixedContent : core::IContentService {
    // Qualified because the method below has the same name as the enum and hides it inside this
    // struct.
    core::BuildType type = core::BuildType::Freemium;
    core::BuildType BuildType() const override { return type; }
    bool AdsEnabled() const override { return true; }
};

TEST(BuildVersionLabel, TheTextJoinsVersionTypeLetterBuildNumberAndTheDebugMark) {
    const struct {
        const char* version;
        BuildType type;
        const char* build;
        bool debug;
        const char* expected;
    } Cases[] = {
        {"1.0.0", BuildType::Freemium, "417", false, "v1.0.0f(417)"},
        {"1.0.0", BuildType::Freemium, "417", true, "v1.0.0f(417d)"},
        {"2.3", BuildType::Premium, "9", false, "v2.3p(9)"},
        {"2.3", BuildType::AdsOnly, "", true, "v2.3a(d)"}, // no packed build number
        {"", BuildType::Freemium, "", false, "vf()"},
        {"1.0", static_cast<BuildType>(7), "5", false, "v1.0(5)"}, // a type with no name adds no letter
    };
    for (const auto& c : Cases)
        EXPECT_EQ(BuildVersionLabel::Text(c.version, c.type, c.build, c.debug), c.expected) << c.expected;
}

TEST(BuildVersionLabel, ItWritesItsLabelEachTimeItIsEnabled) {
    const std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("version-label-" + std::to_string(::getpid()));
    std::filesystem::create_directories(root / "Configs");
    std::ofstream(root / "Configs" / "Version.txt", std::ios::binary) << "417\n";
    engine::Resources resources({root});
    core::BuildVersionHolder holder(resources);
    FixedContent content;
    engine::FontLibrary fonts;
    engine::TextRenderer text(fonts);
    // Declared last, so it is destroyed before the services and text renderer its components refer
    // to.
    engine::World world;

    engine::GameObject& object = world.CreateObject("Version");
    engine::Label& label = object.AddComponent<engine::Label>(text);
    auto& version = object.AddComponent<BuildVersionLabel>(content, holder, "1.0.0", true);
    // Setting the label on an enabled component writes the text at once.
    version.SetLabel(&label);
    EXPECT_EQ(label.Text(), "v1.0.0f(417d)");
    content.type = BuildType::Premium;
    // Cleared so that the text checked below can come just from enabling the object again, which
    // also picks up the new build type.
    label.SetText("");
    object.SetActive(false);
    object.SetActive(true);
    EXPECT_EQ(label.Text(), "v1.0.0p(417d)");
    world.Shutdown();
    std::filesystem::remove_all(root);
}

} // namespace
