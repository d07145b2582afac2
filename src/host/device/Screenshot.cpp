#include "host/device/Screenshot.h"

#include "engine/core/Files.h"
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
            Log::Guard([&] { Enlarged(Window::Current()->ReadFrame(), request.scale).SavePng(request.path); });
    }

    std::vector<Request> requests;
};

} // namespace

void Screenshot::SaveNextFrame(const std::string& fileName, int scale) {
    const std::string path = fileName.starts_with('/') ? fileName : Files::DataFolder() + '/' + fileName;
    Engine::Get<ScreenshotSystem>().requests.push_back({path, std::max(scale, 1)});
}
