/*
 * Turns a text request into lines of positioned glyph runs, all measured with SDL_ttf but not
 * drawn. The tags are parsed first, then the plain text is cut at line breaks into paragraphs, and
 * each paragraph cuts itself into items of uniform level, style, script and font before it builds
 * or wraps its lines. A second stage stretches and aligns those lines inside the rect, and a third
 * shifts them so that coordinates start at the text's own bounding box, with the box's place in
 * the rect kept as an offset. Character positions are indices into the whole parsed text
 * throughout; only bidirectional levels and the script table are counted from the paragraph's
 * start.
 */
#include "engine/text/TextLayout.h"

#include "engine/Log.h"
#include "engine/text/BidiParagraph.h"
#include "engine/text/Utf8.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace engine {
namespace {
constexpr const char* Tag = "TextLayout";
using FaceId = FontLibrary::FaceId;

// Rounds to the nearest whole pixel and never goes below 1, so 0.3 gives 1 and 23.6 gives 24.
// Measuring, line metrics and runs all take their size from here, so they ask the font library for
// the same font.
int PixelSize(float size) {
    return std::max(1, static_cast<int>(std::lround(size)));
}

// Whole pixels of a measured size, kept inside int whatever a caller's numbers were; the renderer caps what
// it draws.
int CeilPixels(float size) {
    // 2^30 is exact as a float and fits an int, so the cast after clamping cannot overflow. NaN
    // and infinity are caught before the clamp, because casting them to int is undefined.
    constexpr float Max = 1 << 30;
    return std::isfinite(size) ? static_cast<int>(std::ceil(std::clamp(size, 0.0f, Max))) : 0;
}

// A range [start, end) of the whole text, in logical order. The items of a paragraph cover it
// without gaps or overlaps, which the binary search in FirstItemEndingAfter relies on.
struct Item {
    int start = 0, end = 0;
    std::uint8_t level = 0;
    std::uint16_t style = 0;
    Script script = Script::Common;
    FaceId face = FontLibrary::NoFace;
    bool sprite = false;
};

// A line before alignment. Its range still includes trailing spaces, while its runs and width
// leave them out, so the same range can be passed to Build again for justification. spaceRuns is
// counted only when the line was split at spaces.
struct LineBuild {
    int start = 0, end = 0;
    std::vector<TextRun> runs; // left to right, x relative to the line
    float width = 0, ascent = 0, descent = 0, height = 0;
    int spaceRuns = 0;
    bool lastOfParagraph = false;
    int paragraph = 0;
};

bool IsSpace(char32_t c) {
    return IsBreakingSpace(c);
}

// One paragraph (text between line breaks): its bidirectional levels, its items (the longest pieces
// with one level, style, script and font) and its lines.
class Paragraph {
public:
    // Keeps references to the layout and the parsed text, so both must outlive the paragraph. The
    // levels must exist before Itemize runs, since items are cut where the level changes.
    Paragraph(TextLayout& layout, const RichText& text, FaceId primary, int start, int end, bool rightToLeft)
        : _layout(layout), _fonts(layout.Fonts()), _text(text), _primary(primary), _start(start), _end(end),
          _bidi(std::u32string_view(text.text).substr(start, end - start), rightToLeft) {
        Itemize();
    }

    // Tries the paragraph as one line first and wraps only when that line is too wide. A width of
    // zero or less means there is no limit, and an empty paragraph still yields one line, so blank
    // lines keep their height.
    std::vector<LineBuild> Lines(bool wrap, float maxWidth) {
        std::vector<LineBuild> lines;
        if (!wrap || maxWidth <= 0 || _start == _end) {
            lines.push_back(Build(_start, _end, false));
        } else {
            LineBuild whole = Build(_start, _end, false);
            if (whole.width <= maxWidth)
                lines.push_back(std::move(whole));
            else
                Wrap(maxWidth, lines);
        }
        // Set only after wrapping, because the widow rule may replace the last line with a newly
        // built one. The list has at least one line here on every path.
        lines.back().lastOfParagraph = true;
        return lines;
    }

    // Lays out one line of the range: cuts the items to it, orders the pieces visually, measures
    // them and collects the height. With splitAtSpaces each space becomes a run of its own, so
    // justification can widen the gaps between words.
    LineBuild Build(int lineStart, int lineEnd, bool splitAtSpaces) {
        LineBuild line;
        line.start = lineStart;
        line.end = lineEnd;
        // Rule L1: trailing white space takes the paragraph level; it is not drawn, so it is left out.
        int visibleEnd = lineEnd;
        // For "ab  " over [0, 4) the visible end becomes 2 while line.end stays 4. A range of
        // spaces alone ends up with no runs and takes its height from the fallback further down.
        while (visibleEnd > lineStart && IsSpace(_text.text[visibleEnd - 1]))
            --visibleEnd;
        std::vector<TextRun> logical;
        for (auto it = FirstItemEndingAfter(lineStart); it != _items.end() && it->start < visibleEnd; ++it) {
            const Item& item = *it;
            const int s = std::max(item.start, lineStart), e = std::min(item.end, visibleEnd);
            if (s >= e) continue;
            if (!splitAtSpaces) {
                logical.push_back(RunOf(item, s, e));
                continue;
            }
            int piece = s;
            for (int k = s; k < e; ++k) {
                if (!IsSpace(_text.text[k])) continue;
                if (piece < k) logical.push_back(RunOf(item, piece, k));
                logical.push_back(RunOf(item, k, k + 1));
                ++line.spaceRuns;
                piece = k + 1;
            }
            if (piece < e) logical.push_back(RunOf(item, piece, e));
        }
        std::vector<std::uint8_t> levels;
        for (const TextRun& run : logical)
            levels.push_back(run.level);
        float x = 0;
        // Levels are reordered per line, after the line's range is known, because the same run can
        // take another place when the text breaks elsewhere. From here on x grows from left to
        // right whatever the text's direction.
        for (int index : BidiParagraph::VisualOrder(levels)) {
            TextRun run = logical[static_cast<std::size_t>(index)];
            run.width = _layout.MeasureRun(_text, run, run.start, run.end);
            run.x = x;
            x += run.width;
            line.runs.push_back(run);
        }
        line.width = x;
        float lineSkip = 0;
        // Raising a run adds to its ascent and takes from its descent: ascent 30 and descent 8
        // with an offset of 10 give 40 and -2, and the line's descent then stays at 0 or at what
        // another run needs. Without a font, fixed shares of the pixel size stand in, so the line
        // still has a height.
        const auto addMetrics = [&](FaceId face, int pixelSize, float voffset) {
            TTF_Font* font = _fonts.Get(face, pixelSize);
            const float ascent = font ? static_cast<float>(TTF_FontAscent(font)) : pixelSize * 0.8f;
            const float descent = font ? static_cast<float>(-TTF_FontDescent(font)) : pixelSize * 0.2f;
            lineSkip =
                std::max(lineSkip, font ? static_cast<float>(TTF_FontLineSkip(font)) : pixelSize * 1.2f);
            line.ascent = std::max(line.ascent, ascent + voffset);
            line.descent = std::max(line.descent, descent - voffset);
        };
        for (const TextRun& run : line.runs)
            addMetrics(run.face, run.pixelSize, _text.styles[run.style].voffset);
        // A line without visible runs is as high as the style at its first index, which for a
        // blank line is the style of the line break itself. An empty line at the very end of the
        // text has no such character and uses the base style.
        if (line.runs.empty()) {
            const std::uint16_t style =
                lineStart < static_cast<int>(_text.styleOf.size()) ? _text.styleOf[lineStart] : 0;
            addMetrics(_primary, PixelSize(_text.styles[style].size), 0);
        }
        // The font's line skip is the minimum; offsets or mixed fonts can need more. With a skip
        // of 36, an ascent of 30 and a descent of 8 the height is 38.
        line.height = std::max(lineSkip, line.ascent + line.descent);
        return line;
    }

private:
    TextRun RunOf(const Item& item, int start, int end) const {
        TextRun run;
        run.start = start;
        run.end = end;
        run.face = item.face;
        run.pixelSize = PixelSize(_text.styles[item.style].size);
        run.level = item.level;
        run.script = item.script;
        run.style = item.style;
        run.sprite = item.sprite;
        return run;
    }

    // Items are in logical order and do not overlap, so the ones a range touches are found by search:
    // scanning them all for every word and line made wrapping quadratic.
    std::vector<Item>::const_iterator FirstItemEndingAfter(int index) const {
        // Ends grow from item to item, so this finds the first item with end > index. An item
        // ending exactly at index is skipped, because its end is exclusive.
        return std::upper_bound(_items.begin(), _items.end(), index,
                                [](int i, const Item& item) { return i < item.end; });
    }

    // The mark character alone is not enough, since it can also occur in ordinary text; the parser
    // must have recorded a sprite at this index.
    bool IsSprite(int index) const {
        return _text.text[index] == RichText::SpriteMark &&
               _text.sprites.count(static_cast<std::size_t>(index));
    }

    void Itemize() {
        const int count = _end - _start;
        // Marks and neutral characters belong to the script around them, so a digit or a space does not
        // cut an Arabic word's run in two.
        std::vector<Script> scripts(count, Script::Common);
        // A mark takes the resolved script of the character before it, and a neutral character
        // takes the last real script seen. Neutral characters at the start have nothing before
        // them, so they are filled afterwards from the first real script: in "12 ab" the digits
        // and the space become Latin. Text with no real script stays Common.
        Script last = Script::Common;
        for (int i = 0; i < count; ++i) {
            Script script = ScriptOf(_text.text[_start + i]);
            if (script == Script::Inherited) script = i > 0 ? scripts[i - 1] : Script::Common;
            if (script == Script::Common) script = last;
            scripts[i] = script;
            if (script != Script::Common) last = script;
        }
        const auto firstStrong =
            std::find_if(scripts.begin(), scripts.end(), [](Script s) { return s != Script::Common; });
        if (firstStrong != scripts.end()) std::fill(scripts.begin(), firstStrong, *firstStrong);

        for (int i = 0; i < count;) {
            const int index = _start + i;
            Item item;
            item.start = index;
            item.level = _bidi.Level(static_cast<std::size_t>(i));
            item.style = _text.styleOf[index];
            item.script = scripts[i];
            item.sprite = IsSprite(index);
            int j = i + 1;
            // A sprite is always an item of exactly one character, so two sprites side by side
            // stay separate and each can be looked up by its run's start.
            if (!item.sprite)
                while (j < count && _bidi.Level(static_cast<std::size_t>(j)) == item.level &&
                       _text.styleOf[_start + j] == item.style && scripts[j] == item.script &&
                       !IsSprite(_start + j))
                    ++j;
            item.end = _start + j;
            AddWithFonts(item);
            i = j;
        }
    }

    // The first font that has every glyph of the item; when none has, the item is cut where the font
    // must change, neutral characters staying with the font before them when it has them.
    void AddWithFonts(Item item) {
        // Sprites skip the glyph search, as they are not drawn from a font. The primary face is
        // set only so that the line skip giving their size can be read from it.
        if (item.sprite) {
            item.face = _primary;
            _items.push_back(item);
            return;
        }
        const std::u32string_view text =
            std::u32string_view(_text.text).substr(item.start, item.end - item.start);
        item.face = _fonts.PickFace(_primary, text);
        if (item.face != FontLibrary::NoFace) {
            _items.push_back(item);
            return;
        }
        Item piece = item;
        piece.face = FontLibrary::NoFace;
        for (int k = item.start; k < item.end; ++k) {
            const char32_t c = _text.text[k];
            const Script script = ScriptOf(c);
            const bool neutral = script == Script::Common || script == Script::Inherited;
            FaceId face = piece.face;
            // A neutral character keeps the current face if that face has its glyph, so a space
            // between two words in a fallback font does not split the run. Other characters ask
            // for their face every time, and a new piece starts only when the answer changes.
            if (face == FontLibrary::NoFace || !(neutral && _fonts.HasGlyph(face, c)))
                face = _fonts.FaceFor(_primary, c);
            if (piece.face != FontLibrary::NoFace && face != piece.face) {
                piece.end = k;
                _items.push_back(piece);
                piece.start = k;
            }
            piece.face = face;
        }
        piece.end = item.end;
        _items.push_back(piece);
    }

    // Break opportunities: after spaces, between characters of scripts written without spaces, after a
    // hyphen; never inside a cluster or against the kinsoku rules.
    bool CanBreakBefore(int index) const {
        // Reads the character before index, so index must be greater than the paragraph's start;
        // Wrap begins one past it.
        const char32_t previous = _text.text[index - 1], current = _text.text[index];
        // No break comes before a space, so all the spaces after a word stay with that word and
        // hang at the line's end. This must be tested before the previous character: in "a  b" the
        // only break is before the b.
        if (IsSpace(current)) return false;
        if (IsSpace(previous)) return true;
        if (ForbidsBreakBefore(current) || ForbidsBreakAfter(previous)) return false;
        if (BreaksBetweenCharacters(previous) || BreaksBetweenCharacters(current)) return true;
        // A hyphen allows a break only when it joins something: "well-known" may break after it,
        // but a hyphen after a space or at the paragraph's start, as in "-5", stays with what
        // follows.
        return previous == U'-' && index - 2 >= _start && !IsSpace(_text.text[index - 2]);
    }

    // Returns the end of the cluster at index, never past limit and always at least one character
    // on, so callers make progress. A character that must not end a line, such as an opening
    // bracket, takes the next one into its cluster.
    int NextCluster(int index, int limit) const {
        int next = index + 1;
        while (next < limit && (IsCombiningMark(_text.text[next]) || IsDefaultIgnorable(_text.text[next]) ||
                                ForbidsBreakAfter(_text.text[next - 1])))
            ++next;
        return next;
    }

    // Sums the runs of a range in logical order; the order does not change the sum, so no visual
    // reordering is needed. Unlike Build it counts trailing spaces, so callers that don't want
    // them must end the range at contentEnd.
    float Width(int start, int end) {
        float width = 0;
        for (auto it = FirstItemEndingAfter(start); it != _items.end() && it->start < end; ++it) {
            const int s = std::max(it->start, start), e = std::min(it->end, end);
            if (s < e) width += _layout.MeasureRun(_text, RunOf(*it, s, e), s, e);
        }
        return width;
    }

    // A word with the spaces after it: [start, contentEnd) is the word and [contentEnd, end) the
    // spaces. Whether it fits is judged by content, but the next word starts after full.
    struct Segment {
        int start = 0, end = 0, contentEnd = 0;
        float full = 0, content = 0;
    };

    Segment MakeSegment(int start, int end) {
        Segment segment{start, end, end};
        while (segment.contentEnd > start && IsSpace(_text.text[segment.contentEnd - 1]))
            --segment.contentEnd;
        segment.content = Width(start, segment.contentEnd);
        segment.full = segment.content + Width(segment.contentEnd, end);
        return segment;
    }

    // A word longer than the line: cut between clusters, as much on each line as fits, found by doubling
    // then halving the piece, so a word of thousands of characters costs a few measures a line. Returns
    // where the rest of the word starts.
    int CutLongWord(const Segment& word, float maxWidth, std::vector<LineBuild>& lines) {
        std::vector<int> clusters; // cluster ends after word.start
        for (int k = word.start; k < word.contentEnd;)
            clusters.push_back(k = NextCluster(k, word.contentEnd));
        int lineStart = word.start;
        std::size_t first = 0; // the first cluster of the line
        // With ten clusters of 10 pixels and a limit of 45, the doubling accepts ends 1 and 3 and
        // rejects 7, and the halving rejects 5 and 4, so four clusters go on the first line. The
        // second line also takes four, and the last two are left for the caller. At least one
        // cluster is always left over.
        while (first + 1 < clusters.size()) {
            // clusters [first, fit] fit on the line (the first always, so each line takes one at least).
            std::size_t fit = first, step = 1;
            while (fit + step < clusters.size() && Width(lineStart, clusters[fit + step]) <= maxWidth) {
                fit += step;
                step *= 2;
            }
            for (std::size_t tooWide = std::min(fit + step, clusters.size()); tooWide - fit > 1;) {
                const std::size_t middle = fit + (tooWide - fit) / 2;
                (Width(lineStart, clusters[middle]) <= maxWidth ? fit : tooWide) = middle;
            }
            if (fit + 1 >= clusters.size()) break; // the rest fits
            lines.push_back(Build(lineStart, clusters[fit], false));
            lineStart = clusters[fit];
            first = fit + 1;
        }
        return lineStart;
    }

    void Wrap(float maxWidth, std::vector<LineBuild>& lines) {
        std::vector<Segment> segments;
        int segmentStart = _start;
        for (int k = _start + 1; k <= _end; ++k) {
            if (k < _end && !CanBreakBefore(k)) continue;
            segments.push_back(MakeSegment(segmentStart, k));
            segmentStart = k;
        }
        // The segments of each line the loop below lays out, for the widow rule after it.
        std::vector<std::pair<std::size_t, std::size_t>> ranges;
        for (std::size_t i = 0; i < segments.size();) {
            if (segments[i].content > maxWidth) {
                Segment& word = segments[i];
                // Only the rest of the word stays in the segment, together with its trailing
                // spaces, so the following words can continue on the same line. The full lines
                // have already been added by CutLongWord.
                word = MakeSegment(CutLongWord(word, maxWidth, lines), word.end);
            }
            // The first segment is taken even if it is too wide, for example a single cluster
            // wider than the limit; otherwise the loop would never advance. With words of 40,
            // spaces of 10 and a limit of 95, two words fit (50 + 40 = 90) and the space after the
            // second is not counted.
            std::size_t j = i;
            float width = 0;
            while (j < segments.size() && (j == i || width + segments[j].content <= maxWidth))
                width += segments[j++].full;
            // Widths of words measured alone can differ from the shaped line by kerning: the line decides,
            // shortened a word at a time, then by halves when that is not enough.
            LineBuild line = Build(segments[i].start, segments[j - 1].end, false);
            if (j - i > 1 && line.width > maxWidth) {
                --j;
                line = Build(segments[i].start, segments[j - 1].end, false);
            }
            if (j - i > 1 && line.width > maxWidth) {
                std::size_t fits = i + 1, tooWide = j; // segments [i, fits) fit, [i, tooWide) do not
                while (tooWide - fits > 1) {
                    const std::size_t middle = fits + (tooWide - fits) / 2;
                    (Width(segments[i].start, segments[middle - 1].contentEnd) > maxWidth ? tooWide : fits) =
                        middle;
                }
                j = fits;
                line = Build(segments[i].start, segments[j - 1].end, false);
            }
            lines.push_back(std::move(line));
            ranges.emplace_back(i, j);
            i = j;
        }
        KeepNoWidow(segments, ranges, maxWidth, lines);
    }

    // A last line of one or two short pieces (a lone "策。" under a line of Chinese) reads as left over: it
    // takes pieces from the line above, which stays the longer one.
    void KeepNoWidow(const std::vector<Segment>& segments,
                     const std::vector<std::pair<std::size_t, std::size_t>>& ranges, float maxWidth,
                     std::vector<LineBuild>& lines) {
        // Ranges hold one entry per pass of the wrapping loop, while lines also holds the pieces
        // of cut words, so the two counts can differ and both are checked.
        if (ranges.size() < 2 || lines.size() < 2) return;
        auto [lastStart, lastEnd] = ranges.back();
        auto [aboveStart, aboveEnd] = ranges[ranges.size() - 2];
        if (aboveEnd != lastStart || lastEnd - lastStart > 2 || aboveEnd - aboveStart < 6) return;
        if (lines.back().width > maxWidth * 0.2f) return;
        // Moves the split back until the last line has three segments or the line above has only
        // four. Eight segments above one become six and three; six above one become four and
        // three.
        std::size_t split = aboveEnd;
        while (lastEnd - split < 3 && split - aboveStart > 4)
            --split;
        LineBuild above = Build(segments[aboveStart].start, segments[split - 1].end, false);
        LineBuild last = Build(segments[split].start, segments[lastEnd - 1].end, false);
        // The line above only lost segments, so only the last line is tested. If it is too wide,
        // both lines stay as they were.
        if (last.width > maxWidth) return;
        lines[lines.size() - 2] = std::move(above);
        lines.back() = std::move(last);
    }

    TextLayout& _layout;
    FontLibrary& _fonts;
    const RichText& _text;
    FaceId _primary;
    int _start, _end;
    BidiParagraph _bidi;
    std::vector<Item> _items;
};
} // namespace

// Direction and script are state of the font object, which runs of the same face and size share,
// so they must be set again before each measurement. A left-to-right run may have used the same
// font just before.
TTF_Font* TextLayout::PrepareFont(const TextRun& run) {
    TTF_Font* font = _fonts.Get(run.face, run.pixelSize);
    if (!font) return nullptr;
    TTF_SetFontDirection(font, run.RightToLeft() ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
    TTF_SetFontScriptName(font, std::string(ScriptTag(run.script)).c_str());
    return font;
}

// Measures any part of a run: the range comes from start and end, while the run gives face, size,
// direction and script. Each call shapes its range alone, so kerning across a cut is not counted
// and the parts of a word need not add up to the whole. Returns 0 for an empty range and when the
// font or the measurement fails.
float TextLayout::MeasureRun(const RichText& text, const TextRun& run, int start, int end) {
    if (start >= end) return 0;
    if (run.sprite) {
        // A sprite takes a square as high as the line of its size.
        TTF_Font* font = _fonts.Get(run.face, run.pixelSize);
        const float side =
            font ? static_cast<float>(TTF_FontLineSkip(font)) : static_cast<float>(run.pixelSize);
        return side * static_cast<float>(end - start);
    }
    TTF_Font* font = PrepareFont(run);
    if (!font) return 0;
    const std::string utf8 = EncodeUtf8(std::u32string_view(text.text).substr(start, end - start));
    int width = 0, height = 0;
    if (TTF_SizeUTF8(font, utf8.c_str(), &width, &height) != 0) return 0;
    return static_cast<float>(width);
}

TextLayoutResult TextLayout::Layout(const TextRequest& request) {
    TextLayoutResult result;
    if (auto alignment = TextAlignment::Parse(request.alignment)) {
        result.alignment = *alignment;
    } else {
        result.alignment = TextAlignment::Fallback();
        // The set remembers names already reported, so a label laid out again and again with the
        // same unknown name logs it once.
        if (_unknownAlignmentsLogged.emplace(request.alignment).second)
            LogWarning(Tag, "unknown alignment \"" + request.alignment + "\", using MiddleLeft");
    }
    TextStyle base;
    base.size = request.size > 0 ? request.size : 1.0f;
    result.text = RichTextParser::Parse(request.text, base, request.richText);
    const RichText& text = result.text;
    if (text.text.empty()) return result;

    const FaceId primary = _fonts.PrimaryFace(request.font);
    // A text ending with a line break ends with an empty line.
    std::vector<std::unique_ptr<Paragraph>> paragraphs;
    const int count = static_cast<int>(text.text.size());
    // Runs one step past the last character so that the end of the text closes a paragraph too.
    // "a\nb\n" gives [0, 1), [2, 3) and the empty [4, 4); the line breaks belong to no paragraph.
    // The paragraphs are kept, because justification below builds some lines a second time.
    for (int start = 0, k = 0; k <= count; ++k) {
        if (k < count && text.text[k] != U'\n') continue;
        paragraphs.push_back(
            std::make_unique<Paragraph>(*this, text, primary, start, k, request.rightToLeft));
        start = k + 1;
    }
    std::vector<LineBuild> lines;
    for (std::size_t p = 0; p < paragraphs.size(); ++p) {
        for (LineBuild& line : paragraphs[p]->Lines(request.wordWrap, request.rectWidth)) {
            line.paragraph = static_cast<int>(p);
            lines.push_back(std::move(line));
        }
    }

    const HorizontalAlignment horizontal = result.alignment.horizontal;
    float contentWidth = 0;
    for (const LineBuild& line : lines)
        contentWidth = std::max(contentWidth, line.width);
    // Without a rect the widest line sets the width, so alignment still works between the lines of
    // one text.
    const float rectWidth = request.rectWidth > 0 ? request.rectWidth : contentWidth;
    const bool justify =
        horizontal == HorizontalAlignment::Justified || horizontal == HorizontalAlignment::Flush;

    float y = 0;
    std::vector<float> lineX;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        LineBuild& line = lines[i];
        const bool stretch = justify && (!line.lastOfParagraph || horizontal == HorizontalAlignment::Flush);
        if (stretch && line.width < rectWidth) {
            // Built again with separate space runs, and the gap is worked out from that new width,
            // as words measured apart can differ from the whole line. With a rect of 100, a width
            // of 80 and two spaces, each space adds 10: the second word moves by 10 and the third
            // by 20. A line without inner spaces is not stretched.
            LineBuild split =
                paragraphs[static_cast<std::size_t>(line.paragraph)]->Build(line.start, line.end, true);
            if (split.spaceRuns > 0) {
                const float extra = (rectWidth - split.width) / static_cast<float>(split.spaceRuns);
                float shift = 0;
                for (TextRun& run : split.runs) {
                    run.x = std::round(run.x + shift);
                    if (run.end - run.start == 1 && IsSpace(text.text[run.start])) shift += extra;
                }
                split.width = rectWidth;
                split.lastOfParagraph = line.lastOfParagraph;
                split.paragraph = line.paragraph;
                line = std::move(split);
            }
        }
        // Negative when an unwrapped line is wider than the rect. A centred line of 140 in a rect
        // of 100 then starts at -20 and sticks out equally on both sides.
        const float extra = rectWidth - line.width;
        float x = 0;
        switch (horizontal) {
        case HorizontalAlignment::Left:
            break;
        case HorizontalAlignment::Right:
            x = extra;
            break;
        case HorizontalAlignment::Center:
            x = extra / 2;
            break;
        case HorizontalAlignment::Justified:
        case HorizontalAlignment::Flush:
            x = request.rightToLeft ? extra : 0;
            break;
        }
        lineX.push_back(std::round(x));

        TextLine out;
        out.start = line.start;
        out.end = line.end;
        out.y = y;
        out.width = line.width;
        out.height = line.height;
        // The height beyond ascent and descent is shared equally above and below: ascent 30,
        // descent 8 and height 42 put the baseline 32 below the line's top.
        out.baseline = std::round(y + line.ascent + (line.height - line.ascent - line.descent) / 2);
        result.lines.push_back(out);
        y += line.height + (i + 1 < lines.size() ? request.lineSpacing : 0);
    }
    const float contentHeight = std::max(0.0f, y);

    float minX = 0, maxX = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // The first line sets both bounds, since starting from 0 would always include the rect's
        // left edge. Centred lines of 40 and 60 in a rect of 100 start at 30 and 20, so the box is
        // 60 wide at offset 20 and the lines start at 10 and 0 inside it.
        minX = i == 0 ? lineX[i] : std::min(minX, lineX[i]);
        maxX = i == 0 ? lineX[i] + lines[i].width : std::max(maxX, lineX[i] + lines[i].width);
    }
    const float rectHeight = request.rectHeight > 0 ? request.rectHeight : contentHeight;
    float top = 0;
    if (result.alignment.vertical == VerticalAlignment::Middle)
        top = std::round((rectHeight - contentHeight) / 2);
    else if (result.alignment.vertical == VerticalAlignment::Bottom)
        top = rectHeight - contentHeight;

    result.width = maxX - minX;
    result.height = contentHeight;
    result.surfaceWidth = CeilPixels(result.width);
    result.surfaceHeight = CeilPixels(contentHeight);
    result.offsetX = minX;
    result.offsetY = top;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        TextLine& line = result.lines[i];
        line.x = lineX[i] - minX;
        // The runs of all lines go into one list; each line records its first index and count, so
        // the order of insertion here must follow the lines.
        line.firstRun = static_cast<int>(result.runs.size());
        line.runCount = static_cast<int>(lines[i].runs.size());
        for (TextRun run : lines[i].runs) {
            run.x += line.x;
            run.baseline = line.baseline;
            if (run.sprite) {
                const auto name = text.sprites.find(static_cast<std::size_t>(run.start));
                const float voffset = text.styles[run.style].voffset;
                // The square is centred in the line's height. The style's offset points upwards
                // while y grows downwards, so it is subtracted.
                result.sprites.push_back(
                    {name == text.sprites.end() ? std::string() : name->second, run.start, run.x,
                     std::round(line.y + (line.height - run.width) / 2 - voffset), run.width});
            }
            result.runs.push_back(run);
        }
    }
    return result;
}

} // namespace engine
