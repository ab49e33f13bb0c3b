#pragma once
#include "gameplay/tutorial/BaseTutorialItem.h"

namespace gameplay {

// The hint phrase alone, nothing shown.
//
// A scene adds it on the object the phrase is about:
//     auto& hint = item.Owner().AddComponent<VoiceTutorialItem>();
//     hint.Inject(container);
//     hint.SetTutorialVoice({"v_Gameplay.Rinkle.Tutorial"});
class VoiceTutorialItem : public BaseTutorialItem {};

} // namespace gameplay
