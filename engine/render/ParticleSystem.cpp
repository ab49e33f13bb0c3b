/*
 * Keeps a list of live particles, advances it by a time step and turns it into one batch of
 * textured quads. Each step moves and removes old particles before emitting new ones, by a
 * fractional rate counter and by a time-sorted burst list read through a cursor. Play resets both
 * and sorts the list, so it must run before bursts can be relied on. Positions are stored in world
 * or local space as the settings say, and Emit, Bounds and Draw all follow that choice.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/render/DrawContext.h"
#include "engine/render/TextureCache.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace engine {

// The random generator is not copied either, so a copy draws from the default seed until SetSeed
// is called on it.
std::unique_ptr<Component> ParticleSystem::Clone() const {
    auto copy = std::make_unique<ParticleSystem>();
    copy->SetColor(GetColor());
    copy->SetSortingOrder(SortingOrder());
    copy->SetMaterialName(MaterialName());
    copy->SetBlendMode(GetBlendMode());
    copy->_settings = _settings;
    copy->_sprite = _sprite;
    return copy;
}


namespace {
constexpr float DegToRad = std::numbers::pi_v<float> / 180.0f;
}

// Play and Stop both set _started, so an explicit Stop before this point also keeps the system
// from starting itself.
void ParticleSystem::Start() {
    if (_settings.playOnAwake && !_started) Play();
}

// Runs even when not playing, so particles left after Stop, or emitted by hand, still age and die.
void ParticleSystem::Update() { Simulate(GetTime().Delta(_settings.timeKind)); }

void ParticleSystem::Play() {
    _started = true;
    // A system that has ceased emitting but still has live particles gets past this and begins a
    // new cycle among them.
    if (_playing && _emitting) return;
    _playing = _emitting = true;
    _cycleTime = 0;
    _rateCarry = 0;
    _burstsFired = 0;
    // FireBursts halts at the first burst not yet due, so an unsorted list would delay the ones
    // behind it.
    std::stable_sort(_settings.bursts.begin(), _settings.bursts.end(),
                     [](const ParticleBurst& a, const ParticleBurst& b) { return a.time < b.time; });
}

void ParticleSystem::Stop(bool clear) {
    _started = true;
    _playing = _emitting = false;
    if (clear) Clear();
}

float ParticleSystem::Random(FloatRange range) {
    if (range.max <= range.min) return range.min;
    return std::uniform_real_distribution<float>(range.min, range.max)(_random);
}

void ParticleSystem::Emit(int count) {
    const bool world = _settings.worldSpace;
    const Vec2 origin = world ? GetTransform().Position().XY() : Vec2{};
    const float turn = world ? GetTransform().Rotation() : 0.0f;
    // Particles beyond maxParticles are dropped, not postponed; a zero or negative count emits
    // nothing.
    for (int i = 0; i < count && static_cast<int>(_particles.size()) < _settings.maxParticles; ++i) {
        Vec2 offset{};
        if (_settings.shapeRadius > 0) {
            // The square root spreads points evenly over the disc: a draw of 0.25 gives half the
            // radius, which encloses a quarter of the area.
            const float a = Random({0, 360}) * DegToRad, r = _settings.shapeRadius * std::sqrt(Random({0, 1}));
            offset = {std::cos(a) * r, std::sin(a) * r};
        }
        const float angle = (_settings.direction + turn + Random({-_settings.spread, _settings.spread})) * DegToRad;
        const float speed = Random(_settings.startSpeed);
        // The lifetime floor keeps Draw's age / lifetime from dividing by zero.
        _particles.push_back({origin + offset, {std::cos(angle) * speed, std::sin(angle) * speed}, 0,
                              std::max(1e-3f, Random(_settings.startLifetime)), Random(_settings.startSize),
                              Random(_settings.startRotation), _settings.startColor});
    }
}

void ParticleSystem::FireBursts() {
    while (_burstsFired < _settings.bursts.size() && _settings.bursts[_burstsFired].time <= _cycleTime)
        Emit(_settings.bursts[_burstsFired++].count);
}

void ParticleSystem::Simulate(double dt) {
    if (dt < 0) dt = 0;
    const auto step = static_cast<float>(dt);
    for (Particle& p : _particles) {
        p.age += step;
        // Velocity changes first, so the move below already uses this step's gravity.
        p.velocity = p.velocity + _settings.gravity * step;
        p.position = p.position + p.velocity * step;
    }
    // Removing the dead before emitting frees their places under maxParticles.
    std::erase_if(_particles, [](const Particle& p) { return p.age >= p.lifetime; });

    if (_emitting) {
        _cycleTime += dt;
        _rateCarry += _settings.rateOverTime * dt;
        // Whole particles are emitted and the fraction kept: at 10 a second and steps of 0.016,
        // the seventh step reaches 1.12, emits one and carries 0.12.
        const int byRate = static_cast<int>(std::floor(_rateCarry));
        _rateCarry -= byRate;
        Emit(byRate);
        FireBursts();
        if (_cycleTime >= _settings.duration) {
            // A zero duration must not enter the loop below, since subtracting it would never end.
            if (_settings.looping && _settings.duration > 0) {
                // Bursts belong to every cycle: those early in the next one may already be due.
                while (_cycleTime >= _settings.duration) {
                    // Keeps the overshoot: with duration 1, a step from 0 to 2.5 wraps to 1.5,
                    // then 0.5, firing a burst at 0.2 three times in all.
                    _cycleTime -= _settings.duration;
                    _burstsFired = 0;
                    FireBursts();
                }
            } else {
                _emitting = false;
            }
        }
    }
    if (_playing && !_emitting && _particles.empty()) _playing = false;
}

Rect ParticleSystem::Bounds() const {
    BoundsBuilder bounds;
    const Affine2D m = _settings.worldSpace ? Affine2D{} : GetTransform().WorldMatrix();
    for (const Particle& p : _particles) bounds.Add(m.Apply(p.position));
    return bounds.Result();
}

void ParticleSystem::Draw(DrawContext& context) {
    if (_particles.empty()) return;
    const Affine2D m = _settings.worldSpace ? context.WorldToPixels() : context.LocalToPixels(GetTransform());
    const bool sprite = _sprite != nullptr;
    const float tw = sprite ? static_cast<float>(_sprite->rect.w) : 1.0f;
    const float th = sprite ? static_cast<float>(_sprite->rect.h) : 1.0f;
    _quads.clear();
    for (const Particle& p : _particles) {
        // Stays below 1, as Simulate has already erased particles whose age reached their
        // lifetime.
        const float life = p.age / p.lifetime;
        const float half = 0.5f * p.size * _settings.sizeOverLifetime.Evaluate(life, 1.0f);
        const SDL_Color color = ToSdlColor(
            Multiply(Multiply(p.color, _settings.colorOverLifetime.Evaluate(life, Color::White())), GetColor()));
        // Unrotated with size 0.2, cs is 0.1 and sn 0, so the corners start at (-0.1, 0.1) and run
        // clockwise with y up.
        const float cs = std::cos(p.rotation * DegToRad) * half, sn = std::sin(p.rotation * DegToRad) * half;
        // Top left first (see SpriteRenderer::DrawGrid).
        const std::array<Vec2, 4> corners{Vec2{-cs - sn, -sn + cs}, Vec2{cs - sn, sn + cs}, Vec2{cs + sn, sn - cs},
                                          Vec2{-cs + sn, -sn - cs}};
        const std::array<Vec2, 4> texels{Vec2{0, 0}, Vec2{tw, 0}, Vec2{tw, th}, Vec2{0, th}};
        for (int i = 0; i < 4; ++i) {
            const Vec2 px = m.Apply(p.position + corners[static_cast<std::size_t>(i)]);
            _quads.push_back({{px.x, px.y}, color, {texels[static_cast<std::size_t>(i)].x, texels[static_cast<std::size_t>(i)].y}});
        }
    }
    if (sprite)
        context.AddSpriteQuads(*_sprite, _quads);
    else
        context.AddQuads(context.Textures().Dot(), _quads);
}

} // namespace engine
