#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/scene/Engine.h"
#include "engine/scene/Scenes.h"

/// Runs an engine without a window, on the game's real content and a data folder of its own. The test fails if an
/// error is logged that it did not take.
class EngineTest : public testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    EngineTest();
    ~EngineTest() override;

    void Step(int frames = 1, float secondsEach = kFrame);
    void RunFor(float seconds);
    /// False if the condition has not come true within that much unscaled time.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, float limitSeconds = 30.0f);
    /// The same for what other threads or processes do: it waits in real time, with a generous limit.
    [[nodiscard]] bool AwaitReal(const std::function<bool()>& condition);

    /// Makes objects from a JSON description.
    SceneObject& Make(std::string_view description, SceneObject* parent = nullptr);
    /// Adds a file, named with its extension, that hides any of that name in the real content.
    void WriteContent(const std::string& file, std::string_view text);
    void LoadScene(std::string_view name);

    /// Shuts the engine down and starts another on the same data folder. Statics of the game stay as they are.
    void Restart();

    /// The errors logged since the last call, which then no longer fail the test.
    std::vector<std::string> TakeErrors();
    /// Every line so far, of any level.
    const std::vector<std::string>& LogLines() const { return m_lines; }
    bool WasLogged(std::string_view piece) const;

    /// A folder that is removed after the test.
    const std::string& TempFolder() const { return m_folder; }

    /// Owns the test's subscriptions.
    Object m_owner;
    std::unique_ptr<Engine> m_engine;

private:
    std::string m_folder;
    std::vector<std::string> m_lines;
    std::vector<std::string> m_errors;
};

MATCHER_P2(IsNear, expected, tolerance, "") {
    return Distance(arg, expected) <= tolerance;
}

namespace glm {
void PrintTo(const Vector2& value, std::ostream* out);
void PrintTo(const Vector3& value, std::ostream* out);
} // namespace glm
