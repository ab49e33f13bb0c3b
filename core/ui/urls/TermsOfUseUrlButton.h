#pragma once
#include "core/ui/ServicesIds.h"
#include "core/ui/urls/AbstractOpenUrlButton.h"

namespace core::urls {

// Opens the terms-of-use page on the maker's web site.
class TermsOfUseUrlButton : public AbstractOpenUrlButton {
protected:
    std::string TransitionUrl() const override { return std::string(ServicesIds::TermOfUseUrl); }
};

} // namespace core::urls
