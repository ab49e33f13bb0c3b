#pragma once
#include "app/level/LevelRig.h"

#include "engine/Engine.h"
#include "support/FingerEvents.h"

#include <string>
#include <vector>

namespace leveltest {

// The drag levels entered directly, with the names the first level would have handed on, and a finger that
// drags through the engine's input system.
struct DragLevelRig {
    LevelRig& rig;

    template <class T> T* Gameplay() {
        auto* controller = rig.Controller();
        return controller ? dynamic_cast<T*>(controller->Gameplay()) : nullptr;
    }

    template <class T>
    bool Enter(core::LevelId level, gameplay::CategoryID category, int subCategory,
               std::vector<std::string> used) {
        rig.Cycle().SetSelectedCategory(category);
        rig.Cycle().SetSelectedSubcategory(subCategory);
        rig.Cycle().SetUsedItems(used);
        auto& changer = rig.Container().Resolve<core::LevelChanger>();
        rig.RunUntil([&] { return !changer.IsLoadingStarted(); }, 600);
        changer.StartLoadLevel(level, true);
        const std::string name(core::LevelName(level));
        return rig.RunUntil([&] { return rig.SceneName() == name && Gameplay<T>(); }, 600);
    }

    void Finger(Uint32 type, engine::Vec2 at) {
        testsupport::SendFinger(rig.Game().GetEngine().Input(), rig.World(), *rig.Camera(), type, at);
    }
    // Down at `from`, a slow move over `frames`, up at `to`.
    void Drag(engine::Vec2 from, engine::Vec2 to, int frames = 40) {
        Finger(SDL_FINGERDOWN, from);
        rig.Frames(1);
        for (int i = 1; i <= frames; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(frames);
            Finger(SDL_FINGERMOTION, {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
            rig.Frames(1);
        }
        Finger(SDL_FINGERUP, to);
        rig.Frames(1);
    }
};

} // namespace leveltest
