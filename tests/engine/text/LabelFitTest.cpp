/*
 * Checks that a Label shrinks its font to the largest size whose text stays in a given box, and
 * reports when even the smallest allowed size is too large. The tests create labels in a World,
 * set a box with a smallest size and read Fits, FittedFontSize and RenderedSize. The size asked
 * for is kept apart from the fitted one, so a new text or a cleared box can start again from it.
 * Lengths are in world units, and TextPixelsPerUnit converts tolerances given in pixels.
 */
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/Label.h"
#include "engine/text/TextRenderer.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using namespace engine;

class LabelFit : public ::testing::Test {
protected:
    static void SetUpTestSuite() { fonts = new FontLibrary(); }
    static void TearDownTestSuite() { delete fonts; }
    void SetUp() override { text = std::make_unique<TextRenderer>(*fonts); }
    // The labels were given a reference to the renderer. As text is declared after world it is
    // destroyed first, so the world is shut down here, while the renderer still exists.
    void TearDown() override { world.Shutdown(); }

    Label& Make(const std::string& words, float size, bool wrap) {
        Label& label = world.CreateObject("label").AddComponent<Label>(*text);
        label.SetText(words);
        label.SetFontSize(size);
        label.SetWordWrap(wrap);
        return label;
    }

    static bool Inside(Vec2 size, Vec2 box) {
        // Half a pixel is allowed for rounding. A box side of 0 or less sets no limit in that
        // direction.
        constexpr float Slack = 0.5f / Label::TextPixelsPerUnit;
        return (box.x <= 0 || size.x <= box.x + Slack) && (box.y <= 0 || size.y <= box.y + Slack);
    }

    static FontLibrary* fonts;
    World world;
    std::unique_ptr<TextRenderer> text;
};
FontLibrary* LabelFit::fonts = nullptr;

struct FitCase {
    const char* name;
    const char* text;
    bool wrap;
    Vec2 box;
};

// Each label shrinks to the largest size that stays in its box, and no further than it must.
TEST_F(LabelFit, ShrinksUntilTheTextFitsItsBox) {
    const FitCase cases[] = {
        {"one long line", "Keluar daripada permainan?", false, {2.0f, 0}},
        {"wrapped into two lines", "Adakah kamu mahu kembali ke menu sekarang juga?", true, {2.5f, 0.6f}},
        {"a height limit only", "Tall", false, {0, 0.15f}},
        {"right to left", "هل تريد العودة إلى القائمة؟", false, {1.2f, 0}},
        {"no spaces to wrap at", "我们一起去火车站看小火车然后回家", true, {1.5f, 0.5f}},
    };
    for (const FitCase& c : cases) {
        SCOPED_TRACE(c.name);
        Label& label = Make(c.text, 0.3f, c.wrap);
        const Vec2 natural = label.RenderedSize();
        ASSERT_FALSE(Inside(natural, c.box)) << "the case must need shrinking";
        label.SetFitBox(c.box, 0.05f);
        EXPECT_TRUE(label.Fits());
        EXPECT_LT(label.FittedFontSize(), 0.3f);
        EXPECT_TRUE(Inside(label.RenderedSize(), c.box))
            << label.RenderedSize().x << " x " << label.RenderedSize().y;
        // A pixel more would not have fitted: the box is used, not left half empty.
        label.SetFitBox(c.box, label.FittedFontSize() + 1.5f / Label::TextPixelsPerUnit);
        // The smallest size now lies 1.5 pixels above the size just found, so the label cannot
        // return to it. That nothing fits any more shows the first search did not stop too low.
        EXPECT_FALSE(label.Fits());
        EXPECT_FLOAT_EQ(label.FontSize(), 0.3f) << "the size asked for is kept";
    }
}

TEST_F(LabelFit, WrappingIsTriedBeforeShrinkingWhereAllowed) {
    // The two labels differ in word wrap alone. The wrapped one can use the height of 1.0 for more
    // lines, so it has to shrink less to stay within the width of 3.0.
    Label& wrapped = Make("Shall we remind you when it is time to play?", 0.3f, true);
    Label& single = Make("Shall we remind you when it is time to play?", 0.3f, false);
    for (Label* l : {&wrapped, &single})
        l->SetFitBox({3.0f, 1.0f}, 0.05f);
    EXPECT_TRUE(wrapped.Fits());
    EXPECT_TRUE(single.Fits());
    EXPECT_GT(wrapped.FittedFontSize(), single.FittedFontSize());
    EXPECT_GT(wrapped.RenderedSize().y, 0.3f) << "on more than one line";
}

TEST_F(LabelFit, TextThatFitsKeepsItsSizeAndTooLongTextStopsAtTheSmallest) {
    Label& small = Make("OK", 0.3f, false);
    // There is room for a larger size, but a fit box only shrinks: 0.3 stays 0.3.
    small.SetFitBox({2, 1}, 0.1f);
    EXPECT_TRUE(small.Fits());
    EXPECT_FLOAT_EQ(small.FittedFontSize(), 0.3f);

    // Even at 0.1 this many letters are far wider than 1, so shrinking ends at the smallest size
    // and Fits turns false.
    Label& huge = Make(std::string(400, 'W'), 0.3f, false);
    huge.SetFitBox({1, 0.5f}, 0.1f);
    EXPECT_FALSE(huge.Fits());
    EXPECT_NEAR(huge.FittedFontSize(), 0.1f, 1e-5f);
    huge.Refresh();
    EXPECT_GT(huge.PixelSize().x, 0) << "still drawn, at the smallest size";

    // Changing the text fits anew; clearing the box goes back to the size asked for.
    huge.SetText("W");
    EXPECT_TRUE(huge.Fits());
    EXPECT_FLOAT_EQ(huge.FittedFontSize(), 0.3f);
    // The long text comes back first, so that clearing the box has a shrunken label to restore.
    // With no box, Fits is true for text of this length too.
    huge.SetText(std::string(400, 'W'));
    huge.ClearFitBox();
    EXPECT_TRUE(huge.Fits());
    EXPECT_FLOAT_EQ(huge.FittedFontSize(), 0.3f);
}

TEST_F(LabelFit, HostileBoxesAreTreatedAsNoLimit) {
    Label& label = Make("Hello there", 0.3f, true);
    const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
    // NaN and -3 both count as no limit on their side. With neither side limited there is no box
    // at all, so HasFitBox is false.
    label.SetFitBox({nan, -3}, nan);
    EXPECT_FALSE(label.HasFitBox());
    EXPECT_TRUE(label.Fits());
    // The infinite width sets no limit, but the height of 0.1 does, so the box stays in force. The
    // smallest size of -1 must not let the fitted size fall to zero or below.
    label.SetFitBox({inf, 0.1f}, -1);
    EXPECT_TRUE(label.HasFitBox());
    EXPECT_GT(label.FittedFontSize(), 0);
    EXPECT_LE(label.RenderedSize().y, 0.1f + 0.5f / Label::TextPixelsPerUnit);
}

TEST_F(LabelFit, ShowingLettersOneByOneKeepsTheFittedSize) {
    Label& label = Make("Keluar daripada permainan?", 0.3f, false);
    label.SetFitBox({2, 0}, 0.05f);
    const float fitted = label.FittedFontSize();
    // At most four letters are shown, which would fit at the full 0.3. The size must therefore
    // come from the whole text, or the letters would start large and shrink as more of them
    // appear.
    for (int n = 0; n < 5; ++n) {
        label.SetMaxVisibleCharacters(n);
        label.Refresh();
        EXPECT_FLOAT_EQ(label.FittedFontSize(), fitted);
    }
}

} // namespace
