/*
 * Draws the fake game's screen anew from the current state on each GUI pass and turns presses into
 * saves and transfers. The service's mode picks the branch: without a cloud m_gameState decides
 * what is shown, during synchronizing m_debugState does, and in any other mode the game's buttons
 * appear. A press changes one of these states or starts a transfer, whose outcome later sets
 * m_debugState, so its effect mostly shows on a following pass.
 */
#include "devtools/testscenes/TestManagerCloud.h"

#include "engine/gui/DebugGui.h"
#include "framework/utilities/TQUtils.h"

using TQPlugin::TQCloud;
using DebugState = TestManagerCloud::eTQCloudDebugState;

namespace {

void Heading(std::string_view text) {
    DebugGui::Space(10.0f);
    DebugGui::Label(text);
}

} // namespace

void TestManagerCloud::DrawGUI() {
    // The controls below depend on the hooks that InitDebug installs along with this flag.
    if (!Cloud().isDebug) {
        DebugGui::Label("isDebug==false!!!");
        return;
    }

    // Read once, since a press further down can change the mode in the middle of a pass; the label
    // and the branch then still agree.
    const TQCloud::eTQCloudMode mode = Cloud().Mode();
    // First, so that "QUIT" follows under the left box.
    DrawSaveDataGUI();
    BeginLeftBox("CLOUDLEFT");
    DebugGui::Label("TQCLOUD MODE:" + EnumToString(mode));
    DebugGui::Label("m_gameState:" + EnumToString(m_gameState));
    if (mode == TQCloud::eTQCloudMode::none) {
        DrawWithoutCloud();
    } else if (mode == TQCloud::eTQCloudMode::synchronizing) {
        DrawCloudSynchronizing();
    } else {
        DebugGui::Label("You are ingame with TQCloudMode:" + EnumToString(mode));
        DrawGameGUI();
    }
    DebugGui::EndBox();
}

void TestManagerCloud::DrawWithoutCloud() {
    if (m_gameState == eFakeGameState::init) {
        DrawCloudNone();
    } else if (m_gameState == eFakeGameState::game) {
        DebugGui::Label("GAME STARTED WITH NO CLOUD");
        DrawGameGUI();
    } else if (DebugGui::Button("RESET GAME TO RESYNC WITH CLOUD")) {
        // From init, the next pass runs DrawCloudNone, which acts on the saved choice; with yes, a
        // download starts without another press.
        m_gameState = eFakeGameState::init;
    }
}

// Does more than draw: when the save already holds a choice, the pass itself enters the game or
// starts the download.
void TestManagerCloud::DrawCloudNone() {
    if (!m_debugLocalData) {
        if (DebugGui::Button("Create new local save")) {
            CreateLocalSave();
            Cloud().SetMode(TQCloud::eTQCloudMode::none);
        }
    } else if (m_debugLocalData->UserSyncedWithCloud == Choice::no) {
        m_gameState = eFakeGameState::game;
    } else if (m_debugLocalData->UserSyncedWithCloud == Choice::yes) {
        LoadDebugCloudSave(DownloadError::none);
    } else {
        // Yes and No only store the choice. The next pass finds it in the save and takes one of
        // the branches above.
        DebugGui::Label("Do you want to sync your data to the cloud?");
        if (DebugGui::Button("Yes"))
            Choose(Choice::yes);
        if (DebugGui::Button("No"))
            Choose(Choice::no);
    }
}

void TestManagerCloud::DrawGameGUI() {
    if (DebugGui::Button("GAMEPLAY: Increase game progress"))
        IncreaseLocalProgress();
    if (DebugGui::Button("OPTION MENU: Delete all progress"))
        DeleteAllProgress();
    if (DebugGui::Button("OPTION MENU: Enable cloud sync")) {
        // Saved before the reset, because the way back through init reads the choice from the
        // save.
        Choose(Choice::yes);
        m_gameState = eFakeGameState::reset;
        Cloud().Reset();
    }
}

void TestManagerCloud::DrawCloudSynchronizing() {
    DebugGui::Label("===TQCloud DEBUG===");
    DebugGui::Label("TQCLOUD STATE:" + EnumToString(Cloud().State()));
    DebugGui::Label("DEBUG STATE:" + EnumToString(m_debugState));
    DrawResult();
    DrawBackButton();
}

// Normal shows the test menu. The other states hold the outcome of a transfer on the screen until
// a press moves on.
void TestManagerCloud::DrawResult() {
    switch (m_debugState) {
    case DebugState::Normal: DrawNormalGUI(); break;
    case DebugState::NoCloudSave: DrawNoCloudSave(); break;
    case DebugState::NoLocalSave: DrawNoLocalSave(); break;
    case DebugState::Conflict:
        DebugGui::Label("!!!GAME SAVE CONFLICT!!!");
        if (ResultButton("USE LOCAL SAVE"))
            OverrideCloudSaveWithLocalSave();
        if (ResultButton("USE CLOUD SAVE"))
            OverrideLocalSaveWithCloudSave();
        break;
    // Only one direction is offered here and in the next case, while a conflict leaves the choice
    // of side to the user.
    case DebugState::LocalSaveContainsCloudSave:
        DebugGui::Label("!!!LOCAL SAVE CONTAINS CLOUD SAVE!!!");
        if (ResultButton("Upload local save"))
            OverrideCloudSaveWithLocalSave();
        break;
    case DebugState::CloudSaveContainsLocalSave:
        DebugGui::Label("!!!CLOUD SAVE CONTAINS LOCAL SAVE!!!");
        if (ResultButton("Override local save with cloud save"))
            OverrideLocalSaveWithCloudSave();
        break;
    case DebugState::CloudMatchesLocal:
        DebugGui::Label("!!!CLOUD MATCHES LOCAL!!!");
        ResultButton("BACK");
        break;
    case DebugState::Error:
        DebugGui::Label("!!!ERROR IN CLOUD, SEE LOGS!!!");
        ResultButton("BACK");
        break;
    }
}

// Works in turn with DrawNoLocalSave when both saves are missing: Continue leads there, creating a
// save makes that screen offer Continue back to here, and now the upload is on offer.
void TestManagerCloud::DrawNoCloudSave() {
    DebugGui::Label("!!!NO CLOUD SAVE!!!");
    if (!m_debugLocalData) {
        ResultButton("NO LOCAL SAVE: Continue ...", DebugState::NoLocalSave);
        return;
    }
    if (ResultButton("Upload local save to cloud"))
        UploadLocalSave(UploadError::none);
    ResultButton("BACK");
}

void TestManagerCloud::DrawNoLocalSave() {
    if (m_debugLocalData) {
        if (m_debugCloudData)
            ResultButton("LOCAL AND CLOUD SAVES CREATED ... BACK");
        else
            ResultButton("NO CLOUD SAVE: Continue ...", DebugState::NoCloudSave);
        return;
    }
    DebugGui::Label("!!!NO LOCAL SAVE!!!");
    // Taking the cloud save fills m_debugLocalData, so the next pass goes through the branch above
    // and offers the way back.
    if (m_debugCloudData && DebugGui::Button("Use cloud save"))
        OverrideLocalSaveWithCloudSave();
    if (DebugGui::Button("Create new local save"))
        CreateLocalSave();
}

// The state changes before the caller acts on the press, so a state that the action brings about,
// such as an error, is not overwritten.
bool TestManagerCloud::ResultButton(std::string_view label, DebugState next) {
    const bool isPressed = DebugGui::Button(label);
    if (isPressed)
        m_debugState = next;
    return isPressed;
}

void TestManagerCloud::DrawNormalGUI() {
    if (Cloud().State() != TQCloud::eTQCloudState::idle) {
        // StateTime is a point on the unscaled clock, not a duration: a state entered at 20 with a
        // timeout of 10 shows 7.0 when the clock is at 23.
        const float secondsLeft = Cloud().StateTime() + Cloud().StateTimeoutTime() - Time::Unscaled();
        DebugGui::Label(fmt::format("{}... timeout={:.1f}", EnumToString(Cloud().State()), secondsLeft));
        // No test buttons while a transfer runs, as a second one would replace the static settings
        // that the first still needs when its delay ends.
        return;
    }

    if (DebugGui::Button("Delete debug cloud save"))
        DeleteDebugCloudSave();
    if (DebugGui::Button("Delete debug local save")) {
        DeleteDebugLocalSave();
        m_gameState = eFakeGameState::reset;
        // Calls the service without going through LoadDebugCloudSave, so the delay and error of
        // the last simulated download apply again.
        Cloud().LoadData(m_debugTimeout);
    }

    Heading("--PROGRESS TEST--");
    if (m_debugLocalData && DebugGui::Button("Increase local progress"))
        IncreaseLocalProgress();
    // Has no effect until a transfer has filled m_debugCloudData, since IncreaseCloudProgress
    // works on that copy.
    if (m_debugLocalData && DebugGui::Button("Increase cloud progress (like if playing on other device)"))
        IncreaseCloudProgress();

    Heading("--UPLOAD TESTS--");
    if (m_debugLocalData)
        DrawUploadTests();
    Heading("--DOWNLOAD TESTS--");
    DrawDownloadTests();
}

void TestManagerCloud::DrawUploadTests() {
    if (DebugGui::Button("Upload save"))
        UploadLocalSave(UploadError::none);
    for (const UploadError error : {UploadError::serialization, UploadError::native, UploadError::nointernet}) {
        if (DebugGui::Button("Simulate upload error:" + EnumToString(error)))
            UploadLocalSave(error);
    }
    // Simulates no error, only a finish that comes too late: it is due after 11 seconds, while the
    // service is given a timeout of 10. The download test below works the same way.
    if (DebugGui::Button("Simulate upload timeout"))
        UploadLocalSave(UploadError::none, kTimeoutDelay);
}

void TestManagerCloud::DrawDownloadTests() {
    if (DebugGui::Button("Download save"))
        LoadDebugCloudSave(DownloadError::none);
    for (const DownloadError error :
         {DownloadError::deserialization, DownloadError::native, DownloadError::nointernet}) {
        if (DebugGui::Button("Simulate download error:" + EnumToString(error)))
            LoadDebugCloudSave(error);
    }
    if (DebugGui::Button("Simulate download timeout"))
        LoadDebugCloudSave(DownloadError::none, kTimeoutDelay);
}

// Shows the copies in memory. The cloud side can read EMPTY although a copy is stored, because it
// is filled by a transfer and not at the start.
void TestManagerCloud::DrawSaveDataGUI() const {
    TQPlugin::TQUtils::BeginLayoutBox("CLOUDRIGHT", TQPlugin::TQUtils::eLayoutBoxPosition::right_of_screen, 0.5f);
    DebugGui::Label(m_debugLocalData ? "---LOCAL DATA---" : "---LOCAL DATA EMPTY---");
    if (m_debugLocalData)
        m_debugLocalData->DrawDebugGUI();
    DebugGui::Space(5.0f);
    DebugGui::Label(m_debugCloudData ? "---CLOUD DATA---" : "---CLOUD DATA EMPTY---");
    if (m_debugCloudData)
        m_debugCloudData->DrawDebugGUI();
    DebugGui::EndBox();
}
