#pragma once
#include "core/ui/AbstractButton.h"
#include "core/ui/LinkServices.h"

#include <string>

namespace core {

// Opens its link after the parental gate (shown in the cross-promotion canvas) and the internet check.
// Offline nothing opens and no dialog shows.
class OpenUrlButton : public AbstractButton {
public:
    explicit OpenUrlButton(std::string url = {}) : _url(std::move(url)) {}

    const std::string& Url() const { return _url; }
    void SetUrl(std::string url) { _url = std::move(url); }
    void Inject(engine::Container& container) override;
    LinkServices& Links() { return _links; }

protected:
    void ButtonAction() override;
    virtual void Transition();

private:
    std::string _url;
    LinkServices _links;
};

} // namespace core
