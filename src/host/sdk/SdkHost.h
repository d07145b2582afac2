#pragma once

#include <functional>
#include <optional>
#include <string>

enum class AdKind { Banner, Interstitial, RewardedVideo };

/// What a full-screen placeholder says, already in the player's language.
struct FullScreenAdTexts {
    std::string title;
    std::string notice;
    std::string close;
    std::string collect;
};

struct BannerPlacement {
    std::string name;
    std::string label;
    int width = 0; ///< sizes and offsets in 1/720 of the screen's height
    int height = 0;
    std::string anchor; ///< "top", "bottom" or "center"
    int offsetX = 0;
    int offsetY = 0;
};

struct ConsentTexts {
    std::string title;
    std::string message;
    std::string accept;
    std::string decline;
};

/// What pelluxsdk_core needs from the program that loads it: a window, a frame loop, the network and files.
/// The library holds no copy of the engine, so all of that is reached through here, on the main thread.
class SdkHost {
public:
    enum class LogLevel { Info, Warning, Error };

    virtual ~SdkHost() = default;

    /// The library's files, in a folder of its own among the player's, by names that are the library's, never a
    /// caller's text. They are written as the game writes its own, and not at all by a game that another one shuts out
    /// of the player's data: the writes then fail. A JSON file is read as the game reads each of its own that a player
    /// may edit by hand: what a slip costs is left out.
    virtual std::optional<std::string> ReadFile(const std::string& name) const = 0;
    /// Replaces the file whole or not at all.
    virtual bool ReplaceFile(const std::string& name, const std::string& bytes) = 0;
    /// Adds the bytes at the end of the file. Where they would take it past `mostBytes`, the file first becomes `name`
    /// + ".old", and where it cannot, nothing is added. Nothing is added to a link, or to a file that has another name.
    virtual bool AppendToFile(const std::string& name, const std::string& bytes, std::size_t mostBytes) = 0;
    virtual std::string LanguageCode() const = 0; ///< "en", "fr" ...
    virtual void WriteLog(LogLevel level, const std::string& message) = 0;
    virtual void RunLater(std::function<void()> action) = 0; ///< on a later frame, in order
    virtual void Fetch(const std::string& url, std::function<void(std::optional<std::string>)> onDone) = 0;

    virtual bool HasFill(AdKind kind) const = 0;
    virtual void ShowBanner(const BannerPlacement& banner) = 0;
    virtual void HideBanner(const std::string& name) = 0;
    virtual void ShowFullScreenAd(AdKind kind, const FullScreenAdTexts& texts,
                                  std::function<void(bool watchedToEnd)> onClosed) = 0;
    virtual void AskConsent(const ConsentTexts& texts, std::function<void(bool given)> onAnswer) = 0;

    /// Calls `draw` once a frame until it returns false. The two widgets work only inside it.
    virtual void ShowDebugWindow(std::function<bool()> draw) = 0;
    virtual void DebugLabel(const std::string& text) = 0;
    virtual bool DebugButton(const std::string& label) = 0;
};

/// Called once, right after loading the library and before any other of its functions.
extern "C" __attribute__((visibility("default"))) void PelluxHost_Attach(SdkHost* host);
