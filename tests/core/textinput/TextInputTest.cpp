/*
 * Tests text fields together with the service that connects them to the keyboard. SDL events go
 * straight into the engine keyboard, a service Tick carries the keyboard's text to the listening
 * field, and the field's filtered text is written back to the keyboard. The fields log focus, blur
 * and text events under their names, so the tests can check the order across fields as well as the
 * final state. The service has one listener at a time.
 */
#include "engine/device/TextInput.h"
#include "core/textinput/EditorTextInput.h"
#include "core/textinput/MobileTextInput.h"
#include "core/textinput/RichTextAgeInput.h"
#include "engine/GameObject.h"
#include "engine/World.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

using core::RichTextInput;

// The event starts zeroed and the copy stops one byte short of the buffer, so the text stays
// terminated; longer text would be cut.
SDL_Event Typed(const char* text) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    std::strncpy(e.text.text, text, sizeof e.text.text - 1);
    return e;
}
SDL_Event Key(SDL_Keycode key) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = key;
    return e;
}

// The bound service over a real engine keyboard, and fields that log what they raise.
struct TextInputRig : ::testing::Test {
    // Destroyed in reverse: the world (and its fields, which still log) first.
    std::vector<std::string> log;
    engine::TextInput keyboard;
    core::MobileTextInput service{&keyboard};
    engine::World world;
    std::unique_ptr<core::EditorTextInput> _editor = std::make_unique<core::EditorTextInput>();

    // The field gets the service before it is used, and its three events go to the shared log as
    // "name.event". The name is captured by copy because the lambdas outlive this call.
    template <class Field = RichTextInput> Field& MakeField(const std::string& name) {
        engine::GameObject& o = world.CreateObject(name);
        auto& field = o.AddComponent<Field>();
        field.SetTextInput(&service);
        field.OnFocusEnable.Subscribe(field, [this, name] { log.push_back(name + ".focus"); });
        field.OnFocusDisable.Subscribe(field, [this, name] { log.push_back(name + ".blur"); });
        field.OnTextChanged.Subscribe(
            field, [this, name](const std::string& t) { log.push_back(name + ".text:" + t); });
        return field;
    }
    void Type(const char* text) { keyboard.HandleEvent(Typed(text)); }
    void Press(SDL_Keycode key) { keyboard.HandleEvent(Key(key)); }
};

TEST(RichTextAgeInput, KeepsAtMostTwoDigitsWithoutALeadingZero) {
    // The results follow from keeping ASCII digits, dropping one leading zero if a digit follows,
    // then cutting to two. So "007" becomes "07" and "00" becomes "0", while a lone "0" stays.
    const struct {
        const char* in;
        const char* out;
    } Cases[] = {{"a5b", "5"},  {"05", "5"}, {"007", "07"}, {"123", "12"}, {"0", "0"},    {"", ""},
                 {"7abc", "7"}, {"+7", "7"}, {"-1", "1"},   {"٣٤", ""},    {"9 9", "99"}, {"00", "0"}};
    for (const auto& c : Cases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(core::RichTextAgeInput::FilterAge(c.in), c.out);
    }
}

TEST_F(TextInputRig, TypedTextReachesTheFieldFilteredAndTheKeyboardShowsTheFilteredText) {
    auto& age = MakeField<core::RichTextAgeInput>("age");
    age.SetText("4");
    // Drops the event raised by SetText, so the log below starts at the click.
    log.clear();
    age.SimulateClick();
    ASSERT_TRUE(keyboard.Visible());
    EXPECT_EQ(keyboard.Text(), "4") << "the keyboard opens with the field's text";
    EXPECT_EQ(service.CurrentListener(), &age);
    // The keyboard now holds "42x"; the Tick filters it to "42" and writes that back.
    Type("2x");
    service.Tick();
    EXPECT_EQ(age.Text(), "42");
    EXPECT_EQ(keyboard.Text(), "42") << "the letter is filtered out of the keyboard's text too";
    // "429" is cut to "42", which the field already holds, so the log gains no second text entry.
    Type("9");
    service.Tick();
    EXPECT_EQ(age.Text(), "42");
    EXPECT_EQ(log, (std::vector<std::string>{"age.focus", "age.text:42"}));
    // The same text again raises nothing, but still reaches the service.
    keyboard.SetText("");
    age.SetText("42");
    EXPECT_EQ(keyboard.Text(), "42");
    EXPECT_EQ(log.size(), 2u);
}

TEST_F(TextInputRig, BackspaceRemovesAWholeCharacter) {
    auto& name = MakeField("name");
    name.Activate();
    // These characters take 2, 2 and 4 bytes in UTF-8, so removing a single byte would leave
    // broken text.
    Type("дж😀");
    service.Tick();
    EXPECT_EQ(name.Text(), "дж😀");
    for (const char* expected : {"дж", "д", ""}) {
        Press(SDLK_BACKSPACE);
        service.Tick();
        EXPECT_EQ(name.Text(), expected);
    }

    // The development variant reads typed characters, backspace among them, the same way.
    core::EditorTextInput& editor = *_editor;
    engine::GameObject& o = world.CreateObject("editorField");
    auto& field = o.AddComponent<RichTextInput>();
    field.SetTextInput(&editor);
    field.Activate();
    // The two backspaces remove the emoji and then the é, leaving just the ü.
    editor.Type("é😀\b\bü");
    editor.Tick();
    EXPECT_EQ(field.Text(), "ü");
    editor.Type("x\ry");
    editor.Tick();
    EXPECT_EQ(field.Text(), "üx") << "a line end stops the input; what came before it is kept";
    EXPECT_FALSE(field.Activated());
}

TEST_F(TextInputRig, RefusedStartLeavesTheFieldDeactivatedSoATapTriesAgain) {
    auto& field = MakeField("field");
    keyboard.SetSupported(false);
    field.SimulateClick();
    EXPECT_FALSE(field.Activated());
    EXPECT_EQ(service.CurrentListener(), nullptr);
    // The field announces its focus before it asks for the keyboard, so a refusal shows up as a
    // focus followed by a blur.
    EXPECT_EQ(log, (std::vector<std::string>{"field.focus", "field.blur"}));

    // A keyboard open for something else refuses too.
    keyboard.SetSupported(true);
    // Opened directly, not through the service, so the service must neither take it over nor
    // change its text.
    keyboard.Open("other");
    log.clear();
    field.SimulateClick();
    EXPECT_FALSE(field.Activated());
    EXPECT_EQ(keyboard.Text(), "other");
    keyboard.Close();

    field.SimulateClick();
    EXPECT_TRUE(field.Activated());
    EXPECT_TRUE(keyboard.Visible());
}

TEST_F(TextInputRig, SecondFieldTakesTheKeyboardAndDeactivatesTheFirst) {
    auto& first = MakeField("first");
    auto& second = MakeField("second");
    second.SetText("b");
    first.Activate();
    Type("a");
    service.Tick();
    log.clear();
    second.Activate();
    EXPECT_FALSE(first.Activated());
    EXPECT_TRUE(second.Activated());
    EXPECT_EQ(service.CurrentListener(), &second);
    EXPECT_EQ(keyboard.Text(), "b");
    // The new field reports focus before the old one is told to let go; listeners see that order.
    EXPECT_EQ(log, (std::vector<std::string>{"second.focus", "first.blur"}));
    // Goes after the "b" that the keyboard took over from the second field, and must not reach the
    // first.
    Type("c");
    service.Tick();
    EXPECT_EQ(first.Text(), "a");
    EXPECT_EQ(second.Text(), "bc");
}

TEST_F(TextInputRig, KeyboardCloseStopInputAndDisableEachDeactivate) {
    auto& field = MakeField("field");
    // Enter in the same frame as the last character: the character is kept and the field lets go.
    field.Activate();
    Type("1");
    // Return closes the keyboard before the service has seen the "1", so the Tick has to collect
    // the text before it ends the input.
    Press(SDLK_RETURN);
    service.Tick();
    EXPECT_EQ(field.Text(), "1");
    EXPECT_FALSE(field.Activated());
    EXPECT_EQ(service.CurrentListener(), nullptr);

    field.Activate();
    // Takes effect at once, with no Tick needed.
    service.StopInput();
    EXPECT_FALSE(field.Activated());
    EXPECT_FALSE(keyboard.Visible());
    service.StopInput(); // nothing open: nothing happens

    field.Activate();
    field.Owner().SetActive(false);
    EXPECT_FALSE(field.Activated());
}

TEST_F(TextInputRig, FieldDestroyedWhileServedIsForgotten) {
    auto& field = MakeField("field");
    field.Activate();
    field.Owner().Destroy();
    // Destroy queues the object; flushing removes it now, without stepping a frame.
    world.FlushDestroyQueue();
    EXPECT_EQ(service.CurrentListener(), nullptr);
    Type("5");
    service.Tick(); // nobody to tell, and nothing breaks
    SUCCEED();
}

} // namespace
