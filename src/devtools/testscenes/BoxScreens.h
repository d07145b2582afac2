/*
 * Declares four test screens that share a base and differ in what DrawGUI shows and in the state
 * they keep between drawings.
 */
#pragma once

#include "devtools/testscenes/TestManagerBase.h"
#include "platform/time/TQDailyReward.h"

// Declaring the names is enough here, since the header holds these types only through a shared
// pointer and a handle.
class Material;
class MeshRenderer;

// The test screens that are no more than a short column of controls.

class TestManagerAnalytics : public TestManagerBase {
public:
    static void Describe(TypeBuilder<TestManagerAnalytics>& type);

private:
    void DrawGUI() override;
};

class TestManagerDailyReward : public TestManagerBase {
public:
    static void Describe(TypeBuilder<TestManagerDailyReward>& type);

private:
    void DrawGUI() override;

    // The outcome of the latest press, or NotConsumed before the first one.
    TQPlugin::TQDailyReward::eConsumeResult m_consumeResult = TQPlugin::TQDailyReward::eConsumeResult::NotConsumed;
    // Handed to ConsumeReward, and printed once the reward is consumed.
    int m_consumeConsecutiveDays = 0;
};

class TestManagerRecording : public TestManagerBase {
public:
    static void Describe(TypeBuilder<TestManagerRecording>& type);

private:
    void DrawGUI() override;
};

/// Swaps materials on a model.
class TestManagerShaders : public TestManagerBase {
public:
    static void Describe(TypeBuilder<TestManagerShaders>& type);

private:
    void DrawGUI() override;
    void DrawMaterialButtons() const;

    // Entries may be null; DrawMaterialButtons passes over them.
    std::vector<std::shared_ptr<Material>> m_materials;
    Handle<MeshRenderer> m_renderer;
};
