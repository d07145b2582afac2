#pragma once

#include "engine/core/Reflection.h"
#include "engine/core/Statics.h"

namespace TQ_GameplayFramework {

/// A shared, read-only settings asset, stored under the dotted name of its class.
template <class T>
class TQBaseSerializedMembers : public Asset {
public:
    /// Null while there is no such asset.
    static const T* Instance() {
        ValidateExistance();
        return s_instance.get();
    }

    static void ValidateExistance() {
        // Registered here, where the asset is first held: a static member of a template is made only when used.
        [[maybe_unused]] static const bool restoredOnReset = Statics::OnReset([] { s_instance.reset(); });
        if (!s_instance)
            s_instance = Resources::Load<T>(TypeOf<T>().Name());
    }

private:
    static inline std::shared_ptr<T> s_instance;
};

} // namespace TQ_GameplayFramework
