/*
 * Draws scenes into an offscreen window and checks the pixels read back from it. The fixture lays
 * a black sprite over the whole screen first, so a place that nothing else covers reads as black;
 * each test then adds its own objects, draws a frame and looks up colours or compares whole
 * pictures.
 */
#include "GuiTest.h"
#include "engine/gui/GuiText.h"
#include "engine/render/Types.h"
#include "engine/render/Window.h"

namespace {

class PictureTest : public GuiTest {
protected:
    PictureTest() {
        RegisterRenderTypes();
        Make(R"({"components": {"GuiSprite": {"fit": "Screen", "color": "black"}}})");
    }

    void Draw() {
        m_engine->Frame(kFrame, true);
        m_picture = m_window.ReadFrame();
    }

    std::string ColorAt(Vector2 world) const {
        const Vector2 screen = Gui::WorldToScreen(world);
        // World and screen count y upwards but the picture's rows run down, so the row is flipped:
        // in a picture 200 high, y 0.5 is row 199.
        const Pixel pixel = m_picture.At(FloorToInt(screen.x), m_picture.Height() - 1 - FloorToInt(screen.y));
        return fmt::format("#{:02X}{:02X}{:02X}", pixel.r, pixel.g, pixel.b);
    }

    // As a member it is set up before the constructor's body runs, so the window is there when the
    // first scene is made.
    Window m_window{{.width = 400, .height = 200, .offscreen = true}};
    Image m_picture;
};

TEST_F(PictureTest, ShapesLeanStackAndClip) {
    Make(R"({"children": [
        {"components": {"GuiSprite": {"size": 2, "color": "red"}, "GuiGroup": {"order": 1}}},
        {"components": {"GuiSprite": {"size": 8, "slant": 0.5, "color": "blue"}}, "children": [
            {"position": [0, 4, 1], "components": {"GuiSprite": {"size": 2, "color": "yellow"}}}]},
        {"position": [12, 0, 0], "components": {"GuiScrollView": {"size": 2}}, "children": [
            {"components": {"GuiSprite": {"size": 8, "color": "cyan"}}}]}]})");
    Draw();
    // Red is made first yet shows, by its order. At y 3.5 the slant shifts blue by 1.75, to x from
    // -2.25 to 5.75. Yellow lies behind its parent and shows just above blue's top edge at 4. The
    // view cuts cyan off at y 1.
    const std::pair<Vector2, const char*> expected[] = {
        {{0.0f, 0.0f}, "#FF0000"}, {{5.0f, 3.5f}, "#0000FF"},  {{-3.5f, 3.5f}, "#000000"}, {{0.0f, 3.5f}, "#0000FF"},
        {{0.0f, 4.5f}, "#FFFF00"}, {{12.0f, 0.0f}, "#00FFFF"}, {{12.0f, 2.0f}, "#000000"}};
    for (const auto& [place, color] : expected)
        EXPECT_EQ(ColorAt(place), color) << place.x << ", " << place.y;
}

TEST_F(PictureTest, ANineSliceKeepsItsCorners) {
    WriteContent("Frame.svg", R"(<svg width="30" height="30"><rect width="30" height="30" fill="#FF0000"/>
                                 <rect x="10" y="10" width="10" height="10" fill="#0000FF"/></svg>)");
    Make(R"({"components": {"GuiSprite": {"image": "Frame", "size": [30, 10], "slice": 0.4, "sliceSize": 2.4}}})");
    Draw();
    // The corner is 2.4 units wide and shows the outer 0.4 of the image, so it ends at x -12.6. At
    // -12.5 the blue middle has begun, where an image simply stretched to 30 units would still be
    // red.
    EXPECT_EQ(ColorAt({-13.5f, 0.0f}), "#FF0000");
    EXPECT_EQ(ColorAt({-12.5f, 2.5f}), "#0000FF");
}

TEST_F(PictureTest, TextStaysWholeWhileGrowingTextFillsPageAfterPage) {
    Make(R"({"position": [0, 6, 0], "components": {"GuiText": {"font": "Title", "size": 4, "text": "Ag"}}})");
    auto& growing =
        *Make(R"({"position": [0, -4, 0], "components": {"GuiText": {"font": "Title"}}})").GetComponent<GuiText>();
    Draw();
    const Image before = m_picture;

    growing.SetText("WMQ@g");
    // Some 48 sizes, each needing glyphs of its own.
    for (float size = 4.0f; size < 40.0f; size *= 1.05f) {
        growing.fontSize = size;
        Draw();
    }
    growing.SetText("");
    Draw();
    // The first label must look as it did before, whatever was stored for the other one meanwhile.
    EXPECT_TRUE(std::ranges::equal(m_picture.Pixels(), before.Pixels()));
}

TEST_F(PictureTest, EveryScriptIsDrawnWithGlyphsOfItsOwnWhereItWasMeasured) {
    auto& label = *Make(R"({"components": {"GuiText": {"font": "Title", "size": 8}}})").GetComponent<GuiText>();
    std::vector<std::vector<Pixel>> pictures;
    for (const char* text : {"Ag", "Жя", "눈꽃", "달려", "雪山"}) {
        label.SetText(text);
        Draw();
        // Leaves 12 pixels on each side for strokes that reach past the measured box.
        const Rect allowed = Rect::Around(label.ScreenRect().Center(), label.ScreenRect().Size() + 24.0f);
        int inside = 0;
        int outside = 0;
        for (int y = 0; y < m_picture.Height(); ++y) {
            for (int x = 0; x < m_picture.Width(); ++x)
                (allowed.Contains({x, m_picture.Height() - y}) ? inside : outside) += m_picture.At(x, y).r > 128;
        }
        EXPECT_GT(inside, 1000) << text;
        EXPECT_EQ(outside, 0) << text;
        // Missing glyphs would all be the same box.
        const std::vector<Pixel> pixels(m_picture.Pixels().begin(), m_picture.Pixels().end());
        EXPECT_EQ(std::ranges::count(pictures, pixels), 0) << text;
        pictures.push_back(pixels);
    }
}

} // namespace
