/*
 * Checks that a text begins with a scheme, passes it to SDL when there is a desktop, and then
 * raises the event. ComposeMail takes the same path with a mailto address.
 */
#include "host/device/SystemLinks.h"

#include <SDL.h>

#include "engine/core/Text.h"
#include "engine/net/Http.h"

namespace {

/// Anything else could be taken for a file's name or for an option of the program that opens it.
bool HasScheme(std::string_view url) {
    const std::string lowerCase = ToLower(url);
    const std::size_t end = lowerCase.find_first_not_of("abcdefghijklmnopqrstuvwxyz");
    return end != 0 && end != std::string::npos && lowerCase[end] == ':';
}

bool HasDesktop() {
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver && std::string_view(driver) != "offscreen";
}

} // namespace

bool SystemLinks::Open(const std::string& url) {
    if (!HasScheme(url)) {
        Log::Warning("Cannot open \"{}\": it is not an address.", url);
        return false;
    }
    if (HasDesktop() && SDL_OpenURL(url.c_str()) != 0) {
        Log::Warning("Cannot open {}: {}", url, SDL_GetError());
        return false;
    }
    Opened().Raise(url);
    return true;
}

bool SystemLinks::ComposeMail(const std::string& recipient, const std::string& subject, const std::string& body) {
    // Each part is escaped so that an "&" in the subject cannot start another field.
    return Open(fmt::format("mailto:{}?subject={}&body={}", Http::Escape(recipient), Http::Escape(subject),
                            Http::Escape(body)));
}

Event<const std::string&>& SystemLinks::Opened() {
    static Event<const std::string&> opened;
    return opened;
}
