/*
 * Throws fruits at a steady period along random arcs. Initialize builds one pool per template from
 * what the setters stored, so those come first; StartLaucher then repeats LauchFruit, which picks
 * a pool, prepares its fruit and sends it off.
 */
#include "gameplay/minigames/FruitSlicingFruitLauncher.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/tween/TweenEngine.h"

#include <random>

namespace gameplay {
namespace {

constexpr const char* Tag = "FruitSlicingFruitLauncher";

std::mt19937& Random() {
    static thread_local std::mt19937 random{std::random_device{}()};
    return random;
}

engine::GameObject* ObjectOf(engine::Transform* t) {
    return t ? &t->Owner() : nullptr;
}

} // namespace

void FruitSlicingFruitLauncher::SetPoolParent(engine::Transform* parent) {
    _fruitPoolParent = ObjectOf(parent);
}

void FruitSlicingFruitLauncher::SetWaypoints(Waypoints w) {
    _leftWP = ObjectOf(w.left);
    _rightWP = ObjectOf(w.right);
    _fruitStartWp = ObjectOf(w.fruitStart);
    _fruitCuttedEndWp = ObjectOf(w.cuttedEnd);
    _screenTopWp = ObjectOf(w.screenTop);
    _screenBottomWp = ObjectOf(w.screenBottom);
}

void FruitSlicingFruitLauncher::Initialize(IFruitSlicingController* gameController,
                                           std::function<void()> onCuttedPartsDropped) {
    _gameController = gameController;
    _onCuttedPartsDropped = std::move(onCuttedPartsDropped);
    _fruitPools.clear();
    // Held by unique_ptr, so a pool's address, which its fruits keep for Release, stays put while
    // the vector grows.
    for (const std::string& path : _fruitTemplates)
        _fruitPools.push_back(std::make_unique<FruitSlicingBaseFruit::Pool>(_diContainer, GetWorld(), path, PoolCapacity,
                                                                            _fruitPoolParent ? &_fruitPoolParent->GetTransform() : nullptr));
    if (_fruitPools.empty()) engine::LogError(Tag, "no fruit templates: no fruit is ever launched");
}

void FruitSlicingFruitLauncher::StartLaucher(float startDelay) {
    // A second start replaces the first, so two repeats don't run side by side.
    StopLaucher();
    _launching = true;
    engine::Ref<FruitSlicingFruitLauncher> self(this);
    _repeating = InvokeRepeating(startDelay, _lauchTime, [self] {
        if (self) self->LauchFruit();
    });
}

void FruitSlicingFruitLauncher::StopLaucher() {
    CancelInvoke(_repeating);
    _repeating = {};
    _launching = false;
}

void FruitSlicingFruitLauncher::LauchFruit(float delay) {
    if (_fruitPools.empty()) {
        engine::LogWarning(Tag, "no fruit to launch");
        return;
    }
    // All six points are checked before a fruit is taken, so a failure here leaves the pools
    // untouched.
    if (!_leftWP || !_rightWP || !_fruitStartWp || !_fruitCuttedEndWp || !_screenTopWp || !_screenBottomWp) {
        engine::LogError(Tag, "a way point is missing: no fruit launched");
        return;
    }
    const float l = _leftWP->GetTransform().Position().x;
    const float m = (l + _rightWP->GetTransform().Position().x) / 2;
    const float half = m - l;
    std::uniform_real_distribution<float> unit(-1, 1);
    // With borders at -6.2 and 6.2, half is 6.2 and the apex lies within 4.65 of 0. The arc starts
    // 1.55 to its left and ends 1.55 to its right, so it stays between the borders.
    const float apexX = unit(Random()) * 0.75f * half;
    const float bottom = _screenBottomWp->GetTransform().Position().y, top = _screenTopWp->GetTransform().Position().y;
    // Sorted, as the distribution needs, even if the bottom point lies above the top one.
    const float apexY = std::uniform_real_distribution<float>(std::min(bottom, top), std::max(bottom, top))(Random());
    const engine::Vec3 start = _fruitStartWp->GetTransform().Position();
    const std::array<engine::Vec3, 3> path{engine::Vec3{apexX - 0.25f * half, start.y, start.z},
                                           engine::Vec3{apexX, apexY, start.z},
                                           engine::Vec3{apexX + 0.25f * half, start.y, start.z}};
    // The distribution's upper bound is inclusive, hence size - 1; the empty check above keeps
    // that from wrapping round.
    auto& pool =
        *_fruitPools[std::uniform_int_distribution<std::size_t>(0, _fruitPools.size() - 1)(Random())];
    FruitSlicingBaseFruit* fruit = pool.GetObjectFromPool();
    if (!fruit) return;
    // Done on every launch and ahead of Launch, because Release and a cut use the pool and borders
    // set here.
    fruit->Initialize(_gameController, &pool, &_leftWP->GetTransform(), &_rightWP->GetTransform());
    fruit->Launch(path, _fruitCuttedEndWp->GetTransform().Position(), _onCuttedPartsDropped, delay);
    ++_launched;
}

} // namespace gameplay
