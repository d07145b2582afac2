/*
 * Lets tests work the HUD as a player would: it finds parts by their path, reads the text a label
 * really shows, and feeds taps and key presses along with the frames they need to take effect.
 */
#pragma once

#include "../scoring/RideFixture.h"
#include "engine/core/Screen.h"
#include "engine/gui/Gui.h"
#include "engine/gui/GuiControl.h"
#include "engine/gui/GuiText.h"
#include "engine/input/InputFeed.h"
#include "ingame/hud/HUDParts.h"
#include "ingame/hud/SnowboardHUD.h"
#include "ingame/score/SnowboardScoringHUD.h"
#include "ui/popup/PopUpController.h"

using namespace TQ_SnowboardGame::UI;

/// A ride on flat snow, seen through its HUD.
class HUDFixture : public RideFixture {
protected:
    HUDFixture() { Scenes::Create("Popups").AddComponent<PopUpController>(); }

    // Valid only once a ride with a HUD has been loaded, which holds for Child, Label and Message
    // too.
    static SnowboardHUD& Hud() { return *SnowboardHUD::INSTANCE; }
    static SceneObject& Child(std::string_view path) { return HUDParts::Child(*Hud().Screen(), path); }

    /// Empty for a label that is switched off or has shrunk away.
    static std::string Label(std::string_view path) {
        const GuiText& label = *Child(path).GetComponent<GuiText>();
        // The width test catches a label that is still active but scaled down to nothing.
        return label.IsActive() && !label.IsHidden() && label.WorldRect().width > 0.01f ? label.Text() : "";
    }
    static std::string Message() { return Label("CENTER/BACKSPLASH_PIVOT/LARGE_MESSAGE"); }

    void TapAt(Vector2 screen) {
        InputFeed::Finger(0, screen);
        // The finger must be down for a whole frame before it lifts, or the tap could go unseen.
        Step();
        InputFeed::LiftFinger(0);
        Step(2);
    }

    void Press(Key key) {
        InputFeed::SetKey(key, true);
        Step(2);
        InputFeed::SetKey(key, false);
        Step(3);
    }
};
