#pragma once
#include "engine/Time.h"
#include "engine/render/Gradient.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

#include <random>
#include <vector>

namespace engine {

struct FloatRange {
    float min = 0, max = 0;
};

struct ParticleBurst {
    float time = 0; // seconds into each cycle
    int count = 10;
};

// Particles from a point or a disc: emitted at a rate and in bursts, each with a lifetime, a speed in a cone
// around a direction, gravity, and colour and size over its life. Without a sprite each particle is a soft
// dot. Simulated in Update with the chosen clock.
class ParticleSystem : public Renderer {
public:
    struct Settings {
        float duration = 1;   // seconds of one emission cycle
        bool looping = true;
        bool playOnAwake = true; // starts before its first update
        FloatRange startLifetime{1, 1};
        FloatRange startSpeed{2, 2};  // world units a second
        FloatRange startSize{0.2f, 0.2f}; // world units across
        FloatRange startRotation{0, 0}; // degrees
        Color startColor = Color::White();
        Vec2 gravity{0, 0};           // world units a second squared
        float rateOverTime = 10;      // particles a second
        std::vector<ParticleBurst> bursts; // put in time order by Play
        int maxParticles = 1000;
        float direction = 90;         // degrees from +x, turned with the object
        float spread = 25;            // half-angle of the cone, degrees
        float shapeRadius = 0;        // emit from a disc of this radius
        ColorGradient colorOverLifetime; // multiplies the start colour; empty: white
        FloatCurve sizeOverLifetime;     // multiplies the start size; empty: 1
        bool worldSpace = true;       // particles stay where they were emitted when the object moves
        TimeKind timeKind = TimeKind::Scaled;
    };

    // A copy has the settings, picture and look, and none of the live particles: it starts afresh.
    std::unique_ptr<Component> Clone() const override;
    Settings& GetSettings() { return _settings; }
    const Settings& GetSettings() const { return _settings; }
    const SpritePtr& GetSprite() const { return _sprite; }
    void SetSprite(SpritePtr sprite) { _sprite = std::move(sprite); }
    void SetSeed(unsigned seed) { _random.seed(seed); }

    void Play();
    // Emission stops; living particles finish their lives unless cleared.
    void Stop(bool clear = false);
    void Clear() { _particles.clear(); }
    void Emit(int count);
    // From Play until Stop, or, for a cycle that does not loop, until it is over and its last particle dead.
    bool IsPlaying() const { return _playing; }
    bool IsEmitting() const { return _emitting; }
    bool IsAlive() const { return _playing || !_particles.empty(); }
    int ParticleCount() const { return static_cast<int>(_particles.size()); }

    // Advances by dt seconds; Update calls it with the frame's delta of the chosen clock.
    void Simulate(double dt);

    Rect Bounds() const override;
    void Draw(DrawContext& context) override;

protected:
    void Start() override;
    void Update() override;

private:
    struct Particle {
        Vec2 position, velocity;
        float age, lifetime, size, rotation;
        Color color;
    };
    float Random(FloatRange range);
    void FireBursts();

    Settings _settings;
    SpritePtr _sprite;
    std::minstd_rand _random{1};
    std::vector<Particle> _particles;
    std::vector<SDL_Vertex> _quads;
    double _cycleTime = 0;
    double _rateCarry = 0;
    std::size_t _burstsFired = 0;
    bool _playing = false;
    bool _emitting = false;
    bool _started = false;
};

} // namespace engine
