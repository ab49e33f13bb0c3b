#pragma once
#include "core/content/ContentService.h"
#include "engine/Container.h"

#include <memory>

namespace core {

// The content service under IContentService, its base and itself: single, created while the container is
// built. `adsEnabled` is the build's setting unless a caller (a test, a build variant) says otherwise.
struct ContentServiceInstaller {
    static void Install(engine::Container& container, bool adsEnabled = ContentService::BuildAdsEnabled) {
        container.BindInterfacesAndSelfTo<ContentService, IContentService, AbstractPremiumContentService>()
            .FromFactory([adsEnabled](engine::Container&) { return std::make_unique<ContentService>(adsEnabled); })
            .AsSingle()
            .NonLazy();
    }
};

} // namespace core
