/*
 * Turns text lists into C arrays for the library, and library texts back into owned strings.
 */
#include "publisher/modules/Binding.h"

#include <cstdlib>
#include <memory>

namespace Binding {

Marshalled<PelluxSdk::Texts>::Marshalled(const PelluxSdk::Texts& texts) {
    for (const std::string& text : texts)
        table.push_back(text.c_str());
    // The terminator is in the table but not in the count: two texts give three entries and a
    // count of 2.
    table.push_back(nullptr);
    // Taken after the last push_back, because growth of the table would move the array.
    native = {table.data(), static_cast<int32_t>(texts.size())};
}

std::optional<std::string> TakeText(char* text, const std::string& editorAnswer) {
    // Frees the text on each return path, after the result has been copied from it.
    const std::unique_ptr<char, decltype(&std::free)> owner(text, std::free);
    if (HostDevice::IsEditor())
        return editorAnswer;
    return text ? std::optional<std::string>(text) : std::nullopt;
}

} // namespace Binding
