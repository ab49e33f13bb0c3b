#include "engine/text/Label.h"

#include "engine/text/TextRenderer.h"

namespace engine {

Label::Label(TextRenderer& text) : _text(text) {
    _request.color = {255, 255, 255, 255};
    _request.alignment = "Center";
    SetPixelsPerUnit(TextPixelsPerUnit);
}

void Label::SetText(std::string text) {
    if (text == _request.text) return;
    _request.text = std::move(text);
    MarkDirty();
}

void Label::SetFont(std::string fontAsset) {
    _request.font = std::move(fontAsset);
    MarkDirty();
}

void Label::SetFontSize(float worldUnits) {
    _request.size = std::max(1.0f, worldUnits * TextPixelsPerUnit);
    MarkDirty();
}

void Label::SetAlignment(std::string alignment) {
    _request.alignment = std::move(alignment);
    MarkDirty();
}

void Label::SetRectSize(Vec2 worldUnits) {
    _request.rectWidth = std::max(0.0f, worldUnits.x * TextPixelsPerUnit);
    _request.rectHeight = std::max(0.0f, worldUnits.y * TextPixelsPerUnit);
    MarkDirty();
}

void Label::SetWordWrap(bool wrap) {
    _request.wordWrap = wrap;
    MarkDirty();
}

void Label::SetRightToLeft(bool rightToLeft) {
    _request.rightToLeft = rightToLeft;
    MarkDirty();
}

void Label::SetMaxVisibleCharacters(int count) {
    if (count == _request.maxVisibleCharacters) return;
    _request.maxVisibleCharacters = count;
    MarkDirty();
}

void Label::SetLineSpacing(float worldUnits) {
    _request.lineSpacing = worldUnits * TextPixelsPerUnit;
    MarkDirty();
}

void Label::SetRichText(bool richText) {
    _request.richText = richText;
    MarkDirty();
}

Vec2 Label::RenderedSize() {
    auto layout = _text.Layout(_request);
    return {layout->width / TextPixelsPerUnit, layout->height / TextPixelsPerUnit};
}

int Label::CharacterCount() { return _text.Layout(_request)->CharacterCount(); }

void Label::Refresh() {
    if (!_dirty) return;
    _dirty = false;
    _rendered = _text.Render(_request);
    if (!_rendered || !_rendered->surface) {
        ClearPicture();
        return;
    }
    const auto& layout = *_rendered->layout;
    const float sw = static_cast<float>(_rendered->surface->w);
    const float sh = static_cast<float>(_rendered->surface->h);
    // The object's origin is the rect's centre; the surface sits at the layout's offset inside the rect.
    const float rectW = _request.rectWidth > 0 ? _request.rectWidth : layout.width;
    const float rectH = _request.rectHeight > 0 ? _request.rectHeight : layout.height;
    const float fromLeft = rectW / 2 - layout.offsetX;
    const float fromTop = rectH / 2 - layout.offsetY;
    SetPivot({sw > 0 ? fromLeft / sw : 0.5f, sh > 0 ? 1.0f - fromTop / sh : 0.5f});
    SetSurface(SDL_DuplicateSurface(_rendered->surface));
}

void Label::Draw(DrawContext& context) {
    Refresh();
    TextureRenderer::Draw(context);
}

} // namespace engine
