#pragma once
#include "core/ui/urls/AbstractOpenUrlButton.h"

#include <string>

namespace core::urls {

// A link button for a page set on the object.
class OpenUrlButton : public AbstractOpenUrlButton {
public:
    explicit OpenUrlButton(std::string url = {}) : _url(std::move(url)) {}
    void SetUrl(std::string url) { _url = std::move(url); }

protected:
    std::string TransitionUrl() const override { return _url; }

private:
    std::string _url;
};

} // namespace core::urls
