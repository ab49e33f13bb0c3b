#pragma once
#include "engine/text/FontLibrary.h"
#include "engine/text/RichTextParser.h"
#include "engine/text/TextAlignment.h"
#include "engine/text/Unicode.h"

#include <SDL2/SDL_pixels.h>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace engine {

// Everything that decides how a label looks.
//
// Right-to-left text goes through this one pipeline: give the text in logical order (as typed, as
// stored in the text tables) and set rightToLeft for an Arabic, Persian or Hebrew paragraph. The layout
// splits it into bidirectional runs, orders them (digits and "{0}" placeholders keep their order) and
// lets HarfBuzz shape the joined letters. Callers must not reverse or pre-shape text themselves:
// presentation forms or reversed strings come out wrong.
struct TextRequest {
    std::string text;                // UTF-8, with rich-text tags (see RichTextParser)
    std::string font = "Fonts/Main"; // font asset resource path
    float size = 32.0f;              // pixels
    SDL_Color color{255, 255, 255, 255};
    std::string alignment = "TopLeft"; // by name, see TextAlignment
    float rectWidth = 0.0f;            // 0: as wide as the text; else lines wrap and align in it
    float rectHeight = 0.0f;           // 0: as tall as the text; else lines align vertically in it
    bool wordWrap = true;
    bool rightToLeft = false;      // paragraph direction
    int maxVisibleCharacters = -1; // code points of the shown text; -1: all. Layout ignores it.
    float lineSpacing = 0.0f;      // extra pixels between lines (negative: tighter)
    bool richText = true;
};

// One piece of a line drawn with one font call: one font, one style, one direction.
struct TextRun {
    int start = 0, end = 0; // code points of RichText::text, logical order
    float x = 0, width = 0; // in the laid-out box
    float baseline = 0;     // y of the line's baseline in the box (voffset not applied)
    FontLibrary::FaceId face = FontLibrary::NoFace;
    int pixelSize = 0;
    std::uint8_t level = 0; // bidirectional embedding level; odd: right to left
    Script script = Script::Common;
    std::uint16_t style = 0; // index into RichText::styles
    bool sprite = false;

    bool RightToLeft() const { return level % 2 == 1; }
};

struct TextLine {
    int start = 0, end = 0;         // logical range, trailing spaces included, the line break not
    float x = 0, y = 0;             // top-left of the line in the box
    float width = 0, height = 0;    // ink advance (trailing spaces excluded) and line box height
    float baseline = 0;             // in the box
    int firstRun = 0, runCount = 0; // into TextLayoutResult::runs, left to right
};

// Where a <sprite name="x"> goes: a square as high as the line, for the renderer to draw the sprite in.
struct SpritePlacement {
    std::string name;
    int index = 0; // its code point in RichText::text (hidden when >= max visible characters)
    float x = 0, y = 0, size = 0;
};

struct TextLayoutResult {
    float width = 0, height = 0;             // measured size of the text: widest line, sum of line heights
    int surfaceWidth = 0, surfaceHeight = 0; // the box everything below is placed in
    // The box's top-left relative to the rect's top-left (with no rect, the text's own box: 0, 0).
    // Negative when lines overflow a rect that is too small for them.
    float offsetX = 0, offsetY = 0;
    TextAlignment alignment;
    RichText text;
    std::vector<TextLine> lines;
    std::vector<TextRun> runs;
    std::vector<SpritePlacement> sprites;

    int CharacterCount() const { return static_cast<int>(text.text.size()); }
};

// Lays text out: rich-text tags, paragraphs, bidirectional runs, font fallback per run, word wrapping
// (at spaces; Chinese, Japanese, Korean and Thai between characters), alignment. Main thread only.
class TextLayout {
public:
    explicit TextLayout(FontLibrary& fonts) : _fonts(fonts) {}

    TextLayoutResult Layout(const TextRequest& request);
    // Width of text[start, end) drawn as one run with the run's font, style and direction.
    float MeasureRun(const RichText& text, const TextRun& run, int start, int end);
    // Prepares the run's font (direction and script set) at its size; null when it cannot be opened.
    TTF_Font* PrepareFont(const TextRun& run);

    FontLibrary& Fonts() { return _fonts; }

private:
    FontLibrary& _fonts;
    std::set<std::string, std::less<>> _unknownAlignmentsLogged;
};

} // namespace engine
