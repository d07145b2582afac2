/*
 * Builds a Dear ImGui frame around the debug callbacks and turns its output into triangles for a
 * DrawList. Run prepares the context on first use, feeds it input, opens one window over the whole
 * screen and lets the listeners fill it; Paint later copies the finished draw data. ImGui counts y
 * from the top and the engine from the bottom, so positions are flipped on the way in and out.
 * Covered areas, buttons and texts are gathered during a run and last until the next.
 */
#include "engine/gui/debug/DebugGuiPass.h"

#include <imgui.h>

#include "engine/core/Screen.h"
#include "engine/gui/DebugGui.h"
#include "engine/gui/text/Font.h"
#include "engine/input/Input.h"
#include "engine/render/DrawList.h"
#include "engine/render/assets/Texture.h"
#include "engine/scene/Engine.h"

namespace {

constexpr float kBakedTextSize = 32.0f; ///< pixels
constexpr float kLinesOnScreen = 36.0f;

Vector2 FlipY(Vector2 point) {
    return {point.x, Screen::Size().y - point.y};
}

std::shared_ptr<Texture> BakeGlyphs(ImFontAtlas& atlas) {
    const std::string& file = Font::Named("Body").File();
    // Without a font file ImGui falls back on its built-in font when the texture data is asked
    // for.
    if (!file.empty())
        atlas.AddFontFromFileTTF(file.c_str(), kBakedTextSize, nullptr, atlas.GetGlyphRangesCyrillic());
    unsigned char* alphas = nullptr;
    int width = 0;
    int height = 0;
    atlas.GetTexDataAsAlpha8(&alphas, &width, &height);
    Image image(width, height);
    for (Pixel& pixel : image.Pixels())
        pixel = Pixel{.a = *alphas++};
    return std::make_shared<Texture>(std::move(image));
}

void PaintCommand(DrawList& list, const ImDrawList& source, const ImDrawCmd& command, const Texture& texture) {
    const ImVec4& clip = command.ClipRect;
    // ClipRect holds two corners, not a size. On a screen 1080 high, (10, 20, 110, 70) becomes x
    // 10, y 1080 - 70 = 1010, width 100 and height 50.
    const PixelRect pixels{RoundToInt(clip.x), Screen::Height() - RoundToInt(clip.w), RoundToInt(clip.z - clip.x),
                           RoundToInt(clip.w - clip.y)};
    const std::span<const std::uint16_t> indices(source.IdxBuffer.Data + command.IdxOffset, command.ElemCount);
    // The largest index is taken below, which needs at least one.
    if (indices.empty())
        return;
    // Indices count from the command's own VtxOffset, so vertices are copied from there up to the
    // highest one used.
    const ImDrawVert* from = source.VtxBuffer.Data + command.VtxOffset;
    for (DynamicVertex& vertex :
         list.AddTriangles({.texture = &texture, .clip = pixels}, std::ranges::max(indices) + 1, indices)) {
        vertex = {{FlipY({from->pos.x, from->pos.y}), 0.0f}, {from->uv.x, from->uv.y}, std::bit_cast<Pixel>(from->col)};
        ++from;
    }
}

} // namespace

DebugGuiPass::~DebugGuiPass() {
    if (m_context)
        ImGui::DestroyContext(m_context);
}

void DebugGuiPass::CreateContext() {
    m_context = ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    // Keeps ImGui from reading or writing a settings file.
    io.IniFilename = nullptr;
    // Promises that VtxOffset is honoured, as PaintCommand does, which lets a large list keep its
    // 16-bit indices.
    io.BackendFlags |= ImGuiBackendFlags_RendererHasVtxOffset;
    m_glyphs = BakeGlyphs(*io.Fonts);

    ImGuiStyle& style = ImGui::GetStyle();
    style.FrameRounding = 3.0f;
    style.FramePadding = {8.0f, 4.0f};
    style.WindowBorderSize = style.ChildBorderSize = 0.0f;
    style.Colors[ImGuiCol_Button] = {0.12f, 0.33f, 0.55f, 0.95f};
}

void DebugGuiPass::FeedInput() {
    ImGuiIO& io = ImGui::GetIO();
    const Vector2 pointer = FlipY(Input::PointerPosition());
    io.DisplaySize = {Screen::Size().x, Screen::Size().y};
    // ImGui needs a time step above zero, which a frame without elapsed time would not give.
    io.DeltaTime = std::max(Time::UnscaledDelta(), 1e-4f);
    io.MousePos = {pointer.x, pointer.y};
    io.MouseDown[0] = Input::PointerButton().held;
    io.MouseWheel = Input::Wheel();
}

void DebugGuiPass::Run() {
    // Cleared ahead of the early return, so that Covers finds nothing left over once the listeners
    // are gone.
    m_covered.clear();
    m_buttons.clear();
    m_texts.clear();
    m_hasPicture = Engine::HasListeners(Component::kDebugGui);
    if (!m_hasPicture)
        return;
    if (!m_context)
        CreateContext();

    FeedInput();
    ImGui::NewFrame();
    ImGui::SetNextWindowPos({0.0f, 0.0f});
    ImGui::SetNextWindowSize(ImGui::GetIO().DisplaySize);
    ImGui::Begin("Screen", nullptr,
                 ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_NoMove |
                     ImGuiWindowFlags_NoScrollWithMouse);
    m_running = true;
    m_controls = 0;
    m_controlsInRow.reset();
    DebugGui::SetTextSize(Screen::Size().y / kLinesOnScreen);

    Engine::Run(Component::kDebugGui);

    while (openBoxes > 0) // left open by a callback that threw
        DebugGui::EndBox();
    m_running = false;
    ImGui::End();
    ImGui::Render();
}

void DebugGuiPass::Paint(DrawList& list) const {
    if (!m_hasPicture)
        return;
    // ImGui owns this data and keeps it until the next NewFrame, so painting has to come between
    // two runs.
    const ImDrawData& data = *ImGui::GetDrawData();
    for (const ImDrawList* source : std::span(data.CmdLists, static_cast<std::size_t>(data.CmdListsCount))) {
        for (const ImDrawCmd& command : source->CmdBuffer)
            PaintCommand(list, *source, command, *m_glyphs);
    }
}

bool DebugGuiPass::Covers(Vector2 screen) const {
    return std::ranges::any_of(m_covered, [&](const Rect& area) { return area.Contains(FlipY(screen)); });
}

void DebugGuiPass::BeginControl() {
    // The count is 0 for the first control of a row, which starts the line; later ones are put
    // beside it. Outside a row there is no count.
    if (m_controlsInRow && (*m_controlsInRow)++ > 0)
        ImGui::SameLine();
    // The running number keeps two controls with the same label apart. It follows the order of
    // calls, so a control added in front shifts the ids after it.
    ImGui::PushID(m_controls++);
}

void DebugGuiPass::EndControl() {
    ImGui::PopID();
}

void DebugGuiPass::SetInRow(bool inRow) {
    m_controlsInRow = inRow ? std::optional(0) : std::nullopt;
}

void DebugGuiPass::NoteButton(std::string_view label, Rect area) {
    NoteCovered(area);
    // The centre is flipped back to the engine's y, while the covered area stays as measured from
    // the top left.
    m_buttons.push_back({std::string(label), std::string(label), FlipY(area.Center())});
}
