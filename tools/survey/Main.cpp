// Pictures of a course without the game round it, for whoever designs one. docs/courses.md shows how it is used.

#include <malloc.h>

#include <chrono>
#include <cstdio>

#include "builders/Types.h"
#include "builders/course/RidingLine.h"
#include "engine/animation/Types.h"
#include "engine/audio/Types.h"
#include "engine/physics/Types.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderQuality.h"
#include "engine/render/Types.h"
#include "engine/render/Window.h"
#include "engine/render/assets/ShaderValues.h"
#include "engine/scene/Engine.h"
#include "engine/scene/ObjectBuilders.h"
#include "engine/scene/Scenes.h"

namespace {

constexpr int kTimedFrames = 15;

/// Where the camera stands, from the riding line, and how it is turned from looking down it.
struct Viewpoint {
    float along = 0.0f;
    float across = 0.0f;
    float height = 2.8f;
    float yaw = 0.0f;
    float pitch = 15.0f;
};

template <class Work>
double Milliseconds(const Work& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

void DropGameComponents(Json& object) {
    if (object.Find("components"))
        std::erase_if(object["components"].Entries(),
                      [](const Json::Member& component) { return !Type::Find(component.first); });
    if (object.Find("children"))
        std::ranges::for_each(object["children"].Items(), DropGameComponents);
}

void Aim(Camera& camera, const RidingLine& line, const Viewpoint& view) {
    const int index = Clamp(RoundToInt(view.along / RidingLine::kSpacing), 0, static_cast<int>(line.points.size()) - 2);
    const Vector3 here = line.points[index].position;
    const Quaternion downhill = LookRotation(ProjectOnPlane(line.points[index + 1].position - here, kUp));
    const float beyond = view.along - RidingLine::kSpacing * static_cast<float>(index);
    camera.GetTransform().SetPose(here + downhill * Vector3(view.across, view.height, beyond),
                                  downhill * FromEuler({view.pitch, view.yaw, 0.0f}));
}

void Survey(std::string_view scene, std::string_view prefix, std::span<char*> views) {
    Window window({.offscreen = true});
    Engine engine({});
    RegisterAnimationTypes();
    RegisterAudioTypes();
    RegisterPhysicsTypes();
    RegisterRenderTypes();
    RegisterBuildersTypes();

    const double buildTime = Milliseconds([&] {
        Json course = ObjectBuilders::Expand(Resources::ReadJson(fmt::format("Scenes/{}", scene)));
        DropGameComponents(course);
        Scenes::CreateFromJson(course);
    });
    auto& camera = Scenes::Create("Camera").AddComponent<Camera>();
    camera.farClip = 3000.0f;
    // TEMP
    camera.layerCullDistances[20] = 360;
    camera.layerCullDistances[21] = 180;
    camera.layerCullDistances[22] = 360;
    camera.layerCullDistances[23] = 540;
    ShaderValues::Global().SetFloat("_SnowSparkleIntensity", 1.6f);
    ShaderValues::Global().SetFloat("_SnowFresnelPower", 2.f);
    ShaderValues::Global().SetColor("_SnowFresnelColor", {.125f, .125f, .125f});
    if (getenv("Q"))
        ShaderValues::Global().SetKeyword(std::string("ENVIRONMENTQUALITY_") + getenv("Q"), true);
    if (getenv("D")) {
        RenderQuality::Current().detailDistanceScale = atof(getenv("D"));
        RenderQuality::Current().smoothEdges = false;
    }
    if (getenv("HIDE"))
        for (SceneObject* o : Scenes::Find("environment")->Children())
            if (strstr(getenv("HIDE"), o->Name().substr(0, 3).c_str()))
                o->SetActive(false);
    // TEMP
    const auto draw = [&] {
        engine.Frame(0.01f, true);
        window.Present();
    };
    fmt::print("built in {:.0f} ms, painted in {:.0f} ms\n", buildTime, Milliseconds(draw));

    for (std::size_t number = 0; number < views.size(); ++number) {
        Viewpoint view;
        if (std::sscanf(views[number], "%f,%f,%f,%f,%f", &view.along, &view.across, &view.height, &view.yaw,
                        &view.pitch) < 1)
            throw std::runtime_error(fmt::format("\"{}\" is not a view", views[number]));
        Aim(camera, *Scenes::FindComponent<RidingLine>(), view);
        double fastest = Milliseconds(draw);
        auto cpu=[](int c){timespec t; clock_gettime(c,&t); return t.tv_sec*1e3+t.tv_nsec/1e6;}; double c0=cpu(CLOCK_PROCESS_CPUTIME_ID), m0=cpu(CLOCK_THREAD_CPUTIME_ID); //TEMP
        for (int frame = 1; frame < kTimedFrames; ++frame)
            fastest = std::min(fastest, Milliseconds(draw));
        fmt::print("cpu {:.1f} main {:.1f} ", (cpu(CLOCK_PROCESS_CPUTIME_ID)-c0)/14, (cpu(CLOCK_THREAD_CPUTIME_ID)-m0)/14); //TEMP
        engine.Frame(0.01f, true); const std::string file = fmt::format("{}{}.png", prefix, number + 1);
        window.ReadFrame().SavePng(file);
        fmt::print("{}: {} triangles, {} draws, {:.1f} ms\n", file, Graphics::Stats().triangles,
                   Graphics::Stats().drawCalls, fastest);
    }
}

} // namespace

int main(int argumentCount, char** arguments) {
    if (argumentCount < 4) {
        fmt::print(stderr, "usage: zemikon-survey SCENE FILE_PREFIX ALONG[,ACROSS,HEIGHT,YAW,PITCH]...\n");
        return 2;
    }
    mallopt(M_TRIM_THRESHOLD, 1 << 30);
    mallopt(M_TOP_PAD, 64 << 20);
    try {
        Survey(arguments[1], arguments[2], std::span(arguments, argumentCount).subspan(3));
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
    return 0;
}
