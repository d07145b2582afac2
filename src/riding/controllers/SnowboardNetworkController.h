#pragma once

#include "riding/controllers/SnowboardController.h"

namespace TQ_SnowboardGame {

/// A rider controller with no input source of its own.
class SnowboardNetworkController : public SnowboardController {
public:
    static void Describe(TypeBuilder<SnowboardNetworkController>& type) {
        type.Name("TQ_SnowboardGame.SnowboardNetworkController").Base<SnowboardController>();
    }
};

} // namespace TQ_SnowboardGame
