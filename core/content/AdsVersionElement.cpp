/*
 * Copies the content service's advert answer to the owner's active state.
 */
#include "core/content/AdsVersionElement.h"

#include "engine/GameObject.h"

namespace core {

void AdsVersionElement::Refresh() { Owner().SetActive(_contentService.AdsEnabled()); }

} // namespace core
