/*
 * Runs one on-screen text entry from request to result. ShowKeyBoard just stores the request;
 * PhysicsTick opens the entry, copies its text to the label while it lasts, and at the end
 * delivers the result. The label shows capitals, but the target receives the text as it was
 * entered.
 */
#include "riding/input/MobileKeyboardController.h"

#include "engine/core/Text.h"
#include "riding/input/TQControllerKeyboard.h"

namespace TQ_SnowboardGame::LegacyInput {

void MobileKeyboardController::Describe(TypeBuilder<MobileKeyboardController>& type) {
    type.Name("TQ_SnowboardGame.LegacyInput.MobileKeyboardController").Base<Component>();
}

void MobileKeyboardController::ShowKeyBoard(GuiText* label, Component* target, std::string callbackName, int limit,
                                            std::string text, std::string title) {
    TQControllerKeyboard::LeaveLettersForTyping();
    spText = label;
    scriptToCall = target;
    methodToCall = std::move(callbackName);
    textLimit = limit;
    textInput = std::move(text);
    textTitle = std::move(title);
    openKeyBoard = true;
}

void MobileKeyboardController::PhysicsTick() {
    // Clearing the flag as it is read opens the entry once for each request.
    if (std::exchange(openKeyBoard, false)) {
        keyboard = std::make_unique<TextEntry>();
        keyboard->Open(textInput, {.maxLength = textLimit, .asciiOnly = true});
    }
    if (!keyboard)
        return;
    if (!keyboard->IsDone()) {
        Show(keyboard->WithCaret(keyboard->Text()));
        return;
    }

    Log::Info("Keyboard Text: {}", keyboard->Text());
    // The cut counts characters, not bytes, so it cannot split one: with a limit of 3, "ABCDE"
    // becomes "ABC".
    const std::string entered = EncodeUtf8(DecodeUtf8(keyboard->Text()).substr(0, textLimit));
    keyboard.reset();
    Show(entered);
    // This comes last, with the entry already gone, so the called method may ask for a new one.
    if (scriptToCall)
        scriptToCall->Call(methodToCall, entered);
}

void MobileKeyboardController::Show(const std::string& text) const {
    if (spText)
        spText->SetText(ToUpper(text));
}

} // namespace TQ_SnowboardGame::LegacyInput
