#pragma once
#include "core/ui/AbstractButton.h"
#include "engine/Trackable.h"

namespace gameplay::early {

class SeekController;

// A hidden object: a press finds it, and it goes.
class SeekObject : public core::AbstractButton {
public:
    void SetSeekController(SeekController* controller) { _seekController = controller; }

protected:
    void ButtonPressed() override;

private:
    SeekController* _seekController = nullptr; // the scene's controller outlives its objects
};

} // namespace gameplay::early
