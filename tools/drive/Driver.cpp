#include "drive/Driver.h"

#include <chrono>
#include <csignal>

#include "drive/GameState.h"
#include "engine/render/Graphics.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kFrameRate = 60;
constexpr float kDefaultPatience = 300.0f; ///< seconds

float MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<float, std::milli>(Clock::now() - start).count();
}

/// Notes when the frame's drawing is about to begin.
struct DrawClock : System {
    void AfterLateTick() override { start = Clock::now(); }

    Clock::time_point start;
};

volatile std::sig_atomic_t g_stopSignal = 0;

void NoteStop(int signal) {
    g_stopSignal = signal;
}

} // namespace

/// The game's own loop hears these through SDL's events, which the driver never reads: it stops at the next frame
/// instead. A signal that the driver was started ignoring, as a background job is SIGINT, stays ignored.
void Driver::StopOnSignals() {
    for (const int signal : {SIGTERM, SIGINT}) {
        struct sigaction before {};
        if (sigaction(signal, nullptr, &before) == 0 && before.sa_handler != SIG_IGN)
            std::signal(signal, NoteStop);
    }
}

void Driver::Execute(std::string_view text) {
    static const std::map<std::string, void (Driver::*)(Line&)> kCommands = {
        {"wait", &Driver::Wait},
        {"until", &Driver::Until},
        {"expect", &Driver::Expect},
        {"state", &Driver::PrintState},
        {"shot", &Driver::Shot},
        {"key", &Driver::PressKey},
        {"pad", &Driver::UsePad},
        {"touch", &Driver::UseTouch},
        {"tilt", &Driver::Tilt},
        {"type", &Driver::TypeText},
        {"tap", &Driver::Tap},
        {"wheel", &Driver::TurnWheel},
        {"focus", &Driver::SetFocus},
        {"ride", &Driver::Ride},
        {"autopilot", &Driver::SetAutopilot},
        {"profile", &Driver::EditProfile},
        {"train", &Driver::Train},
        {"quality", &Driver::SetQuality},
        {"real-time", &Driver::SetRealTime},
        {"partner", &Driver::MeetPartner},
        {"monkey", &Driver::LetMonkeyPlay},
    };
    Line line(text);
    const std::string name = line.AtEnd() ? "#" : line.Word();
    if (name.starts_with('#'))
        return;
    const auto command = kCommands.find(name);
    if (command == kCommands.end())
        throw ScriptError(fmt::format("there is no command \"{}\"", name));
    (this->*command->second)(line);
    if (!line.AtEnd())
        throw ScriptError(fmt::format("\"{}\" is left over", line.Rest()));
}

void Driver::Frame(const std::string& pictureFile) {
    if (g_stopSignal != 0)
        throw Stopped{g_stopSignal};
    if (m_autopilot)
        m_autopilot->Update();
    const bool draw = m_options.render || !pictureFile.empty();
    const DrawClock& drawClock = Engine::Get<DrawClock>();
    const Clock::time_point start = Clock::now();
    m_game.GetEngine().Frame(1.0f / kFrameRate, draw);
    m_run.Update();
    m_opponent.Update();
    if (!pictureFile.empty())
        m_game.GetWindow().ReadFrame().SavePng(pictureFile);
    if (draw)
        m_game.GetWindow().Present();

    const float drawing = draw ? MillisecondsSince(drawClock.start) : 0.0f;
    m_stats.Add(MillisecondsSince(start), drawing, Graphics::Stats().triangles);
    if (m_partner)
        m_partner->FinishFrame();
    if (m_options.realTime)
        m_pacer.FinishFrame(kFrameRate);
}

void Driver::Frames(int count) {
    for (int frame = 0; frame < count; ++frame)
        Frame();
}

Json Driver::UntimedState() const {
    Json state = DescribeGame();
    m_run.Describe(state);
    m_opponent.Describe(state);
    return state;
}

Json Driver::State() const {
    Json state = UntimedState();
    m_stats.Describe(state);
    return state;
}

Json Driver::Field(const std::string& key) const {
    // The texts and the timings take a while to work out, and `until` asks every frame.
    Json run;
    m_run.Describe(run);
    if (run.Find(key))
        return run[key];
    if (const Json game = UntimedState(); game.Find(key))
        return game[key];
    if (const Json all = State(); all.Find(key))
        return all[key];
    throw ScriptError(fmt::format("the state has no field \"{}\"", key));
}

void Driver::Wait(Line& line) {
    Frames(RoundToInt(line.Number() * kFrameRate));
}

void Driver::Until(Line& line) {
    const std::string key = line.Word();
    std::string wanted = line.Word();
    std::string operation = Field(key).IsArray() ? "has" : "=";
    if (wanted == "<" || wanted == ">" || wanted == "=" || wanted == "has")
        operation = std::exchange(wanted, line.Word());
    const float patience = line.AtEnd() ? kDefaultPatience : line.Number();

    for (int framesLeft = RoundToInt(patience * kFrameRate); !Holds(Field(key), operation, wanted); --framesLeft) {
        if (framesLeft <= 0)
            throw ScriptError(fmt::format("after {} s, {} is still {}", patience, key, Field(key).Dump()));
        Frame();
    }
}

void Driver::Expect(Line& line) {
    const std::string key = line.Word();
    const std::string operation = line.Word();
    if (const Json field = Field(key); !Holds(field, operation, line.Rest()))
        throw ScriptError(fmt::format("{} is {}", key, field.Dump()));
}

void Driver::PrintState(Line&) {
    fmt::print("{}\n", State().Dump());
    std::fflush(stdout);
    m_stats = {};
}

void Driver::Shot(Line& line) {
    Frame(line.Rest());
}

void Driver::SetRealTime(Line& line) {
    m_options.realTime = line.Choice({"off", "on"}) == 1;
}

void Driver::MeetPartner(Line& line) {
    const std::string pipeIn = line.Word();
    const std::string pipeOut = line.Word();
    m_partner.emplace(pipeIn, pipeOut).Connect(line.Number());
}
