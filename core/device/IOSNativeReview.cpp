/*
 * Logs an error when a review is requested, showing nothing.
 */
#include "core/device/IOSNativeReview.h"

#include "engine/Log.h"

namespace core {

void IOSNativeReview::Show() {
    engine::LogError("IOSNativeReview", "Call ios native review in non-ios thing");
}

} // namespace core
