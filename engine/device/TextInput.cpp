/*
 * Edits one line of text from SDL events. Start text, typed text and pastes all pass through one
 * filter, which decodes UTF-8 and keeps only the code points the current keyboard type accepts.
 * Events change the text only while the status is Visible; a single finishing step moves it to
 * Closed, Done or Canceled and leaves the text readable.
 */
#include "engine/device/TextInput.h"

#include "engine/text/Utf8.h"

#include <SDL2/SDL.h>

namespace engine {

TextInput::~TextInput() {
    // SDL's video may already be shut down when this object dies, so it is checked first.
    if (_sdlStarted && SDL_WasInit(SDL_INIT_VIDEO)) SDL_StopTextInput();
}

void TextInput::Open(std::string_view startText, KeyboardType type) {
    if (!_supported) return;
    _type = type;
    _text.clear();
    // Insert filters by _type, so the type is set first: "a1b2" opens a NumberPad field as "12".
    Insert(startText);
    _composition.clear();
    _status = KeyboardStatus::Visible;
    if (SDL_WasInit(SDL_INIT_VIDEO)) {
        SDL_StartTextInput();
        _sdlStarted = true;
    }
}

void TextInput::Close() {
    if (_status == KeyboardStatus::Visible) Finish(KeyboardStatus::Closed);
}

void TextInput::Finish(KeyboardStatus status) {
    _status = status;
    _composition.clear();
    if (_sdlStarted && SDL_WasInit(SDL_INIT_VIDEO)) SDL_StopTextInput();
    // Cleared so that the destructor does not stop text input a second time.
    _sdlStarted = false;
}

void TextInput::SetText(std::string_view text) {
    _text.clear();
    Insert(text);
}

void TextInput::SetInputRect(const SDL_Rect& rect) {
    SDL_Rect copy = rect;
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_SetTextInputRect(&copy);
}

bool TextInput::Accepts(char32_t c) const {
    if (c < 0x20 || c == 0x7F) return false; // one line, no control characters
    const bool digit = c >= U'0' && c <= U'9';
    switch (_type) {
    case KeyboardType::NumberPad:
        return digit;
    case KeyboardType::DecimalPad:
        return digit || c == U'.' || c == U',';
    case KeyboardType::PhonePad:
        return digit || c == U'+' || c == U'*' || c == U'#';
    case KeyboardType::ASCIICapable:
        return c < 0x80;
    default:
        return true;
    }
}

void TextInput::Insert(std::string_view utf8) {
    for (char32_t c : DecodeUtf8(utf8))
        if (Accepts(c)) AppendUtf8(_text, c);
}

bool TextInput::HandleEvent(const SDL_Event& event) {
    // Tested before the status, because the press that set _closingKey already ended Visible; the
    // release would otherwise reach the game.
    if (event.type == SDL_KEYUP && _closingKey != SDLK_UNKNOWN && event.key.keysym.sym == _closingKey) {
        _closingKey = SDLK_UNKNOWN;
        return true;
    }
    if (_status != KeyboardStatus::Visible) return false;
    switch (event.type) {
    case SDL_TEXTINPUT:
        Insert(event.text.text);
        // Committed text takes the place of whatever was being composed.
        _composition.clear();
        return true;
    case SDL_TEXTEDITING:
        _composition = event.edit.text;
        return true;
    case SDL_KEYDOWN: {
        const SDL_Keycode key = event.key.keysym.sym;
        if (key == SDLK_BACKSPACE) {
            // While composing, the input method owns backspace.
            if (_composition.empty()) PopLastCodePoint(_text);
        } else if (key == SDLK_RETURN || key == SDLK_KP_ENTER) {
            Finish(KeyboardStatus::Done);
            _closingKey = key;
        } else if (key == SDLK_ESCAPE || key == SDLK_AC_BACK) {
            // Cancelling keeps the edited text; only the status tells it from Done.
            Finish(KeyboardStatus::Canceled);
            _closingKey = key;
        } else if (key == SDLK_v && (event.key.keysym.mod & KMOD_CTRL)) {
            if (SDL_WasInit(SDL_INIT_VIDEO) && SDL_HasClipboardText()) {
                char* clip = SDL_GetClipboardText();
                Insert(clip);
                SDL_free(clip);
            }
        }
        // Keys typed into the field are not the game's, whichever they are.
        return true;
    }
    case SDL_KEYUP:
        return true;
    default:
        return false;
    }
}

} // namespace engine
