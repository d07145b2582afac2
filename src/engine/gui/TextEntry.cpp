/*
 * Collects typed text and pad input into one string, under rules for length and permitted
 * characters. Open makes an entry the current one, which a file-wide handle records, and Update
 * then edits its text from the keyboard and the stick. Update raises changed before it ends the
 * entry, so a listener has the last edit before finished arrives. End also notes the frame, and
 * OwnsInput stays true for the rest of it.
 */
#include "engine/gui/TextEntry.h"

#include <utility>

#include "engine/core/Statics.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "engine/gui/Gui.h"
#include "engine/input/Input.h"

namespace {

constexpr std::string_view kWheel = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_.-@";
constexpr float kStickThreshold = 0.6f;
constexpr float kFirstRepeatSeconds = 0.4f;
constexpr float kRepeatSeconds = 0.09f;
constexpr float kBlinkSeconds = 1.0f;

Handle<TextEntry> s_current;
int s_endedInFrame = -1;
const bool s_restoredOnReset = Statics::RestoreOnReset(s_endedInFrame);

bool Allows(const TextEntryRules& rules, char32_t codePoint) {
    if (rules.digitsOnly)
        return codePoint >= '0' && codePoint <= '9';
    if (codePoint < ' ' || codePoint == 0x7F || (codePoint == ' ' && !rules.blanks))
        return false;
    return codePoint < 0x7F || !rules.asciiOnly;
}

/// A whole press counts, and only as it ends: menus act on the release, which must not reach them afterwards.
bool WasClicked(ButtonState button, bool& pressSeen) {
    // The flag remembers a press seen by this entry. A release without one, as from a button
    // already held when the entry opened, does not count.
    pressSeen |= button.pressed;
    return button.released && std::exchange(pressSeen, false);
}

int Wrap(int value, int count) {
    // The second remainder handles negative values: -1 of 10 gives (-1 + 10) % 10 = 9.
    return (value % count + count) % count;
}

} // namespace

std::string TextEntryRules::Stepped(std::string_view text, int by) const {
    const std::optional<int> number = ParseInt(text);
    // Text that is no number, or one outside the range, restarts at `first` and is not stepped.
    if (!number || *number < lowest || *number > highest)
        return std::to_string(first);
    // Both ends belong to the range, hence the + 1: from 0 to 9, stepping 9 up gives Wrap(10, 10)
    // = 0.
    return std::to_string(lowest + Wrap(*number + by - lowest, highest - lowest + 1));
}

TextEntry::~TextEntry() {
    Close();
}

TextEntry* TextEntry::Current() {
    return s_current;
}

bool TextEntry::OwnsInput() {
    return s_current || s_endedInFrame == Time::FrameCount();
}

bool TextEntry::IsOpen() const {
    return s_current.Id() == Id();
}

void TextEntry::Open(std::string text, const TextEntryRules& rules) {
    // This must come before s_current is set, since Finish closes the other entry and switches
    // text input off again.
    if (s_current && !IsOpen())
        s_current->Finish();
    Gui::Start();
    s_current = this;
    m_text = std::move(text);
    m_rules = rules;
    m_done = m_confirmHeld = m_cancelHeld = m_backHeld = false;
    Input::SetTextEntry(true);
}

void TextEntry::Close() {
    if (!IsOpen())
        return;
    s_current = nullptr;
    Input::SetTextEntry(false);
}

void TextEntry::Finish() {
    End(false);
}

void TextEntry::End(bool goOn) {
    if (!IsOpen())
        return;
    // State is settled before the event is raised: a listener finds the entry closed and done, and
    // may open it again without having that undone here.
    Close();
    m_done = true;
    s_endedInFrame = Time::FrameCount();
    finished.Raise(goOn);
}

std::string TextEntry::WithCaret(std::string shown) const {
    // A no-break space is as wide as the bar, so that a centred text holds still while it blinks.
    if (IsOpen())
        shown += Repeat(Time::Unscaled(), kBlinkSeconds) < kBlinkSeconds / 2 ? "|" : "\u00A0";
    return shown;
}

void TextEntry::Update() {
    const std::string before = m_text;
    bool goOn = Input::GetKey(Key::Tab).pressed || WasClicked(Input::GetButton(PadButton::A), m_confirmHeld);
    const std::string& typed = Input::TypedText();
    for (std::size_t position = 0; position < typed.size();) {
        const char32_t codePoint = NextCodePoint(typed, position);
        if (codePoint == '\n') {
            // Characters after the Enter are left out of this text, as the loop stops here.
            Input::ReadTypedTextToEnter();
            goOn = true;
            break;
        }
        if (codePoint == '\b')
            Erase();
        else
            Append(codePoint);
    }
    ReadStick();

    if (m_text != before)
        changed.Raise();
    // Read ahead of the condition below, where || would skip it and leave m_backHeld out of date
    // whenever B ends the entry.
    const bool backedOut = WasClicked(Input::GetButton(PadButton::Back), m_backHeld);
    if (WasClicked(Input::GetButton(PadButton::B), m_cancelHeld) || backedOut || goOn)
        End(goOn);
}

void TextEntry::Append(char32_t codePoint) {
    // The limit counts code points, not bytes, so an accented letter in UTF-8 uses up one place.
    const bool full = m_rules.maxLength > 0 && std::ssize(DecodeUtf8(m_text)) >= m_rules.maxLength;
    if (!full && Allows(m_rules, codePoint))
        m_text += EncodeUtf8({&codePoint, 1});
}

void TextEntry::Erase() {
    std::u32string codePoints = DecodeUtf8(m_text);
    if (!codePoints.empty())
        codePoints.pop_back();
    m_text = EncodeUtf8(codePoints);
}

void TextEntry::ReadStick() {
    const Vector2 stick{Input::GetAxis(PadAxis::LeftX), Input::GetAxis(PadAxis::LeftY)};
    if (Length(stick) < kStickThreshold) {
        m_nextRepeat = 0.0f;
        return;
    }
    if (Time::Unscaled() < m_nextRepeat)
        return;
    // A fresh tilt acts at once because m_nextRepeat is 0; the next action follows after 0.4
    // seconds and later ones after 0.09.
    m_nextRepeat = Time::Unscaled() + (m_nextRepeat == 0.0f ? kFirstRepeatSeconds : kRepeatSeconds);

    if (std::abs(stick.y) > std::abs(stick.x))
        Turn(stick.y > 0.0f ? 1 : -1);
    else if (stick.x < 0.0f)
        Erase();
    else if (!m_rules.digitsOnly)
        Append(kWheel.front());
}

void TextEntry::Turn(int by) {
    if (m_rules.digitsOnly) {
        m_text = m_rules.Stepped(m_text, by);
        return;
    }
    // Upper case is looked up, so turning "b" up gives "C". An empty text or a character that is
    // not on the wheel starts at its front.
    const std::size_t place = m_text.empty() ? std::string_view::npos : kWheel.find(ToUpper(m_text).back());
    // Erasing first makes room, so a text at its full length can still be turned.
    Erase();
    Append(place == std::string_view::npos ? kWheel.front()
                                           : kWheel[Wrap(static_cast<int>(place) + by, std::ssize(kWheel))]);
}
