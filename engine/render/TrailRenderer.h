#pragma once
#include "engine/Time.h"
#include "engine/render/Renderer.h"

#include <SDL.h>

#include <deque>
#include <vector>

namespace engine {

// A band behind a moving object: while emitting, the object's world position is sampled after each update
// (every MinVertexDistance moved); each point lives TrailTime seconds. Width and colour run from the head
// (start) to the tail (end).
class TrailRenderer : public Renderer {
public:
    float TrailTime() const { return _time; }
    void SetTrailTime(float seconds) { _time = std::max(0.0f, seconds); }
    float MinVertexDistance() const { return _minVertexDistance; }
    void SetMinVertexDistance(float distance) { _minVertexDistance = std::max(0.0f, distance); }
    void SetWidth(float start, float end) { _startWidth = start; _endWidth = end; }
    void SetColors(Color start, Color end) { _startColor = start; _endColor = end; }
    TimeKind GetTimeKind() const { return _timeKind; }
    void SetTimeKind(TimeKind kind) { _timeKind = kind; }

    bool Emitting() const { return _emitting; }
    void SetEmitting(bool emitting) { _emitting = emitting; }
    // Drops every point.
    void Clear() { _points.clear(); }
    int PointCount() const { return static_cast<int>(_points.size()); }

    Rect Bounds() const override;
    void Draw(DrawContext& context) override;

protected:
    void LateUpdate() override;

private:
    struct Point {
        Vec2 position;
        double time;
    };
    void DropExpired(double now);

    std::deque<Point> _points; // oldest first
    float _time = 0.5f;
    float _minVertexDistance = 0.1f;
    float _startWidth = 0.2f, _endWidth = 0;
    Color _startColor = Color::White(), _endColor{1, 1, 1, 0};
    TimeKind _timeKind = TimeKind::Scaled;
    bool _emitting = true;
    std::vector<Vec2> _pixels;
    std::vector<float> _widths;
    std::vector<SDL_Color> _colors;
};

} // namespace engine
