/*
 * Forms the store address by appending the publisher's name to the Android market scheme.
 */
#include "frontend/menu/PublisherButton.h"

#include "core/ui/ServicesIds.h"

namespace frontend {

std::string PublisherButton::DefaultUrl() {
    return "market://dev?id=" + std::string(core::ServicesIds::PublisherName);
}

} // namespace frontend
