#pragma once

namespace core {

// The push controller's answer to an accepted request; bound by the notifications layer.
class IPushRequestConfirm {
public:
    virtual ~IPushRequestConfirm() = default;
    virtual void PushRequestConfirm() = 0;
};

} // namespace core
