#pragma once
#include "engine/Log.h"
#include "engine/storage/PreferenceStore.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace core {

// One persisted setting: a key of the preference store with its default. Nothing is cached: every read
// asks the store and every write goes to it at once (the store is in memory, so both are cheap), so any
// number of wrappers of one key always agree. A read of a missing key answers the default and writes
// nothing.
//
// The store is passed in rather than reached through a global: it must outlive the wrapper.
// An optional validator guards a setting whose type allows values its meaning does not (a negative age, a
// count in the billions): a stored value it rejects reads as the default, with a log line, and is left in
// the store untouched; a write it rejects is dropped with a log line, keeping the stored value.
template <class T> class SerializedPrefsValue {
public:
    using Validator = std::function<bool(const T&)>;

    SerializedPrefsValue(engine::PreferenceStore& store, std::string prefsName, T defaultValue,
                         Validator isValid = {})
        : _store(store), _prefsName(std::move(prefsName)), _defaultValue(std::move(defaultValue)),
          _isValid(std::move(isValid)) {}
    virtual ~SerializedPrefsValue() = default;

    T Value() const { return GetValue(); }
    virtual T GetValue() const = 0;
    virtual void SetValue(T value) = 0;

    const std::string& PrefsName() const { return _prefsName; }
    const T& DefaultValue() const { return _defaultValue; }

protected:
    static constexpr std::string_view Tag = "Prefs";

    bool IsAllowed(const T& value) const { return !_isValid || _isValid(value); }

    // The default in place of a stored value that cannot be used. Logged once per wrapper, since a setting
    // may be read every frame.
    T Unusable(std::string_view why) const {
        if (!_loggedUnusable) {
            _loggedUnusable = true;
            engine::LogWarning(Tag, "\"" + _prefsName + "\": " + std::string(why) + ", using the default");
        }
        return _defaultValue;
    }
    // A stored value, or the default when the validator rejects it.
    T Checked(T stored, std::string_view shown) const {
        if (IsAllowed(stored)) return stored;
        return Unusable("the stored value " + std::string(shown) + " is not allowed");
    }
    // Whether a write may go to the store; logs the ones that may not.
    bool AcceptWrite(const T& value, std::string_view shown) const {
        if (IsAllowed(value)) return true;
        engine::LogWarning(Tag, "\"" + _prefsName + "\": refused to store " + std::string(shown));
        return false;
    }
    // The key's value in the store's type, or none when the key holds a value of another type, which the
    // store answers with the default quietly: asking again with another default tells the two apart.
    std::optional<int> StoredInt(int fallback) const {
        return Stored([this](int d) { return _store.GetInt(_prefsName, d); }, fallback,
                      fallback == 0 ? 1 : 0);
    }
    std::optional<float> StoredFloat(float fallback) const {
        return Stored([this](float d) { return _store.GetFloat(_prefsName, d); }, fallback,
                      fallback == 0.0f ? 1.0f : 0.0f);
    }
    std::optional<std::string> StoredString(const std::string& fallback) const {
        return Stored([this](const std::string& d) { return _store.GetString(_prefsName, d); }, fallback,
                      fallback + "-");
    }

    engine::PreferenceStore& _store;
    const std::string _prefsName;
    const T _defaultValue;

private:
    template <class S, class Get> std::optional<S> Stored(Get get, const S& fallback, const S& other) const {
        S stored = get(fallback);
        if (stored == fallback && !(get(other) == stored) && _store.HasKey(_prefsName)) return std::nullopt;
        return stored;
    }

    Validator _isValid;
    mutable bool _loggedUnusable = false;
};

} // namespace core
