#pragma once
#include "engine/tween/TweenCore.h"
#include "engine/tween/TweenValue.h"

#include <functional>
#include <utility>

namespace engine {

// A value read through a getter when the tween starts and written through a setter at every step.
template <class T> class ValueTween : public TweenCore {
public:
    ValueTween(std::weak_ptr<void> life, const void* key, double duration, std::function<T()> getter,
               std::function<void(T)> setter, T end)
        : TweenCore(std::move(life), key, duration), _getter(std::move(getter)), _setter(std::move(setter)),
          _end(end) {}

protected:
    void Startup() override {
        if (_getter) _from = _getter();
        _to = Relative() ? tweenvalue::Offset(_from, _end) : _end;
        _landing = _to;
    }
    double Distance() const override { return tweenvalue::Distance(_from, _to); }
    void Apply(double eased, Landing landing, bool) override {
        if (!_setter) return;
        if (landing == Landing::End)
            _setter(_landing);
        else if (landing == Landing::Start)
            _setter(_from);
        else
            _setter(tweenvalue::Lerp(_from, _to, eased));
    }

    std::function<T()> _getter;
    std::function<void(T)> _setter;
    T _end;
    T _from{};
    T _to{};      // where the blend heads
    T _landing{}; // what the last step writes: the end, exactly
};

} // namespace engine
