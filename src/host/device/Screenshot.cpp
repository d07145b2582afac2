#include "host/device/Screenshot.h"

#include "engine/core/Files.h"
#include "engine/core/Preferences.h"
#include "engine/render/Window.h"
#include "engine/scene/Engine.h"

namespace {

Image Enlarged(const Image& image, int scale) {
    Image large(image.Width() * scale, image.Height() * scale);
    for (int y = 0; y < large.Height(); ++y) {
        for (int x = 0; x < large.Width(); ++x)
            large.At(x, y) = image.At(x / scale, y / scale);
    }
    return large;
}

/// Made after the window's own system, so its turn comes when the frame is complete.
class ScreenshotSystem : public System {
public:
    struct Request {
        std::string path;
        int scale;
    };

    void Draw() override {
        if (!Window::Current())
            return;
        for (const Request& request : std::exchange(requests, {}))
            Log::Guard([&] { Save(request, Enlarged(Window::Current()->ReadFrame(), request.scale).EncodePng()); });
    }

    std::vector<Request> requests;

private:
    /// A name of the data folder goes only into the folder that the game holds, as the career does: nothing is
    /// written where another game holds the folder, nor through a link out of it.
    static void Save(const Request& request, const std::string& bytes) {
        if (request.path.starts_with('/')) {
            (void)Files::WriteAtomically(request.path, bytes);
            return;
        }
        (void)Preferences::WriteFile(request.path, bytes);
    }
};

} // namespace

void Screenshot::SaveNextFrame(const std::string& fileName, int scale) {
    Engine::Get<ScreenshotSystem>().requests.push_back({fileName, std::max(scale, 1)});
}
