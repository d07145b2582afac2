#pragma once

#include "engine/scene/Component.h"

namespace TQ_SnowboardGame::UI {

/// Swells or shrinks its object for a moment.
class FontBumpEffect : public Component {
public:
    enum class eBumpDirection { ALL, Y };

    static void Describe(TypeBuilder<FontBumpEffect>& type);

    void LateTick() override;
    void Bump() { Start(true); }
    void Debump() { Start(false); }

    bool m_looping = false;
    eBumpDirection m_direction = eBumpDirection::ALL;
    float m_bumpScale = 0.1f;
    float m_totalBumpTime = 0.1f; ///< seconds out, and as many back

private:
    void Start(bool isBump);

    bool m_isBump = true;
    float m_lastBumpTime = std::numeric_limits<float>::lowest(); ///< game time of the peak
};

EnumNames DescribeEnum(FontBumpEffect::eBumpDirection);

} // namespace TQ_SnowboardGame::UI
