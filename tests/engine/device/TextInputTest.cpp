/*
 * Feeds hand-made SDL events to TextInput and checks the text, the status and the return value of
 * HandleEvent, where true means the keyboard consumed the event and false leaves it to the game.
 * Open starts an edit with a text and a keyboard type, typed and composing events change it, and a
 * closing key or Close ends it with a status. The events are passed in directly, so most tests
 * need no SDL video; the last one starts it to check SDL's own text input state.
 */
#include "engine/device/TextInput.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstring>

namespace {
using namespace engine;

SDL_Event Typed(const char* text) {
    SDL_Event event{};
    event.type = SDL_TEXTINPUT;
    // The event starts out zeroed and one byte less than the buffer is copied, so the text stays
    // terminated; a longer string is cut.
    std::strncpy(event.text.text, text, sizeof event.text.text - 1);
    return event;
}
SDL_Event Composing(const char* text) {
    SDL_Event event{};
    event.type = SDL_TEXTEDITING;
    std::strncpy(event.edit.text, text, sizeof event.edit.text - 1);
    return event;
}
SDL_Event Key(SDL_Keycode key, Uint16 mod = KMOD_NONE) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.keysym.sym = key;
    event.key.keysym.mod = mod;
    return event;
}

TEST(TextInput, EditsTheTextWithTypedCharactersAndBackspace) {
    TextInput input;
    input.Open("Ab", KeyboardType::Default);
    ASSERT_TRUE(input.Visible());
    EXPECT_TRUE(input.HandleEvent(Typed("c")));
    EXPECT_TRUE(input.HandleEvent(Typed("дж")));
    EXPECT_TRUE(input.HandleEvent(Typed("😀")));
    EXPECT_EQ(input.Text(), "Abcдж😀");
    // One backspace removes a whole character, not a byte: four bytes for the emoji, two for each
    // Cyrillic letter.
    for (const char* expected : {"Abcдж", "Abcд", "Abc"}) {
        EXPECT_TRUE(input.HandleEvent(Key(SDLK_BACKSPACE)));
        EXPECT_EQ(input.Text(), expected);
    }
    input.SetText("new");
    input.HandleEvent(Typed("!"));
    EXPECT_EQ(input.Text(), "new!");
    // Single line: control characters never get in.
    input.HandleEvent(Typed("a\nb\tc"));
    EXPECT_EQ(input.Text(), "new!abc");
}

TEST(TextInput, EnterAndEscapeCloseIt) {
    const struct {
        SDL_Keycode key;
        KeyboardStatus status;
    } Cases[] = {{SDLK_RETURN, KeyboardStatus::Done},
                 {SDLK_KP_ENTER, KeyboardStatus::Done},
                 {SDLK_ESCAPE, KeyboardStatus::Canceled},
                 {SDLK_AC_BACK, KeyboardStatus::Canceled}};
    for (const auto& c : Cases) {
        TextInput input;
        input.Open("kept");
        EXPECT_TRUE(input.HandleEvent(Key(c.key))); // consumed: the back key does not also reach the game
        EXPECT_FALSE(input.Visible());
        EXPECT_EQ(input.Status(), c.status);
        EXPECT_EQ(input.Text(), "kept");
        // The closing key's release is the keyboard's too; the next release is the game's again.
        SDL_Event up = Key(c.key);
        up.type = SDL_KEYUP;
        EXPECT_TRUE(input.HandleEvent(up));
        // The same release is sent twice on purpose: the first one pairs with the closing key and
        // is consumed, the second has no press to pair with and passes through.
        EXPECT_FALSE(input.HandleEvent(up));
        // Closed: events pass by untouched.
        EXPECT_FALSE(input.HandleEvent(Typed("x")));
        EXPECT_FALSE(input.HandleEvent(Key(SDLK_ESCAPE)));
        EXPECT_EQ(input.Text(), "kept");
    }
    TextInput input;
    input.Open("");
    // Closing from code has its own status, so a caller can tell it from the user confirming or
    // cancelling.
    input.Close();
    EXPECT_EQ(input.Status(), KeyboardStatus::Closed);
}

TEST(TextInput, KeyboardTypeFiltersWhatIsTyped) {
    const struct {
        KeyboardType type;
        const char* start;
        const char* typed;
        const char* expected;
    } Cases[] = {
        {KeyboardType::Default, "", "a1+é", "a1+é"},     {KeyboardType::NumberPad, "x7", "a1+2", "712"},
        {KeyboardType::DecimalPad, "", "3,5.x", "3,5."}, {KeyboardType::PhonePad, "", "+7 (123)#", "+7123#"},
        {KeyboardType::ASCIICapable, "", "aé1", "a1"},
    };
    // The filter applies to the starting text as well: on the number pad "x7" becomes "7", and
    // typing "a1+2" adds "12", giving "712". The decimal pad lets both comma and point through,
    // and the phone pad drops spaces and brackets but keeps + and #.
    for (const auto& c : Cases) {
        TextInput input;
        input.Open(c.start, c.type);
        EXPECT_EQ(input.Type(), c.type);
        input.HandleEvent(Typed(c.typed));
        EXPECT_EQ(input.Text(), c.expected) << c.typed;
    }
}

TEST(TextInput, CompositionIsNotTextUntilCommitted) {
    TextInput input;
    input.Open("");
    EXPECT_TRUE(input.HandleEvent(Composing("ni")));
    EXPECT_EQ(input.Composition(), "ni");
    input.HandleEvent(Key(SDLK_BACKSPACE)); // the input method's
    EXPECT_EQ(input.Text(), "");
    // The committed text replaces the composition: "ni" is cleared and does not end up in front of
    // the character.
    input.HandleEvent(Typed("你"));
    EXPECT_EQ(input.Text(), "你");
    EXPECT_EQ(input.Composition(), "");
}

TEST(TextInput, UnsupportedKeyboardNeverOpens) {
    TextInput input;
    // Has to be set before Open, which then does nothing: not even the starting text is kept.
    input.SetSupported(false);
    input.Open("start");
    EXPECT_FALSE(input.Visible());
    EXPECT_EQ(input.Text(), "");
    EXPECT_FALSE(input.HandleEvent(Typed("x")));
}

TEST(TextInput, WorksWithSdlVideoRunning) {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    {
        // The inner block destroys the TextInput before the video subsystem is shut down below.
        TextInput input;
        input.Open("a");
        // Open turns SDL's text input on, and the Return key that closes the keyboard turns it off
        // again.
        EXPECT_TRUE(SDL_IsTextInputActive());
        input.HandleEvent(Typed("b"));
        input.HandleEvent(Key(SDLK_RETURN));
        EXPECT_FALSE(SDL_IsTextInputActive());
        EXPECT_EQ(input.Text(), "ab");
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

} // namespace
