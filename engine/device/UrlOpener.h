#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Opens links (web pages, store pages, mail) with the system's handler through SDL_OpenURL.
// SDL_OpenURL reports success even when nothing opened, so tests switch the opener to recording:
// the links are kept instead of opened.
class UrlOpener {
public:
    // False for an empty link or when SDL reports a failure.
    bool Open(std::string_view url);

    void SetRecording(bool recording) { _recording = recording; }
    bool Recording() const { return _recording; }
    const std::vector<std::string>& Recorded() const { return _recorded; }
    void ClearRecorded() { _recorded.clear(); }

    // "mailto:" link with the subject and body percent-encoded (UTF-8, line breaks as %0D%0A).
    static std::string MailTo(std::string_view address, std::string_view subject, std::string_view body);
    // Percent-encoding of everything but the unreserved characters of RFC 3986.
    static std::string PercentEncode(std::string_view text);

private:
    bool _recording = false;
    std::vector<std::string> _recorded;
};

} // namespace engine
