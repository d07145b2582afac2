#pragma once

#include "engine/core/Reflection.h"

namespace TQPlugin {

/// The root of the records in the plugin settings. Where one has a "Full" and a "Lite" value, this game uses "Lite".
struct BasePluginDefinition {
    virtual ~BasePluginDefinition() = default;

    virtual std::unique_ptr<BasePluginDefinition> Clone() const { return std::make_unique<BasePluginDefinition>(); }

    /// The running game never compares settings, so any two count as equal.
    template <class T>
    bool EqualByProperties(const T& /*other*/) const {
        return true;
    }
};

/// Derives `Self` from `Base`, with a Clone that copies a whole `Self`.
template <class Self, class Base>
struct Cloneable : Base {
    std::unique_ptr<BasePluginDefinition> Clone() const override {
        return std::make_unique<Self>(static_cast<const Self&>(*this));
    }
};

} // namespace TQPlugin
