#pragma once

#include <functional>
#include <span>

#include "engine/core/Object.h"

class GuiButton;

namespace TQPlugin::TQPattern {

/// Sends the clicks of up to eight buttons to one callback, with the button's index, for as long as it lives.
class TQButtonArray : public Object {
public:
    static constexpr int kMaxButtons = 8;

    TQButtonArray(std::span<GuiButton* const> buttons, bool removeAllListeners);

    void TryOnButton(int index) const;

    std::function<void(int)> OnButton;
};

} // namespace TQPlugin::TQPattern
