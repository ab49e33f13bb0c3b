/*
 * Gives the store link button its address and log text; the address starts as the default one, and
 * SetUrl replaces it for later transitions.
 */
#pragma once
#include "frontend/menu/StoreLinkButton.h"

#include <string>
#include <string_view>

namespace frontend {

// Opens the store's developer page of the publisher.
class PublisherButton : public StoreLinkButton {
public:
    static std::string DefaultUrl();

    const std::string& Url() const { return _url; }
    void SetUrl(std::string url) { _url = std::move(url); }

protected:
    // The text means "Following the link to the publisher".
    std::string_view LogLine() const override { return "Переход по ссылке на издателя"; }
    void Transition() override { Links().Open(_url); }

private:
    std::string _url = DefaultUrl();
};

} // namespace frontend
