#pragma once

#include <cstddef>
#include <deque>
#include <utility>

namespace TQPlugin::TQPattern {

/// Keeps the newest `Size` elements, oldest first.
template <typename T>
class TQFixedSizedQueue : public std::deque<T> {
public:
    explicit TQFixedSizedQueue(std::size_t size) : Size(size) {}

    void Enqueue(T element) {
        this->push_back(std::move(element));
        while (this->size() > Size) {
            this->pop_front();
        }
    }

    std::size_t Size; ///< a smaller value takes effect at the next Enqueue
};

} // namespace TQPlugin::TQPattern
