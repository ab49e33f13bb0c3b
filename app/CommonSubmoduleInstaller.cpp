#include "app/CommonSubmoduleInstaller.h"

namespace app {

void CommonSubmoduleInstaller::InstallBindings() {
    InstallSystemDialogs();
    InstallDebug();
    InstallHalvornTeams();
    _engine.SetTargetFrameRate(60);
    _engine.SetScreenNeverSleeps(true);
    // The engine keeps no usage analytics, device statistics or performance reports of its own: nothing to
    // switch off here.
    // The age store, authors list, device information, session timer, native review and text input bind here
    // as their services land.
    InstallGraphicPlatform();
}

void CommonSubmoduleInstaller::InstallSystemDialogs() {}
void CommonSubmoduleInstaller::InstallDebug() {}
void CommonSubmoduleInstaller::InstallHalvornTeams() {}
void CommonSubmoduleInstaller::InstallGraphicPlatform() {}

} // namespace app
