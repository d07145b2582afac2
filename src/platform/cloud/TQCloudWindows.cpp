#include "platform/cloud/TQCloudWindows.h"

#include "platform/PlatformSupport.h"

namespace TQPlugin {

void TQCloudWindows::Describe(TypeBuilder<TQCloudWindows>& type) {
    type.Name("TQPlugin.TQCloudWindows").Base<TQCloud>();
}

void TQCloudWindows::Tick() {
    if (Time::Unscaled() > lastCheckFileTime + CHECK_FILE_DELTA_TIME) {
        lastCheckFileTime = Time::Unscaled();
        if (CheckFileChangedDel)
            CheckFileChangedDel();
    }
    TQCloud::Tick();
}

void TQCloudWindows::Synchronize() {
    if (SynchronizeDel)
        SynchronizeDel();
}

void TQCloudWindows::SignOut() {
    if (SignOutDel)
        SignOutDel();
}

void TQCloudWindows::_OnFileDeltaChanged() {
    const bool isInGame = Mode() == eTQCloudMode::ingame_synched || Mode() == eTQCloudMode::ingame_unsynched;
    if (!IsAvailable() || !isInGame) {
        Log::Info("TQCloudWindows::_OnFileDeltaChanged::FAILSAFE::IsAvailable{}::Mode{}", BoolText(IsAvailable()),
                  EnumToString(Mode()));
        return;
    }
    Log::Info("TQCloudWindows::_OnFileDeltaChanged:Force a get string to trigger sync events");
    GetCloudString(kSlotKey);
}

void TQCloudWindows::SetCloudString(const std::string& aKey, const std::string& aString,
                                    const TQCloudSave& aCloudSave) {
    if (SetCloudStringDel)
        SetCloudStringDel(aKey, aString);
    else
        TQCloud::SetCloudString(aKey, aString, aCloudSave);
}

void TQCloudWindows::GetCloudString(const std::string& aKey) {
    if (GetCloudStringDel)
        GetCloudStringDel(aKey);
    else
        TQCloud::GetCloudString(aKey);
}

} // namespace TQPlugin
