#pragma once
#include <string>
#include <string_view>

namespace core {

// The fixed addresses of the outward links. The web site host and the publisher name are settings.
struct ServicesIds {
    static constexpr std::string_view PublisherName = "Halvorn";
    static constexpr std::string_view PrivacyPolicyUrl = "https://www.halvorn.example/privacy-policy.html";
    static constexpr std::string_view TermOfUseUrl = "https://www.halvorn.example/terms-of-use.html";

    // The store's rating page of the application with this identifier.
    static std::string VotingURL(std::string_view applicationId) {
        return "market://details?id=" + std::string(applicationId);
    }
    // The store's page listing the publisher's apps.
    static std::string PublucherURL() { return "market://search?q=pub:" + std::string(PublisherName); }
};

} // namespace core
