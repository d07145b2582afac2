/*
 * Keeps song indices in random order and shuffles them again when the last has been passed.
 */
#include "ui/sound/Playlist.h"

#include <numeric>

#include "engine/core/Random.h"

namespace TQ_SnowboardGame::UI {

void Playlist::Shuffle(int songCount, Random& random) {
    const int lastHeard = m_order.empty() ? -1 : m_order.back();
    m_order.resize(static_cast<std::size_t>(songCount));
    m_position = 0;
    std::iota(m_order.begin(), m_order.end(), 0);
    for (int& song : m_order)
        std::swap(song, m_order[random.Range(0, songCount)]);
    // If the old order ended in 2 and the new one is 2, 0, 1, the swap makes it 1, 0, 2.
    if (!m_order.empty() && m_order.front() == lastHeard)
        std::swap(m_order.front(), m_order.back());
}

void Playlist::Advance(Random& random) {
    if (++m_position >= m_order.size())
        Shuffle(static_cast<int>(m_order.size()), random);
}

} // namespace TQ_SnowboardGame::UI
