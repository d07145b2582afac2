/*
 * Builds the engine's names on first request and keeps them for the life of the program.
 */
#include "riding/input/TQControllerConst.h"

#include <map>

#include <fmt/core.h>

namespace TQ_SnowboardGame::LegacyInput::TQControllerConst {
namespace {

using Names = std::map<std::pair<int, int>, std::string>;

const std::string& NameIn(Names& names, std::string_view kind, int slot, int number) {
    // A missing entry is created empty, which marks it as not yet formatted. Map entries stay in
    // place, so references handed out earlier survive later additions.
    std::string& name = names[{slot, number}];
    if (name.empty()) {
        name = slot == JOYSTICK_SLOT_ALL ? fmt::format("joystick {} {}", kind, number)
                                         : fmt::format("joystick {} {} {}", slot, kind, number);
    }
    return name;
}

} // namespace

const std::string& ButtonName(int slot, int button) {
    // Buttons and axes need separate maps, since their slot and number pairs overlap.
    static Names names;
    return NameIn(names, "button", slot, button);
}

const std::string& AxisName(int slot, int axis) {
    static Names names;
    return NameIn(names, "axis", slot, axis);
}

} // namespace TQ_SnowboardGame::LegacyInput::TQControllerConst
