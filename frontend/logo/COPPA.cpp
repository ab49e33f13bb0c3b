/*
 * Keeps the age in the preference store and announces each change.
 */
#include "frontend/logo/COPPA.h"

#include "engine/storage/PreferenceStore.h"

#include <string>

namespace frontend {

COPPA::COPPA(engine::PreferenceStore& store) : _store(store), _age(store, std::string(UserAgePrefs), 0) {}

bool COPPA::AgeExists() const {
    return _store.HasKey(UserAgePrefs);
}

void COPPA::SetAge(int age) {
    _age.SetValue(age);
    // Raised after the value is stored, so a listener that reads UserAge gets the new age.
    OnAgeUpdate.Raise();
}

} // namespace frontend
