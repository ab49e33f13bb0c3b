#pragma once

namespace core {

// The other mobile platform's in-app review, which this build never has.
class IOSNativeReview {
public:
    bool IsAvailable() const { return false; }
    // Only logs: nothing here can show a review.
    void Show();
};

} // namespace core
