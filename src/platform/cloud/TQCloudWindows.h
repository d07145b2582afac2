#pragma once

#include "engine/core/Statics.h"
#include "platform/cloud/TQCloud.h"

namespace TQPlugin {

/// The back end for a desktop store, whose hosting application does the work through the delegates that it assigns.
/// An operation without a delegate is TQCloud's.
class TQCloudWindows : public TQCloud {
public:
    using BoolDelegate = std::function<bool()>;
    using VoidDelegate = std::function<void()>;
    using StringDelegate = std::function<void(const std::string& key)>;
    using String2Delegate = std::function<void(const std::string& key, const std::string& text)>;

    static constexpr float CHECK_FILE_DELTA_TIME = 15.0f; ///< unscaled seconds

    static inline BoolDelegate IsImplementedDel;
    static inline BoolDelegate IsAvailableDel;
    static inline VoidDelegate SynchronizeDel;
    static inline VoidDelegate SignOutDel;
    static inline VoidDelegate CheckFileChangedDel;
    static inline StringDelegate GetCloudStringDel;
    static inline String2Delegate SetCloudStringDel;

    static void Describe(TypeBuilder<TQCloudWindows>& type);

    void Tick() override;
    bool IsImplemented() const override { return IsImplementedDel ? IsImplementedDel() : TQCloud::IsImplemented(); }
    bool IsAvailable() const override { return IsAvailableDel ? IsAvailableDel() : TQCloud::IsAvailable(); }
    void Synchronize() override;
    void SignOut() override;

    // How the host answers.
    void _OnFileDeltaChanged();
    void _OnUploadComplete() { OnUploadComplete(); }
    void _OnGetCloudStringComplete(const std::string& aGameSaveXML) { OnGetCloudStringComplete(aGameSaveXML); }
    void _OnGetCloudStringDownloading() { OnGetCloudStringDownloading(); }

protected:
    void SetCloudString(const std::string& aKey, const std::string& aString, const TQCloudSave& aCloudSave) override;
    void GetCloudString(const std::string& aKey) override;

private:
    static inline float lastCheckFileTime = 0.0f;
    static inline const bool s_restoredOnReset = Statics::RestoreOnReset(lastCheckFileTime);
};

} // namespace TQPlugin
