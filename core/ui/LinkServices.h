#pragma once
#include "core/parental/ParentalControlShowMode.h"

#include <functional>
#include <string_view>

namespace engine {
class Container;
class Trackable;
class UrlOpener;
} // namespace engine

namespace core {

class IParentalControl;
class IInternetConnection;
enum class LostInternetMessage;

// What an outward-link button goes through: the parental gate, then the internet check, then the device's
// link opener. All three are application services that outlive the buttons.
class LinkServices {
public:
    // Those that are bound: IParentalControl, IInternetConnection, and the opener of engine::DeviceServices
    // (bound itself, or the engine's).
    void Inject(engine::Container& container);
    void SetParentalControl(IParentalControl* gate) { _parentalControl = gate; }
    void SetInternetCheck(IInternetConnection* check) { _internetCheck = check; }
    void SetUrlOpener(engine::UrlOpener* opener) { _urlOpener = opener; }

    // Hands the transition to the gate; once the gate lets it through, the internet check runs onSuccess or
    // onFail (with its dialog of `lostInternetMessage`). The gate may answer much later: then nothing runs
    // unless `owner` still lives. Without a gate nothing runs at all (a link never bypasses it); without an
    // internet check the connection counts as present.
    void Run(const engine::Trackable& owner, ParentalControlShowMode showMode,
             std::function<void()> onSuccess, std::function<void()> onFail,
             LostInternetMessage lostInternetMessage);
    // The two halves of Run: the gate alone (`action` runs once it lets through, if `owner` still lives),
    // and the internet check alone.
    void Gate(const engine::Trackable& owner, ParentalControlShowMode showMode, std::function<void()> action);
    void Check(const engine::Trackable& owner, std::function<void()> onSuccess, std::function<void()> onFail,
               LostInternetMessage lostInternetMessage);
    // False (with a log line) when there is no opener or the link is empty.
    bool Open(std::string_view url);

private:
    IParentalControl* _parentalControl = nullptr;
    IInternetConnection* _internetCheck = nullptr;
    engine::UrlOpener* _urlOpener = nullptr;
};

} // namespace core
