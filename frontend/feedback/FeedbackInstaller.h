#pragma once
#include "engine/Container.h"

namespace frontend {

// The mail composer as itself and an initialize participant, and the rating-request checker under its
// interfaces and itself, one each.
template <class TController, class TChecker> struct FeedbackInstaller {
    static void Install(engine::Container& container) {
        container.BindInterfacesAndSelfTo<TController>()
            .FromFactory([](engine::Container& c) { return TController::Create(c); })
            .AsSingle()
            .AsInitializable();
        container.template BindInterfacesAndSelfTo<TChecker, typename TChecker::Interface>()
            .FromFactory([](engine::Container& c) { return TChecker::Create(c); })
            .AsSingle();
    }
};

} // namespace frontend
