#pragma once

#include "platform/TQPluginBase.h"

namespace TQPlugin {

enum class TQAppPermissionType { LOCATION, STORAGE, CONTACT, READ_PHONE_STATE, qry };

inline EnumNames DescribeEnum(TQAppPermissionType) {
    return NamesInOrder({"LOCATION", "STORAGE", "CONTACT", "READ_PHONE_STATE", "qry"});
}

/// The permissions that the player grants while the game runs.
class TQAppPermission : public TQPluginBase {
public:
    static void Describe(TypeBuilder<TQAppPermission>& type) {
        type.Name("TQPlugin.TQAppPermission").Base<TQPluginBase>();
    }

    virtual void AskPermission(TQAppPermissionType) { EmptyMethod(); }
    virtual bool IsPermitted(TQAppPermissionType) const {
        EmptyMethod();
        return false;
    }
    /// Whether the system advises explaining the permission before asking for it.
    virtual bool ShouldShowPermissionDialog(TQAppPermissionType) const {
        EmptyMethod();
        return false;
    }
};

} // namespace TQPlugin
