#pragma once

#include "engine/gui/GuiText.h"
#include "engine/gui/TextEntry.h"

namespace TQ_SnowboardGame::LegacyInput {

/// Asks for a line of text through the on-screen keyboard, and hands it to a method called by name.
class MobileKeyboardController : public Component {
public:
    static void Describe(TypeBuilder<MobileKeyboardController>& type);

    /// The keyboard opens in the next physics step. It has no room for the title.
    void ShowKeyBoard(GuiText* label, Component* target, std::string callbackName, int limit, std::string text,
                      std::string title);

    void PhysicsTick() override;

private:
    void Show(const std::string& text) const;

    Handle<GuiText> spText;
    Handle<Component> scriptToCall;
    std::string methodToCall;
    std::string textInput = "NAME";
    std::string textTitle = "TITLE";
    int textLimit = 16;
    bool openKeyBoard = false;
    std::unique_ptr<TextEntry> keyboard;
};

} // namespace TQ_SnowboardGame::LegacyInput
