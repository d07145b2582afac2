#pragma once

#include <vector>

class Random;

namespace TQ_SnowboardGame::UI {

/// Goes through some songs in a shuffled order, again and again, never playing one twice in a row.
class Playlist {
public:
    void Shuffle(int songCount, Random& random);
    void Advance(Random& random);
    /// -1 when there are no songs.
    int Current() const { return m_order.empty() ? -1 : m_order[m_position]; }

private:
    std::vector<int> m_order;
    std::size_t m_position = 0;
};

} // namespace TQ_SnowboardGame::UI
