/*
 * Ties the modules together: it loads the configuration, sends events and runs the triggers the
 * configuration attaches to them. An event goes to the listeners first, then to matching triggers,
 * whose actions show or hide ads, open the debug window or queue further events. Deferred work
 * goes through the host's RunLater() and captures this object, which must therefore still exist
 * when the work runs.
 */
#include "host/sdk/library/Sdk.h"

namespace PelluxCore {

Sdk::Sdk(SdkHost& attachedHost) : host(attachedHost), storage(attachedHost) {}

// A text that fails to parse leaves the current configuration untouched. The keywords must be
// compared before the move; the event is deferred, so its listeners see the new configuration.
bool Sdk::LoadConfig(const std::string& json) {
    std::optional<Config> loaded = Config::Parse(json);
    if (!loaded) {
        return false;
    }
    if (loaded->debugKeywords != config.debugKeywords) {
        EmitLater(Event::DEBUG_KeywordsUpdated, loaded->debugKeywords);
    }
    config = std::move(*loaded);
    return true;
}

// Listeners run before the triggers are walked, so one that loads a configuration makes the new
// triggers apply to this same event.
void Sdk::Emit(const std::string& event, const std::string& data) {
    events.Emit(event, data);
    for (const Trigger& trigger : config.triggers) {
        if (trigger.event != event) {
            continue;
        }
        if (trigger.wait) {
            // The trigger is captured by value, because the configuration that owns it may be
            // replaced before the task runs.
            host.RunLater([this, trigger] { RunTrigger(trigger); });
        } else {
            RunTrigger(trigger);
        }
    }
}

void Sdk::EmitLater(std::string event, std::string data) {
    host.RunLater([this, event = std::move(event), data = std::move(data)] { Emit(event, data); });
}

// The fallback is made for each text: with the host in "de" and an entry that has just "en", the
// English text is returned. An entry with neither counts as not found.
std::optional<std::string> Sdk::FindText(const std::string& key) const {
    const auto entry = config.texts.find(key);
    if (entry == config.texts.end()) {
        return std::nullopt;
    }
    for (const std::string& language : {host.LanguageCode(), std::string("en")}) {
        if (const auto text = entry->second.find(language); text != entry->second.end()) {
            return text->second;
        }
    }
    return std::nullopt;
}

void Sdk::RunTrigger(const Trigger& trigger) {
    for (const std::string& action : trigger.actions) {
        RunAction(action);
    }
}

// No action emits at once, so triggers that set each other off cannot recurse.
void Sdk::RunAction(const std::string& action) {
    // Only the first colon splits: "emit:a:b" emits "a:b". Without a colon the whole text is the
    // verb and the argument is empty.
    const std::size_t colon = action.find(':');
    const std::string verb = action.substr(0, colon);
    const std::string argument = colon == std::string::npos ? "" : action.substr(colon + 1);

    if (verb == "emit") {
        EmitLater(argument);
    } else if (verb == "show_banners") {
        ads.ShowBanners(ads.InGroups(AdKind::Banner, {argument}));
    } else if (verb == "hide_banners") {
        ads.HideBanners(ads.InGroups(AdKind::Banner, {argument}));
    } else if (verb == "show_rewarded_videos") {
        ads.ShowFullScreen(ads.InGroups(AdKind::RewardedVideo, {argument}));
    } else if (verb == "show_debug") {
        debugWindow.Show();
    } else {
        host.WriteLog(SdkHost::LogLevel::Warning, "Unknown trigger action: " + action);
    }
}

} // namespace PelluxCore
