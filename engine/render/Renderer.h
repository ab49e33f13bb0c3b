#pragma once
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/render/Camera.h"

#include <SDL.h>

#include <string>

namespace engine {

class DrawContext;

// How a renderer's pixels meet what is under them (straight alpha): Blend mixes by alpha, Add adds the
// colour weighted by alpha, Multiply darkens by the colour where alpha is (dst * src + dst * (1 - alpha)),
// None replaces the pixels, alpha included.
enum class BlendMode { Blend, Add, Multiply, None };
SDL_BlendMode ToSdlBlendMode(BlendMode mode);

// Anything a camera draws. Cameras draw the renderers of the layers they see, farther z first, then by
// sorting order (order in layer) ascending, then in creation order.
class Renderer : public Component {
public:
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    float Alpha() const { return _color.a; }
    void SetAlpha(float alpha) { _color.a = alpha; }
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }
    BlendMode GetBlendMode() const { return _blendMode; }
    void SetBlendMode(BlendMode mode) { _blendMode = mode; }
    // A name for what the renderer is drawn with; effects callers check it (the grayscale one, say).
    const std::string& MaterialName() const { return _materialName; }
    void SetMaterialName(std::string name) { _materialName = std::move(name); }

    // Axis-aligned world rect of what is drawn; empty (zero size) when nothing is.
    virtual Rect Bounds() const { return {}; }
    virtual void Draw(DrawContext& context) = 0;

private:
    Color _color = Color::White();
    int _sortingOrder = 0;
    BlendMode _blendMode = BlendMode::Blend;
    std::string _materialName = "Sprites-Default";
};

// Grows an axis-aligned rect around the points added; empty until one is.
class BoundsBuilder {
public:
    void Add(Vec2 p);
    Rect Result() const { return _any ? Rect{_min.x, _min.y, _max.x - _min.x, _max.y - _min.y} : Rect{}; }

private:
    Vec2 _min{}, _max{};
    bool _any = false;
};

// The world bounds of points in an object's local space.
Rect BoundsOf(const Transform& transform, std::initializer_list<Vec2> localPoints);

} // namespace engine
