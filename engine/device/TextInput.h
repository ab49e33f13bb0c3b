#pragma once
#include <SDL2/SDL_events.h>
#include <SDL2/SDL_rect.h>

#include <string>
#include <string_view>

namespace engine {

// Keyboard layouts a field can ask for. On desktop they filter what may be typed.
enum class KeyboardType {
    Default,
    ASCIICapable,
    NumbersAndPunctuation,
    URL,
    NumberPad,
    PhonePad,
    NamePhonePad,
    EmailAddress,
    Social,
    Search,
    DecimalPad
};
enum class KeyboardStatus { Closed, Visible, Done, Canceled };

// The on-screen keyboard, as SDL text input: one single-line text edited at a time. The frame loop
// passes every SDL event to HandleEvent; typed text (SDL_TEXTINPUT), backspace, Enter (done), Escape or
// the Android back key (cancelled) and Ctrl+V change it while it is open. Main thread only.
class TextInput {
public:
    TextInput() = default;
    ~TextInput();
    TextInput(const TextInput&) = delete;
    TextInput& operator=(const TextInput&) = delete;

    // Desktops always have a keyboard; tests turn it off to act as a device without one.
    bool IsSupported() const { return _supported; }
    void SetSupported(bool supported) { _supported = supported; }

    // Opens with a start text; does nothing when not supported. Opening again replaces text and type.
    void Open(std::string_view startText, KeyboardType type = KeyboardType::Default);
    void Close(); // by the game: status Closed
    bool Visible() const { return _status == KeyboardStatus::Visible; }
    bool Active() const { return Visible(); }
    KeyboardStatus Status() const { return _status; }
    KeyboardType Type() const { return _type; }

    const std::string& Text() const { return _text; }
    void SetText(std::string_view text);
    // Text an input method is still composing (not yet part of Text()).
    const std::string& Composition() const { return _composition; }
    // Where the field is on screen, so an input method puts its candidate window next to it.
    void SetInputRect(const SDL_Rect& rect);

    // True when the event was for the keyboard (and so not for the game's own key handling).
    bool HandleEvent(const SDL_Event& event);

private:
    void Finish(KeyboardStatus status);
    void Insert(std::string_view utf8);
    bool Accepts(char32_t c) const;

    bool _supported = true;
    bool _sdlStarted = false;
    KeyboardStatus _status = KeyboardStatus::Closed;
    KeyboardType _type = KeyboardType::Default;
    std::string _text;
    std::string _composition;
    // The key whose press closed the keyboard: its release belongs to the keyboard too.
    SDL_Keycode _closingKey = SDLK_UNKNOWN;
};

} // namespace engine
