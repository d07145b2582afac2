/*
 * Reads the command line into one options record, builds the game from it and runs the main loop
 * until that returns. The stop signals are dealt with before anything else is set up.
 */
#include <random>

#include <CLI/CLI.hpp>

#include "app/Game.h"
#include "app/MainLoop.h"
#include "app/QuitOnStopSignals.h"
#include "app/StopNotice.h"

int main(int argc, char** argv) {
    QuitOnStopSignals::Start();
    GameOptions options{.engine = {.seed = std::random_device()(), .repeatable = false}};
    bool verbose = false;

    CLI::App commandLine("Zemikon, a snowboarding trick game.", "zemikon");
    commandLine.set_version_flag("--version", "Zemikon " ZEMIKON_VERSION);
    commandLine.add_flag("--fullscreen", options.window.fullScreen, "Fill the screen; Alt+Enter switches at any time");
    commandLine
        .add_option("--data-dir", options.engine.dataFolder, "Keep the career here, not in ~/.local/share/zemikon")
        ->type_name("DIR");
    commandLine
        .add_option("--settings", options.engine.settingsFile, "Read this, not settings.json in the data folder")
        ->type_name("FILE");
    commandLine.add_option("--scene", options.scene, "Start in this scene")->type_name("NAME");
    commandLine.add_flag("--verbose", verbose, "Log everything, not only warnings and errors");
    // The macro returns from main by itself after --help, --version or a bad argument, so none of
    // these opens a window.
    CLI11_PARSE(commandLine, argc, argv);

    Log::SetConsoleLevel(verbose ? LogLevel::Info : LogLevel::Warning);
    try {
        // Lives inside the try block so that an exception from the loop destroys the game, and its
        // window with it, before the handler shows the notice.
        Game game(options);
        RunMainLoop(game);
        return 0;
    } catch (const std::exception& error) {
        StopNotice::ForTheDesktop().Tell(error.what());
        return 1;
    }
}
