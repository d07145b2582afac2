#include "platform/device/TQAndroidAppPermission.h"

#include "engine/core/Statics.h"
#include "host/UiThread.h"
#include "host/device/HostPermissions.h"
#include "host/device/TQPermissionRequester.h"
#include "platform/PlatformSupport.h"
#include "platform/device/TQEtcetera.h"

namespace TQPlugin {
namespace {

std::optional<TQPermissionRequester> m_permissionRequester;
std::map<TQAppPermissionType, std::string> m_permissionTypeMap;
const bool s_restoredOnReset = Statics::OnReset([] {
    m_permissionRequester.reset();
    m_permissionTypeMap.clear();
});

void CreateRequester(bool requiresStorage, bool requiresPhoneState) {
    if (m_permissionRequester)
        return;
    Log::Info("Creating TQPermissionRequester!");
    m_permissionRequester.emplace(&TQAndroidAppPermission::TQPermissionListenerProxy::onComplete);
    Log::Info("TQPermissionRequester created!");

    if (!requiresStorage)
        m_permissionRequester->DisableExternalStorageRequirement();
    if (!requiresPhoneState)
        m_permissionRequester->DisablePhoneStateRequirement();
    m_permissionRequester->OnEngineReady();
    Log::Info("TQPermissionRequester is ready.");
}

} // namespace

void TQAndroidAppPermission::TQPermissionListenerProxy::onComplete(bool result) {
    Log::Info("Permission status :{}", BoolText(result));
}

void TQAndroidAppPermission::Describe(TypeBuilder<TQAndroidAppPermission>& type) {
    type.Name("TQPlugin.TQAndroidAppPermission").Base<TQAppPermission>();
}

void TQAndroidAppPermission::StartPermissionCheck(bool requiresStorage, bool requiresPhoneState) {
    m_permissionTypeMap = {
        {TQAppPermissionType::LOCATION, HostPermissions::kLocation},
        {TQAppPermissionType::STORAGE, HostPermissions::kStorage},
        {TQAppPermissionType::CONTACT, HostPermissions::kAccounts},
        {TQAppPermissionType::READ_PHONE_STATE, HostPermissions::kPhoneState},
    };
    UiThread::Post([=] { CreateRequester(requiresStorage, requiresPhoneState); });
}

void TQAndroidAppPermission::AskPermission(TQAppPermissionType type) {
    if (type != TQAppPermissionType::CONTACT && type != TQAppPermissionType::LOCATION) {
        Log::Error("Ask permission type has not been implemented in TQEtcetera:{}", EnumToString(type));
        return;
    }
    if (!m_permissionRequester)
        return;
    if (type == TQAppPermissionType::CONTACT)
        m_permissionRequester->AskAccountsPermission();
    else
        m_permissionRequester->AskLocationPermission();
}

bool TQAndroidAppPermission::IsPermitted(TQAppPermissionType type) const {
    if (type == TQAppPermissionType::READ_PHONE_STATE)
        return true;
    return m_permissionTypeMap.contains(type) && TQEtcetera::CheckApplicationPermission(m_permissionTypeMap[type]);
}

bool TQAndroidAppPermission::ShouldShowPermissionDialog(TQAppPermissionType type) const {
    const bool should =
        m_permissionTypeMap.contains(type) && TQEtcetera::ShouldShowPermissionDialog(m_permissionTypeMap[type]);
    Log::Info("ShouldShowPermissionDialog: {}", BoolText(should));
    return should;
}

} // namespace TQPlugin
