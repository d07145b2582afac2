#pragma once

#include "platform/device/TQAppPermission.h"

namespace TQPlugin {

/// Until StartPermissionCheck has run, nothing is granted and asking shows nothing.
class TQAndroidAppPermission : public TQAppPermission {
public:
    struct TQPermissionListenerProxy {
        static void onComplete(bool result);
    };

    static void Describe(TypeBuilder<TQAndroidAppPermission>& type);

    /// Returns at once; the requester is made on the platform's UI thread, and asks for what is required.
    static void StartPermissionCheck(bool requiresStorage, bool requiresPhoneState);

    void OnBegin() override { LogInitialized(); }

    void AskPermission(TQAppPermissionType type) override;
    bool IsPermitted(TQAppPermissionType type) const override;
    bool ShouldShowPermissionDialog(TQAppPermissionType type) const override;
};

} // namespace TQPlugin
