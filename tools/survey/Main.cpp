// Takes pictures of a course: for whoever designs one, and for the game's menus. See docs/courses.md.

#include <filesystem>

#include "engine/core/Log.h"
#include "survey/Studio.h"

namespace {

constexpr const char* kUsage = "usage: zemikon-survey SCENE FILE_PREFIX ALONG[,ACROSS,HEIGHT,YAW,PITCH]...\n"
                               "       zemikon-survey --bake SCENE FOLDER\n";

// Pictures are numbered from 1 in the order of the views: prefix "out" with two views gives
// out1.png and out2.png. One Studio takes them all, so the course is loaded once.
void Survey(std::string_view scene, std::string_view prefix, std::span<const std::string> views) {
    Studio studio(scene, 1280, 720);
    for (std::size_t index = 0; index < views.size(); ++index)
        studio.Take({.view = Viewpoint::FromJson(views[index])}).SavePng(fmt::format("{}{}.png", prefix, index + 1));
}

/// Takes the shots that Pictures/SCENE.json lists.
void Bake(std::string_view scene, const std::filesystem::path& folder) {
    Studio studio(scene, 1600, 900);
    const Json shots = Resources::ReadJson(fmt::format("Pictures/{}", scene));
    for (const auto& [name, shot] : shots.Entries()) {
        const std::filesystem::path file = folder / (name + ".png");
        // A shot's name may hold slashes: "menu/start" is saved as menu/start.png under the
        // folder, so the parent is made for each shot and not once for the folder.
        std::filesystem::create_directories(file.parent_path());
        studio.Take(FromJson<Shot>(shot)).SavePng(file);
    }
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    // Both forms need three arguments: a scene, a prefix and at least one view, or the flag, a
    // scene and a folder.
    if (arguments.size() < 3) {
        fmt::print(stderr, "{}", kUsage);
        return 2;
    }
    Log::Guard([&] {
        if (arguments[0] == "--bake")
            Bake(arguments[1], arguments[2]);
        else
            Survey(arguments[0], arguments[1], std::span(arguments).subspan(2));
    });
    // The exit code comes from the count of logged errors, so an error that was logged without
    // stopping the run still gives 1.
    return Log::ErrorCount() == 0 ? 0 : 1;
}
