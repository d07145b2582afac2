#pragma once

#include "app/FramePacer.h"
#include "app/Game.h"
#include "drive/FrameStats.h"
#include "drive/Line.h"
#include "drive/OpponentWatcher.h"
#include "drive/Partner.h"
#include "drive/RunWatcher.h"
#include "drive/autopilot/Autopilot.h"

struct DriverOptions {
    bool render = false;    ///< draws every frame, not only for pictures
    bool realTime = false;  ///< keeps to the wall clock, for playing against another process
    std::uint64_t seed = 1; ///< for the monkey, since the game may seed its own numbers anew
};

/// Plays the game by the lines of a script, at 60 frames a game second. docs/driver.md lists them.
class Driver {
public:
    Driver(Game& game, const DriverOptions& options) : m_game(game), m_options(options) {}

    /// Throws ScriptError when the line fails, or a stop signal has come.
    void Execute(std::string_view text);
    Json State() const;

private:
    void Frame(const std::string& pictureFile = {});
    void Frames(int count);
    Json UntimedState() const;
    Json Field(const std::string& key) const;
    /// Reads "down", "up" or "press".
    void Actuate(Line& line, const std::function<void(bool down)>& set);
    Vector2 ReadPlace(Line& line) const;

    void Wait(Line& line);
    void Until(Line& line);
    void Expect(Line& line);
    void PrintState(Line& line);
    void Shot(Line& line);
    void Ride(Line& line);
    void SetAutopilot(Line& line);
    void EditProfile(Line& line);
    void Train(Line& line);
    void SetQuality(Line& line);
    void SetRealTime(Line& line);
    void MeetPartner(Line& line);

    void PressKey(Line& line);
    void UsePad(Line& line);
    void UseTouch(Line& line);
    void Tilt(Line& line);
    void TypeText(Line& line);
    void Tap(Line& line);
    void TurnWheel(Line& line);
    void SetFocus(Line& line);
    void LetMonkeyPlay(Line& line);

    Game& m_game;
    DriverOptions m_options;
    FramePacer m_pacer;
    FrameStats m_stats;
    RunWatcher m_run;
    OpponentWatcher m_opponent;
    std::optional<Partner> m_partner;
    std::optional<Autopilot> m_autopilot;
};
