/*
 * Runs a real engine in a temporary folder for each test and records what it logs. Tests advance
 * time by stepping frames themselves, and an error still recorded at teardown fails the test.
 */
#include "support/EngineTest.h"

#include <chrono>
#include <filesystem>
#include <thread>

#include "engine/core/Files.h"
#include "engine/core/Statics.h"
#include "engine/core/Text.h"

EngineTest::EngineTest() : m_folder(testing::TempDir() + "zemikon-test-XXXXXX") {
    // mkdtemp replaces the X's in place, so m_folder holds the real path from here on.
    if (!mkdtemp(m_folder.data()))
        throw std::runtime_error("cannot make " + m_folder);
    Log::SetConsoleLevel(LogLevel::Warning);
    // Subscribed before the engine starts, so that errors from its start are recorded too.
    Log::Subscribe(&m_owner, [this](LogLevel level, std::string_view text) {
        m_lines.emplace_back(text);
        if (level == LogLevel::Error)
            m_errors.emplace_back(text);
    });
    Restart();
}

EngineTest::~EngineTest() {
    // The engine goes while the log is still heard, so errors during its shutdown also count.
    m_engine.reset();
    Statics::Reset();
    Log::Unsubscribe(&m_owner);
    EXPECT_THAT(m_errors, testing::IsEmpty()) << "errors were logged";
    std::error_code ignored;
    std::filesystem::remove_all(m_folder, ignored);
}

void EngineTest::Restart() {
    EngineOptions options{.contentFolders = Resources::DefaultFolders(), .dataFolder = m_folder + "/data", .seed = 1};
    options.contentFolders.insert(options.contentFolders.begin(), m_folder + "/content");
    // Without this reset the new engine would be built while the old one still lives. The data
    // folder stays the same, so files saved there outlast the restart.
    m_engine.reset();
    m_engine = std::make_unique<Engine>(options);
}

void EngineTest::Step(int frames, float secondsEach) {
    for (int frame = 0; frame < frames; ++frame)
        m_engine->Frame(secondsEach);
}

void EngineTest::RunFor(float seconds) {
    Step(RoundToInt(seconds / kFrame));
}

bool EngineTest::RunUntil(const std::function<bool()>& condition, float limitSeconds) {
    // The condition is tested before each frame and once more after the last, so a limit of zero
    // tests it once without stepping.
    for (int framesLeft = RoundToInt(limitSeconds / kFrame); !condition(); --framesLeft) {
        if (framesLeft == 0)
            return false;
        Step();
    }
    return true;
}

bool EngineTest::AwaitReal(const std::function<bool()>& condition) {
    using namespace std::chrono_literals;
    const auto deadline = std::chrono::steady_clock::now() + 120s;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        // Real time passes here along with engine time, which gives work outside the frame loop a
        // chance to finish.
        std::this_thread::sleep_for(1ms);
        Step(1, 0.001f);
    }
    return true;
}

SceneObject& EngineTest::Make(std::string_view description, SceneObject* parent) {
    return Scenes::CreateFromJson(Json::Parse(description), parent);
}

void EngineTest::WriteContent(const std::string& file, std::string_view text) {
    ASSERT_TRUE(Files::WriteAtomically(m_folder + "/content/" + file, text));
}

void EngineTest::LoadScene(std::string_view name) {
    Scenes::Load(name);
    Step();
}

std::vector<std::string> EngineTest::TakeErrors() {
    // Taking the errors empties the list, so expected ones don't fail the teardown; WasLogged
    // still finds them in m_lines.
    return std::exchange(m_errors, {});
}

bool EngineTest::WasLogged(std::string_view piece) const {
    return std::ranges::any_of(m_lines, [&](const std::string& line) { return Contains(line, piece); });
}

void glm::PrintTo(const Vector2& value, std::ostream* out) {
    *out << fmt::format("({}, {})", value.x, value.y);
}

void glm::PrintTo(const Vector3& value, std::ostream* out) {
    *out << fmt::format("({}, {}, {})", value.x, value.y, value.z);
}
