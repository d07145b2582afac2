#pragma once

#include "publisher/PelluxSdk.h"

/// The library's own texts, from its configuration.
class PelluxSdk::Localizations {
public:
    /// Direct. Gives nothing for an unknown key.
    static std::optional<std::string> GetLocalizedText(const std::string& key);
};
