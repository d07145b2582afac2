#pragma once

#include <vector>

namespace TQPlugin::TQPattern {

/// Deals the numbers 0 .. capacity - 1 in a shuffled order, then deals the same order again.
class TQRandomIndexArray {
public:
    explicit TQRandomIndexArray(int capacity);

    /// Draws a new order. The position within it is kept.
    void RandomizeArray();

    /// Gives -1 when the capacity is 0.
    int GetNextIndex();

private:
    std::vector<int> m_array;
    int m_index = -1;
};

} // namespace TQPlugin::TQPattern
