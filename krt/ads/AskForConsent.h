#pragma once
#include "core/settings/SerializedPrefsBool.h"
#include "krt/ads/IAskForConsent.h"

#include <array>
#include <string>
#include <string_view>

namespace core {
class IUserAge;
}

namespace krt {

// The consent store of builds that ask: it keeps the user's answer and decides by the device's region and
// the stored age. Not bound in this game.
class AskForConsent final : public IAskForConsent {
public:
    static constexpr std::string_view ConsentExistsPrefsName = "APPODEAL_CONSENT_EXISTS";
    static constexpr std::string_view ConsentResultPrefsName = "APPODEAL_CONSENT_RESULT";
    static constexpr std::array<std::string_view, 36> CountryCodes{
        "BE", "EL", "LT", "PT", "BG", "ES", "LU", "RO", "CZ", "FR", "HU", "SI", "DK", "HR", "MT", "SK", "DE", "IT",
        "NL", "FI", "EE", "CY", "AT", "SE", "IE", "LV", "PL", "GB", "CH", "NO", "IS", "LI", "GR", "US", "CA", "MX"};

    // region: the device locale's region code ("DE"); age may be null (no age is ever stored).
    AskForConsent(engine::PreferenceStore& store, const core::IUserAge* age, std::string region);

    bool ConsentExists() const override;
    bool ConsentResult() const override;
    void SetConsentResult(bool result) override;
    void ClearValues() override;
    bool NeedsAsking() const;

private:
    bool UnderSixteen() const;

    engine::PreferenceStore& _store;
    const core::IUserAge* _age;
    std::string _region;
    core::SerializedPrefsBool _exists, _result;
};

} // namespace krt
