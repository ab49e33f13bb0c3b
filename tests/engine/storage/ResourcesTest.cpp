/*
 * Checks how Resources finds a file under one of two roots from a path that may lack its
 * extension, and what it answers when it finds none. SetUp writes a small tree whose names clash
 * on purpose, and the tests query it through LoadText, LoadJson, FindFile and Exists. A failure
 * answers empty and logs one line, except that Exists stays quiet about a path that is merely
 * missing, so the tests count log lines as well as results.
 */
#include "engine/storage/Resources.h"

#include "support/LogCapture.h"
#include "support/TempFolder.h"

#include <functional>
#include <gtest/gtest.h>

using engine::Resources;
using storagetest::TempFolder;

namespace {

class ResourcesTest : public testing::Test {
protected:
    // The tree holds the clashes the tests rely on: Configs is both a folder and a .json file,
    // Both has two extensions in one root, and Shared has a different one in each root. The file
    // outside.txt lies next to the roots, where no lookup may reach it.
    void SetUp() override {
        _folder.Write("first/Configs/PopupsConfig.json", R"({"popups": [1, 2]})");
        _folder.Write("first/Configs.json", "configs file beside the folder");
        _folder.Write("first/Texts/Hello.txt", "hello");
        // The length is passed because the second byte is zero, where a C string would end.
        _folder.Write("first/Data/Level.bytes", std::string("\x01\x00\x02", 3));
        _folder.Write("first/Plain", "no extension");
        _folder.Write("first/Both.json", "json wins");
        _folder.Write("first/Both.txt", "txt loses");
        _folder.Write("first/Shared.txt", "first root");
        _folder.Write("first/..notes.txt", "dots in a name are no parent");
        _folder.Write("first/Broken.json", R"({"a": 1,,})");
        _folder.Write("first/Images/cat.png", "png");
        _folder.Write("second/Shared.json", "second root");
        _folder.Write("second/Generated/Atlas.json", R"({"frames": {}})");
        _folder.Write("second/Sounds/ding.wav", "wav");
        _folder.Write("outside.txt", "secret");
    }

    TempFolder _folder;
    // Constructed before SetUp has written any file, so Resources cannot answer from a listing
    // taken in its constructor. It also needs _folder to be declared first.
    Resources _resources{{_folder / "first", _folder / "second"}};
};

} // namespace

TEST_F(ResourcesTest, FindsTextWithOrWithoutExtension) {
    struct Case {
        const char* path;
        std::string expected;
    };
    // Both shows that .json goes before .txt within a root. Shared shows that the root goes before
    // the extension: the .txt in the first root beats the .json in the second. The name "..notes"
    // becomes ..notes.txt, since two leading dots are part of a name and not a step to the parent.
    const Case cases[] = {
        {"Configs/PopupsConfig", R"({"popups": [1, 2]})"},
        {"Configs/PopupsConfig.json", R"({"popups": [1, 2]})"},
        {"Configs", "configs file beside the folder"},
        {"Texts/Hello", "hello"},
        {"Data/Level", std::string("\x01\x00\x02", 3)},
        {"Plain", "no extension"},
        {"Both", "json wins"},
        {"Shared", "first root"},
        {"..notes", "dots in a name are no parent"},
        {"Generated/Atlas", R"({"frames": {}})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        testsupport::LogCapture log;
        EXPECT_EQ(_resources.LoadText(c.path), c.expected);
        EXPECT_TRUE(_resources.Exists(c.path));
        EXPECT_TRUE(log.Lines().empty());
    }
}

TEST_F(ResourcesTest, LoadsJson) {
    const auto json = _resources.LoadJson("Configs/PopupsConfig");
    ASSERT_TRUE(json.has_value());
    // Indexes start at 0, so [1] is the second element of [1, 2].
    EXPECT_EQ((*json)["popups"][1], 2);
    EXPECT_TRUE(_resources.LoadJson("Generated/Atlas.json").has_value());
}

TEST_F(ResourcesTest, MissingOrInvalidAnswersEmptyWithOneLineNamingThePath) {
    struct Case {
        const char* name;
        std::function<bool(const Resources&)> load;
        const char* logged;
    };
    // Broken is found but does not parse, and its message must say so. Images exists, but as a
    // folder, which FindFile must not accept as a file.
    const Case cases[] = {
        {"missing text", [](const Resources& r) { return r.LoadText("Configs/Nope").has_value(); },
         "Configs/Nope"},
        {"missing json", [](const Resources& r) { return r.LoadJson("Configs/Nope").has_value(); },
         "Configs/Nope"},
        {"invalid json", [](const Resources& r) { return r.LoadJson("Broken").has_value(); },
         "invalid JSON in Broken"},
        {"text is no json", [](const Resources& r) { return r.LoadJson("Texts/Hello").has_value(); },
         "Texts/Hello"},
        {"missing file", [](const Resources& r) { return r.FindFile("Images/dog", {".png"}).has_value(); },
         "Images/dog"},
        {"folder is no file", [](const Resources& r) { return r.FindFile("Images").has_value(); }, "Images"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::LogCapture log;
        EXPECT_FALSE(c.load(_resources));
        // Exactly one line also means that LoadJson does not report a failed read a second time as
        // a failed parse.
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_TRUE(log.Contains(c.logged)) << log.Lines()[0];
    }
    testsupport::LogCapture log;
    EXPECT_FALSE(_resources.Exists("Configs/Nope"));
    EXPECT_TRUE(log.Lines().empty()) << "asking is not an error";
}

TEST_F(ResourcesTest, FindsBinaryFilesByExtension) {
    // The extensions are alternatives: there is no cat.svg, so the .png is found.
    EXPECT_EQ(_resources.FindFile("Images/cat", {".svg", ".png"}), _folder / "first/Images/cat.png");
    EXPECT_EQ(_resources.FindFile("Images/cat.png"), _folder / "first/Images/cat.png");
    EXPECT_EQ(_resources.FindFile("Sounds/ding", {".ogg", ".wav"}), _folder / "second/Sounds/ding.wav");
    EXPECT_TRUE(_resources.Exists("Sounds/ding", {".wav"}));
    // The same path was found one line above, when .wav was named. Without a list that extension
    // is not tried.
    EXPECT_FALSE(_resources.Exists("Sounds/ding"));
}

TEST_F(ResourcesTest, RefusesPathsThatLeaveTheRoots) {
    const std::string outside = (_folder / "outside.txt").string();
    // A ".." component is refused wherever it leads: Configs/../Plain would end at an existing
    // file inside the first root and is turned down all the same. The absolute path names a file
    // that exists, so an empty answer there comes from the refusal and not from a missing file.
    for (const std::string& path : {outside, std::string("../outside"), std::string("../outside.txt"),
                                    std::string("Configs/../../outside"), std::string("Configs/../Plain"),
                                    std::string(".."), std::string("Texts/.."), std::string("")}) {
        SCOPED_TRACE(path);
        testsupport::LogCapture log;
        EXPECT_EQ(_resources.LoadText(path), std::nullopt);
        EXPECT_EQ(_resources.LoadJson(path), std::nullopt);
        EXPECT_EQ(_resources.FindFile(path, {".txt"}), std::nullopt);
        EXPECT_FALSE(_resources.Exists(path));
        // One line for each of the four calls. Exists logs here too, unlike for a path that is
        // just missing.
        ASSERT_EQ(log.Lines().size(), 4u);
        EXPECT_TRUE(log.Contains("refused"));
    }
}
