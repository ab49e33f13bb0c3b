#pragma once
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// Typed key-value preferences, held in memory and written through to an SQLite database.
//
// Durability: a change reaches the disk at the first Tick at least one second after it was made, or at
// Flush (the engine flushes on pause, scene load and quit) or destruction. A change made less than a second
// before the process is killed may be lost; anything flushed survives a kill.
//
// A damaged database is moved aside next to the original (".damaged-<UTC time>") and the store starts empty;
// a database that cannot be opened or written leaves the store working in memory only. Both log once.
// Main thread only.
class PreferenceStore {
public:
    // Loads every value from the database at `databasePath`, creating it (and its folder) when missing.
    explicit PreferenceStore(std::filesystem::path databasePath);
    ~PreferenceStore(); // flushes
    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;

    // Keys are typed: a Get of a key that holds another type answers the default.
    int GetInt(std::string_view key, int def) const;
    float GetFloat(std::string_view key, float def) const;
    std::string GetString(std::string_view key, std::string_view def) const;
    // A Set replaces the key's value and its type.
    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);
    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Writes the pending changes in one transaction. A failed write keeps them pending for a later flush.
    void Flush();
    // Called once a frame with the unscaled engine time; flushes once a change has waited a second.
    void Tick(double unscaledNow);

    // False when the database could not be opened: values then live for this run only.
    bool IsPersistent() const { return _db != nullptr; }

private:
    using Value = std::variant<int, float, std::string>;
    enum class OpenResult { Ok, Damaged, Unavailable };

    void Open();
    OpenResult TryOpen(std::string& reason);
    OpenResult Load(std::string& reason);
    bool MoveDamagedAside(const std::string& reason);
    void RepairCompanionModes();
    void Close();
    void Set(std::string_view key, Value value);
    void MarkChanged(std::string_view key);
    void MarkPending();
    bool WritePending(std::string& error);

    std::filesystem::path _path;
    sqlite3* _db = nullptr;
    sqlite3_stmt* _upsert = nullptr;
    sqlite3_stmt* _delete = nullptr;
    sqlite3_stmt* _deleteAll = nullptr;

    std::map<std::string, Value, std::less<>> _values;
    std::set<std::string, std::less<>> _changed; // set or deleted since the last flush
    bool _clearAll = false;                      // DeleteAll since the last flush, before any of _changed
    std::optional<double> _lastTick;
    bool _pending = false;
    std::optional<double> _pendingSince; // unknown until the first Tick
    bool _writeFailing = false;          // logs a failing write once, until a write succeeds again
};

} // namespace engine
