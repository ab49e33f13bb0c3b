/*
 * Checks how records, enums, lists and polymorphic pointers travel through FileManager as JSON.
 * Tests put a document under a cache path, load it back as a C++ type and compare the value, the
 * error and the message; loading without a type gives the raw text, which shows exactly what was
 * written. In the tables of bad documents a LogCapture starts after the document is stored, so it
 * sees the load alone. Resources follow the same reading rules, but their paths lose an extension
 * first and a missing one is no error.
 */
#include "core/files/FileManager.h"
#include "core/files/JsonSettings.h"

#include "CacheFolder.h"
#include "JsonTestTypes.h"
#include "support/LogCapture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

using core::utils::FileError;
using core::utils::FileManager;
using testsupport::LogCapture;

namespace filestest {

// Type, Count and Volume default to values other than zero, so a test can tell a member the
// document left out from one that was read as zero.
struct Entry {
    std::string Name;
    Kind Type = Kind::Free;
    int Count = 7;
    float Volume = 1.0f;
    std::vector<Kind> Kinds;
    // An empty optional is written as null and read back as empty. Members that are not optional,
    // such as Count, refuse null.
    std::optional<int> Limit;
    bool operator==(const Entry&) const = default;
};
CORE_JSON_RECORD(Entry, Name, Type, Count, Volume, Kinds, Limit)

struct Scene {
    // An element may be a plain Shape, a listed derived type or null, and all three must survive a
    // round trip.
    std::vector<std::unique_ptr<Shape>> Shapes;
    // Step is abstract, so a document that fills this member has to name the concrete type.
    std::shared_ptr<Step> First;
};
CORE_JSON_RECORD(Scene, Shapes, First)

} // namespace filestest

using filestest::Entry;
using filestest::Kind;

namespace {

class JsonDocument : public filestest::CacheFolder {
protected:
    // Stores `json` the way FileManager stores text, so a test can read hand-written documents.
    void Store(std::string_view path, std::string_view json) { ASSERT_TRUE(FileManager::Save(path, json).Ok()); }
};

} // namespace

TEST_F(JsonDocument, WritesIndentedJsonWithEnumNamesAndReadsItBack) {
    const Entry entry{"Zoo", Kind::Ads, 3, 0.5f, {Kind::None, Kind::Ads}, std::nullopt};
    ASSERT_TRUE(FileManager::Save("Entry", entry).Ok());
    // The members come out sorted by name, not in the order of CORE_JSON_RECORD: Count is first
    // here although Name leads the record. The empty Limit is still written, as null.
    EXPECT_EQ(FileManager::Load("Entry").value, R"({
  "Count": 3,
  "Kinds": [
    "None",
    "Ads"
  ],
  "Limit": null,
  "Name": "Zoo",
  "Type": "Ads",
  "Volume": 0.5
})");
    const auto loaded = FileManager::Load<Entry>("Entry");
    ASSERT_TRUE(loaded.Ok()) << loaded.message;
    EXPECT_EQ(loaded.value, entry);
}

TEST_F(JsonDocument, ACategoryOrderListRoundTrips) {
    // The order is neither ascending nor descending by accident of numbering alone: a list is kept
    // as given, here 2, 1, 0, and stands at the top level with no record around it.
    const std::vector<Kind> order{Kind::Ads, Kind::Free, Kind::None};
    ASSERT_TRUE(FileManager::Save("GameplayConfig", order).Ok());
    EXPECT_EQ(FileManager::Load<std::vector<Kind>>("GameplayConfig").value, order);
}

TEST_F(JsonDocument, EnumsAreReadFromNamesInAnyCaseOrFromMemberNumbers) {
    struct Case {
        const char* json;
        std::optional<Kind> expected; // none: a type mismatch
    };
    // Names match in any case but must match whole, so "aDS" is Ads while " Ads" with its space is
    // refused. A number must be a member's own integer value: 2 is Ads, but 5, -1 and 1.5 belong
    // to no member, and a quoted "2" does not count as a number. The last case is the largest
    // unsigned 64-bit value, which must not wrap round into a smaller one.
    const Case cases[] = {
        {R"({"Type": "Ads"})", Kind::Ads},   {R"({"Type": "ads"})", Kind::Ads},  {R"({"Type": "aDS"})", Kind::Ads},
        {R"({"Type": 2})", Kind::Ads},       {R"({"Type": 0})", Kind::None},     {R"({"Type": "Paid"})", std::nullopt},
        {R"({"Type": 5})", std::nullopt},    {R"({"Type": -1})", std::nullopt},  {R"({"Type": "2"})", std::nullopt},
        {R"({"Type": 1.5})", std::nullopt},  {R"({"Type": null})", std::nullopt}, {R"({"Type": " Ads"})", std::nullopt},
        {R"({"Type": 18446744073709551615})", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        Store("Entry", c.json);
        LogCapture log;
        const auto loaded = FileManager::Load<Entry>("Entry");
        if (c.expected) {
            ASSERT_TRUE(loaded.Ok()) << loaded.message;
            EXPECT_EQ(loaded.value->Type, *c.expected);
        } else {
            EXPECT_EQ(loaded.error, FileError::TypeMismatch);
            EXPECT_EQ(loaded.value, std::nullopt);
            EXPECT_THAT(loaded.message, testing::HasSubstr("Type"));
            // One failed load gives exactly one log line, so the same mistake is not reported
            // again on its way out.
            EXPECT_EQ(log.Lines().size(), 1u);
        }
    }
}

TEST_F(JsonDocument, NumbersMustFitTheirFields) {
    struct Case {
        const char* json;
        bool fits;
        // The path of the offending member as the message gives it; empty when the number fits.
        const char* where;
    };
    // Count takes both ends of the 32-bit range and refuses one step past either. A fraction is
    // fine when it is zero, so 3.0 reads as 3 and 3.5 fails. The 23-digit number exceeds 64 bits
    // and must fail as 1e20 does. For Volume, 1e300 fits a double but not a float. For Limit,
    // 4294967296 is 2^32, which would become 0 if it were cut to 32 bits. Kinds[1] counts from
    // zero, so it points at "Nope".
    const Case cases[] = {
        {R"({"Count": 2147483647})", true, ""},
        {R"({"Count": -2147483648})", true, ""},
        {R"({"Count": 3.0})", true, ""},
        {R"({"Count": 2147483648})", false, "Count"},
        {R"({"Count": -2147483649})", false, "Count"},
        {R"({"Count": 1e20})", false, "Count"},
        {R"({"Count": 99999999999999999999999})", false, "Count"},
        {R"({"Count": 3.5})", false, "Count"},
        {R"({"Count": "12"})", false, "Count"},
        {R"({"Count": true})", false, "Count"},
        {R"({"Count": null})", false, "Count"},
        {R"({"Volume": 1e300})", false, "Volume"},
        {R"({"Volume": -0.25})", true, ""},
        {R"({"Limit": 4294967296})", false, "Limit"},
        {R"({"Kinds": ["Free", "Nope"]})", false, "Kinds[1]"},
        {R"({"Name": 5})", false, "Name"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        Store("Entry", c.json);
        LogCapture log;
        const auto loaded = FileManager::Load<Entry>("Entry");
        EXPECT_EQ(loaded.Ok(), c.fits) << loaded.message;
        if (!c.fits) {
            EXPECT_EQ(loaded.error, FileError::TypeMismatch);
            // The colon pins the end of the path: a message that said just "at Kinds:" would not
            // satisfy the case that expects "at Kinds[1]:".
            EXPECT_THAT(loaded.message, testing::HasSubstr(std::string("at ") + c.where + ":"));
        }
    }
}

TEST_F(JsonDocument, MissingMembersKeepDefaultsAndUnknownOnesAreIgnored) {
    // "Name2" starts with a known member's name and holds a number, so it would fail if names were
    // matched by prefix.
    Store("Entry", R"({"Name": "n", "Extra": {"deep": [1, 2]}, "Name2": 5})");
    const auto loaded = FileManager::Load<Entry>("Entry");
    ASSERT_TRUE(loaded.Ok()) << loaded.message;
    EXPECT_EQ(loaded.value, (Entry{"n", Kind::Free, 7, 1.0f, {}, std::nullopt}));
}

TEST_F(JsonDocument, ADocumentOfAnotherShapeIsAnError) {
    struct Case {
        const char* name;
        const char* json;
        FileError error;
    };
    // The first two parse as JSON but do not fit a record, which is TypeMismatch; the last two do
    // not parse at all, which is InvalidJson.
    const Case cases[] = {
        {"a list where a record belongs", R"([1, 2, 3])", FileError::TypeMismatch},
        {"a number where a record belongs", "42", FileError::TypeMismatch},
        {"a truncated document", R"({"Name": "abc", "Cou)", FileError::InvalidJson},
        {"not JSON at all", "Name=abc", FileError::InvalidJson},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Store("Entry", c.json);
        LogCapture log;
        const auto loaded = FileManager::Load<Entry>("Entry");
        EXPECT_EQ(loaded.error, c.error);
        EXPECT_EQ(loaded.value, std::nullopt);
        EXPECT_EQ(log.Lines().size(), 1u);
        EXPECT_EQ(FileManager::Load("Entry").value, c.json) << "the file is kept as it was";
    }
    // The other way round: a record where a list belongs.
    Store("GameplayConfig", R"({"Name": "abc"})");
    EXPECT_EQ(FileManager::Load<std::vector<Kind>>("GameplayConfig").error, FileError::TypeMismatch);
}

TEST_F(JsonDocument, TypeNamesAppearOnlyWherePolymorphicAndOnlyKnownOnesAreRead) {
    filestest::Scene scene;
    scene.Shapes.push_back(std::make_unique<filestest::Shape>());
    auto circle = std::make_unique<filestest::Circle>();
    circle->Id = 2;
    circle->Radius = 1.5;
    scene.Shapes.push_back(std::move(circle));
    scene.Shapes.push_back(nullptr);
    auto wait = std::make_shared<filestest::Wait>();
    wait->Seconds = 3;
    scene.First = wait;
    ASSERT_TRUE(FileManager::Save("Scene", scene).Ok());

    // Parsed again rather than compared as text, so these checks do not depend on layout or member
    // order.
    const auto json = nlohmann::json::parse(FileManager::Load("Scene").value);
    EXPECT_FALSE(json["Shapes"][0].contains("$type")) << "the declared type needs no name";
    EXPECT_EQ(json["Shapes"][1]["$type"], "Circle");
    EXPECT_TRUE(json["Shapes"][2].is_null());
    EXPECT_EQ(json["First"]["$type"], "Wait");

    const auto loaded = FileManager::Load<filestest::Scene>("Scene");
    ASSERT_TRUE(loaded.Ok()) << loaded.message;
    const auto& shapes = loaded.value->Shapes;
    ASSERT_EQ(shapes.size(), 3u);
    // typeid of the dereferenced pointer gives the runtime type, so a Circle in this place would
    // fail although it is a Shape too.
    EXPECT_EQ(typeid(*shapes[0]), typeid(filestest::Shape));
    const auto* readCircle = dynamic_cast<const filestest::Circle*>(shapes[1].get());
    ASSERT_NE(readCircle, nullptr);
    EXPECT_EQ(readCircle->Id, 2);
    EXPECT_EQ(readCircle->Radius, 1.5);
    EXPECT_EQ(shapes[2], nullptr);
    // What() is virtual, so "wait 3" shows both that a Wait was built behind the Step pointer and
    // that its Seconds were read.
    EXPECT_EQ(loaded.value->First->What(), "wait 3");

    struct Case {
        const char* json;
        const char* why;
    };
    // A type name is looked up only in the table of the declared base. Circle is listed for Shape,
    // so it is unknown where a Step belongs, and a real C++ type name such as std::string gets no
    // further. Leaving the name out works for Shape, which is concrete, but not for Step.
    const Case bad[] = {
        {R"({"Shapes": [{"$type": "Square", "Id": 1}]})", "unknown type \"Square\""},
        {R"({"Shapes": [{"$type": "std::string", "Id": 1}]})", "unknown type"},
        {R"({"Shapes": [{"$type": 3}]})", "expected a type name"},
        {R"({"First": {"Seconds": 1}})", "missing \"$type\" of an abstract type"},
        {R"({"First": {"$type": "Circle"}})", "unknown type \"Circle\""},
    };
    for (const auto& c : bad) {
        SCOPED_TRACE(c.json);
        Store("Scene", c.json);
        LogCapture log;
        const auto result = FileManager::Load<filestest::Scene>("Scene");
        EXPECT_EQ(result.error, FileError::TypeMismatch);
        EXPECT_THAT(result.message, testing::HasSubstr(c.why));
    }
}

TEST_F(JsonDocument, ARuntimeTypeOutsideTheTableIsNotWritten) {
    // Gives the path a known content, so the last check can show that the refused save left it
    // untouched.
    ASSERT_TRUE(FileManager::Save("Scene", std::string("old")).Ok());
    filestest::Scene scene;
    scene.Shapes.push_back(std::make_unique<filestest::Unlisted>());
    LogCapture log;
    EXPECT_EQ(FileManager::Save("Scene", scene).error, FileError::TypeMismatch);
    EXPECT_TRUE(log.Contains("type table"));
    EXPECT_EQ(FileManager::Load("Scene").value, "old");
}

TEST_F(JsonDocument, ResourcesAreReadAsPlainJsonWithTheLastExtensionCut) {
    struct Case {
        const char* path;
        const char* resource;
    };
    // The cut is made at the last dot of the last path segment. "a.b.c" loses only ".c", the dot
    // in the folder "v1.2" does not count, and a name that begins with its only dot is kept whole.
    const Case paths[] = {
        {"Configs/PopupsConfig.json", "Configs/PopupsConfig"},
        {"Configs/v1.2/Popups.json", "Configs/v1.2/Popups"},
        {"Configs/v1.2/Popups", "Configs/v1.2/Popups"},
        {"Sounds/SoundsConfig", "Sounds/SoundsConfig"},
        {"a.b.c", "a.b"},
        {"Configs/.hidden", "Configs/.hidden"},
    };
    for (const auto& c : paths) EXPECT_EQ(FileManager::ResourcePath(c.path), c.resource) << c.path;

    WriteResource("Configs/v1.2/Popups.json", R"([{"Name": "Win", "Type": "free"}])");
    const auto loaded = FileManager::LoadFromResources<std::vector<Entry>>("Configs/v1.2/Popups.json");
    ASSERT_TRUE(loaded.Ok()) << loaded.message;
    ASSERT_EQ(loaded.value->size(), 1u);
    EXPECT_EQ(loaded.value->front().Name, "Win");
    EXPECT_EQ(loaded.value->front().Type, Kind::Free);

    LogCapture log;
    // A missing resource is Ok with an empty value, so a caller has to look at the value as well
    // as at Ok().
    const auto missing = FileManager::LoadFromResources<std::vector<Entry>>("Configs/Missing.json");
    EXPECT_TRUE(missing.Ok());
    EXPECT_EQ(missing.value, std::nullopt);
    EXPECT_TRUE(log.Contains("Configs/Missing")) << "a missing resource is logged";

    WriteResource("Configs/Broken.json", R"([{"Name": )");
    // The resource exists but cannot be parsed, so this is an error and not the empty success of a
    // missing one. The path leaves out ".json" and still reaches the file.
    EXPECT_EQ(FileManager::LoadFromResources<std::vector<Entry>>("Configs/Broken").error, FileError::InvalidJson);
    WriteResource("Configs/Other.json", R"({"Name": "x"})");
    EXPECT_EQ(FileManager::LoadFromResources<std::vector<Entry>>("Configs/Other").error, FileError::TypeMismatch);
}
