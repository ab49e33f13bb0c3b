#include "engine/text/Label.h"

#include "engine/text/TextRenderer.h"

#include <algorithm>
#include <cmath>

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
    // Layout ignores it, so a fitted size stays: a typewriter effect does not fit anew at every letter.
    if (_fitted) _fitted->maxVisibleCharacters = count;
    _dirty = true;
}

void Label::SetLineSpacing(float worldUnits) {
    _request.lineSpacing = worldUnits * TextPixelsPerUnit;
    MarkDirty();
}

void Label::SetRichText(bool richText) {
    _request.richText = richText;
    MarkDirty();
}

void Label::SetFitBox(Vec2 box, float minFontSize) {
    auto finite = [](float v) { return std::isfinite(v) ? std::max(0.0f, v) : 0.0f; };
    _fitBox = {finite(box.x), finite(box.y)};
    _minFontSize = std::max(1.0f, finite(minFontSize) * TextPixelsPerUnit);
    MarkDirty();
}

void Label::ClearFitBox() {
    _fitBox = {};
    MarkDirty();
}

const TextRequest& Label::Effective() {
    if (!HasFitBox()) return _request;
    if (_fitted) return *_fitted;
    TextRequest r = _request;
    const float boxW = _fitBox.x * TextPixelsPerUnit, boxH = _fitBox.y * TextPixelsPerUnit;
    // Wrapping happens inside the rect: where it is allowed, the box's width is the most a line may take.
    if (r.wordWrap && boxW > 0) r.rectWidth = r.rectWidth > 0 ? std::min(r.rectWidth, boxW) : boxW;
    // Half a pixel of slack: measured widths are sums of rounded advances.
    auto fitsAt = [&](float size) {
        r.size = size;
        const auto layout = _text.Layout(r);
        return (boxW <= 0 || layout->width <= boxW + 0.5f) && (boxH <= 0 || layout->height <= boxH + 0.5f);
    };
    const float full = _request.size, smallest = std::min(_minFontSize, full);
    if (fitsAt(full)) {
        _fits = true;
    } else if (!fitsAt(smallest)) {
        _fits = false;
    } else {
        // The largest fitting size, to within a pixel; fitting does not always grow monotonically with
        // wrapping, so the answer is one that was seen to fit.
        float lo = smallest, hi = full;
        while (hi - lo > 1.0f) {
            const float mid = (lo + hi) / 2;
            (fitsAt(mid) ? lo : hi) = mid;
        }
        r.size = lo;
        _fits = true;
    }
    _fitted = r;
    return *_fitted;
}

float Label::FittedFontSize() {
    return Effective().size / TextPixelsPerUnit;
}

bool Label::Fits() {
    Effective();
    return !HasFitBox() || _fits;
}

Vec2 Label::RenderedSize() {
    auto layout = _text.Layout(Effective());
    return {layout->width / TextPixelsPerUnit, layout->height / TextPixelsPerUnit};
}

int Label::CharacterCount() {
    return _text.Layout(Effective())->CharacterCount();
}

void Label::Refresh() {
    if (!_dirty) return;
    _dirty = false;
    const TextRequest& request = Effective();
    _rendered = _text.Render(request);
    if (!_rendered || !_rendered->surface) {
        ClearPicture();
        return;
    }
    const auto& layout = *_rendered->layout;
    const float sw = static_cast<float>(_rendered->surface->w);
    const float sh = static_cast<float>(_rendered->surface->h);
    // The object's origin is the rect's centre; the surface sits at the layout's offset inside the rect.
    const float rectW = request.rectWidth > 0 ? request.rectWidth : layout.width;
    const float rectH = request.rectHeight > 0 ? request.rectHeight : layout.height;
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
