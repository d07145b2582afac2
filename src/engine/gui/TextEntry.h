#pragma once

#include <string>

#include "engine/core/Event.h"

struct TextEntryRules {
    int maxLength = 0; ///< in code points; 0 for no limit
    bool asciiOnly = false;
    bool blanks = true;
    bool digitsOnly = false;
    /// The numbers that a pad steps through when only digits are allowed, and the one that it starts from.
    int lowest = 0;
    int highest = 9;
    int first = 0;

    /// The number in `text` moved by that much, going round at the ends.
    std::string Stepped(std::string_view text, int by) const;
};

/// One spell of typing, which stands in for a phone's on-screen keyboard. Only one is open at a time.
///
/// Enter, Tab or Escape ends it, and so does a pad's A or B. A pad also writes: up and down turn the last character
/// (or the number), right adds one and left takes one away.
class TextEntry : public Object {
public:
    ~TextEntry() override;

    /// Ends any other entry, and starts a new context of input: what is held then does nothing here until let go, and
    /// what was typed in this frame is the old context's, but for what follows the Enter that ended the entry before
    /// where nothing else began a context in between.
    void Open(std::string text, const TextEntryRules& rules = {});
    /// Raises nothing.
    void Close();

    bool IsOpen() const;
    /// It was ended by the player or by another entry since it was last opened.
    bool IsDone() const { return m_done; }
    const std::string& Text() const { return m_text; }
    /// The text with a blinking caret while it is open. Tags in it are not to be interpreted.
    std::string WithCaret(std::string shown) const;

    /// The open one, or null.
    static TextEntry* Current();
    /// True while one is open and in the frame that it ends, whose keys it has used up.
    static bool OwnsInput();

    /// Takes the frame's input. The interface calls it.
    void Update();
    /// Ends it as the player would.
    void Finish();

    Event<> changed;
    /// True when it was ended by Enter, Tab or A, which mean "go on".
    Event<bool> finished;

private:
    void End(bool goOn);
    void Append(char32_t codePoint);
    void Erase();
    void ReadStick();
    void Turn(int by);

    std::string m_text;
    TextEntryRules m_rules;
    float m_nextRepeat = 0.0f; ///< unscaled time at which a held stick acts again; 0 while it rests
    bool m_done = false;
    bool m_confirmHeld = false;
    bool m_cancelHeld = false;
    bool m_backHeld = false;
};
