/*
 * Reads a date from three text fields and remembers which parts were valid. OnInputSubmitted has
 * to run first, because IsValidDate and GetInvalidDateReason only report the flags it left. The
 * stored date changes only when all three parts fit together.
 */
#include "ui/controls/UIDatePicker.h"

#include "common/DateTime.h"
#include "engine/core/Text.h"
#include "engine/gui/GuiTextField.h"

namespace TQ_SnowboardGame::UI {

namespace {

constexpr int kEarliestYear = 1900;

// Text that did not parse arrives as an empty optional and fails here.
bool IsWithin(std::optional<int> number, int lowest, int highest) {
    return number && *number >= lowest && *number <= highest;
}

} // namespace

void UIDatePicker::Describe(TypeBuilder<UIDatePicker>& type) {
    type.Name("TQ_SnowboardGame.UI.UIDatePicker").Base<Component>();
    type.Field("dayInput", &UIDatePicker::m_dayInput);
    type.Field("monthInput", &UIDatePicker::m_monthInput);
    type.Field("yearInput", &UIDatePicker::m_yearInput);
}

void UIDatePicker::SetPlaceHolderDate() {
    m_dayInput->SetPlaceholder("DD");
    m_monthInput->SetPlaceholder("MM");
    m_yearInput->SetPlaceholder("YYYY");
}

void UIDatePicker::OnInputSubmitted() {
    const std::optional<int> year = ParseInt(m_yearInput->Text());
    const std::optional<int> month = ParseInt(m_monthInput->Text());
    const std::optional<int> day = ParseInt(m_dayInput->Text());
    Log::Info("isYearParsable: {} isMonthParsable: {} isDayParsable: {}", year.has_value(), month.has_value(),
              day.has_value());

    m_validYear = IsWithin(year, kEarliestYear, DateTime::Now().Year());
    m_validMonth = IsWithin(month, 1, 12);
    // Cleared before the early return, so that an earlier success does not linger when the new
    // input fails.
    m_validDay = false;
    // Past this test all three optionals hold a number, and month and day are in the range that
    // the chrono types can store.
    if (!m_validYear || !m_validMonth || !IsWithin(day, 1, 31))
        return;
    const std::chrono::year_month_day date = std::chrono::year(*year) / *month / *day;
    // Catches days that the month lacks: 30 February passes the 1 to 31 test but is not `ok()`.
    m_validDay = date.ok();
    if (m_validDay)
        m_dateTime = date;
}

bool UIDatePicker::IsValidDate() const {
    Log::Info("isValidYear: {} isValidMonth: {} isValidDay: {}", m_validYear, m_validMonth, m_validDay);
    return m_validYear && m_validMonth && m_validDay;
}

std::string UIDatePicker::GetInvalidDateReason() const {
    if (!m_validYear)
        return "age_verification_invalid_input_body_year";
    if (!m_validMonth)
        return "age_verification_invalid_input_body_month";
    // The day is blamed only once year and month are valid; the default key is for a date with no
    // fault.
    return m_validDay ? "age_verification_invalid_input_body_default" : "age_verification_invalid_input_body_day";
}

} // namespace TQ_SnowboardGame::UI
