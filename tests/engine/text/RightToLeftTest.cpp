#include "TextPixels.h"
#include "engine/text/TextRenderer.h"
#include "engine/text/Utf8.h"

#include <gtest/gtest.h>

namespace {
using namespace engine;
using namespace texttest;

class RightToLeft : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        fonts = new FontLibrary(PinnedFace());
        renderer = new TextRenderer(*fonts);
    }
    static void TearDownTestSuite() {
        delete renderer;
        delete fonts;
    }

    static TextRequest Request(const std::string& text, bool rightToLeft = true) {
        TextRequest request;
        request.text = text;
        request.size = 40;
        request.rightToLeft = rightToLeft;
        request.alignment = rightToLeft ? "TopRight" : "TopLeft";
        return request;
    }
    static std::vector<int> InkOf(const std::string& text, bool rightToLeft = true) {
        const auto rendered = renderer->Render(Request(text, rightToLeft));
        return Trimmed(Profile(rendered->surface));
    }

    static FontLibrary* fonts;
    static TextRenderer* renderer;
};
FontLibrary* RightToLeft::fonts = nullptr;
TextRenderer* RightToLeft::renderer = nullptr;

struct Phrase {
    const char* language;
    const char* first; // first word in reading order
    const char* second;
};
// Word pairs of clearly different widths, so which one is on the left shows on the pixels.
const Phrase Phrases[] = {
    {"Arabic", "مرحبا", "بالعالم"},
    {"Persian", "سلام", "دنیا"},
    {"Persian", "گربه", "پنجره"},
    {"Persian with a zero-width non-joiner", "می‌خواهم", "کتاب"},
};

TEST_F(RightToLeft, JoinedLettersAreNarrowerThanIsolatedOnes) {
    // Arabic, then Persian (with its own letters pe, gaf and the Persian yeh).
    for (const char* word : {"مرحبا", "بالعالم", "سلام", "دنیا", "پنجره", "گربه"}) {
        SCOPED_TRACE(word);
        float isolated = 0;
        for (char32_t letter : DecodeUtf8(word))
            isolated += renderer->Measure(Request(EncodeUtf8(std::u32string(1, letter)))).first;
        const float shaped = renderer->Measure(Request(word)).first;
        EXPECT_GT(shaped, 0);
        EXPECT_LT(shaped, isolated * 0.9f);
    }
}

TEST_F(RightToLeft, FirstWordIsOnTheRight) {
    for (const Phrase& phrase : Phrases) {
        SCOPED_TRACE(phrase.language);
        const auto rendered = renderer->Render(Request(std::string(phrase.first) + " " + phrase.second));
        const std::vector<int> profile = Profile(rendered->surface);
        // The widest blank stretch is the space between the words.
        const auto clusters = Clusters(profile, 1);
        ASSERT_GE(clusters.size(), 2u);
        std::size_t gapAfter = 0;
        for (std::size_t i = 1; i < clusters.size(); ++i)
            if (clusters[i].first - clusters[i - 1].second >
                clusters[gapAfter + 1].first - clusters[gapAfter].second)
                gapAfter = i - 1;
        const std::vector<int> left =
            Trimmed(std::vector<int>(profile.begin(), profile.begin() + clusters[gapAfter].second));
        const std::vector<int> right =
            Trimmed(std::vector<int>(profile.begin() + clusters[gapAfter + 1].first, profile.end()));
        const auto first = InkOf(phrase.first), second = InkOf(phrase.second);
        EXPECT_LT(ProfileDistance(left, second), ProfileDistance(left, first));
        EXPECT_LT(ProfileDistance(right, first), ProfileDistance(right, second));
    }
}

TEST_F(RightToLeft, NumbersAndPlaceholdersKeepTheirOrder) {
    // Reading from the right: result, {0}, of, 42, points. Each piece is ink apart from its neighbours.
    const auto rendered = renderer->Render(Request("النتيجة {0} من 42 نقطة"));
    const std::vector<int> profile = Profile(rendered->surface);
    // Words are a space apart; letters that do not join (alef, lam) stand closer than that.
    const float space = renderer->Measure(Request("ا ا")).first - renderer->Measure(Request("اا")).first;
    auto clusters = Clusters(profile, static_cast<int>(space) - 1);
    ASSERT_EQ(clusters.size(), 5u);
    std::reverse(clusters.begin(), clusters.end());
    const auto piece = [&](int index) {
        return Trimmed(std::vector<int>(profile.begin() + clusters[index].first,
                                        profile.begin() + clusters[index].second));
    };
    const struct {
        int cluster;
        const char* inOrder;
        const char* reversed;
    } Pieces[] = {{1, "{0}", "}0{"}, {3, "42", "24"}};
    for (const auto& p : Pieces) {
        SCOPED_TRACE(p.inOrder);
        const auto seen = piece(p.cluster);
        EXPECT_LT(ProfileDistance(seen, InkOf(p.inOrder, false)),
                  ProfileDistance(seen, InkOf(p.reversed, false)));
    }

    // The layout says the same: the digits are one left-to-right run, drawn in logical order.
    const auto& layout = *rendered->layout;
    const std::u32string& text = layout.text.text;
    const int four = static_cast<int>(text.find(U'4'));
    const auto digits = std::find_if(layout.runs.begin(), layout.runs.end(),
                                     [&](const TextRun& run) { return run.start <= four && four < run.end; });
    ASSERT_NE(digits, layout.runs.end());
    EXPECT_FALSE(digits->RightToLeft());
    EXPECT_EQ(digits->end - digits->start, 2);
}

TEST_F(RightToLeft, ArabicInsideLeftToRightTextReadsRightToLeft) {
    // A left-to-right paragraph: Latin first on the left, then the Arabic words in their own order.
    const auto rendered = renderer->Render(Request("Hi مرحبا بالعالم", false));
    const std::vector<int> profile = Profile(rendered->surface);
    const float space =
        renderer->Measure(Request("a a", false)).first - renderer->Measure(Request("aa", false)).first;
    const auto clusters = Clusters(profile, static_cast<int>(space) - 1);
    ASSERT_EQ(clusters.size(), 3u);
    const auto middle =
        Trimmed(std::vector<int>(profile.begin() + clusters[1].first, profile.begin() + clusters[1].second));
    EXPECT_LT(ProfileDistance(middle, InkOf("بالعالم")), ProfileDistance(middle, InkOf("مرحبا")));
}

TEST_F(RightToLeft, VisibleCharactersRevealFromTheRight) {
    TextRequest request = Request("مرحبا بالعالم");
    const auto full = renderer->Render(request);
    request.maxVisibleCharacters = 5; // the first word only
    const auto part = renderer->Render(request);
    ASSERT_EQ(part->surface->w, full->surface->w);
    const auto clusters = Clusters(Profile(part->surface), 4);
    ASSERT_FALSE(clusters.empty());
    // The first word stands at the right end, and only its ink is there.
    EXPECT_GE(clusters.back().second, full->surface->w - 4);
    const auto shown = Trimmed(Profile(part->surface));
    EXPECT_LT(ProfileDistance(shown, InkOf("مرحبا")), static_cast<long>(shown.size()));
}

} // namespace
