#pragma once
#include "core/ui/ServicesIds.h"
#include "core/ui/urls/AbstractOpenUrlButton.h"

namespace core::urls {

// Opens the privacy-policy page on the maker's web site.
class PrivacyPolicyUrlButton : public AbstractOpenUrlButton {
protected:
    std::string TransitionUrl() const override { return std::string(ServicesIds::PrivacyPolicyUrl); }
};

} // namespace core::urls
