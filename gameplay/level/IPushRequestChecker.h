#pragma once

namespace gameplay {

// Whether the reminders request follows a finished chain. Bound by the notifications layer; unbound means
// "not due".
class IPushRequestChecker {
public:
    virtual ~IPushRequestChecker() = default;
    virtual bool CheckPushRequest() = 0;
};

} // namespace gameplay
