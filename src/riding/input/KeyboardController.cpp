/*
 * Edits a line of text from what the engine reports as typed, and mirrors it in a label. Open
 * starts an entry, Tick feeds the typed characters to Type, and PhysicsTick blinks the cursor and
 * redraws. The cursor is a real character at the end of the shared text, so an edit has to take it
 * off first. SetDone ends the entry, after which both ticks leave the text alone.
 */
#include "riding/input/KeyboardController.h"

#include "engine/core/Text.h"
#include "framework/utilities/GameUtil.h"
#include "riding/input/TQControllerKeyboard.h"

namespace TQ_SnowboardGame::LegacyInput {
namespace {

constexpr char kCursor = '|';

} // namespace

void KeyboardController::Describe(TypeBuilder<KeyboardController>& type) {
    type.Name("TQ_SnowboardGame.LegacyInput.KeyboardController").Base<Component>();
}

void KeyboardController::Open(std::string initText, GuiText* label, int limit,
                              std::function<void(const std::string&)> onTextChanged) {
    TQControllerKeyboard::LeaveLettersForTyping();
    Input::SetTextEntry(true);
    m_onTextChanged = std::move(onTextChanged);
    spInputText = label;
    inputText = std::move(initText);
    maxChar = limit;
    hasDone = false;
    if (label)
        label->SetText(inputText);
}

void KeyboardController::SetDone(bool isDone) {
    hasDone = isDone;
    if (!spInputText)
        return;
    Input::SetTextEntry(!isDone);
    inputText = ToUpper(inputText);
    RemoveCursor();
    spInputText->SetText(inputText);
}

void KeyboardController::Tick() {
    const std::string& typed = Input::TypedText();
    // A key that types nothing still gets past this test, so the callback hears of it too.
    if (hasDone || (typed.empty() && !Input::AnyHeld()))
        return;
    if (GameUtil::ContainsOnlyASCIICharacter(typed)) {
        for (const char character : typed)
            Type(character);
    }
    if (m_onTextChanged)
        m_onTextChanged(inputText);
}

void KeyboardController::Type(char character) {
    const bool hadCursor = RemoveCursor();
    // Decoding first makes one backspace take a whole character, even one of several bytes. On an
    // empty text the backspace falls through and is dropped as a control character.
    if (character == '\b' && !inputText.empty()) {
        std::u32string characters = DecodeUtf8(inputText);
        characters.pop_back();
        inputText = EncodeUtf8(characters);
        blinkCount = BLINK_OFF;
        return;
    }
    // A typed bar is refused because RemoveCursor would later take it for the cursor. The limit
    // counts bytes, without the cursor.
    if (character >= ' ' && character != kCursor && std::ssize(inputText) < maxChar)
        inputText += character;
    if (hadCursor)
        inputText += kCursor;
}

void KeyboardController::PhysicsTick() {
    if (hasDone || !spInputText)
        return;
    // The count runs from 1 to 150 and starts over: the cursor appears at 75 and goes at 150.
    if (blinkCount == BLINK_OFF) {
        RemoveCursor();
        blinkCount = 0;
    } else if (blinkCount == BLINK_ON && !inputText.ends_with(kCursor)) {
        inputText += kCursor;
    }
    spInputText->SetText(ToUpper(inputText));
    ++blinkCount;
}

void KeyboardController::OnDeactivate() {
    // The limit is 0 until Open sets it, so a component that was never opened leaves the engine's
    // text entry as it is.
    if (!hasDone && maxChar > 0)
        Input::SetTextEntry(false);
}

bool KeyboardController::RemoveCursor() {
    const bool hasCursor = inputText.ends_with(kCursor);
    if (hasCursor)
        inputText.pop_back();
    return hasCursor;
}

} // namespace TQ_SnowboardGame::LegacyInput
