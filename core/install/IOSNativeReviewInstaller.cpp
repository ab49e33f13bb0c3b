/*
 * Binds IOSNativeReview as one shared instance, with no factory or arguments.
 */
#include "core/install/IOSNativeReviewInstaller.h"

#include "core/device/IOSNativeReview.h"

namespace core {

void IOSNativeReviewInstaller::Install(engine::Container& container) {
    container.Bind<IOSNativeReview>().AsSingle();
}

} // namespace core
