#pragma once
#include "engine/storage/PreferenceStore.h"

#include <filesystem>

namespace testsupport {

// What a first start leaves in a data folder once a parent has answered it: an age, the terms accepted,
// and the questionnaire finished. For play-tests that start the app and are about what comes after.
inline void AnswerFirstStart(const std::filesystem::path& dataDir) {
    std::filesystem::create_directories(dataDir);
    engine::PreferenceStore prefs(dataDir / "prefs.sqlite");
    prefs.SetInt("USER_AGE", 6);
    prefs.SetInt("TERMSOFUSE_ANSWERED", 0);
    prefs.SetInt("Common.CustomizationComplete", 1);
    prefs.Flush();
}

// Takes the developer panel off screen, for tests that look at every picture of a scene.
inline void HideDebugPanel(const std::filesystem::path& dataDir) {
    std::filesystem::create_directories(dataDir);
    engine::PreferenceStore prefs(dataDir / "prefs.sqlite");
    prefs.SetInt("DEBUG_PANEL_ENABLED", 0);
    prefs.Flush();
}

} // namespace testsupport
