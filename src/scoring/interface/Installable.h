#pragma once

#include <memory>

#include "engine/core/Statics.h"

namespace TQ_SnowboardGame {

/// An interface of which the program installs one implementation at start-up. Until it has, calls go to the
/// interface's own versions, which do nothing: a ride needs no screens.
template <class Interface>
class Installable {
public:
    virtual ~Installable() = default;

    static Interface& Installed() { return *Slot(); }
    static void Install(std::unique_ptr<Interface> implementation) { Slot() = std::move(implementation); }

private:
    static std::unique_ptr<Interface>& Slot() {
        static auto installed = std::make_unique<Interface>();
        [[maybe_unused]] static const bool restoredOnReset =
            Statics::OnReset([] { installed = std::make_unique<Interface>(); });
        return installed;
    }
};

} // namespace TQ_SnowboardGame
