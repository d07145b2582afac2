/*
 * Hands out indexes from one atomic counter to the calling thread and its helpers, whose jthreads
 * join before the function returns and `next` dies.
 */
#include "builders/scenery/Grid.h"

#include <atomic>
#include <thread>

void ParallelFor(int count, const std::function<void(int)>& work) {
    std::atomic<int> next = 0;
    const auto takeTurns = [&] {
        for (int index = next++; index < count; index = next++)
            work(index);
    };
    std::vector<std::jthread> helpers;
    for (int helper = 1; helper < std::min<int>(count, std::thread::hardware_concurrency()); ++helper)
        helpers.emplace_back(takeTurns);
    takeTurns();
}
