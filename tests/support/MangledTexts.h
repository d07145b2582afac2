/*
 * Builds damaged variants of one good text, from a fixed seed, to feed to a decoder.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/Random.h"

/// What a decoder must survive: a good text cut off at every length, with bytes changed or shuffled, and plain noise.
inline std::vector<std::string> MangledTexts(const std::string& good) {
    Random random(7);
    // Places are drawn from within the text, so `good` must not be empty.
    const auto anyPlace = [&] { return random.Range(0, static_cast<int>(good.size())); };
    const auto anyByte = [&] { return static_cast<char>(random.Range(0, 256)); };

    std::vector<std::string> texts;
    // The whole text is left out: "abc" gives "", "a" and "ab".
    for (std::size_t length = 0; length < good.size(); ++length)
        texts.push_back(good.substr(0, length));
    for (int round = 0; round < 500; ++round) {
        std::string damaged = good;
        std::string shuffled;
        std::string noise;
        // A place may be drawn twice, so up to three bytes differ.
        for (int change = 0; change < 3; ++change)
            damaged[anyPlace()] = anyByte();
        for (int length = random.Range(1, 80); length > 0; --length) {
            // Keeps to characters that the format uses, in a senseless order, while the noise
            // takes any byte.
            shuffled += good[anyPlace()];
            noise += anyByte();
        }
        texts.insert(texts.end(), {damaged, shuffled, noise});
    }
    return texts;
}

inline std::string Repeated(std::string_view piece, int times) {
    std::string text;
    for (; times > 0; --times)
        text += piece;
    return text;
}
