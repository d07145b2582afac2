/*
 * Serves the publisher's library by passing its requests on to the engine's files, log, HTTP
 * client and debug GUI, and its ads and consent questions to SystemOverlay. File names are put
 * under the publisher folder; JSON is mended on reading but written as given. Work that ends later
 * answers through the callback that came with the request.
 */
#include "host/sdk/LocalSdkHost.h"

#include "engine/core/Files.h"
#include "engine/core/Json.h"
#include "engine/core/Localization.h"
#include "engine/core/Log.h"
#include "engine/core/Preferences.h"
#include "engine/core/Screen.h"
#include "engine/core/Settings.h"
#include "engine/gui/DebugGui.h"
#include "engine/gui/Gui.h"
#include "engine/net/Http.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scenes.h"
#include "host/HostFolders.h"
#include "host/UiThread.h"
#include "host/overlay/SystemOverlay.h"

namespace {

constexpr Color kDebugBackground{0.0f, 0.0f, 0.0f, 0.85f};

std::string PublisherFile(const std::string& name) {
    return HostFolders::kPublisher + '/' + name;
}

/// Ties the library's requests to the life of the engine.
class SdkRequests : public System {};

class SdkDebugWindow : public Component {
public:
    static void Describe(TypeBuilder<SdkDebugWindow>& type) { type.Name("Host.SdkDebugWindow").Base<Component>(); }

    void OnDebugGui() override {
        DebugGui::BeginBox("SdkDebugWindow", Rect::Around(Screen::Size() / 2.0f, Screen::Size() / 2.0f),
                           kDebugBackground);
        // The library draws between BeginBox and EndBox, so what it adds through DebugLabel and
        // DebugButton lands in this box. The box is ended before the window is given up, which
        // keeps the pair matched.
        const bool staysOpen = draw();
        DebugGui::EndBox();
        if (!staysOpen)
            GetObject().Destroy();
    }

    // Returns whether the window stays open. It must be set before the first OnDebugGui, since
    // calling an empty std::function throws.
    std::function<bool()> draw;
};

/// A JSON file of the library's is read as the game reads each file that a player may edit by hand, and handed to the
/// library as plain JSON: what a slip costs is left out and logged, and the rest is read. A text in which nothing can
/// be found is handed on as it is, for the library to refuse.
std::string AsTheGameReadsIt(const std::string& name, const std::string& text) {
    // The ending is compared exactly: "a.JSON" is handed on unread.
    if (!name.ends_with(".json"))
        return text;
    std::vector<Json::Flaw> flaws;
    try {
        const Json document = Json::ReadWhatItCan(text, flaws);
        for (const Json::Flaw& flaw : flaws)
            Log::Warning("{}: {} {}; it is {}", PublisherFile(name), flaw.key, flaw.why,
                         flaw.isLeftOut ? "left out" : "mended");
        // The text is written anew even when there were no flaws, so the library gets the parsed
        // content and not the file's own layout.
        return document.Dump();
    } catch (const ContentError&) {
        return text;
    }
}

} // namespace

LocalSdkHost& LocalSdkHost::Instance() {
    // Built on first use and kept until the program exits, so the pointer that a library receives
    // on attaching stays valid through a reset of the statics.
    static LocalSdkHost host;
    return host;
}

std::optional<std::string> LocalSdkHost::ReadFile(const std::string& name) const {
    const auto read = Preferences::ReadFile(PublisherFile(name), Files::kMostBytes);
    if (!read)
        return std::nullopt;
    return AsTheGameReadsIt(name, *read);
}

bool LocalSdkHost::ReplaceFile(const std::string& name, const std::string& bytes) {
    // The library learns only whether it worked, not why it failed.
    return Preferences::WriteFile(PublisherFile(name), bytes).has_value();
}

bool LocalSdkHost::AppendToFile(const std::string& name, const std::string& bytes, std::size_t mostBytes) {
    return Preferences::AppendFile(PublisherFile(name), bytes, mostBytes).has_value();
}

std::string LocalSdkHost::LanguageCode() const {
    return Localization::Language();
}

void LocalSdkHost::WriteLog(LogLevel level, const std::string& message) {
    switch (level) {
    // The message is an argument and not the format string, so braces in the library's text are
    // printed as they are.
    case LogLevel::Info: return Log::Info("{}", message);
    case LogLevel::Warning: return Log::Warning("{}", message);
    case LogLevel::Error: return Log::Error("{}", message);
    }
}

void LocalSdkHost::RunLater(std::function<void()> action) {
    // Once the engine is shutting down the action is dropped without being run, so no final
    // clean-up may depend on it.
    if (!Engine::IsShuttingDown())
        UiThread::Post(std::move(action));
}

void LocalSdkHost::Fetch(const std::string& url, std::function<void(std::optional<std::string>)> onDone) {
    Http::Send(Engine::Get<SdkRequests>(), {.url = url}, [onDone = std::move(onDone)](const HttpResponse& reply) {
        // Only the error text decides: when it is empty the reply's text is handed over, even an
        // empty one, and otherwise the library gets nullopt.
        onDone(reply.error.empty() ? std::optional(reply.text) : std::nullopt);
    });
}

bool LocalSdkHost::HasFill(AdKind kind) const {
    switch (kind) {
    case AdKind::Banner: return Settings::Get("ads.banners").AsBool();
    case AdKind::Interstitial: return Settings::Get("ads.interstitials").AsBool();
    case AdKind::RewardedVideo: return Settings::Get("ads.rewardedVideos").AsBool();
    }
    // Reached only by a value outside the cases above, which counts as having no fill.
    return false;
}

void LocalSdkHost::ShowBanner(const BannerPlacement& banner) {
    SystemOverlay::ShowBanner(banner);
}

void LocalSdkHost::HideBanner(const std::string& name) {
    SystemOverlay::HideBanner(name);
}

void LocalSdkHost::ShowFullScreenAd(AdKind kind, const FullScreenAdTexts& texts, std::function<void(bool)> onClosed) {
    SystemOverlay::ShowFullScreenAd(kind, texts, std::move(onClosed));
}

void LocalSdkHost::AskConsent(const ConsentTexts& texts, std::function<void(bool)> onAnswer) {
    // The fields are filled by position. Four of them are strings, so reordering SystemDialog
    // would swap texts here without a compile error.
    SystemOverlay::ShowDialog({texts.title, texts.message, texts.accept, texts.decline, std::move(onAnswer)});
}

void LocalSdkHost::ShowDebugWindow(std::function<bool()> draw) {
    Gui::Start();
    SceneObject& object = Scenes::Create("SdkDebugWindow");
    // The window outlives scene changes and closes when draw returns false. Each call creates
    // another one.
    object.KeepAcrossScenes();
    object.AddComponent<SdkDebugWindow>().draw = std::move(draw);
}

void LocalSdkHost::DebugLabel(const std::string& text) {
    DebugGui::Label(text);
}

bool LocalSdkHost::DebugButton(const std::string& label) {
    return DebugGui::Button(label);
}
