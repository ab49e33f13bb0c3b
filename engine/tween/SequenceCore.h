#pragma once
#include "engine/tween/TweenCore.h"

#include <memory>
#include <vector>

namespace engine {

// A timeline of nested tweens and callbacks at set times, played as one tween. The nested tweens belong
// to it and follow its time: each reads its start values when the sequence first reaches it, and a
// restart loop sends them all back to those values. Callbacks run when the time passes them going forward.
// It is composed before it first plays; after that, and once it is itself nested, additions are refused.
class SequenceCore final : public TweenCore {
public:
    SequenceCore(std::weak_ptr<void> life, const void* key);

    void Append(const std::shared_ptr<TweenCore>& tween);
    void Join(const std::shared_ptr<TweenCore>& tween);
    void Insert(double at, const std::shared_ptr<TweenCore>& tween);
    void AppendInterval(double seconds);
    void PrependInterval(double seconds);
    void AppendCallback(Callback callback);
    void InsertCallback(double at, Callback callback);

protected:
    void Apply(double eased, Landing landing, bool callbacks) override;
    void RewindTimeline() override;
    void OnKilled() override;

private:
    struct Item {
        double at;
        double length;
        std::shared_ptr<TweenCore> tween; // or
        CallbackPtr callback;
    };
    static constexpr double BeforeStart = -1;

    bool Locked(const char* what) const;
    bool Accepts(TweenCore& tween) const;
    void Place(double at, std::shared_ptr<TweenCore> tween, CallbackPtr callback);
    void MoveTo(double time, bool callbacks);

    std::vector<Item> _items; // by time, then by when they were added
    double _lastStart = 0;    // where Join places
    double _time = BeforeStart;
};

} // namespace engine
