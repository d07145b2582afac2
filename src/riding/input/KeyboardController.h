#pragma once

#include "engine/gui/GuiText.h"

namespace TQ_SnowboardGame::LegacyInput {

/// A line of ASCII text typed on a real keyboard into a label, in capitals and with a blinking cursor.
class KeyboardController : public Component {
public:
    static void Describe(TypeBuilder<KeyboardController>& type);

    /// The callback hears the text, as `text()` gives it, in each frame in which a key is down.
    void Open(std::string initText, GuiText* label, int limit,
              std::function<void(const std::string&)> onTextChanged = {});

    /// While the entry is open this ends in the cursor whenever that shows.
    const std::string& text() const { return inputText; }
    bool done() const { return hasDone; }
    /// Settles the text as the label shows it: in capitals, but without the cursor.
    void SetDone(bool isDone);

    void Tick() override;
    void PhysicsTick() override;
    void OnDeactivate() override;

private:
    // In physics steps.
    static constexpr int BLINK_ON = 75;
    static constexpr int BLINK_OFF = 150;

    /// True if there was one.
    bool RemoveCursor();
    void Type(char character);

    std::function<void(const std::string&)> m_onTextChanged;
    Handle<GuiText> spInputText;
    std::string inputText;
    int maxChar = 0;
    int blinkCount = 1;
    bool hasDone = false;
};

} // namespace TQ_SnowboardGame::LegacyInput
