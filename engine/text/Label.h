#pragma once
#include "engine/render/TextureRenderer.h"
#include "engine/text/TextLayout.h"

#include <memory>
#include <optional>
#include <string>

namespace engine {

class TextRenderer;
struct RenderedText;

// A line or block of text in the world. Sizes are world units; the text is drawn at TextPixelsPerUnit, twice
// the sprites' density, so it stays sharp when a camera enlarges it. The object's position is the centre of
// the label's rect (of the text itself when no rect is set). The renderer's colour tints the whole label
// (so fades need no new pixels); <color> tags colour parts of it. Text is given in logical order: the text
// layer orders and shapes right-to-left scripts itself.
class Label : public TextureRenderer {
public:
    static constexpr float TextPixelsPerUnit = 200.0f;

    explicit Label(TextRenderer& text);

    const std::string& Text() const { return _request.text; }
    void SetText(std::string text);
    const std::string& Font() const { return _request.font; }
    void SetFont(std::string fontAsset);
    float FontSize() const { return _request.size / TextPixelsPerUnit; }
    void SetFontSize(float worldUnits);
    // "Left", "Center", "TopLeft", ... as the text layer reads them.
    const std::string& Alignment() const { return _request.alignment; }
    void SetAlignment(std::string alignment);
    // 0 in a dimension: as large as the text.
    Vec2 RectSize() const {
        return {_request.rectWidth / TextPixelsPerUnit, _request.rectHeight / TextPixelsPerUnit};
    }
    void SetRectSize(Vec2 worldUnits);
    void SetWordWrap(bool wrap);
    bool RightToLeft() const { return _request.rightToLeft; }
    void SetRightToLeft(bool rightToLeft);
    int MaxVisibleCharacters() const { return _request.maxVisibleCharacters; } // -1: all
    void SetMaxVisibleCharacters(int count);
    void SetLineSpacing(float worldUnits);
    void SetRichText(bool richText);

    // Fitting: the text must stay inside `box` (world units before the transform's scale; 0 in a dimension:
    // no limit there). When it does not at its font size, it is laid out smaller, down to `minFontSize`,
    // wrapping at the box's width where word wrap is on, at the largest size that fits. A text too long even
    // at the smallest size is drawn at that size and Fits() says so.
    void SetFitBox(Vec2 box, float minFontSize);
    void ClearFitBox();
    Vec2 FitBox() const { return _fitBox; }
    bool HasFitBox() const { return _fitBox.x > 0 || _fitBox.y > 0; }
    // The size the text is laid out at (the font size unless fitting shrank it).
    float FittedFontSize();
    bool Fits();

    // The measured text, in world units.
    Vec2 RenderedSize();
    int CharacterCount();
    // Draws new pixels now if anything changed (otherwise at the latest when drawn).
    void Refresh();

    void Draw(DrawContext& context) override;

private:
    void MarkDirty() {
        _dirty = true;
        _fitted.reset();
    }
    // The request as laid out: the one set, or its fitted form.
    const TextRequest& Effective();

    TextRenderer& _text;
    TextRequest _request;
    Vec2 _fitBox{};
    float _minFontSize = 0; // pixels
    std::optional<TextRequest> _fitted;
    bool _fits = true;
    std::shared_ptr<const RenderedText> _rendered;
    bool _dirty = true;
};

} // namespace engine
