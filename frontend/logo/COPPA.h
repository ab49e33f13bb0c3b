#pragma once
#include "core/content/IUserAge.h"
#include "core/settings/SerializedPrefsInt.h"
#include "engine/Event.h"

#include <string_view>

namespace engine {
class PreferenceStore;
}

namespace frontend {

// The user's age for the whole run: given once by the start-up age window or the questionnaire, read by the
// advert services to learn that an age exists. A stored 0 and no age both read as 0; only AgeExists tells
// them apart.
class COPPA final : public core::IUserAge {
public:
    static constexpr std::string_view UserAgePrefs = "USER_AGE";
    static constexpr int UnderAgeValue = 12;

    explicit COPPA(engine::PreferenceStore& store);

    // OnAgeUpdate is raised after every SetAge, also when the same age is stored again.
    bool AgeExists() const override;
    int UserAge() const override { return _age.Value(); }
    bool IsUnderAge() const { return UserAge() <= UnderAgeValue; }
    void SetAge(int age);

private:
    engine::PreferenceStore& _store;
    core::SerializedPrefsInt _age;
};

} // namespace frontend
