#pragma once
#include "gameplay/commontutorial/AbstractTutorialObject.h"

namespace gameplay::common_tutorial {

// A hint that only speaks.
class VoiceTutorialObject : public AbstractTutorialObject {};

} // namespace gameplay::common_tutorial
