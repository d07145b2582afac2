/*
 * Shuffles the numbers by swapping them in place, so each stays present exactly once, and deals
 * them in a cycle.
 */
#include "common/TQRandomIndexArray.h"

#include "engine/core/Random.h"

#include <algorithm>
#include <numeric>

namespace TQPlugin::TQPattern {

TQRandomIndexArray::TQRandomIndexArray(int capacity) : m_array(std::max(capacity, 0)) {
    RandomizeArray();
}

void TQRandomIndexArray::RandomizeArray() {
    std::iota(m_array.begin(), m_array.end(), 0);
    const int count = static_cast<int>(m_array.size());
    for (int& element : m_array) {
        std::swap(element, m_array[Random::Shared().Range(0, count)]);
    }
}

int TQRandomIndexArray::GetNextIndex() {
    if (m_array.empty()) {
        return -1;
    }
    // Starting from -1, the first call gives element 0; with capacity 3 the positions run 0, 1, 2,
    // 0.
    m_index = (m_index + 1) % static_cast<int>(m_array.size());
    return m_array[m_index];
}

} // namespace TQPlugin::TQPattern
