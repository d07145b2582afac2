/*
 * Plays a script against a game that runs offscreen. It listens for stop signals, reads the
 * options, opens the script, picks a data folder, and then hands the lines one by one to the
 * Driver. The first line that throws ends the run. A failed line, a stop signal or a failed set-up
 * gives exit code 1.
 */
#include <filesystem>

#include <CLI/CLI.hpp>

#include "drive/Driver.h"
#include "drive/ScriptReader.h"
#include "drive/Stopping.h"

namespace {

/// A data folder for one run, so that a script never touches the player's own career.
class ScratchFolder {
public:
    ScratchFolder() : m_path(std::filesystem::temp_directory_path() / "zemikon-drive-XXXXXX") {
        // mkdtemp writes the real name over the six X's, inside m_path itself.
        if (!mkdtemp(m_path.data()))
            throw std::runtime_error("cannot make " + m_path);
    }
    ~ScratchFolder() {
        // With an error code remove_all reports a failure there instead of throwing, which a
        // destructor must not let out.
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }

    const std::string& Path() const { return m_path; }

private:
    std::string m_path;
};

int Play(Driver& driver, ScriptReader& script, const std::string& name) {
    // The loop ends at an empty optional, not at an empty text, so a blank line does not end the
    // script.
    for (int number = 1; const std::optional<std::string> text = script.NextLine(); ++number) {
        try {
            driver.Execute(*text);
        } catch (const std::exception& error) {
            fmt::print(stderr, "{}:{}: {}\n  {}\n  {}\n", name, number, *text, error.what(), driver.State().Dump());
            return 1;
        }
    }
    // A stop signal can end the run without any line throwing. This keeps such a run from counting
    // as a success.
    if (Stopping::Signal() != 0) {
        fmt::print(stderr, "{}: {}\n", name, Stopping::Reason());
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    try {
        Stopping::Listen();
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
        return 1;
    }
    GameOptions game{.window = {.title = "Zemikon", .offscreen = true}};
    DriverOptions options;
    std::string script;
    // Starts from the window's own size, which is written back unchanged when --size is not given.
    std::pair size{game.window.width, game.window.height};
    bool verbose = false;

    CLI::App commandLine("Plays Zemikon by a script, without a display. docs/driver.md lists the lines.",
                         "zemikon-drive");
    commandLine.add_option("script", script, "The script, or - for standard input")->required();
    commandLine.add_option("--data-dir", game.engine.dataFolder,
                           "Keep the career here, not in a folder made for this run");
    commandLine.add_option("--settings", game.engine.settingsFile, "A settings file");
    commandLine.add_option("--size", size, "Of the screen")
        ->delimiter('x')
        ->type_name("WxH")
        ->check(CLI::Range(64, 8192));
    commandLine.add_option("--seed", options.seed, "The same seed and script give the same run");
    commandLine.add_option("--scene", game.scene, "Start in this scene");
    commandLine.add_flag("--render", options.render, "Draw every frame");
    commandLine.add_flag("--real-time", options.realTime, "Keep to the wall clock");
    commandLine.add_flag("--verbose", verbose, "Log everything, not only warnings and errors");
    // This macro returns from main by itself, after --help as well as after a wrong option.
    CLI11_PARSE(commandLine, argc, argv);

    game.engine.seed = options.seed;
    std::tie(game.window.width, game.window.height) = size;
    Log::SetConsoleLevel(verbose ? LogLevel::Info : LogLevel::Warning);
    try {
        ScriptReader lines(script);
        // Declared before the game and the driver, so it is destroyed after them and the folder
        // outlasts its users. With --data-dir it stays empty, and the given folder is not removed.
        std::optional<ScratchFolder> scratch;
        if (game.engine.dataFolder.empty())
            game.engine.dataFolder = scratch.emplace().Path();

        Game running(game);
        Driver driver(running, options);
        return Play(driver, lines, script);
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
        return 1;
    }
}
