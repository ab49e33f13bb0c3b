#include "MediationFixture.h"

#include "engine/storage/PreferenceStore.h"
#include "krt/ads/AdvertismentBannerController.h"
#include "krt/ads/AdvertismentSoundSwitcher.h"
#include "krt/ads/AskForConsent.h"
#include "support/TempFolder.h"

#include <optional>
#include <ostream>
#include <thread>

namespace mediationtest {
namespace {

using Strings = std::vector<std::string>;

Strings SoundLines(const Strings& lines) {
    Strings out;
    for (const auto& l : lines)
        if (l.rfind("AdvertismentSoundSwitcher", 0) == 0) out.push_back(l);
    return out;
}

// A full-screen advert silences the game until it closes, or until its show fails; a banner changes nothing.
TEST_F(MediationFixture, FullScreenAdvertsMuteTheGameUntilTheyCloseOrFail) {
    Install();
    Network().SetScript("*", platform::StandInZoneScript{});
    platform::StandInZoneScript failing;
    failing.show = platform::StandInShowOutcome::Fail;
    Network().SetScript("F", failing);
    Start(Record({Entry(AdType::Banner, {"B"}), Entry(AdType::Interstitial, {"I", "F"})}));
    ASSERT_TRUE(RunUntil([&] { return Loaded(AdType::Interstitial).size() == 2 && !Loaded(AdType::Banner).empty(); }, 5));

    Provider().Show(AdType::Banner, "");
    Frames(2);
    EXPECT_TRUE(SoundLines(lines).empty());
    Facade().Show(AdType::Interstitial, "chain end");
    ASSERT_TRUE(RunUntil([&] { return SoundLines(lines).size() == 2; }, 2));
    EXPECT_EQ(SoundLines(lines), (Strings{"AdvertismentSoundSwitcher SetGameSound = False",
                                          "AdvertismentSoundSwitcher SetGameSound = True"}));
    Facade().Show(AdType::Interstitial, "again"); // F now, whose show fails
    // The failed show adds one line, not a pair: the sound is switched on again without having
    // been switched off.
    ASSERT_TRUE(RunUntil([&] { return SoundLines(lines).size() == 3; }, 2));
    EXPECT_EQ(SoundLines(lines).back(), "AdvertismentSoundSwitcher SetGameSound = True");
}

TEST(AdvertismentSoundSwitcher, SetsTheListenerVolume) {
    core::DebugService debug{core::RuntimeEnvironment{}, [](std::string_view) {}};
    struct Facade final : core::IAdvertismentController {
        bool IsInitialized() const override { return true; }
        bool IsAvailable(AdType) const override { return false; }
        void Show(AdType, const std::string&) override {}
        void ShowForced(AdType, const std::string&) override {}
        void Show(AdType, AdType, const std::string&) override {}
    } facade;
    std::vector<float> volumes;
    krt::AdvertismentSoundSwitcher switcher(debug, facade, [&](float v) { volumes.push_back(v); });
    switcher.Initialize();
    facade.OnShowed.Raise("AdMob<1>", AdType::Rewarded, "t");
    facade.OnClosed.Raise("AdMob<1>", AdType::Rewarded);
    facade.OnShowed.Raise("AdMob<2>", AdType::Interstitial, "t");
    facade.OnFailedShowed.Raise("AdMob<2>", AdType::Interstitial);
    facade.OnShowed.Raise("AdMob<3>", AdType::Banner, "");
    facade.OnClosed.Raise("AdMob<3>", AdType::Banner);
    // Rewarded gives 0, then 1 on its close; interstitial gives 0, then 1 on its failed show; the
    // two banner events add nothing.
    EXPECT_EQ(volumes, (std::vector<float>{0, 1, 0, 1}));
    switcher.Dispose();
    // After Dispose the switcher must no longer react to the facade, so the count stays at 4.
    facade.OnShowed.Raise("AdMob<1>", AdType::Rewarded, "t");
    EXPECT_EQ(volumes.size(), 4u);
}

// Cross-promotion full-screen adverts pause the banner until they close, even when reported on a network
// thread; other networks' adverts do not.
TEST_F(MediationFixture, CrossPromotionAdvertsPauseTheBannerUntilTheyClose) {
    Install();
    auto& rotation = container->Resolve<krt::AdvertismentBannerController>();
    ASSERT_NE(rotation.BannerPause(), nullptr);
    // The join means the event has been raised in full before the next line, yet on a thread other
    // than the test's, which is what makes the hand-over visible.
    auto onThread = [](const std::function<void()>& f) { std::thread(f).join(); };
    onThread([&] { Provider().Showed("AdMob<1>", AdType::Interstitial); });
    Frames(2);
    EXPECT_FALSE(rotation.BannerPause()->Paused());
    onThread([&] { Provider().Showed("CrosspromoBackFill<>", AdType::Interstitial); });
    EXPECT_FALSE(rotation.BannerPause()->Paused()); // handed to the main thread first
    Frames(2);
    EXPECT_TRUE(rotation.BannerPause()->Paused());
    onThread([&] { Provider().Closed("AdMob<1>", AdType::Interstitial); });
    Frames(2);
    EXPECT_TRUE(rotation.BannerPause()->Paused());
    onThread([&] { Provider().Closed("CrosspromoBackFill<>", AdType::Interstitial); });
    Frames(2);
    EXPECT_FALSE(rotation.BannerPause()->Paused());
    // Owners count once; resuming an absent one changes nothing.
    int a = 0, b = 0;
    // The addresses serve as owner tokens. Two pauses by a need a single resume, and the resume by
    // b, which holds no pause, leaves a's in place.
    rotation.BannerPause()->Pause(&a);
    rotation.BannerPause()->Pause(&a);
    rotation.BannerPause()->Resume(&b);
    EXPECT_TRUE(rotation.BannerPause()->Paused());
    rotation.BannerPause()->Resume(&a);
    EXPECT_FALSE(rotation.BannerPause()->Paused());
}

// Nothing starts the rotation in this game: it never shows a banner on its own.
TEST_F(MediationFixture, TheBannerRotationStaysStillUntilShown) {
    Install();
    Network().SetScript("*", platform::StandInZoneScript{});
    Start(Record({Entry(AdType::Banner, {"B"})}));
    auto& rotation = container->Resolve<krt::AdvertismentBannerController>();
    rotation.SetRotationState(true);
    // 2400 frames, or 40 s at 60 frames a second: setting the rotation state alone must not bring
    // up a banner, Show has to be called.
    Frames(40 * 60);
    EXPECT_EQ(Controller().CurrentBanner(), nullptr);
    rotation.Show();
    EXPECT_TRUE(Logged("Banner rotation statred"));
    ASSERT_TRUE(RunUntil([&] { return Controller().CurrentBanner() != nullptr; }, 1));
}

struct ConsentCase {
    std::string name;
    std::string region;
    // Empty means that no age is put into the store; the store itself is still handed to
    // AskForConsent.
    std::optional<int> age;
    bool stored; // a stored answer: yes
    bool exists, result;
};
// gtest prints a failing parameter with this operator; without it the output would be the raw
// bytes of the struct.
std::ostream& operator<<(std::ostream& out, const ConsentCase& c) {
    return out << c.name;
}
class Consent : public ::testing::TestWithParam<ConsentCase> {};

TEST_P(Consent, DecidesByRegionAndAge) {
    const auto& c = GetParam();
    storagetest::TempFolder folder;
    engine::PreferenceStore store(folder.Path() / "prefs.db");
    Age age;
    if (c.age) age.Store(*c.age);
    krt::AskForConsent consent(store, &age, c.region);
    std::vector<bool> answers;
    auto sub = consent.OnConsentAnswer.Subscribe([&](bool v) { answers.push_back(v); });
    // SetConsentResult raises the event once even for the child in Germany, whose result stays no
    // afterwards.
    if (c.stored) consent.SetConsentResult(true);
    EXPECT_EQ(consent.ConsentExists(), c.exists);
    EXPECT_EQ(consent.ConsentResult(), c.result);
    EXPECT_EQ(answers.size(), c.stored ? 1u : 0u);
    consent.ClearValues();
    EXPECT_FALSE(store.HasKey(krt::AskForConsent::ConsentExistsPrefsName));
}

// In these rows an age of 9 or 10 makes the result no, even over a stored yes. Without an age the
// region decides: US reports no consent until an answer is stored, while an empty region counts as
// answered with yes.
INSTANTIATE_TEST_SUITE_P(
    Regions, Consent,
    ::testing::Values(ConsentCase{"ChildInGermany", "DE", 10, false, true, false},
                      ConsentCase{"ChildInGermanyWhoSaidYes", "DE", 10, true, true, false},
                      ConsentCase{"NoAgeInTheStatesAtFirst", "US", std::nullopt, false, false, false},
                      ConsentCase{"NoAgeInTheStatesAnswered", "US", std::nullopt, true, true, true},
                      ConsentCase{"AdultInJapan", "JP", 30, false, true, true},
                      ConsentCase{"ChildInJapan", "JP", 9, false, true, false},
                      ConsentCase{"NoRegion", "", std::nullopt, false, true, true}),
    [](const auto& info) { return info.param.name; });

TEST(WithOutConsent, IsAnsweredNoAlways) {
    krt::WithOutConsent consent;
    consent.SetConsentResult(true);
    EXPECT_TRUE(consent.ConsentExists());
    EXPECT_FALSE(consent.ConsentResult());
}

} // namespace
} // namespace mediationtest
