#pragma once
#include "core/architecture/AbstractSessionData.h"
#include "engine/Container.h"

#include <concepts>
#include <type_traits>

namespace core::architecture {

// What the session needs of the rate service: whether a rate reminder notification opened this run.
template <class R>
concept RateByPushSource = requires(R& rate) {
    { rate.GetOpenedWithRateByPush() } -> std::convertible_to<bool>;
};

// Keeps the record of the current run. The rate service is a type parameter, so this layer needs nothing
// of the front end that implements it.
template <class T, RateByPushSource TRate>
    requires std::is_base_of_v<AbstractSessionData, T> && std::default_initializable<T>
class AbstractSessionService : public engine::IInitializable {
public:
    explicit AbstractSessionService(TRate& rateController) : _rateController(rateController) {}
    ~AbstractSessionService() override = default;

    void Initialize() override {
        T session;
        session.SetOpenedWithRateByPush(static_cast<bool>(_rateController.GetOpenedWithRateByPush()));
        _sessionData = std::move(session);
    }

    // True at most once per run, and only in a run that a rate reminder opened.
    bool NeedToShowRateByPush() {
        if (!_needToShowRateByPush || !_sessionData.OpenedWithRateByPush()) return false;
        _needToShowRateByPush = false;
        return true;
    }

    T& SessionData() { return _sessionData; }
    const T& SessionData() const { return _sessionData; }
    void SetSessionData(T sessionData) { _sessionData = std::move(sessionData); }

protected:
    TRate& _rateController;
    T _sessionData{};
    bool _needToShowRateByPush = true;
};

} // namespace core::architecture
