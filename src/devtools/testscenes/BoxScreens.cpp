/*
 * Draws four test screens as columns of labels and buttons. A press is handled in the same pass
 * that draws its button, and whatever must show afterwards is kept in a member. Services are taken
 * from the hub on each drawing, while the shader screen works on a renderer and materials
 * registered as fields.
 */
#include "devtools/testscenes/BoxScreens.h"

#include "engine/gui/DebugGui.h"
#include "engine/render/assets/Material.h"
#include "engine/render/assets/Shader.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "framework/utilities/TQUtils.h"
#include "platform/PlatformSupport.h"
#include "platform/TQPlugins.h"
#include "platform/services/TQRecorder.h"

using namespace TQPlugin;

void TestManagerAnalytics::Describe(TypeBuilder<TestManagerAnalytics>& type) {
    type.Name("TestManagerAnalytics").Base<TestManagerBase>();
}

void TestManagerAnalytics::DrawGUI() {
    BeginLeftBox("ANALYTICS");
    if (DebugGui::Button("Test analytics"))
        TQUtils::TryLogAnalytics("TestEventName", "TestParameterName", "TestParameterValue");
    DrawBackButton("Back");
    DebugGui::EndBox();
}

void TestManagerDailyReward::Describe(TypeBuilder<TestManagerDailyReward>& type) {
    type.Name("TestManagerDailyReward").Base<TestManagerBase>();
}

void TestManagerDailyReward::DrawGUI() {
    // The service is used without a null test, so this screen relies on the hub having a calendar.
    TQDailyReward& calendar = *TestScenes::Hub().DailyReward();
    BeginLeftBox("DAILYREWARDS");
    DebugGui::Label("Current Date = " + TestScenes::Hub().Time()->GetCurrentDate().ToShortDateString());
    DebugGui::Label("Initial Date = " + calendar.GetInitialDate().ToShortDateString());
    DebugGui::Label("Last Consume Date = " + calendar.GetLastConsumeDate().ToShortDateString());
    DebugGui::Label(fmt::format("Consecutive consume days = {}", calendar.GetConsecutiveConsumeDays()));
    DebugGui::Label(fmt::format("Is reward available = {}", BoolText(calendar.IsRewardAvailable())));
    // Availability is tested before the button is drawn, so there is no button when nothing can be
    // consumed. It is asked afresh here, after the label above has shown it.
    if (calendar.IsRewardAvailable() && DebugGui::Button("Consume reward"))
        m_consumeResult = calendar.ConsumeReward(m_consumeConsecutiveDays);

    // A press lasts for one pass, so the result comes from a member and stays on show in later
    // passes.
    DebugGui::Label("Consume result = " + EnumToString(m_consumeResult));
    // In the format text a doubled brace prints one brace and the inner pair is the value, so 3
    // days appear as {3}.
    if (m_consumeResult == TQDailyReward::eConsumeResult::Consumed)
        DebugGui::Label(
            fmt::format("You have consumed the reward for {{{}}} consecutive days.", m_consumeConsecutiveDays));
    DrawBackButton("Back");
    DebugGui::EndBox();
}

void TestManagerRecording::Describe(TypeBuilder<TestManagerRecording>& type) {
    type.Name("TestManagerRecording").Base<TestManagerBase>();
}

void TestManagerRecording::DrawGUI() {
    TQRecorder& recorder = *TestScenes::Hub().Recorder();
    BeginLeftBox("TestManagerRecording");
    if (DebugGui::Button("Start recording"))
        recorder.StartRecording();
    if (DebugGui::Button("Stop recording"))
        recorder.StopRecording();
    if (DebugGui::Button("Show sharing modal"))
        recorder.ShowSharingModal();
    DrawBackButton();
    DebugGui::EndBox();
}

void TestManagerShaders::Describe(TypeBuilder<TestManagerShaders>& type) {
    type.Name("TestManagerShaders").Base<TestManagerBase>();
    // Both fields are registered by name, so they can be filled from outside the code. DrawGUI
    // copes with either being unset.
    type.Field("m_materials", &TestManagerShaders::m_materials);
    type.Field("m_renderer", &TestManagerShaders::m_renderer);
}

void TestManagerShaders::DrawGUI() {
    BeginLeftBox("TestManagerShaders");
    // These tests guard DrawMaterialButtons, which uses m_renderer without checking it. With both
    // fields unset, only the message about the materials appears.
    if (m_materials.empty())
        DebugGui::Label("m_materials is empty!!!");
    else if (!m_renderer)
        DebugGui::Label("The mesh renderer is missing!!!");
    else
        DrawMaterialButtons();
    DrawBackButton();
    DebugGui::EndBox();
}

void TestManagerShaders::DrawMaterialButtons() const {
    for (const std::shared_ptr<Material>& material : m_materials) {
        // An empty entry is skipped before its shader is read. The label is the first file of the
        // shader, so a shader needs at least one, and two materials with the same shader get
        // buttons with the same text.
        if (material && DebugGui::Button(material->GetShader().Files().front()))
            m_renderer->material = material;
    }
}
