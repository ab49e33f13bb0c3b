// Settings rows as a damaged or hand-edited preferences database may hold them, read through every kind of
// setting; and the stored time format. Rows are given one a line as "key|type|value", the value "i:42",
// "r:1.5", "t:text", "x:hex bytes" or "n" (null). What the store reads survives a flush and a reopen, and a
// time that parses formats back to the same text.
#include "core/settings/SerializedPrefsBool.h"
#include "core/settings/SerializedPrefsFloat.h"
#include "core/settings/SerializedPrefsInt.h"
#include "core/settings/SerializedPrefsString.h"
#include "core/settings/SerializedPrefsTime.h"
#include "engine/storage/PreferenceStore.h"
#include "support/FuzzSupport.h"

#include <sqlite3.h>

#include <bit>
#include <charconv>
#include <cstdlib>
#include <string>
#include <tuple>
#include <vector>

using fuzzsupport::Check;

namespace {

// One line of the input, cut at its first two bars but not yet interpreted; WriteDatabase decides
// how each field is bound.
struct Row {
    std::string key;
    std::string type; // as written: an integer, or anything else sqlite takes
    std::string value;
};

// Keeps at most 64 rows and skips a line with fewer than two bars. Further bars belong to the
// value: "a|1|t:x|y" gives key "a", type "1" and value "t:x|y".
std::vector<Row> Rows(std::string_view input) {
    std::vector<Row> rows;
    while (!input.empty() && rows.size() < 64) {
        const std::size_t end = std::min(input.find('\n'), input.size());
        const std::string_view line = input.substr(0, end);
        // Drops the line and its newline. The last line may have no newline, and then end + 1 is
        // one past the size, so the count is clamped.
        input.remove_prefix(std::min(end + 1, input.size()));
        // With no first bar, b takes npos from a at once, because npos + 1 would wrap to 0 and
        // search from the start.
        const std::size_t a = line.find('|'), b = a == std::string_view::npos ? a : line.find('|', a + 1);
        if (b == std::string_view::npos) continue;
        rows.push_back({std::string(line.substr(0, a)), std::string(line.substr(a + 1, b - a - 1)),
                        std::string(line.substr(b + 1))});
    }
    return rows;
}

// Binds in every branch, so nothing from the previous row is left on the reused statement. A value
// with no known prefix still loses its first two characters and goes in as text: "hello" is stored
// as "llo".
void BindValue(sqlite3_stmt* insert, int index, const std::string& value) {
    const std::string_view rest = std::string_view(value).substr(std::min<std::size_t>(2, value.size()));
    if (value.starts_with("i:")) {
        // Stays 0 when no number can be read or it does not fit, so "i:abc" binds 0.
        long long number = 0;
        std::from_chars(rest.data(), rest.data() + rest.size(), number);
        sqlite3_bind_int64(insert, index, number);
    } else if (value.starts_with("r:")) {
        sqlite3_bind_double(insert, index, std::strtod(std::string(rest).c_str(), nullptr));
    } else if (value.starts_with("x:")) {
        std::string bytes;
        // Takes whole pairs only, so an odd last digit is dropped: "x:41f" gives the single byte
        // 0x41.
        for (std::size_t i = 0; i + 1 < rest.size(); i += 2)
            bytes.push_back(
                static_cast<char>(std::strtol(std::string(rest.substr(i, 2)).c_str(), nullptr, 16)));
        // SQLite has to take its own copy, since bytes is gone before the statement is stepped.
        sqlite3_bind_blob(insert, index, bytes.data(), static_cast<int>(bytes.size()), SQLITE_TRANSIENT);
    } else if (value == "n") {
        sqlite3_bind_null(insert, index);
    } else {
        sqlite3_bind_text(insert, index, rest.data(), static_cast<int>(rest.size()), SQLITE_TRANSIENT);
    }
}

// Builds the table from nothing for each input, so no row of an earlier input can be read.
void WriteDatabase(const std::filesystem::path& file, const std::vector<Row>& rows) {
    std::error_code ec;
    std::filesystem::remove(file, ec);
    sqlite3* db = nullptr;
    Check(sqlite3_open(file.c_str(), &db) == SQLITE_OK, "cannot make the database");
    // The value column has no declared type, so SQLite keeps each value in the storage class it
    // was bound with.
    sqlite3_exec(
        db, "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) WITHOUT ROWID",
        nullptr, nullptr, nullptr);
    sqlite3_stmt* insert = nullptr;
    // A later row with the same key replaces the earlier one. A null type breaks NOT NULL and that
    // row is not stored; the result of the step is not looked at, so the others still go in.
    sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO prefs(key, type, value) VALUES(?1, ?2, ?3)", -1, &insert,
                       nullptr);
    for (const Row& row : rows) {
        sqlite3_bind_text(insert, 1, row.key.data(), static_cast<int>(row.key.size()), SQLITE_TRANSIENT);
        long long type = 0;
        const auto [end, ec2] = std::from_chars(row.type.data(), row.type.data() + row.type.size(), type);
        // The whole field must be a number. "12x" is not, so BindValue cuts two characters and
        // binds the text "x".
        if (ec2 == std::errc() && end == row.type.data() + row.type.size())
            sqlite3_bind_int64(insert, 2, type);
        else
            BindValue(insert, 2, row.type);
        BindValue(insert, 3, row.value);
        sqlite3_step(insert);
        sqlite3_reset(insert);
    }
    sqlite3_finalize(insert);
    sqlite3_close(db);
}

// Everything the store answers for a key, floats by their bits.
using Seen = std::tuple<bool, int, int, std::uint32_t, std::uint32_t, std::string, std::string>;
// Asks with two different defaults, so that falling back to the default can be told from a stored
// value equal to one of them. Comparing bits lets a NaN equal itself and keeps 0 and -0 apart.
Seen Look(const engine::PreferenceStore& store, const std::string& key) {
    return {store.HasKey(key),
            store.GetInt(key, 0),
            store.GetInt(key, 1),
            std::bit_cast<std::uint32_t>(store.GetFloat(key, 0.0f)),
            std::bit_cast<std::uint32_t>(store.GetFloat(key, 1.0f)),
            store.GetString(key, ""),
            store.GetString(key, "-")};
}

// A stored time that parses is exactly what formatting its moment at its own offset gives.
void CheckTime(const std::string& text) {
    const auto moment = core::SerializedPrefsTime::Parse(text);
    if (!moment) return;
    Check(text.size() >= 6, "a time parsed from a text too short for its offset");
    const std::string_view offset = std::string_view(text).substr(text.size() - 6);
    // The offset "+05:30" gives (0 * 10 + 5) * 60 + 3 * 10 + 0 = 330 minutes; the sign is applied
    // in the call below.
    const int minutes =
        ((offset[1] - '0') * 10 + (offset[2] - '0')) * 60 + (offset[4] - '0') * 10 + (offset[5] - '0');
    const auto formatted = core::SerializedPrefsTime::Format(
        *moment, std::chrono::minutes(offset[0] == '-' ? -minutes : minutes));
    Check(formatted == text, "a parsed time does not format back to its text");
    Check(core::SerializedPrefsTime::Parse(
              *core::SerializedPrefsTime::Format(*moment, std::chrono::minutes(0))) == moment,
          "a time formatted in UTC does not parse back");
}

} // namespace

// The same input is used twice, whole as a time text and split as rows.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input = fuzzsupport::Text(data, size);
    CheckTime(std::string(input));
    const std::vector<Row> rows = Rows(input);
    const std::filesystem::path file = fuzzsupport::Scratch() / "prefs.sqlite";
    WriteDatabase(file, rows);

    std::vector<Seen> before;
    {
        // The block ends this store's life before the file is opened again.
        engine::PreferenceStore store(file);
        for (const Row& row : rows) {
            // One entry per row, in the order of rows, for the comparison at the end. With a
            // repeated key, each of its entries describes the one row left in the table.
            before.push_back(Look(store, row.key));
            // The results of these reads are mostly unused: they must get through any stored
            // value, and a read that changed what the store answers would show after the reopen.
            core::SerializedPrefsInt(store, row.key, 3).GetValue();
            core::SerializedPrefsBool(store, row.key, true).GetValue();
            core::SerializedPrefsString(store, row.key, "default").GetValue();
            const float f = core::SerializedPrefsFloat(store, row.key, 0.25f).GetValue();
            Check(std::isfinite(f), "a float setting read a value that is not finite");
            core::SerializedPrefsTime(store, row.key, core::PrefsTime{}).GetValue();
            if (row.value.starts_with("t:")) CheckTime(row.value.substr(2));
        }
        store.Flush();
    }
    engine::PreferenceStore reopened(file);
    for (std::size_t i = 0; i < rows.size(); ++i)
        Check(Look(reopened, rows[i].key) == before[i],
              "a setting reads differently after a flush and a reopen");
    return 0;
}
