/*
 * Picks the debug flag at compile time from GAME_DEBUG_BUILD; the platform is Android either way.
 */
#include "core/debug/RuntimeEnvironment.h"

namespace core {

RuntimeEnvironment RuntimeEnvironment::ThisBuild() {
#ifdef GAME_DEBUG_BUILD
    return {RuntimePlatform::Android, true};
#else
    return {RuntimePlatform::Android, false};
#endif
}

} // namespace core
