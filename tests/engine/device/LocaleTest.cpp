/*
 * Checks how a language and region are found. Locale::Parse reads one locale name; a Locale object
 * asks its Sources, which are a list of preferred locales and a lookup of environment variables,
 * and falls back to English when neither gives a readable name. Fake builds Sources from plain
 * data, so most detection tests do not touch the process. The tests of the real sources change the
 * process environment and put the old values back before they end.
 */
#include "engine/device/Locale.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {
using engine::Locale;
using engine::LocaleInfo;

TEST(Locale, ParsesLocaleNames) {
    // The table fixes these rules: language in lower case, region in upper case, and whatever
    // follows a dot, @ or colon dropped. A script part is stepped over, so zh-Hant-HK gives HK,
    // and a numeric region such as 419 is left out. C and POSIX mean English.
    const struct {
        const char* name;
        const char* language;
        const char* region;
    } Cases[] = {
        {"pt_BR.UTF-8", "pt", "BR"},
        {"en_US", "en", "US"},
        {"de", "de", ""},
        {"fr-CA", "fr", "CA"},
        {"es_us", "es", "US"},
        {"sr_RS@latin", "sr", "RS"},
        {"ZH_tw.Big5", "zh", "TW"},
        {"zh-Hant-HK", "zh", "HK"},
        {"zh_Hans", "zh", ""},
        {"es-419", "es", ""},
        {"C", "en", ""},
        {"POSIX", "en", ""},
        {"C.UTF-8", "en", ""},
        {"fil_PH", "fil", "PH"},
        {"uk_UA:ru", "uk", "UA"},
    };
    for (const auto& c : Cases) {
        const auto parsed = Locale::Parse(c.name);
        ASSERT_TRUE(parsed) << c.name;
        EXPECT_EQ(parsed->language, c.language) << c.name;
        EXPECT_EQ(parsed->region, c.region) << c.name;
    }
    // In turn: empty, no language before the separator, a language of one letter, one of seven
    // letters, and digits in place of letters.
    for (const char* bad : {"", "_BR", "x", "toolong_US", "12_34"})
        EXPECT_FALSE(Locale::Parse(bad)) << bad;
    EXPECT_EQ((LocaleInfo{"pt", "BR"}).Identifier(), "pt_BR");
    EXPECT_EQ((LocaleInfo{"de", ""}).Identifier(), "de");
}

Locale::Sources Fake(std::vector<LocaleInfo> preferred, std::map<std::string, std::string> environment) {
    Locale::Sources sources;
    // Both lambdas hold copies of the arguments, because the Sources outlive this call. A name
    // that is not in the map gives nullopt, as an unset variable would.
    sources.preferred = [preferred] { return preferred; };
    sources.environment = [environment](const char* name) -> std::optional<std::string> {
        const auto found = environment.find(name);
        if (found == environment.end()) return std::nullopt;
        return found->second;
    };
    return sources;
}

TEST(Locale, DetectsFromSdlThenTheEnvironment) {
    const struct {
        const char* name;
        std::vector<LocaleInfo> preferred;
        std::map<std::string, std::string> environment;
        LocaleInfo expected;
    } Cases[] = {
        {"SDL first", {{"uk", "UA"}, {"ru", ""}}, {{"LANG", "de_DE.UTF-8"}}, {"uk", "UA"}},
        {"LC_ALL over the rest",
         {},
         {{"LC_ALL", "es_MX"}, {"LC_MESSAGES", "fr_FR"}, {"LANG", "de_DE"}},
         {"es", "MX"}},
        {"LC_MESSAGES over LANG", {}, {{"LC_MESSAGES", "fr_FR"}, {"LANG", "de_DE"}}, {"fr", "FR"}},
        {"LANG", {}, {{"LANG", "he_IL.UTF-8"}}, {"he", "IL"}},
        {"unreadable value skipped", {}, {{"LC_ALL", "???"}, {"LANG", "ko_KR"}}, {"ko", "KR"}},
        {"C is English", {}, {{"LANG", "C.UTF-8"}}, {"en", ""}},
        {"nothing at all", {}, {}, {"en", ""}},
    };
    for (const auto& c : Cases) {
        Locale locale(Fake(c.preferred, c.environment));
        EXPECT_EQ(locale.Current(), c.expected) << c.name;
    }
}

TEST(Locale, OnALinuxDesktopTheEnvironmentComesFirstInItsOwnOrder) {
    const struct {
        const char* name;
        std::map<std::string, std::string> environment;
        LocaleInfo expected;
    } Cases[] = {
        {"LC_ALL over LANG", {{"LANG", "en_US.UTF-8"}, {"LC_ALL", "fa_IR.UTF-8"}}, {"fa", "IR"}},
        {"LANGUAGE's list first", {{"LANGUAGE", "de_AT:fr"}, {"LC_ALL", "fa_IR"}}, {"de", "AT"}},
        {"unreadable LANGUAGE entries skipped", {{"LANGUAGE", "::?:pt_BR"}, {"LANG", "ru_RU"}}, {"pt", "BR"}},
        {"nothing readable: SDL's list", {{"LANGUAGE", "?"}, {"LANG", "??"}}, {"uk", "UA"}},
    };
    for (const auto& c : Cases) {
        Locale::Sources sources = Fake({{"uk", "UA"}}, c.environment);
        // This flag reverses the order: the preferred uk_UA is used only if no variable can be
        // read. LANGUAGE is a colon-separated list, so "::?:pt_BR" gives two empty entries and
        // "?", which are skipped, and then pt_BR, ahead of LANG.
        sources.environmentFirst = true;
        EXPECT_EQ(Locale(sources).Current(), c.expected) << c.name;
    }
}

// The real sources read the real variables.
TEST(Locale, SystemSourcesFollowTheProcessEnvironment) {
#if !defined(__linux__) || defined(__ANDROID__)
    // GTEST_SKIP returns from the test, so on other platforms the environment is not changed.
    GTEST_SKIP() << "the environment leads only on a Linux desktop";
#endif
    const char* names[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};
    std::map<std::string, std::optional<std::string>> saved;
    for (const char* name : names) {
        const char* value = std::getenv(name);
        // The value is copied before unsetenv, which may invalidate the pointer from getenv. The
        // optional keeps an unset variable apart from one set to an empty string.
        saved[name] = value ? std::optional<std::string>(value) : std::nullopt;
        ::unsetenv(name);
    }
    ::setenv("LANG", "en_US.UTF-8", 1);
    ::setenv("LC_ALL", "fa_IR.UTF-8", 1);
    // A new Locale is made for each check, since an object keeps what it detected and would not
    // notice the changed variables.
    EXPECT_EQ(Locale().Current(), (LocaleInfo{"fa", "IR"}));
    ::setenv("LANGUAGE", "he_IL:en", 1);
    EXPECT_EQ(Locale().Current(), (LocaleInfo{"he", "IL"}));
    ::unsetenv("LANGUAGE");
    ::unsetenv("LC_ALL");
    ::setenv("LC_MESSAGES", "de_DE", 1);
    EXPECT_EQ(Locale().Current(), (LocaleInfo{"de", "DE"}));
    // The checks above are EXPECT, not ASSERT, so a mismatch does not leave the test before this
    // loop restores the environment.
    for (const auto& [name, value] : saved) {
        if (value)
            ::setenv(name.c_str(), value->c_str(), 1);
        else
            ::unsetenv(name.c_str());
    }
}

TEST(Locale, OverrideWinsAndDetectionIsKept) {
    int calls = 0;
    Locale::Sources sources = Fake({{"ja", "JP"}}, {});
    // Replaces the function from Fake with one that counts its calls, so the test can tell a kept
    // result from a new detection.
    sources.preferred = [&calls] {
        ++calls;
        return std::vector<LocaleInfo>{{"ja", "JP"}};
    };
    Locale locale(sources);
    EXPECT_EQ(locale.Identifier(), "ja_JP");
    EXPECT_EQ(locale.Language(), "ja");
    EXPECT_EQ(calls, 1);
    locale.SetOverride(LocaleInfo{"ar", "SA"});
    EXPECT_EQ(locale.Identifier(), "ar_SA");
    locale.SetOverride(std::nullopt);
    // Clearing the override brings back ja_JP from the kept detection; Refresh followed by Current
    // then costs one more call, which makes 2 in all.
    EXPECT_EQ(locale.Region(), "JP");
    locale.Refresh();
    locale.Current();
    EXPECT_EQ(calls, 2);
}

// The system's own sources read the process's locale variables: a Brazilian setting is taken as it stands,
// not answered with the fallback.
TEST(Locale, SystemSourcesReadTheProcessLocale) {
    struct Saved {
        std::string name;
        std::optional<std::string> value;
    };
    std::vector<Saved> saved;
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* v = std::getenv(name);
        saved.push_back({name, v ? std::optional<std::string>(v) : std::nullopt});
        unsetenv(name);
    }
    setenv("LC_ALL", "pt_BR.UTF-8", 1);
    Locale locale;
    // The result is stored and the variables are restored first, so the checks below run with the
    // environment already back in place.
    const LocaleInfo current = locale.Current();
    for (const Saved& s : saved)
        if (s.value)
            setenv(s.name.c_str(), s.value->c_str(), 1);
        else
            unsetenv(s.name.c_str());
    EXPECT_EQ(current.language, "pt");
    EXPECT_EQ(current.region, "BR");
}

} // namespace
