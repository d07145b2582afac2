/*
 * Holds the one Sdk object that the C functions work on, and turns C strings into C++ ones and
 * back.
 */
#include "host/sdk/library/Exports.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace PelluxCore {
namespace {

// Built in place and never moved, because its modules keep references to it.
std::optional<Sdk> s_sdk;

} // namespace

Sdk& TheSdk() {
    if (!s_sdk) {
        std::fputs("pelluxsdk_core was called before PelluxHost_Attach.\n", stderr);
        std::abort();
    }
    return *s_sdk;
}

std::string ReadText(const char* text) {
    return text ? text : "";
}

// A null array or a count of zero or less gives an empty list; a null entry becomes an empty text
// and keeps its position.
std::vector<std::string> ReadTexts(PelluxTexts texts, int32_t count) {
    std::vector<std::string> list;
    for (int32_t i = 0; texts && i < count; ++i) {
        list.push_back(ReadText(texts[i]));
    }
    return list;
}

// The copy comes from strdup, so it is released with free(). An empty text gives an empty string,
// not null.
char* ReturnText(const std::optional<std::string>& text) {
    return text ? strdup(text->c_str()) : nullptr;
}

} // namespace PelluxCore

using namespace PelluxCore;

// Attaching again destroys the former Sdk with its configuration, listeners and caches, and starts
// afresh.
void PelluxHost_Attach(SdkHost* host) {
    s_sdk.emplace(*host);
}

PelluxBool Pellux_LoadConfig(const char* json) {
    return TheSdk().LoadConfig(ReadText(json));
}

char* Pellux_Localizations_GetLocalizedText(const char* key) {
    return ReturnText(TheSdk().FindText(ReadText(key)));
}
