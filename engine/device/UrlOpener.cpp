/*
 * Passes links to the system through SDL_OpenURL, or collects them in _recorded while recording is
 * on. MailTo builds a link for Open, running the subject and body through PercentEncode.
 */
#include "engine/device/UrlOpener.h"

#include "engine/Log.h"

#include <SDL2/SDL_error.h>
#include <SDL2/SDL_misc.h>

namespace engine {

bool UrlOpener::Open(std::string_view url) {
    if (url.empty()) {
        LogWarning("UrlOpener", "empty link not opened");
        return false;
    }
    if (_recording) {
        _recorded.emplace_back(url);
        // A headless run shows what a person would have opened.
        LogInfo("UrlOpener", "recorded, not opened: " + std::string(url));
        return true;
    }
    // SDL_OpenURL takes a null-terminated string, which a string_view does not promise to be, so
    // the link is copied first.
    const std::string link(url);
    if (SDL_OpenURL(link.c_str()) != 0) {
        LogWarning("UrlOpener", "cannot open " + link + ": " + SDL_GetError());
        return false;
    }
    return true;
}

std::string UrlOpener::PercentEncode(std::string_view text) {
    static constexpr char Hex[] = "0123456789ABCDEF";
    std::string out;
    for (const char c : text) {
        // Where char is signed, a UTF-8 byte such as 0xC3 is negative, and its shift would index
        // outside Hex. As unsigned it splits into 0xC and 0x3 and gives "%C3".
        const auto byte = static_cast<unsigned char>(c);
        const bool unreserved = (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
                                (byte >= '0' && byte <= '9') || byte == '-' || byte == '.' || byte == '_' ||
                                byte == '~';
        if (unreserved) {
            out.push_back(c);
        } else {
            out.push_back('%');
            out.push_back(Hex[byte >> 4]);
            out.push_back(Hex[byte & 0xF]);
        }
    }
    return out;
}

std::string UrlOpener::MailTo(std::string_view address, std::string_view subject, std::string_view body) {
    // Mail programs expect CRLF line breaks in a mailto body (RFC 6068).
    std::string crlfBody;
    // A '\r' is added only before a '\n' that lacks one, so "a\nb" and "a\r\nb" both end as
    // "a%0D%0Ab".
    for (std::size_t i = 0; i < body.size(); ++i) {
        if (body[i] == '\n' && (i == 0 || body[i - 1] != '\r')) crlfBody += '\r';
        crlfBody += body[i];
    }
    std::string link = "mailto:";
    link += address;
    // The first field present follows '?', a later one '&'. With an empty subject the body itself
    // gets the '?'.
    char separator = '?';
    if (!subject.empty()) {
        link += separator;
        link += "subject=" + PercentEncode(subject);
        separator = '&';
    }
    if (!crlfBody.empty()) {
        link += separator;
        link += "body=" + PercentEncode(crlfBody);
    }
    return link;
}

} // namespace engine
