/*
 * Draws small scenes and checks single pixels, draw statistics and reported errors to pin down how
 * the renderer behaves. Most tests place flat coloured squares, call Draw from the fixture and
 * look up world points with Seen. Quality settings, shader globals and fog are shared state that
 * the tests change directly, and a change shows from the next Draw on. The last tests do without
 * the fixture's window, because they are about windows coming, going or failing to open.
 */
#include "DrawingTest.h"

#include "engine/render/Atmosphere.h"
#include "engine/render/DrawList.h"
#include "engine/render/Graphics.h"
#include "engine/render/ImageEffect.h"
#include "engine/render/assets/Mesh.h"
#include "engine/render/assets/RenderTexture.h"
#include "engine/render/assets/Shader.h"
#include "engine/render/renderers/InstancedRenderer.h"
#include "engine/render/renderers/Projector.h"
#include "support/Environment.h"

namespace {

/// Red above green.
std::shared_ptr<Texture> TwoBands() {
    // Row 0 is the top of an image. Smoothing is off so that the two texels do not mix where they
    // meet.
    Image image(1, 2, kGreenPixel);
    image.At(0, 0) = kRedPixel;
    return std::make_shared<Texture>(image, TextureOptions{.smooth = false});
}

void AddBox(DrawList& list, const DynamicDraw& draw, Vector2 low, Vector2 high, Pixel color) {
    // The corners go round from the top left by way of the top right, with y pointing up.
    const std::span<DynamicVertex> corners = list.AddQuads(draw, 1);
    corners[0] = {{low.x, high.y, 0.0f}, {}, color};
    corners[1] = {{high, 0.0f}, {}, color};
    corners[2] = {{high.x, low.y, 0.0f}, {}, color};
    corners[3] = {{low, 0.0f}, {}, color};
}

class SwapRedAndGreen : public ImageEffect {
    void OnPostProcess(const RenderTexture& source, RenderTexture* destination) override {
        // The swizzle in the shader swaps two channels, so applying the effect twice restores the
        // picture. The upright test relies on this to tell one pass from two.
        Graphics::Blit(source, destination, &GetMaterial());
    }

public:
    SwapRedAndGreen() {
        shader = std::make_shared<Shader>("swap", R"(#include "Include/FullScreen"
            #ifdef FRAGMENT
            void main() { o_color = texture(_MainTex, v_uv).grba; }
            #endif)");
    }
};

class LineDrawer : public Component {
    void OnAfterRender(Camera&) override {
        // One pixel is 0.1 high in the fixture's view, so y 0.05 runs through the middle of a
        // pixel row rather than along the border between two.
        Graphics::DrawLine({-5.0f, 0.05f, 0.0f}, {5.0f, 0.05f, 0.0f}, {0.0f, 0.0f, 1.0f}, *m_material);
    }

    std::shared_ptr<Material> m_material = Resources::Require<Material>("Support/Line");
};

TEST_F(DrawingTest, DepthBlendingAndFacingDecideWhatShows) {
    // The nearer red square is added first and spans y -1 to 1. The green one behind it reaches 2,
    // so it may show only around the red, at y 1.5 for instance.
    Square(Flat("#FF0000"), {-6, 0, 0});
    Square(Flat("#00FF00"), {-6, 0, 1}, Vector3(4.0f));
    // The near square is added before the far one, so drawing in the order of adding would be
    // wrong. Alpha 0x80 is 128 of 255, which leaves 127 of the red and adds 128 of blue.
    Square(Flat("#0000FF80", R"({"blend": "Alpha"})"), {0, 0, 0});
    Square(Flat("#FF0000", R"({"blend": "Alpha"})"), {0, 0, 1});
    Square(Flat("#FF0000"), {4, 0, 0}).GetTransform().SetEuler({0, 180, 0});
    // A negative scale reverses the winding on screen, so culling has to allow for mirroring or
    // this square would vanish like the turned one.
    Square(Flat("#FF0000"), {8, 0, 0}, {-2, 2, 2});
    // A sky covers the whole frame, since a software renderer then leaves the frame uncleared.
    Square(Flat("#0000FF", R"({"queue": "Sky", "depthWrite": false})"), {0, 0, 5}, Vector3(40.0f));
    // This square covers y -4.5 to -3.5, which leaves the sky to be seen at y -3.
    Square(Flat("#FF0000"), {4, -4, 0}, Vector3(1.0f));
    Draw();

    EXPECT_EQ(Seen(-6, 0), kRedPixel);
    EXPECT_EQ(Seen(-6, 1.5f), kGreenPixel);
    EXPECT_EQ(Seen(0, 0), (Pixel{127, 0, 128})) << "blended far to near";
    EXPECT_EQ(Seen(4, 0), kBluePixel) << "a back face, through which the sky shows";
    EXPECT_EQ(Seen(8, 0), kRedPixel) << "mirrored, it still faces the camera";
    EXPECT_EQ(Seen(4, -4), kRedPixel) << "the world covers the sky, which may be drawn first";
    EXPECT_EQ(Seen(4, -3), kBluePixel);
}

TEST_F(DrawingTest, CullsByFrustumMaskAndLayerDistance) {
    // The view ends at x 10, so this square is outside the frustum.
    Square(Flat("#FF0000"), {30, 0, 0});
    Square(Flat("#FF0000"), {0, 0, 0}).GetObject().SetLayer(3);
    Square(Flat("#FF0000"), {3, 0, 50}).GetObject().SetLayer(4);
    Square(Flat("#00FF00"), {6, 0, 5}).GetObject().SetLayer(4);
    m_camera->cullingMask = ~LayerMask::Only(3);
    // The camera is at z -10. The layer 4 square at z 50 is some 60 away and dropped, the one at z
    // 5 some 15 away and kept. That one quad makes the 2 triangles counted below.
    m_camera->layerCullDistances[4] = 30.0f;
    Draw();

    EXPECT_EQ(Graphics::Stats().triangles, 2);
    EXPECT_EQ(Seen(6, 0), kGreenPixel);
}

TEST_F(DrawingTest, PicturesStayUprightThroughTexturesScaleAndEffects) {
    auto material = Flat("#FFFFFF");
    material->SetMainTexture(TwoBands());
    Square(material, kZero, Vector3(8.0f));
    m_camera->orthographic = false;
    // The colours are passed top first. A picture flipped by a pass on the way to the screen would
    // swap them.
    const auto expectBands = [this](Pixel top, Pixel bottom, const char* what) {
        Draw();
        EXPECT_EQ(Seen(0, 2), top) << what;
        EXPECT_EQ(Seen(0, -2), bottom) << what;
    };

    expectBands(kRedPixel, kGreenPixel, "straight to the screen");
    RenderQuality::Current().renderScale = 0.5f;
    RenderQuality::Current().smoothEdges = true;
    expectBands(kRedPixel, kGreenPixel, "scaled");
    m_camera->GetObject().AddComponent<SwapRedAndGreen>();
    expectBands(kGreenPixel, kRedPixel, "one effect");
    // The second swap undoes the first, so the bands are back in their first order only if both
    // effects ran.
    m_camera->GetObject().AddComponent<SwapRedAndGreen>();
    expectBands(kRedPixel, kGreenPixel, "two effects");

    // The two effects still apply, and row 6 of 20 lies in the upper half, hence red. The window
    // itself gets nothing and stays black.
    m_camera->targetTexture = std::make_shared<RenderTexture>(20, 20, true, 4);
    Draw();
    EXPECT_EQ(m_camera->targetTexture->Read().At(10, 6), kRedPixel);
    EXPECT_EQ(Seen(0, 0), kBlackPixel);
}

TEST_F(DrawingTest, AMultisampledTextureIsResolvedBeforeItIsRead) {
    // The tilt makes edges cut through pixels. Only averaged samples give a red strictly between 0
    // and 255 there, which shows that the read saw the resolved texture.
    Square(Flat("#FF0000"), kZero, Vector3(6.0f)).GetTransform().SetEuler({0, 0, 20});
    m_camera->targetTexture = std::make_shared<RenderTexture>(20, 20, true, 4);
    Draw();

    const Image image = m_camera->targetTexture->Read();
    EXPECT_EQ(image.At(10, 10), kRedPixel);
    EXPECT_TRUE(std::ranges::any_of(image.Pixels(), [](Pixel pixel) { return pixel.r > 0 && pixel.r < 255; }));
}

TEST_F(DrawingTest, SmoothingSoftensSlantedEdgesAndLeavesFlatColourAlone) {
    m_camera->orthographic = false;
    Square(Flat("#FFFFFF"), kZero, Vector3(6.0f)).GetTransform().SetEuler({0, 0, 20});
    // On a white square over black, a value between the two extremes can come only from smoothing.
    const auto isBlend = [](Pixel pixel) { return pixel.r > 0 && pixel.r < 255; };

    Draw();
    EXPECT_FALSE(std::ranges::any_of(m_picture.Pixels(), isBlend)) << "hard edges without smoothing";

    RenderQuality::Current().smoothEdges = true;
    Draw();
    EXPECT_TRUE(std::ranges::any_of(m_picture.Pixels(), isBlend));
    // Smoothing must not touch pixels away from an edge: the middle stays pure white and the
    // corner pure black.
    EXPECT_EQ(Seen(0, 0), (Pixel{255, 255, 255}));
    EXPECT_EQ(m_picture.At(2, 2), kBlackPixel);
}

TEST_F(DrawingTest, RenderScaleLeavesTheInterfaceSharp) {
    // This camera draws no objects and fills the frame with blue. Its lower depth puts it before
    // the main camera, which clears only depth and so keeps the blue.
    Make(R"({"components": {"Camera": {"depth": -1, "cullingMask": [], "backgroundColor": "#0000FF"}}})");
    m_camera->clear = CameraClear::Depth;
    // The square spans x 0 to 0.1, exactly pixel column 100. At a quarter of the resolution one
    // pixel would cover four columns, so a single sharp column shows that this orthographic camera
    // is not scaled down.
    Square(Flat("#FF0000"), {0.05f, 0, 0}, {0.1f, 4, 1});
    RenderQuality::Current().renderScale = 0.25f;
    Draw();

    EXPECT_EQ(m_picture.At(99, 50), kBluePixel);
    EXPECT_EQ(m_picture.At(100, 50), kRedPixel);
    EXPECT_EQ(m_picture.At(101, 50), kBluePixel);
}

TEST_F(DrawingTest, DynamicQuadsAreSortedBatchedAndClipped) {
    Graphics::OnOverlay().Subscribe(&m_owner, [](DrawList& list) {
        // Red is added before green but sorts nearer, at z -1, so it must end up on top where the
        // boxes overlap.
        AddBox(list, {.sortPosition = {0, 0, -1}}, {0, 0}, {20, 20}, kRedPixel);
        // The clip rectangle cuts the box down to x 100 to 110 and y 0 to 10, counted from the
        // bottom. Image row 95 is y 4 and inside, row 85 is y 14 and outside.
        AddBox(list, {.order = 1, .clip = PixelRect{100, 0, 10, 10}}, {50, 0}, {200, 100}, kBluePixel);
        AddBox(list, {}, {0, 0}, {40, 40}, kGreenPixel);
    });
    Draw();

    EXPECT_EQ(m_picture.At(10, 90), kRedPixel);
    EXPECT_EQ(m_picture.At(30, 70), kGreenPixel);
    EXPECT_EQ(m_picture.At(105, 95), kBluePixel);
    EXPECT_EQ(m_picture.At(105, 85), kBlackPixel);
    // Red and green share one call. The blue box, with its own order and clip, takes the second.
    EXPECT_EQ(Graphics::Stats().drawCalls, 2);
}

TEST_F(DrawingTest, ChangedTexturesAndMeshesAreUploadedAgain) {
    MeshRenderer& square = Square(Flat("#FFFFFF"), kZero);
    // The mesh is copied first, since Deform would otherwise change the quad that other users of
    // the resource share.
    square.mesh = std::make_shared<Mesh>(*square.mesh);
    square.material->SetMainTexture(TwoBands());
    Draw();

    // The 5 x 5 image is placed at (-1, 1) on a texture of 1 x 2, so only the texel at (0, 1) is
    // overwritten: the lower band turns blue and the upper one stays red.
    square.material->MainTexture()->Update(-1, 1, Image(5, 5, kBluePixel));
    MeshData moved;
    // The vertices move by 2 in the square's own space, which its scale of 2 turns into 4 in the
    // world.
    moved.Append(square.mesh->Data(), Compose({2, 0, 0}, kIdentity, kOne));
    square.mesh->Deform(moved.positions, moved.normals);
    Draw();
    EXPECT_EQ(Seen(4, 0.5f), kRedPixel);
    EXPECT_EQ(Seen(4, -0.5f), kBluePixel);
}

TEST_F(DrawingTest, PicturesThatCanBeMadeAgainAreNotKeptOnceDrawn) {
    int paints = 0;
    const auto painted = std::make_shared<Texture>(
        1, 2,
        [&] {
            ++paints;
            // The lambda returns its image by value, so the picture outlives the temporary texture
            // it comes from.
            return TwoBands()->GetImage();
        },
        TextureOptions{.smooth = false});
    const std::shared_ptr<Texture> finished = TwoBands();
    // After Finish the pixels are given up once they are drawn, and there is no painter to make
    // them again. The right square stays active below, so its copy on the GPU remains in use.
    finished->Finish();
    MeshRenderer& left = Square(Flat("#FFFFFF"), {-3, 0, 0});
    left.material->SetMainTexture(painted);
    Square(Flat("#FFFFFF"), {3, 0, 0}).material->SetMainTexture(finished);
    Draw();
    EXPECT_EQ(paints, 1);
    EXPECT_TRUE(finished->GetImage().Pixels().empty());

    // Long undrawn, the GPU's copy goes too, and is made again when it is needed.
    left.GetObject().SetActive(false);
    for (int frame = 0; frame < 600; ++frame)
        m_engine->Frame(kFrame, true);
    left.GetObject().SetActive(true);
    Draw();
    // The second painting replaces the GPU copy that was dropped while the left square was hidden.
    EXPECT_EQ(paints, 2);
    for (const float x : {-3.0f, 3.0f}) {
        EXPECT_EQ(Seen(x, 0.5f), kRedPixel) << x;
        EXPECT_EQ(Seen(x, -0.5f), kGreenPixel) << x;
    }

    // Once read, it is kept.
    EXPECT_EQ(painted->GetImage().At(0, 0), kRedPixel);
    Draw();
    EXPECT_EQ(painted->GetImage().At(0, 1), kGreenPixel);
    // The third painting came from GetImage, as drawing had not kept the pixels. The Draw and the
    // read after it cause no fourth.
    EXPECT_EQ(paints, 3);
}

TEST_F(DrawingTest, MaterialsOverrideGlobalsAndKeywordsPickVariants) {
    const auto shader = std::make_shared<Shader>("test", R"(#include "Include/Common"
        uniform vec4 _Paint;
        #ifdef VERTEX
        void main() { gl_Position = ClipPosition(WorldPosition()); }
        #elif defined(INVERTED)
        void main() { o_color = 1.0 - _Paint; }
        #else
        void main() { o_color = _Paint; }
        #endif)");
    Square(std::make_shared<Material>(shader), {-3, 0, 0});
    // This material holds its own _Paint, which wins over the global one although the global is
    // set later. The left square has none and follows the global.
    Square(std::make_shared<Material>(shader), {3, 0, 0}).material->SetColor("_Paint", {0, 1, 0});
    ShaderValues::Global().SetColor("_Paint", {1, 0, 0});
    Draw();
    EXPECT_EQ(Seen(-3, 0), kRedPixel);
    EXPECT_EQ(Seen(3, 0), kGreenPixel);

    // The keyword picks the variant compiled with INVERTED defined, and 1 - (1, 0, 0) gives cyan.
    ShaderValues::Global().SetKeyword("INVERTED", true);
    Draw();
    EXPECT_EQ(Seen(-3, 0), (Pixel{0, 255, 255}));
}

TEST_F(DrawingTest, ABrokenShaderIsReportedOnceAndTheRestIsDrawn) {
    Square(std::make_shared<Material>(std::make_shared<Shader>("Broken", "#include \"Include/Fog\"\nnonsense")), kZero);
    Square(Flat("#00FF00"), {5, 0, 0});
    Draw();
    Draw();

    // Two frames are drawn but exactly one message is expected, so a failed shader is not reported
    // again on each frame.
    EXPECT_THAT(TakeErrors(),
                testing::ElementsAre(testing::AllOf(testing::HasSubstr("Broken"), testing::HasSubstr("0:2"))));
    EXPECT_EQ(Seen(5, 0), kGreenPixel);
}

TEST_F(DrawingTest, EveryShaderOfTheContentCompiles) {
    for (const std::string& path : Resources::List("Shaders", ".glsl")) {
        // Files under Include are pieces for other shaders and not complete programs, so they are
        // left out.
        if (path.find("Include/") == std::string::npos)
            Square(std::make_shared<Material>(Resources::Require<Shader>(path)), kZero);
    }
    for (const std::string& path : Resources::List("Materials", ".json"))
        Square(Resources::Require<Material>(path), kZero);
    Draw();
    // This guards against an empty listing, with which the test would pass without drawing
    // anything.
    EXPECT_GT(Graphics::Stats().drawCalls, 5);
}

TEST_F(DrawingTest, SunAndFogShadeLitSurfaces) {
    SceneObject& sun = Make(R"({"components": {"Light": {"color": "#FF0000"}, "Atmosphere": {"ambientColor": "#000000",
        "bounceColor": "#000000", "fog": {"enabled": true, "color": "#0000FF", "start": 20, "end": 40}}}})");
    Square(Resources::Require<Material>("Materials/Lit"), {-3, 0, 0});
    // Fog runs from 20 to 40. The square at z 0 is about 10 from the camera and free of fog, while
    // this one, about 60 away, is pure fog colour.
    Square(Resources::Require<Material>("Materials/Lit"), {3, 0, 50});
    Draw();
    EXPECT_EQ(Seen(-3, 0), kRedPixel);
    EXPECT_EQ(Seen(3, 0), kBluePixel);

    // The light now strikes the squares from behind. With black ambient and bounce colours nothing
    // else lights them, and without fog the far one turns black as well.
    sun.GetTransform().SetEuler({0, 180, 0});
    Atmosphere::Fog().enabled = false;
    Draw();
    EXPECT_EQ(Seen(-3, 0), kBlackPixel);
    EXPECT_EQ(Seen(3, 0), kBlackPixel);
}

TEST_F(DrawingTest, InstancesAreCulledAndPickTheirOwnLevel) {
    const auto quad = Resources::Require<Mesh>("Meshes/Quad");
    // The number after each material is the distance up to which that level is used. The first two
    // instances are within 20 and get yellow times their tint, which gives red and green. The
    // third, about 60 away, gets the blue level. The fourth is beyond 100 and the fifth outside
    // the view.
    Scenes::Create("Forest").AddComponent<InstancedRenderer>().Set(
        {{quad, Flat("#FFFF00"), 20.0f}, {quad, Flat("#0000FF"), 100.0f}}, {{.position = {-4, 0, 0}, .tint = {1, 0, 0}},
                                                                            {.position = {-2, 3, 0}, .tint = {0, 1, 0}},
                                                                            {.position = {2, 0, 50}},
                                                                            {.position = {4, 0, 200}},
                                                                            {.position = {25, 0, 0}}});
    Draw();

    EXPECT_EQ(Seen(-4, 0), kRedPixel);
    EXPECT_EQ(Seen(-2, 3), kGreenPixel);
    EXPECT_EQ(Seen(2, 0), kBluePixel);
    // Three visible quads make 6 triangles, drawn with one call for each of the two levels.
    EXPECT_EQ(Graphics::Stats().triangles, 6);
    EXPECT_EQ(Graphics::Stats().drawCalls, 2);
}

TEST_F(DrawingTest, AProjectorPaintsOnlyReceiversInsideItsBox) {
    Square(Flat("#0000FF"), {-10, 0, 0}, Vector3(20.0f));
    Square(Flat("#0000FF"), {10, 0, 0}, Vector3(20.0f)).GetObject().SetLayer(3);
    // A size of 2 reaches from -2 to 2, so x -2.2 is just outside. The point (1, 1) is inside the
    // box but on the layer 3 square, which is not among the receivers.
    auto& projector = *Make(R"({"position": [0, 0, -2], "components": {"Projector": {"orthographicSize": 2,
        "receivingLayers": [0], "material": {"shader": "Shaders/Copy", "state": {"queue": "Decal"}}}}})")
                           .GetComponent<Projector>();
    projector.material->SetMainTexture(TwoBands());
    Draw();

    EXPECT_EQ(Seen(-1, 1), kRedPixel);
    EXPECT_EQ(Seen(-1, -1), kGreenPixel);
    EXPECT_EQ(Seen(-2.2f, 0), kBluePixel);
    EXPECT_EQ(Seen(1, 1), kBluePixel);
}

TEST_F(DrawingTest, LinesFromAfterRenderCoverTheScene) {
    // The square is nearer to the camera than the line at z 0, yet the line must show over it.
    Square(Flat("#FF0000"), {0, 0, -2});
    m_camera->GetObject().AddComponent<LineDrawer>();
    Draw();
    EXPECT_EQ(Seen(0, 0.05f), kBluePixel);
    EXPECT_EQ(Seen(0, 0.5f), kRedPixel);
}

TEST_F(EngineTest, AssetsOutliveTheWindowTheyWereDrawnIn) {
    RegisterRenderTypes();
    Make(R"({"components": {"Camera": {}}, "children": [{"name": "Wall", "position": [0, 0, 1], "components": {
        "MeshRenderer": {"mesh": "Meshes/Quad", "material": {"shader": "Shaders/Unlit"}}}}]})");
    // The scene and its assets live on while the first window is destroyed. The second window has
    // to get them uploaded afresh and show the same pixel.
    for (int run = 0; run < 2; ++run) {
        const Window window({.width = 16, .height = 16, .offscreen = true});
        m_engine->Frame(kFrame, true);
        EXPECT_EQ(window.ReadFrame().At(8, 8), Pixel{});
    }
}

TEST(Window, SaysSoWhenThereIsNoDisplay) {
    ChangedEnvironment environment;
    // Any of these could still lead to a display or choose a video driver: XDG_RUNTIME_DIR is
    // where Wayland sockets are found, and SDL_VIDEODRIVER picks a driver outright.
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR", "SDL_VIDEODRIVER"})
        environment.Unset(variable);
    EXPECT_THAT([] { const Window window({}); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("no display")));
    // A constructor that throws must not leave itself registered as the current window.
    EXPECT_EQ(Window::Current(), nullptr);
}

} // namespace
