#include "app/menu/MenuRig.h"

#include "core/popups/PopupManager.h"
#include "engine/World.h"
#include "engine/device/DeviceServices.h"
#include "engine/input/UIItem.h"
#include "engine/render/Camera.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

engine::GameObject* Shown(menutest::MenuRig& rig, const std::string& name) {
    for (engine::UIItem* item : rig.World().FindComponents<engine::UIItem>())
        if (item->Owner().Name() == name && item->Owner().ActiveInHierarchy()) return &item->Owner();
    return nullptr;
}

// The credits page of the settings popup, reached by a finger on its row and left by its Back button, at the
// three screen shapes a parent may hold: the page and its way back lie on the screen, inside its safe area.
TEST(CreditsPlay, TheAuthorsRowOpensTheCreditsAndBackLeavesThemAtEveryScreenShape) {
    const struct {
        int width, height;
        const char* name;
    } screens[] = {{1024, 768, "4x3"}, {1920, 1080, "16x9"}, {2160, 1080, "2x1"}};
    for (const auto& screen : screens) {
        SCOPED_TRACE(screen.name);
        const fs::path shots = leveltest::FreshDir(std::string("credits-") + screen.name);
        {
            menutest::MenuRig rig(screen.width, screen.height, /*standInPopups=*/false, shots);
            ASSERT_TRUE(rig.Started());
            ASSERT_TRUE(rig.InMenu());
            core::PopupManager& popups = rig.Popups();
            popups.ShowPopup(core::PopupId::Settings);
            ASSERT_TRUE(
                rig.RunUntil([&] { return Shown(rig, "AuthorsRow") && !popups.IsAnimating(); }, 60 * 3));
            rig.Frames(30);
            rig.TapPopupObject(*Shown(rig, "AuthorsRow"));
            ASSERT_TRUE(rig.RunUntil([&] { return Shown(rig, "CreditsBack") != nullptr; }, 60));
            EXPECT_EQ(Shown(rig, "AuthorsRow"), nullptr) << "the page takes the list's place";

            const engine::Camera& camera = *popups.GetPopupCamera().GetCamera();
            const SDL_Rect safe = rig.Game().GetEngine().Device().SafeArea();
            const engine::Vec2 back =
                camera.WorldToScreenPoint(Shown(rig, "CreditsBack")->GetTransform().Position());
            EXPECT_GE(back.x, safe.x);
            EXPECT_LE(back.x, safe.x + safe.w);
            EXPECT_GE(back.y, safe.y);
            EXPECT_LE(back.y, safe.y + safe.h);
            rig.Game().GetEngine().RequestScreenshot(std::string("credits-") + screen.name);
            rig.Frames(2);

            rig.TapPopupObject(*Shown(rig, "CreditsBack"));
            EXPECT_TRUE(rig.RunUntil([&] { return Shown(rig, "AuthorsRow") != nullptr; }, 60))
                << "Back brings the settings list again";
        }
        EXPECT_TRUE(fs::exists(shots / (std::string("credits-") + screen.name + ".png")));
        // KEEP_CREDITS_SHOTS=DIR keeps the shots to look at (the run's temporary folder goes with it).
        if (const char* keep = std::getenv("KEEP_CREDITS_SHOTS"))
            fs::copy(shots, keep, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        fs::remove_all(shots);
    }
}

} // namespace
