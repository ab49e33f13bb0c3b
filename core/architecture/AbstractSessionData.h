#pragma once

namespace core::architecture {

// The record of one run of the app.
class AbstractSessionData {
public:
    virtual ~AbstractSessionData() = default;
    bool OpenedWithRateByPush() const { return _openedWithRateByPush; }
    void SetOpenedWithRateByPush(bool value) { _openedWithRateByPush = value; }

private:
    bool _openedWithRateByPush = false;
};

} // namespace core::architecture
