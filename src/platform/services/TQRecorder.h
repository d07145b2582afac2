/*
 * Offers a recorder interface in which nothing is recorded: the commands only call EmptyMethod,
 * and the queries answer false. A variant that records would override the virtual methods and keep
 * its progress in the protected fields.
 */
#pragma once

#include "platform/TQPluginBase.h"

namespace TQPlugin {

/// Screen recording, which this platform does not offer.
class TQRecorder : public TQPluginBase {
public:
    static inline Event<> OnRecorderHideEvent;

    static void Describe(TypeBuilder<TQRecorder>& type) { type.Name("TQPlugin.TQRecorder").Base<TQPluginBase>(); }

    virtual void Initialize() { EmptyMethod(); }
    virtual void SetLowQualityDevice(bool /*state*/) { EmptyMethod(); }
    // A caller that asks this first can leave recording out altogether.
    virtual bool IsSupported() const { return false; }
    virtual void SetDeviceBlackList(const std::vector<std::string>&) { EmptyMethod(); }
    // False for any name, since SetDeviceBlackList does not store the list it is given.
    virtual bool IsBlackListedDevice(const std::string& /*device*/) const { return false; }
    virtual void SetMaximumRecordMinutes(int /*minutes*/) { EmptyMethod(); }

    virtual void StartRecording() { EmptyMethod(); }
    virtual void PauseRecording() { EmptyMethod(); }
    virtual void ResumeRecording() { EmptyMethod(); }
    virtual void StopRecording() { EmptyMethod(); }
    virtual void Show() { EmptyMethod(); }
    virtual void ShowSharingModal() { EmptyMethod(); }
    virtual void SetMetadata(const Json&) { EmptyMethod(); }

    bool Enabled = false;
    bool Blocked = false;

protected:
    // For a variant that records.
    bool isRecording = false;
    bool isPaused = false;
    bool isRecordingFinished = false;
    bool isBlocked = false;
    // The one flag here that starts as true. It is separate from the public Enabled, which starts
    // as false.
    bool isEnabled = true;
    std::vector<std::string> deviceBlackList;
};

} // namespace TQPlugin
