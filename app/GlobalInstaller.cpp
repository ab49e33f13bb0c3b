/*
 * Fills the application container by handing it to one installer after another, in a single fixed
 * sequence. Each step is a small virtual method, and several pick the concrete class for a service
 * through a template argument, so swapping an implementation is a change to one line here.
 * InstallBindings is the full entry point: it runs the sequence and then adjusts the engine. The
 * steps share the container, the engine reference and the template paths given to the constructor,
 * and they return nothing, so a later step or scene finds earlier work only by resolving it from
 * the container.
 */
#include "app/GlobalInstaller.h"

#include "app/CommonSubmoduleInstaller.h"
#include "core/content/ContentServiceInstaller.h"
#include "core/install/InternetConnectionInstaller.h"
#include "core/install/LevelChangerInstaller.h"
#include "core/install/LocalizationInstaller.h"
#include "core/install/PopupsInstaller.h"
#include "core/install/SoundInstaller.h"
#include "core/localization/GoogleSheetsLocalizationController.h"
#include "core/internet/InternetConnection.h"
#include "core/parental/ParentalControlInstaller.h"
#include "core/parental/MathParentalControl.h"
#include "frontend/debug/DebugInstaller.h"
#include "frontend/feedback/FeedbackController.h"
#include "frontend/feedback/FeedbackInstaller.h"
#include "frontend/menu/CategoriesConfig.h"
#include "frontend/menu/MainMenuRequests.h"
#include "frontend/rate/FeedbackRequestChecker.h"
#include "frontend/rate/RateController.h"
#include "gameplay/install/GameplayInstaller.h"
#include "core/notifications/PushController.h"
#include "gameplay/install/LocalPushNotificationInstaller.h"
#include "gameplay/notifications/PushRequestChecker.h"
#include "core/analytics/FirebaseService.h"
#include "core/install/AnalyticsInstaller.h"
#include "krt/ads/AdvertismentController.h"
#include "krt/ads/WithOutConsent.h"
#include "krt/install/AdvertismentInstaller.h"
#include "krt/install/KrtInstaller.h"

namespace app {

// Calling InstallCommonBindings directly runs the same steps but skips the anti-aliasing call made
// here.
void GlobalInstaller::InstallBindings() {
    InstallCommonBindings();
    _engine.SetAntiAliasing(2);
}

// The calls are virtual, so a subclass can replace or record one step and still get this order.
// The numbers count services rather than calls: InstallCommon covers 1 and 2, which is why
// fourteen calls end at 15.
void GlobalInstaller::InstallCommonBindings() {
    InstallCommon();          // 1 common services, 2 internet connection
    InstallLevelChanger();    // 3
    InstallPopups();          // 4
    InstallSounds();          // 5
    InstallLocalization();    // 6
    InstallContentService();  // 7
    InstallAdvertisment();    // 8 advert front end, then the monetization SDK
    InstallPushNotifications(); // 9
    InstallFeedback();        // 10
    InstallRate();            // 11
    InstallAnalytics();       // 12
    InstallParentalControl(); // 13
    InstallDebugPanel();      // 14
    InstallGameplay();        // 15
}

void GlobalInstaller::InstallCommon() {
    CommonSubmoduleInstaller::Install(_container, _engine);
    core::InternetConnectionInstaller<core::InternetConnection>::Install(_container);
}

void GlobalInstaller::InstallLevelChanger() { core::LevelChangerInstaller::Install(_container, _templates.loadscreen); }

void GlobalInstaller::InstallPopups() {
    // The camera path is an optional and is passed on as it is, so an installer must accept one
    // without a value.
    core::PopupsInstaller::Install(_container, _templates.popupsCamera);
    // What the popups and levels leave for the menu: its forced category choice and interstitial.
    frontend::MainMenuRequests::Install(_container);
}

// The steps below are filled as their services land; the order above is fixed.
void GlobalInstaller::InstallSounds() { core::SoundInstaller::Install(_container); }
void GlobalInstaller::InstallLocalization() {
    core::LocalizationInstaller<core::GoogleSheetsLocalizationController>::Install(_container);
}
void GlobalInstaller::InstallContentService() { core::ContentServiceInstaller::Install(_container); }
// The consent policy is chosen here at compile time. The logo scene looks up krt::IAskForConsent
// with TryResolve, so it still builds when the chosen policy binds none.
void GlobalInstaller::InstallAdvertisment() {
    krt::AdvertismentInstaller<krt::AdvertismentController, krt::WithOutConsent>::Install(_container);
    krt::KrtInstaller::Install(_container);
}
void GlobalInstaller::InstallPushNotifications() {
    gameplay::LocalPushNotificationInstaller<core::PushController, gameplay::PushRequestChecker>::Install(
        _container);
}
void GlobalInstaller::InstallFeedback() {
    frontend::FeedbackInstaller<frontend::FeedbackController, frontend::FeedbackRequestChecker>::Install(_container);
}
void GlobalInstaller::InstallRate() { frontend::RateInstaller::Install(_container, false); }
void GlobalInstaller::InstallAnalytics() { core::AnalyticsInstaller::Install<core::FirebaseService>(_container); }
void GlobalInstaller::InstallParentalControl() {
    core::ParentalControlInstaller<core::MathParentalControl>::Install(_container);
}
void GlobalInstaller::InstallDebugPanel() { frontend::DebugInstaller::Install(_container); }
// The category order belongs in this container, not in a scene's, because the menu and the levels
// both read it. The menu's questionnaire saves its answers through it and gets no selection to
// write to when it is not bound.
void GlobalInstaller::InstallGameplay() {
    gameplay::GameplayInstaller::Install(_container);
    // The cycle and the menu's train follow this order; the levels ask it which sub-category needs an advert.
    frontend::CategoriesConfigInstaller::Install(_container);
}

} // namespace app
