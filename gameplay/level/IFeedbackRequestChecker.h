#pragma once

namespace gameplay {

// Whether the rating request follows a finished chain. Bound by the rating layer; unbound means "not due".
class IFeedbackRequestChecker {
public:
    virtual ~IFeedbackRequestChecker() = default;
    virtual bool CheckFeedbackRequest() = 0;
};

} // namespace gameplay
