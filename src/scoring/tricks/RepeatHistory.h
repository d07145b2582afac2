#pragma once

namespace TQ_SnowboardGame {

/// Counts how often the same grab, or the same slide, has come in a row.
template <class TrickType>
class RepeatHistory {
public:
    void Add(TrickType type) {
        m_count = type == m_last ? m_count + 1 : 1;
        m_last = type;
    }

    /// The share of its points that one more of that type would lose.
    float PenaltyFor(TrickType type) const {
        if (type != m_last || m_count == 0)
            return 0.0f;
        return m_count == 1 ? 0.25f : 0.5f;
    }

private:
    TrickType m_last = TrickType::None;
    int m_count = 0;
};

} // namespace TQ_SnowboardGame
