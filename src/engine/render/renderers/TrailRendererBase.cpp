/*
 * Keeps a list of ageing points, oldest first, and draws each run of joined ones as a ribbon.
 * Subclasses feed it through AddPoint and MoveNewestPoint, while Tick ages the points, drops the
 * expired ones and follows `emit`. The list is flat: a stroke begins at a point with
 * `startsStroke`, and m_strokeOpen tells whether the next point may join the last. A subclass that
 * overrides Tick must call this one, or its points never expire.
 */
#include "engine/render/renderers/TrailRendererBase.h"

#include "engine/render/DrawList.h"

void TrailSettings::Describe(TypeBuilder<TrailSettings>& type) {
    type.Name("TrailSettings");
    type.Field("lifetime", &TrailSettings::lifetime);
    type.Field("opacity", &TrailSettings::opacity);
    type.Field("color", &TrailSettings::color);
    type.Field("alphaOverLife", &TrailSettings::alphaOverLife);
    type.Field("width", &TrailSettings::width);
    type.Field("widthOverLife", &TrailSettings::widthOverLife);
    type.Field("simpleSize", &TrailSettings::simpleSize);
    type.Field("useForwardOverride", &TrailSettings::useForwardOverride);
    type.Field("forwardOverride", &TrailSettings::forwardOverride);
    type.Field("textureLength", &TrailSettings::textureLength);
}

void TrailRendererBase::Describe(TypeBuilder<TrailRendererBase>& type) {
    type.Name("TrailRendererBase").Base<Renderer>();
    type.Field("settings", &TrailRendererBase::settings);
    type.Field("emit", &TrailRendererBase::emit);
}

void TrailRendererBase::Translate(Vector3 offset) {
    for (TrailPoint& point : m_points)
        point.position += offset;
    OnTranslate(offset);
}

void TrailRendererBase::Reset() {
    m_points.clear();
    m_strokeOpen = false;
}

Bounds TrailRendererBase::WorldBounds() const {
    Bounds bounds;
    for (const TrailPoint& point : m_points)
        bounds.Include(Bounds::Around(point.position, Vector3(std::max(point.width, settings.width))));
    return bounds;
}

void TrailRendererBase::Submit(DrawList& list) {
    if (settings.opacity <= 0.0f)
        return;
    for (auto start = m_points.begin(); start != m_points.end();) {
        // The first point is not tested, as the one that started its stroke may have expired or
        // made way. In a list of 4, strokes that begin at 0 and 3 give runs of 3 and 1, and the
        // single point is not drawn.
        const auto end = std::ranges::find_if(start + 1, m_points.end(), &TrailPoint::startsStroke);
        if (end - start > 1)
            SubmitStroke(list, {start, end});
        start = end;
    }
}

void TrailRendererBase::OnCreate() {
    m_points.reserve(std::max(GetMaxNumberOfPoints(), 0));
}

void TrailRendererBase::Tick() {
    for (TrailPoint& point : m_points)
        point.age += Time::Delta();
    std::erase_if(m_points, [this](const TrailPoint& point) { return point.age >= settings.lifetime; });

    // A change closes the stroke either way, so that a later spell is not joined to this one
    // across the gap. Ageing comes first, so points added in OnStartEmit do not age until the next
    // Tick.
    if (emit == m_emitting)
        return;
    m_emitting = emit;
    m_strokeOpen = false;
    if (m_emitting)
        OnStartEmit();
}

const TrailPoint* TrailRendererBase::NewestPoint() const {
    return m_strokeOpen && !m_points.empty() ? &m_points.back() : nullptr;
}

void TrailRendererBase::MoveNewestPoint(Vector3 position) {
    if (!NewestPoint())
        return;
    TrailPoint& newest = m_points.back();
    newest.distance += Distance(newest.position, position);
    newest.position = position;
}

void TrailRendererBase::AddPoint(TrailPoint point, Vector3 position) {
    // All that is needed from `newest` is read before the list changes, since erasing or appending
    // can leave the pointer dangling.
    const TrailPoint* newest = NewestPoint();
    point.position = position;
    point.startsStroke = !newest;
    point.distance = newest ? newest->distance + Distance(newest->position, position) : 0.0f;

    // With a limit of 0 or less the list still holds one point, the latest.
    if (!m_points.empty() && std::ssize(m_points) >= GetMaxNumberOfPoints())
        m_points.erase(m_points.begin());
    m_points.push_back(point);
    m_strokeOpen = true;
}

Color TrailRendererBase::GetPointColor(const TrailPoint&, float life) const {
    return settings.color.WithAlpha(settings.color.a * settings.opacity * settings.alphaOverLife.Evaluate(life));
}

float TrailRendererBase::GetVertWidth(const TrailPoint&, float life) const {
    return settings.simpleSize ? settings.width : settings.width * settings.widthOverLife.Evaluate(life);
}

void TrailRendererBase::SubmitStroke(DrawList& list, std::span<const TrailPoint> stroke) const {
    const DynamicDraw draw = StartDynamicDraw(stroke.back().position);
    const std::span<DynamicVertex> vertices = list.AddRibbon(draw, static_cast<int>(stroke.size()));
    const std::size_t last = stroke.size() - 1;
    for (std::size_t i = 0; i <= last; ++i) {
        const TrailPoint& point = stroke[i];
        const float life = point.age / settings.lifetime;
        // The direction comes from both neighbours, or from the only one at an end: of three
        // points, the middle one takes 2 minus 0 and the last 2 minus 1. Submit passes at least
        // two points, so a neighbour exists.
        const Vector3 along = stroke[std::min(i + 1, last)].position - stroke[i > 0 ? i - 1 : 0].position;
        const Vector3 facing = settings.useForwardOverride ? point.forward : point.position - list.GetView().position;
        const Vector3 side = Normalized(Cross(along, facing)) * (GetVertWidth(point, life) / 2.0f);
        // A point keeps its distance when older ones go, so the texture does not slide along what
        // remains.
        const float v = point.distance / settings.textureLength;

        // A stroke fades in over its first section, or it would begin with a hard edge.
        const Color color = GetPointColor(point, life);
        const Pixel pixel = Pixel::From(i == 0 ? color.WithAlpha(0.0f) : color);
        vertices[2 * i] = {point.position - side, {0.0f, v}, pixel};
        vertices[2 * i + 1] = {point.position + side, {1.0f, v}, pixel};
    }
}
