/*
 * Queues two pictures for one frame and checks that the plain name is written into the data folder
 * while the name that is a symbolic link is refused, with an error reported and the link left in
 * place.
 */
#include <filesystem>

#include "engine/core/Files.h"
#include "engine/core/Preferences.h"
#include "engine/render/Window.h"
#include "engine/render/assets/Image.h"
#include "host/device/Screenshot.h"
#include "support/EngineTest.h"
#include "support/OtherGame.h"

namespace {

namespace fs = std::filesystem;

class Screenshots : public EngineTest {
protected:
    Window m_window{{.width = 8, .height = 4, .offscreen = true}};
};

TEST_F(Screenshots, APictureGoesIntoTheHeldDataFolderAndNeverThroughALinkIntoAnotherGames) {
    const std::string other = TempFolder() + "/other";
    OtherGame there(1, other);
    ASSERT_TRUE(there.Holds());
    fs::create_directories(Files::DataFolder());
    // The link's target does not exist, so a write that followed the link would create it.
    fs::create_symlink(other + "/shot.png", Files::DataFolder() + "/theirs.png");
    Preferences::Load(true);
    ASSERT_FALSE(Preferences::IsHeldElsewhere());

    Screenshot::SaveNextFrame("mine.png", 2);
    Screenshot::SaveNextFrame("theirs.png", 1);
    m_engine->Frame(kFrame, true);

    const Files::Result<std::string> mine = Files::Read(Files::DataFolder() + "/mine.png");
    ASSERT_TRUE(mine);
    const Image picture = Image::Decode(*mine);
    // The window is 8 by 4 and this picture was asked for at 2, giving 16 by 8.
    EXPECT_EQ(picture.Width(), 16);
    EXPECT_EQ(picture.Height(), 8);
    EXPECT_FALSE(fs::exists(other + "/shot.png"));
    EXPECT_TRUE(fs::is_symlink(Files::DataFolder() + "/theirs.png"));
    EXPECT_FALSE(TakeErrors().empty());
    Preferences::Load();
}

} // namespace
