/*
 * Checks that a PreferenceStore returns ints, floats and strings unchanged after a restart, keeps
 * one type for a key, and saves changes on Tick, Flush or destruction. A restart is played by
 * closing one store and opening another on the same path, so the braces around a store are part of
 * the test. Where timing matters, a second store reads the file while the first stays open. The
 * last test gives a path that cannot be opened, where values live in memory alone.
 */
#include "engine/storage/PreferenceStore.h"

#include "support/LogCapture.h"
#include "support/TempFolder.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <variant>

using engine::PreferenceStore;
using storagetest::TempFolder;

namespace {

// Compares floats by their bits: == would take 0.0 and -0.0 for equal and a NaN for different from
// itself.
std::uint32_t Bits(float value) {
    return std::bit_cast<std::uint32_t>(value);
}

class PreferenceStoreTest : public testing::Test {
protected:
    TempFolder _folder;
    // Built from _folder, so it must stay declared after it: members are initialised in the order
    // of declaration.
    std::filesystem::path _path = _folder / "prefs.sqlite";

    // What a fresh start would find, read through a second store on the same file.
    bool OnDisk(std::string_view key) const { return PreferenceStore(_path).HasKey(key); }
};

} // namespace

TEST_F(PreferenceStoreTest, ValuesOfEveryTypeSurviveARestart) {
    using Value = std::variant<int, float, std::string>;
    // Chosen to break a careless round trip. 0.1f suffers if printed with too few digits, the NaN
    // carries payload bits that a fresh NaN would lose, and "a\0b" needs its length of 3, since a
    // C string would end after the first letter. The key and value with quotes would break SQL
    // pasted together from text.
    const std::vector<std::pair<std::string, Value>> entries = {
        {"zero", 0},
        {"int.min", std::numeric_limits<int>::min()},
        {"int.max", std::numeric_limits<int>::max()},
        {"tenth", 0.1f},
        {"negative zero", -0.0f},
        {"denormal", std::numeric_limits<float>::denorm_min()},
        {"float.max", std::numeric_limits<float>::max()},
        {"infinity", -std::numeric_limits<float>::infinity()},
        {"nan", std::bit_cast<float>(std::uint32_t{0x7fc01234})},
        {"empty", std::string()},
        {"utf-8", std::string("Größe ✓ مرحبا 漢字")},
        {"embedded nul", std::string("a\0b", 3)},
        {"long", std::string(200000, 'z')},
        {"'; DROP TABLE prefs; --", std::string("?1 ' \" %s")},
        {"", std::string("empty key")},
    };
    {
        PreferenceStore store(_path);
        // Zero becoming negative zero is a change, though the two compare equal.
        store.SetFloat("negative zero", 0.0f);
        // Puts 0.0 on disk first, so the -0.0 set in the loop has to be recognised as a change to
        // a stored value and not merely saved as a new key.
        store.Flush();
        for (const auto& [key, value] : entries) {
            if (const int* i = std::get_if<int>(&value)) store.SetInt(key, *i);
            if (const float* f = std::get_if<float>(&value)) store.SetFloat(key, *f);
            if (const std::string* s = std::get_if<std::string>(&value)) store.SetString(key, *s);
        }
    }
    // No Flush follows the loop above, so its values got here through the destruction of the
    // store.
    PreferenceStore store(_path);
    for (const auto& [key, value] : entries) {
        SCOPED_TRACE(key);
        ASSERT_TRUE(store.HasKey(key));
        if (const int* i = std::get_if<int>(&value)) {
            // The defaults 7, 7.0f and "def" occur in no entry, so a default cannot pass for a
            // stored value.
            EXPECT_EQ(store.GetInt(key, 7), *i);
        } else if (const float* f = std::get_if<float>(&value)) {
            EXPECT_EQ(Bits(store.GetFloat(key, 7.0f)), Bits(*f));
        } else {
            EXPECT_EQ(store.GetString(key, "def"), std::get<std::string>(value));
        }
    }
    EXPECT_FALSE(store.HasKey("never set"));
    EXPECT_EQ(store.GetInt("never set", 3), 3);
}

// A get of another type answers the default and converts nothing: the string "5" is not read as 5.
// Setting a key with a new type replaces the old value, so after the restart "count" is text and
// no longer an int.
TEST_F(PreferenceStoreTest, KeysAreTyped) {
    {
        PreferenceStore store(_path);
        store.SetInt("count", 5);
        EXPECT_EQ(store.GetFloat("count", 1.5f), 1.5f);
        EXPECT_EQ(store.GetString("count", "def"), "def");
        store.SetFloat("volume", 0.5f);
        EXPECT_EQ(store.GetInt("volume", -1), -1);
        store.SetString("name", "5");
        EXPECT_EQ(store.GetInt("name", -1), -1);
        store.SetString("count", "now text");
    }
    PreferenceStore store(_path);
    EXPECT_EQ(store.GetInt("count", -1), -1);
    EXPECT_EQ(store.GetString("count", ""), "now text");
    EXPECT_EQ(store.GetFloat("volume", 0.0f), 0.5f);
    EXPECT_EQ(store.GetString("volume", "def"), "def");
}

TEST_F(PreferenceStoreTest, DeleteAndDeleteAllPersist) {
    {
        PreferenceStore store(_path);
        store.SetInt("a", 1);
        store.SetFloat("b", 2.0f);
        store.SetString("c", "3");
    }
    {
        PreferenceStore store(_path);
        store.DeleteKey("b");
        store.DeleteKey("absent");
        // A deletion is visible through the same store at once, without waiting for a flush.
        EXPECT_FALSE(store.HasKey("b"));
    }
    {
        PreferenceStore store(_path);
        EXPECT_TRUE(store.HasKey("a"));
        EXPECT_FALSE(store.HasKey("b"));
        EXPECT_TRUE(store.HasKey("c"));
        // Set after DeleteAll in the same flush: the clear must come first.
        store.DeleteAll();
        store.SetInt("d", 4);
        EXPECT_FALSE(store.HasKey("a"));
    }
    {
        PreferenceStore store(_path);
        EXPECT_FALSE(store.HasKey("a"));
        EXPECT_FALSE(store.HasKey("c"));
        EXPECT_EQ(store.GetInt("d", 0), 4);
        // Here the clear is the last change before closing, so a clear with no set after it must
        // also count as something to save.
        store.DeleteAll();
    }
    EXPECT_FALSE(OnDisk("d"));
}

// The times are whatever the caller passes. A change made before any Tick starts its second at the
// first one: 5.0 starts it, 5.9 is too early and exactly 6.0 writes.
TEST_F(PreferenceStoreTest, TickFlushesOnceAChangeHasWaitedASecond) {
    PreferenceStore store(_path);
    store.SetInt("before first tick", 1);
    store.Tick(5.0);
    EXPECT_FALSE(OnDisk("before first tick"));
    store.Tick(5.9);
    EXPECT_FALSE(OnDisk("before first tick"));
    store.Tick(6.0);
    EXPECT_TRUE(OnDisk("before first tick"));

    store.Tick(7.0);
    // This second counts from the Tick before the change, at 7.0, so the flush is due at 8.0.
    // Counted from the next Tick, at 7.5, it would come at 8.5 and the checks at 8.0 would fail.
    store.SetInt("later", 2);
    store.Tick(7.5);
    store.SetInt("later still", 3); // joins the pending flush, does not restart its second
    store.Tick(7.99);
    EXPECT_FALSE(OnDisk("later"));
    store.Tick(8.0);
    EXPECT_TRUE(OnDisk("later"));
    EXPECT_TRUE(OnDisk("later still"));

    store.DeleteKey("later");
    store.Flush();
    EXPECT_FALSE(OnDisk("later"));
}

TEST_F(PreferenceStoreTest, WritesOnlyWhatChanged) {
    {
        PreferenceStore first(_path);
        first.SetInt("a", 1);
        first.SetInt("b", 1);
        first.Flush();
        {
            // Changes the file behind the first store, which goes on holding a = 1 in memory while
            // the disk has 2. The final read of 2 shows that setting "a" to 1 again was dropped.
            PreferenceStore other(_path);
            other.SetInt("a", 2);
        }
        // Had `first` rewritten every key, "a" would be back to 1.
        first.SetInt("b", 3);
        first.SetInt("a", 1); // what it already holds: not a change
        first.Flush();
    }
    PreferenceStore store(_path);
    EXPECT_EQ(store.GetInt("a", 0), 2);
    EXPECT_EQ(store.GetInt("b", 0), 3);
}

TEST_F(PreferenceStoreTest, UnusableDatabaseKeepsValuesInMemoryAndLogsOnce) {
    // No file can be opened below a plain file, whoever runs the test. Taking away permissions
    // would not stop root.
    _folder.Write("blocker", "a file where a folder should be");
    const auto path = _folder / "blocker/prefs.sqlite";
    testsupport::LogCapture log;
    {
        PreferenceStore store(path);
        EXPECT_FALSE(store.IsPersistent());
        store.SetInt("a", 1);
        store.SetString("s", "text");
        // Both the second Tick, two seconds after the first, and the Flush ask for a save. Neither
        // may log again or lose the values.
        store.Tick(0.0);
        store.Tick(2.0);
        store.Flush();
        EXPECT_EQ(store.GetInt("a", 0), 1);
        EXPECT_EQ(store.GetString("s", ""), "text");
        store.DeleteAll();
        EXPECT_FALSE(store.HasKey("a"));
    }
    // Counted after the store is gone, so a line logged by its destruction would show up too.
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.Contains(path.string()));
}
