/*
 * Wraps JsonNotation so that each decode leaves its text and error index in static members, which
 * the query methods read until the next decode replaces them.
 */
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Statics.h"
#include "framework/notation/JsonNotation.h"

namespace TQ_GameplayFramework {

/// JsonNotation with a memory of how the last decode went, one for each `Owner`. Main thread only.
template <class Owner>
class RememberingJson {
public:
    static std::string jsonEncode(const TableValue& value) { return JsonNotation::Encode(value); }

    static TableValue jsonDecode(std::string_view text) {
        // A local static is initialised once, so the first decode of each `Owner` hands its two
        // members over and later ones skip this.
        [[maybe_unused]] static const bool restoredOnReset = Statics::RestoreOnReset(lastErrorIndex, lastDecode);
        lastDecode = text;
        lastErrorIndex = 0; // stands when a malformed tuple throws
        JsonNotation::Decoded decoded = JsonNotation::Decode(text);
        lastErrorIndex = decoded.errorIndex ? static_cast<int>(*decoded.errorIndex) : -1;
        return std::move(decoded.value);
    }

    static bool lastDecodeSuccessful() { return lastErrorIndex < 0; }
    static int getLastErrorIndex() { return lastErrorIndex; }
    static std::string getLastErrorSnippet() {
        return lastDecodeSuccessful() ? "" : JsonNotation::ErrorSnippet(lastDecode, lastErrorIndex);
    }

    static std::string PadLeft(const std::string& text, std::size_t width, char padChar) {
        // The min keeps the unsigned subtraction from wrapping: width 2 with 5 characters gives 2
        // - 2 = 0 pads, width 5 with 3 gives 2.
        return std::string(width - std::min(width, text.size()), padChar) + text;
    }

private:
    // Negative from the start, so an `Owner` that has decoded nothing yet reports success.
    static inline int lastErrorIndex = -1;
    static inline std::string lastDecode;
};

class TQMiniJSON : public RememberingJson<TQMiniJSON> {};

} // namespace TQ_GameplayFramework
