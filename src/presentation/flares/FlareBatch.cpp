/*
 * Turns the active lens flares into quads for one orthographic camera. Refresh updates each flare
 * against the game camera, and Submit then draws the elements of those with some brightness,
 * taking their shapes from the atlas. SetAtlas has to come first, since without an atlas nothing
 * is submitted.
 */
#include "presentation/flares/FlareBatch.h"

#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/assets/Material.h"

namespace TQ_SnowboardGame {

void FlareBatch::Describe(TypeBuilder<FlareBatch>& type) {
    type.Name("TQ_SnowboardGame.FlareBatch").Base<Renderer>();
}

void FlareBatch::SetAtlas(FlareAtlas& atlas) {
    m_atlas = &atlas;
    // The clone keeps the texture set below from changing the shared material.
    material = Resources::Require<Material>("Materials/Effects/Flare")->Clone();
    material->SetMainTexture(atlas.texture);
}

Bounds FlareBatch::WorldBounds() const {
    // Serves only to keep the batch from being culled. The quads are placed from the view and may
    // reach far outside this box.
    return Bounds::Around(GetTransform().Position(), kOne);
}

void FlareBatch::Submit(DrawList& list) {
    if (!m_atlas || !gameCamera || !gameCamera->IsActive() || list.GetView().camera != flareCamera.Get())
        return;
    for (const LensFlare* flare : LensFlare::All()) {
        if (flare->Brightness() <= 0.0f)
            continue;
        for (const LensFlare::Element& element : flare->elements)
            SubmitElement(list, *flare, element);
    }
}

void FlareBatch::Refresh() {
    if (!gameCamera)
        return;
    for (LensFlare* flare : LensFlare::All())
        flare->Update(*gameCamera, Time::UnscaledDelta());
}

void FlareBatch::SubmitElement(DrawList& list, const LensFlare& flare, const LensFlare::Element& element) const {
    const auto shape = m_atlas->shapes.find(element.shape);
    // An element whose shape the atlas lacks is left out, and the others still show.
    if (shape == m_atlas->shapes.end())
        return;
    const View& view = list.GetView();
    const float halfHeight = flareCamera->orthographicSize;
    // The aspect widens x to match units of half a screen height. A light at x 0.5 with aspect 2
    // puts position 0 at 1, position 1 at 0 and position 2 at -1.
    const Vector2 center = flare.ScreenPosition() * Vector2(flareCamera->Aspect(), 1.0f) * (1.0f - element.position);
    const Vector2 size = element.size * flare.Scale();
    const Pixel color = Pixel::From(element.color.WithAlpha(element.color.a * flare.Brightness()));

    DynamicVertex* vertex = list.AddQuads({.material = material.get()}, 1).data();
    for (const Vector2& corner : {Vector2(0, 0), Vector2(1, 0), Vector2(1, 1), Vector2(0, 1)}) {
        // Corner (0, 0) lands at the upper left, as y is flipped. A size of 0.1 reaches 0.1 half
        // heights each way, a tenth of the screen in all.
        const Vector2 place = (center + (corner - 0.5f) * Vector2(2.0f, -2.0f) * size) * halfHeight;
        *vertex++ = {view.position + view.right * place.x + view.up * place.y,
                     shape->second.Min() + corner * shape->second.Size(), color};
    }
}

} // namespace TQ_SnowboardGame
