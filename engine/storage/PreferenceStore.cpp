/*
 * Loads the readable rows of one SQLite table into a map at construction, answers reads from that
 * map, and writes changes back in batches. A set or delete changes the map first, then records the
 * key and raises the pending flag; once the delay has passed, Tick flushes, and the flush writes
 * the map's current values in one transaction. Opening has three outcomes: a damaged file is moved
 * aside and opening is tried once more, while an unusable one has its handle closed. A null handle
 * marks memory-only mode, in which changes are neither recorded nor flushed.
 */
#include "engine/storage/PreferenceStore.h"

#include "engine/Log.h"

#include <bit>
#include <cstdint>
#include <ctime>
#include <limits>
#include <sqlite3.h>
#include <system_error>
#include <unistd.h>

namespace engine {
namespace {

constexpr std::string_view Tag = "PreferenceStore";
constexpr double FlushDelaySeconds = 1.0;

// Stored in the type column: existing databases depend on these numbers.
enum class Kind : std::int64_t { Int = 0, Float = 1, String = 2 };

// Floats are stored as their bit pattern: a REAL column would turn NaN into NULL, and the bits round-trip
// every value exactly, negative zero and NaN payloads included.
constexpr const char* Schema =
    "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) "
    "WITHOUT ROWID";

// The low byte of an extended SQLite code is its primary code: SQLITE_CORRUPT_VTAB is 267, and 267
// & 0xff is 11, SQLITE_CORRUPT. Busy, I/O and permission errors are not damage, so they never
// cause the file to be moved.
bool IsDamage(int rc) {
    const int primary = rc & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB || primary == SQLITE_FORMAT;
}

// Resolves to one second, so two calls can give the same text; MoveDamagedAside adds a counter for
// that case.
std::string UtcStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
    return text;
}

// Appends to the file name itself, where operator/ would add a path segment: "prefs.db" with
// "-wal" gives "prefs.db-wal", the name SQLite uses for its log.
std::filesystem::path WithSuffix(const std::filesystem::path& path, std::string_view suffix) {
    std::filesystem::path result = path;
    result += std::string(suffix);
    return result;
}

// The view points into memory SQLite owns and ends with the next step, reset or finalize of the
// statement, so callers copy it if they keep it. Taking the length from SQLite keeps text with
// embedded NULs whole; a NULL column gives an empty view.
std::string_view ColumnText(sqlite3_stmt* statement, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return text ? std::string_view(text, static_cast<size_t>(sqlite3_column_bytes(statement, column)))
                : std::string_view();
}

void BindText(sqlite3_stmt* statement, int index, std::string_view text) {
    // The bound strings live in the store and do not change while the statement runs.
    sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
}

// Runs a statement once and makes it ready for the next use; on failure `error` holds the reason.
bool StepOnce(sqlite3* db, sqlite3_stmt* statement, std::string& error) {
    const int rc = sqlite3_step(statement);
    if (rc != SQLITE_DONE) error = sqlite3_errmsg(db);
    sqlite3_reset(statement);
    // Bindings outlive a reset. Dropping them here means the statement holds no pointer to a store
    // string once that string may change.
    sqlite3_clear_bindings(statement);
    return rc == SQLITE_DONE;
}

// Floats compare by bits, matching how they are stored: setting the same NaN again is no change,
// though NaN != NaN, while going from 0.0 to -0.0 is one, though they compare equal.
bool SameValue(const std::variant<int, float, std::string>& a,
               const std::variant<int, float, std::string>& b) {
    if (a.index() != b.index()) return false;
    if (const float* f = std::get_if<float>(&a))
        return std::bit_cast<std::uint32_t>(*f) == std::bit_cast<std::uint32_t>(std::get<float>(b));
    return a == b;
}

} // namespace

PreferenceStore::PreferenceStore(std::filesystem::path databasePath) : _path(std::move(databasePath)) {
    Open();
}

PreferenceStore::~PreferenceStore() {
    // Must come before Close, because the flush needs the handle and the prepared statements.
    Flush();
    Close();
}

void PreferenceStore::Open() {
    std::string reason;
    OpenResult result = TryOpen(reason);
    if (result == OpenResult::Damaged) {
        // A checkpoint on close would write the log into the damaged file: keep both as they were found.
        sqlite3_db_config(_db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        Close();
        // Load may have read some rows before the damage showed. They are dropped, so that memory
        // matches the new, empty database.
        _values.clear();
        _changed.clear();
        result = OpenResult::Unavailable;
        if (MoveDamagedAside(reason)) {
            result = TryOpen(reason);
            // Only one retry: damage in the fresh file as well means memory-only mode, not another
            // move.
            if (result == OpenResult::Damaged) result = OpenResult::Unavailable;
        } else {
            reason = "a damaged database could not be moved aside";
        }
    }
    if (result != OpenResult::Ok) {
        // _values is kept on purpose: if the refusal came after Load, as with a read-only
        // database, the loaded rows stay readable for this run.
        Close();
        _changed.clear();
        _pending = false;
        LogWarning(Tag,
                   "cannot use " + _path.string() + " (" + reason + "); preferences are kept in memory only");
    }
}

// Leaves the handle open on failure, because Open still has to set the no-checkpoint option on a
// damaged database before closing it.
PreferenceStore::OpenResult PreferenceStore::TryOpen(std::string& reason) {
    std::error_code ec;
    // The error is not looked at: without the folder, the open below fails and supplies the
    // reason.
    if (_path.has_parent_path()) std::filesystem::create_directories(_path.parent_path(), ec);
    RepairCompanionModes();

    int rc = sqlite3_open_v2(_path.c_str(), &_db,
                             SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK) {
        // SQLite normally hands back a handle even when opening fails, and Open closes it. It is
        // null only when memory ran out, and then the code's general text is used.
        reason = _db ? sqlite3_errmsg(_db) : sqlite3_errstr(rc);
        return OpenResult::Unavailable;
    }
    auto failed = [&](int code) {
        reason = sqlite3_errmsg(_db);
        return IsDamage(code) ? OpenResult::Damaged : OpenResult::Unavailable;
    };

    sqlite3_stmt* check = nullptr;
    // sqlite3_open_v2 does not read the file's content, so a file that is no database at all is
    // first noticed here. A sound database answers a single row "ok"; otherwise the first row
    // describes a problem.
    rc = sqlite3_prepare_v2(_db, "PRAGMA quick_check", -1, &check, nullptr);
    if (rc != SQLITE_OK) return failed(rc);
    rc = sqlite3_step(check);
    // Copied into a string because finalize frees the text behind the view.
    const std::string verdict(rc == SQLITE_ROW ? ColumnText(check, 0) : std::string_view());
    sqlite3_finalize(check);
    if (rc != SQLITE_ROW) return failed(rc);
    if (verdict != "ok") {
        reason = "integrity check: " + verdict;
        return OpenResult::Damaged;
    }

    // Read before anything is changed, so that a damaged file is moved aside exactly as it was found.
    rc = sqlite3_exec(_db, Schema, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return failed(rc);
    const OpenResult loaded = Load(reason);
    if (loaded != OpenResult::Ok) return loaded;

    // WAL with synchronous=NORMAL: a commit is an append without a sync, and a kill never loses a commit.
    for (const char* sql : {"PRAGMA journal_mode=WAL", "PRAGMA synchronous=NORMAL"}) {
        rc = sqlite3_exec(_db, sql, nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK) return failed(rc);
    }

    if (sqlite3_prepare_v2(_db, "INSERT OR REPLACE INTO prefs(key, type, value) VALUES(?1, ?2, ?3)", -1,
                           &_upsert, nullptr) != SQLITE_OK ||
        sqlite3_prepare_v2(_db, "DELETE FROM prefs WHERE key = ?1", -1, &_delete, nullptr) != SQLITE_OK ||
        sqlite3_prepare_v2(_db, "DELETE FROM prefs", -1, &_deleteAll, nullptr) != SQLITE_OK) {
        reason = std::string("unusable table: ") + sqlite3_errmsg(_db);
        return OpenResult::Damaged;
    }
    // SQLITE_OPEN_READWRITE falls back to read-only on a write-protected file and still reports
    // success, so this has to be asked separately.
    if (sqlite3_db_readonly(_db, "main") == 1) {
        reason = "read-only";
        return OpenResult::Unavailable;
    }
    return OpenResult::Ok;
}

PreferenceStore::OpenResult PreferenceStore::Load(std::string& reason) {
    sqlite3_stmt* select = nullptr;
    int rc = sqlite3_prepare_v2(_db, "SELECT key, type, value FROM prefs", -1, &select, nullptr);
    if (rc != SQLITE_OK) {
        reason = std::string("unreadable table: ") + sqlite3_errmsg(_db);
        // A table of another shape is as good as damaged; a locked or unreadable file is not.
        return (rc & 0xff) == SQLITE_ERROR || IsDamage(rc) ? OpenResult::Damaged : OpenResult::Unavailable;
    }
    int skipped = 0;
    while ((rc = sqlite3_step(select)) == SQLITE_ROW) {
        if (sqlite3_column_type(select, 0) != SQLITE_TEXT) {
            // Deletes bind their key as text, which never equals a blob key, so such a row is
            // counted but not queued in _changed.
            ++skipped;
            continue;
        }
        std::string key(ColumnText(select, 0));
        // An unknown number is a valid value of the enum and falls through to the last branch.
        // Text in this column would convert to 0, which is Kind::Int, so the branches also check
        // the column's own type.
        const auto kind = static_cast<Kind>(sqlite3_column_int64(select, 1));
        const int storage = sqlite3_column_type(select, 2);
        const std::int64_t number = sqlite3_column_int64(select, 2);
        if (sqlite3_column_type(select, 1) == SQLITE_INTEGER && kind == Kind::Int &&
            storage == SQLITE_INTEGER && number >= std::numeric_limits<int>::min() &&
            number <= std::numeric_limits<int>::max()) {
            // The range was checked above, so the cast loses nothing: a stored 3000000000 marked
            // Int is skipped instead of wrapping to a negative number.
            _values.insert_or_assign(std::move(key), static_cast<int>(number));
        } else if (sqlite3_column_type(select, 1) == SQLITE_INTEGER && kind == Kind::Float &&
                   storage == SQLITE_INTEGER && number >= 0 &&
                   number <= std::numeric_limits<std::uint32_t>::max()) {
            // Reverses the bit pattern written by WritePending: 1065353216 is 0x3F800000, which is
            // 1.0f.
            _values.insert_or_assign(std::move(key),
                                     std::bit_cast<float>(static_cast<std::uint32_t>(number)));
        } else if (sqlite3_column_type(select, 1) == SQLITE_INTEGER && kind == Kind::String &&
                   storage == SQLITE_TEXT) {
            _values.insert_or_assign(std::move(key), std::string(ColumnText(select, 2)));
        } else {
            // Dropped from the database at the next flush, so the file mirrors memory again.
            ++skipped;
            // A key in _changed that has no entry in _values is what WritePending takes as a
            // delete.
            _changed.insert(std::move(key));
            _pending = true;
        }
    }
    if (rc != SQLITE_DONE) reason = sqlite3_errmsg(_db);
    sqlite3_finalize(select);
    if (rc != SQLITE_DONE) return IsDamage(rc) ? OpenResult::Damaged : OpenResult::Unavailable;
    if (skipped > 0)
        LogWarning(Tag, "skipped " + std::to_string(skipped) + " unreadable values in " + _path.string());
    return OpenResult::Ok;
}

// A run on a read-only database makes its log files with the database's mode and cannot remove them, so
// they stay read-only once the database is writable again, and every later write would fail. They take the
// database's mode again.
void PreferenceStore::RepairCompanionModes() {
    // Also ends here for a missing database, and for a read-only one, whose mode would not make
    // the log files writable.
    if (::access(_path.c_str(), W_OK) != 0) return;
    std::error_code ec;
    const auto mode = std::filesystem::status(_path, ec).permissions();
    if (ec) return;
    for (const char* suffix : {"-wal", "-shm"}) {
        const std::filesystem::path companion = WithSuffix(_path, suffix);
        if (!std::filesystem::exists(companion, ec) || ::access(companion.c_str(), W_OK) == 0) continue;
        std::filesystem::permissions(companion, mode, ec);
        if (ec)
            LogWarning(Tag, "cannot make " + companion.string() + " writable again: " + ec.message());
        else
            LogInfo(Tag, "made " + companion.string() + " writable again");
    }
}

bool PreferenceStore::MoveDamagedAside(const std::string& reason) {
    const std::filesystem::path base = WithSuffix(_path, ".damaged-" + UtcStamp());
    std::filesystem::path aside = base;
    std::error_code ec;
    // rename replaces an existing file without asking, so a free name is looked for first: the
    // plain stamp, then the stamp with "-2", "-3" and so on.
    for (int n = 2; std::filesystem::exists(aside, ec); ++n) {
        aside = WithSuffix(base, "-");
        aside += std::to_string(n); // not "-" + to_string: GCC 12 at -O3 warns falsely (-Wrestrict)
    }
    std::filesystem::rename(_path, aside, ec);
    if (ec) {
        LogWarning(Tag, "cannot move damaged database " + _path.string() + " aside: " + ec.message());
        return false;
    }
    // A log of the old file would be replayed into the new one.
    for (std::string_view sidecar : {"-wal", "-shm"}) {
        const std::filesystem::path from = WithSuffix(_path, sidecar);
        if (!std::filesystem::exists(from, ec)) continue;
        // The log follows the database under its new name, so the two still belong together when
        // the moved copy is opened. It is deleted only if it cannot be moved.
        std::filesystem::rename(from, WithSuffix(aside, sidecar), ec);
        if (ec) std::filesystem::remove(from, ec);
    }
    LogWarning(Tag, "damaged database " + _path.string() + " (" + reason + ") moved aside to " +
                        aside.string() + "; starting empty");
    return true;
}

void PreferenceStore::Close() {
    for (sqlite3_stmt** statement : {&_upsert, &_delete, &_deleteAll}) {
        // SQLite ignores null both here and in sqlite3_close_v2, so Close also works after a
        // TryOpen that stopped halfway, and when called twice.
        sqlite3_finalize(*statement);
        *statement = nullptr;
    }
    sqlite3_close_v2(_db);
    _db = nullptr;
}

int PreferenceStore::GetInt(std::string_view key, int def) const {
    const auto it = _values.find(key);
    // A missing key and a key of another type both end as null here. Nothing is converted: after
    // SetFloat with 1.0, GetInt answers the default.
    const int* value = it != _values.end() ? std::get_if<int>(&it->second) : nullptr;
    return value ? *value : def;
}

float PreferenceStore::GetFloat(std::string_view key, float def) const {
    const auto it = _values.find(key);
    const float* value = it != _values.end() ? std::get_if<float>(&it->second) : nullptr;
    return value ? *value : def;
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view def) const {
    const auto it = _values.find(key);
    const std::string* value = it != _values.end() ? std::get_if<std::string>(&it->second) : nullptr;
    return value ? *value : std::string(def);
}

void PreferenceStore::SetInt(std::string_view key, int value) {
    Set(key, value);
}
void PreferenceStore::SetFloat(std::string_view key, float value) {
    Set(key, value);
}
void PreferenceStore::SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

bool PreferenceStore::HasKey(std::string_view key) const {
    return _values.find(key) != _values.end();
}

void PreferenceStore::Set(std::string_view key, Value value) {
    const auto it = _values.find(key);
    if (it == _values.end()) {
        _values.emplace(std::string(key), std::move(value));
    } else {
        // Returning before MarkChanged means that setting the same value every frame causes no
        // disk writes. The same number under another type does count as a change.
        if (SameValue(it->second, value)) return;
        it->second = std::move(value);
    }
    MarkChanged(key);
}

void PreferenceStore::DeleteKey(std::string_view key) {
    const auto it = _values.find(key);
    if (it == _values.end()) return;
    _values.erase(it);
    MarkChanged(key);
}

void PreferenceStore::DeleteAll() {
    // _changed is checked too, because the map can be empty while deletes still wait to be
    // written.
    if (_values.empty() && _changed.empty()) return;
    _values.clear();
    if (!_db) return;
    // The table-wide delete covers the earlier changes. Keys set afterwards are collected anew:
    // set a, DeleteAll, set b is flushed as one clear and then one write of b.
    _changed.clear();
    _clearAll = true;
    MarkPending();
}

void PreferenceStore::MarkChanged(std::string_view key) {
    if (!_db) return;
    // Only the key is recorded and its value is read at the flush, so ten sets of one key cost one
    // row write.
    if (_changed.find(key) == _changed.end()) _changed.emplace(key);
    MarkPending();
}

void PreferenceStore::MarkPending() {
    // Later changes do not push the flush back. With the last tick at 10.0, a change now and
    // another at 10.8 both go out at the first tick from 11.0 on.
    if (_pending) return;
    _pending = true;
    // The last tick came before the change, so a flush one second after that tick is never late.
    _pendingSince = _lastTick;
}

void PreferenceStore::Tick(double unscaledNow) {
    // Recorded even when nothing is pending, because MarkPending uses it as the start of the
    // delay.
    _lastTick = unscaledNow;
    if (!_pending) return;
    // A clock that went back (a restarted engine clock) starts the second again rather than never.
    if (!_pendingSince || unscaledNow < *_pendingSince) _pendingSince = unscaledNow;
    if (unscaledNow - *_pendingSince >= FlushDelaySeconds) Flush();
}

void PreferenceStore::Flush() {
    if (!_pending || !_db) return;
    std::string error;
    if (!WritePending(error)) {
        // Retried a second later rather than every frame; one line for the whole run of failures.
        _pendingSince = _lastTick;
        if (!_writeFailing) LogWarning(Tag, "cannot write " + _path.string() + ": " + error + "; will retry");
        _writeFailing = true;
        return;
    }
    if (_writeFailing) LogInfo(Tag, "writing " + _path.string() + " works again");
    _writeFailing = false;
    // Reached only after a successful commit. A failed write returns above with the keys and the
    // clear flag intact, so the next attempt repeats the whole batch.
    _changed.clear();
    _clearAll = false;
    _pending = false;
    _pendingSince.reset();
}

bool PreferenceStore::WritePending(std::string& error) {
    // IMMEDIATE takes the write lock at once, so a competing writer shows up as an error here,
    // before any row is touched.
    if (sqlite3_exec(_db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) {
        error = sqlite3_errmsg(_db);
        return false;
    }
    // The clear has to run first: the keys in _changed were recorded after it, and their rows
    // would be wiped otherwise.
    bool ok = !_clearAll || StepOnce(_db, _deleteAll, error);
    for (auto key = _changed.begin(); ok && key != _changed.end(); ++key) {
        const auto it = _values.find(*key);
        if (it == _values.end()) {
            BindText(_delete, 1, *key);
            ok = StepOnce(_db, _delete, error);
            continue;
        }
        BindText(_upsert, 1, *key);
        if (const int* i = std::get_if<int>(&it->second)) {
            sqlite3_bind_int64(_upsert, 2, static_cast<std::int64_t>(Kind::Int));
            sqlite3_bind_int64(_upsert, 3, *i);
        } else if (const float* f = std::get_if<float>(&it->second)) {
            sqlite3_bind_int64(_upsert, 2, static_cast<std::int64_t>(Kind::Float));
            // Going through uint32_t keeps the number non-negative, as Load demands: -0.0f is
            // 0x80000000 and is stored as 2147483648.
            sqlite3_bind_int64(_upsert, 3, std::bit_cast<std::uint32_t>(*f));
        } else {
            sqlite3_bind_int64(_upsert, 2, static_cast<std::int64_t>(Kind::String));
            BindText(_upsert, 3, std::get<std::string>(it->second));
        }
        ok = StepOnce(_db, _upsert, error);
    }
    if (ok && sqlite3_exec(_db, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) {
        error = sqlite3_errmsg(_db);
        ok = false;
    }
    // SQLite rolls back by itself on some errors, and autocommit is then on again. A transaction
    // left open would make the next BEGIN fail.
    if (!ok && !sqlite3_get_autocommit(_db)) sqlite3_exec(_db, "ROLLBACK", nullptr, nullptr, nullptr);
    return ok;
}

} // namespace engine
