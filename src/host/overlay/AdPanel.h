#pragma once

#include "host/overlay/ModalPanel.h"
#include "host/sdk/SdkHost.h"

/// A full-screen placeholder ad. It can be closed at any time; a video that has played to its end is collected instead.
class AdPanel : public ModalPanel {
public:
    AdPanel(AdKind kind, FullScreenAdTexts texts, std::function<void(bool watchedToEnd)> onClosed);

private:
    void Animate() override;
    void ShowProgress() const;

    FullScreenAdTexts m_texts;
    float m_secondsLeft;
};
