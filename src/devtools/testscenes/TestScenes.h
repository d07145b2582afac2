#pragma once

namespace TQPlugin {
class TQPlugins;
}

/// What all the test screens share.
namespace TestScenes {

/// Throws std::logic_error when there is none.
TQPlugin::TQPlugins& Hub();
void OpenMenu();

} // namespace TestScenes
