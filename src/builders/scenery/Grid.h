#pragma once

#include <functional>
#include <vector>

#include "engine/core/Math.h"

/// Calls `work` with every index below `count`, spread over the processor's cores. `work` must not throw.
void ParallelFor(int count, const std::function<void(int)>& work);

/// Values in rows and columns. Reading outside it gives the nearest edge.
template <class T>
class Grid {
public:
    Grid() = default;
    Grid(int columns, int rows, T fill = {}) : m_columns(columns), m_rows(rows), m_values(columns * rows, fill) {}

    /// Holds `valueAt(column, row)`, which is called from several threads.
    template <class Function>
    static Grid Compute(int columns, int rows, const Function& valueAt) {
        Grid grid(columns, rows);
        ParallelFor(rows, [&](int row) {
            for (int column = 0; column < columns; ++column)
                grid.At(column, row) = valueAt(column, row);
        });
        return grid;
    }

    int Columns() const { return m_columns; }
    int Rows() const { return m_rows; }

    T& At(int column, int row) { return m_values[row * m_columns + column]; }
    const T& Get(int column, int row) const {
        return m_values[Clamp(row, 0, m_rows - 1) * m_columns + Clamp(column, 0, m_columns - 1)];
    }

    /// Blends the four values around a fractional column and row.
    T Sample(Vector2 cell) const {
        cell = glm::max(cell, Vector2(0.0f));
        const int column = static_cast<int>(cell.x);
        const int row = static_cast<int>(cell.y);
        const Vector2 share = cell - Vector2(column, row);
        return glm::mix(glm::mix(Get(column, row), Get(column + 1, row), share.x),
                        glm::mix(Get(column, row + 1), Get(column + 1, row + 1), share.x), share.y);
    }

private:
    int m_columns = 0;
    int m_rows = 0;
    std::vector<T> m_values;
};

/// Calls `plot(column, row, weights)` for each cell whose centre the triangle covers, with the weights of its corners
/// there. The first cell spans 0..1 each way.
template <class Plot>
void FillTriangle(int columns, int rows, Vector2 a, Vector2 b, Vector2 c, const Plot& plot) {
    const auto area = [](Vector2 p, Vector2 q, Vector2 r) {
        return (q.x - p.x) * (r.y - p.y) - (q.y - p.y) * (r.x - p.x);
    };
    const float whole = area(a, b, c);
    if (whole == 0.0f)
        return;
    const glm::ivec2 first = glm::max(glm::min(a, glm::min(b, c)) + 0.5f, Vector2(0.0f));
    const glm::ivec2 end = glm::min(glm::max(a, glm::max(b, c)) + 0.5f, Vector2(columns, rows));
    const float scale = 1.0f / whole;
    for (int row = first.y; row < end.y; ++row) {
        for (int column = first.x; column < end.x; ++column) {
            const Vector2 centre = Vector2(column, row) + 0.5f;
            const Vector3 weights = scale * Vector3(area(centre, b, c), area(a, centre, c), area(a, b, centre));
            if (weights.x >= 0.0f && weights.y >= 0.0f && weights.z >= 0.0f)
                plot(column, row, weights);
        }
    }
}
