/*
 * Copies the flag taken at construction to the owner's active state.
 */
#include "core/debug/DebugBuildObject.h"

#include "engine/GameObject.h"

namespace core {

void DebugBuildObject::Awake() {
    Owner().SetActive(_isDebugBuild);
}

} // namespace core
