#pragma once

#include "ui/screens/UIWidget.h"

namespace TQ_SnowboardGame::UI {

/// Shows a getter's value on the label of its object. A number rolls from its old value to its new one.
class UILabelDataBinding : public UIWidget {
public:
    using GetStringDel = std::function<std::string()>;
    using GetLongDel = std::function<std::int64_t()>;

    static void Describe(TypeBuilder<UILabelDataBinding>& type);

    void OnCreate() override { UpdateText(); }
    void LateTick() override;

    /// An empty value leaves the label as it is.
    void UpdateText();
    /// Each call moves a rolling number one step.
    std::string GetLabelValue();
    std::int64_t GetIncrementingLongValue();
    void ClearDataBinding() { GetStringValue = nullptr; }

    GetStringDel GetStringValue; ///< takes precedence
    GetLongDel GetLongValue;

private:
    enum class eState { idle, incrementing };

    void RollTowards(std::int64_t value);
    std::int64_t Shown() const { return std::llrint(m_currentLongValue); }

    float m_updateRate = 0.0f;     ///< seconds between readings; 0 for only when asked
    std::string m_stringFormat;    ///< a pattern with {0} for a text; "N0" groups a number
    float m_incrementTime = 10.0f; ///< the roll's smoothing time, in frames
    UISound m_firstIncrementSound = UISound::NONE;
    UISound m_incrementingSound = UISound::NONE;
    UISound m_decrementingSound = UISound::NONE;

    eState m_state = eState::idle;
    float m_updateTime = 0.0f;
    bool m_didUpdate = false;
    double m_currentLongValue = 0.0;
    float m_dampVelocity = 0.0f;
};

} // namespace TQ_SnowboardGame::UI
