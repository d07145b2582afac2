#pragma once

#include <chrono>

#include "engine/scene/Component.h"

class GuiTextField;

namespace TQ_SnowboardGame::UI {

/// Three fields for a date of birth.
class UIDatePicker : public Component {
public:
    static void Describe(TypeBuilder<UIDatePicker>& type);

    void SetPlaceHolderDate();
    /// Reads the fields. The functions below tell the result.
    void OnInputSubmitted();
    bool IsValidDate() const;
    /// A text key that names the first part at fault: the year, the month or the day.
    std::string GetInvalidDateReason() const;
    /// The last valid one; not `ok()` before there has been any.
    std::chrono::year_month_day DateTime() const { return m_dateTime; }

private:
    Handle<GuiTextField> m_dayInput;
    Handle<GuiTextField> m_monthInput;
    Handle<GuiTextField> m_yearInput;
    bool m_validYear = false;
    bool m_validMonth = false;
    bool m_validDay = false;
    std::chrono::year_month_day m_dateTime{};
};

} // namespace TQ_SnowboardGame::UI
