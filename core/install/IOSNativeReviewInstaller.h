#pragma once
#include "engine/Container.h"

namespace core {

// IOSNativeReview to itself, single, made by plain construction.
struct IOSNativeReviewInstaller {
    static void Install(engine::Container& container);
};

} // namespace core
