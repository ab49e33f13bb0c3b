/*
 * Gives the start-up windows their shared ending and their test for a premium build.
 */
#include "frontend/logo/AbstractLogoWindow.h"

#include "core/content/IContentService.h"

namespace frontend::logo {

void AbstractLogoWindow::End() {
    Hide();
    // Set before the event: LogoController looks for the next window inside OnEnd and would
    // otherwise find this one again.
    _wasShowed = true;
    OnEnd.Raise();
}

bool AbstractLogoWindow::NotPremium() const {
    // A missing content service counts as not premium.
    return !_contentService || _contentService->BuildType() != core::BuildType::Premium;
}

} // namespace frontend::logo
