#pragma once

#include "host/sdk/SdkHost.h"

/// Lends the publisher's library the game's window, frame loop, HTTP client and files, which go where the career goes.
/// Which kinds of ad have fill is a matter of the settings under "ads".
class LocalSdkHost : public SdkHost {
public:
    static LocalSdkHost& Instance();

    std::optional<std::string> ReadFile(const std::string& name) const override;
    bool ReplaceFile(const std::string& name, const std::string& bytes) override;
    bool AppendToFile(const std::string& name, const std::string& bytes, std::size_t mostBytes) override;
    std::string LanguageCode() const override;
    void WriteLog(LogLevel level, const std::string& message) override;
    void RunLater(std::function<void()> action) override;
    void Fetch(const std::string& url, std::function<void(std::optional<std::string>)> onDone) override;

    bool HasFill(AdKind kind) const override;
    void ShowBanner(const BannerPlacement& banner) override;
    void HideBanner(const std::string& name) override;
    void ShowFullScreenAd(AdKind kind, const FullScreenAdTexts& texts, std::function<void(bool)> onClosed) override;
    void AskConsent(const ConsentTexts& texts, std::function<void(bool)> onAnswer) override;

    void ShowDebugWindow(std::function<bool()> draw) override;
    void DebugLabel(const std::string& text) override;
    bool DebugButton(const std::string& label) override;
};
