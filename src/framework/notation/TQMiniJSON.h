#pragma once

#include "framework/table/Table.h"

#include <string>
#include <string_view>

namespace TQ_GameplayFramework {

/// JsonNotation with a memory of how the last decode went. Main thread only.
class TQMiniJSON {
public:
    static std::string jsonEncode(const TableValue& value);
    static TableValue jsonDecode(std::string_view text);

    static bool lastDecodeSuccessful() { return lastErrorIndex < 0; }
    static int getLastErrorIndex() { return lastErrorIndex; }
    static std::string getLastErrorSnippet();

    static std::string PadLeft(std::string text, std::size_t width, char padChar);

private:
    static inline int lastErrorIndex = -1;
    static inline std::string lastDecode;
};

} // namespace TQ_GameplayFramework
