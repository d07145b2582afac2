/*
 * Builds a tree of objects from an expanded description, then fills in the fields of their
 * components. The constructor walks the description depth first, attaches components without
 * waking them and queues each with a pointer to its fields. Finish works through that queue in
 * order, when the whole tree exists, and turns the paths in handle fields into object ids through
 * Resolve and Target. A failure in either step destroys the root and passes the exception on.
 */
#include "engine/scene/ObjectReader.h"

#include "engine/scene/Layers.h"
#include "engine/scene/World.h"

namespace {

/// Runs a step of reading, and destroys the half-made objects if it fails.
template <class Step>
void OrDestroy(SceneObject& root, Step&& step) {
    try {
        step();
    } catch (...) {
        root.DestroyNow();
        throw;
    }
}

/// The shallowest descendant named like the first step of `path` from which the rest leads somewhere.
SceneObject* FindNearest(const SceneObject& top, std::string_view path) {
    std::vector<const SceneObject*> queue{&top};
    // Breadth first: children join the end of the queue, so nearer levels are tried before deeper
    // ones. The loop counts by index because the insertion may move the vector's storage.
    for (std::size_t index = 0; index < queue.size(); ++index) {
        if (SceneObject* found = queue[index]->Find(path))
            return found;
        queue.insert(queue.end(), queue[index]->Children().begin(), queue[index]->Children().end());
    }
    return nullptr;
}

ObjectId Target(SceneObject& object, const ValueType& handle) {
    // The object itself comes before its components, and among those the first attached match
    // wins.
    if (handle.accepts(object))
        return object.Id();
    for (const auto& component : object.Components()) {
        if (handle.accepts(*component))
            return component->Id();
    }
    throw ContentError(fmt::format("\"{}\" has no {}", object.Name(), Type::Readable(*handle.target)));
}

} // namespace

ObjectReader::ObjectReader(const Json& description, Purpose purpose)
    : m_purpose(purpose), m_root(&World::Get().NewObject({})) {
    OrDestroy(*m_root, [&] { ReadObject(*m_root, description); });
}

SceneObject& ObjectReader::Finish(SceneObject* futureParent) {
    m_futureParent = futureParent;
    OrDestroy(*m_root, [&] {
        for (const auto& [component, fields] : m_unread) {
            const std::string place =
                fmt::format("{}: {}", component->GetObject().Path(), component->GetType().ShortName());
            AtPlace(place, [&] {
                ReadFields(*component, *fields);
                // Runs right after this component's own fields are set. Components later in the
                // queue still have theirs unread, so OnRead cannot count on them.
                component->OnRead();
            });
        }
    });
    return *m_root;
}

void ObjectReader::ReadObject(SceneObject& object, const Json& description) {
    object.m_isTemplate = m_purpose == Purpose::Template || (object.Parent() && object.Parent()->m_isTemplate);
    for (const auto& [key, value] : description.Entries()) {
        if (key != "components" && key != "children")
            AtPlace(key, [&] { ReadProperty(object, key, value); });
    }
    // Properties are read before children, whatever their order in the content, because a child
    // takes over its parent's layer and template state.
    for (const auto& [key, fields] : description["components"].Entries())
        ReadComponent(object, key, fields);
    for (const Json& child : description["children"].Items())
        ReadChild(object, child);
}

void ObjectReader::ReadProperty(SceneObject& object, const std::string& key, const Json& value) {
    Transform& transform = object.GetTransform();
    if (key == "name")
        object.SetName(value.AsString());
    else if (key == "tag")
        object.SetTag(value.AsString());
    else if (key == "layer")
        object.SetLayer(Layers::FromJson(value));
    else if (key == "active")
        object.m_activeSelf = value.AsBool();
    else if (key == "template") {
        object.m_markedTemplate = value.AsBool();
        // The state is only ever switched on here: "template": false inside a template still
        // leaves the object a part of it.
        object.m_isTemplate = object.m_isTemplate || object.m_markedTemplate;
    } else if (key == "position")
        transform.SetLocalPosition(value.Items().size() == 2 ? Vector3(value.AsVector2(), 0.0f) : value.AsVector3());
    else if (key == "rotation")
        transform.SetLocalRotation(value.AsRotation());
    else if (key == "scale")
        transform.SetLocalScale(value.AsVector3());
    else
        throw ContentError("an object has no such property");
}

void ObjectReader::ReadChild(SceneObject& parent, const Json& description) {
    SceneObject& child = World::Get().NewObject({});
    // Linked before it is read, because ReadObject looks at the parent's template state, and so
    // that the child hangs on the root if reading fails.
    child.Link(&parent);
    child.SetLayer(parent.Layer());
    const Json& name = description["name"];
    AtPlace(name.IsString() ? name.AsString() : "(unnamed)", [&] { ReadObject(child, description); });
}

void ObjectReader::ReadComponent(SceneObject& object, std::string_view key, const Json& fields) {
    if (fields.IsNull())
        return;
    // "Lamp#2" and "Lamp" both give the type "Lamp", so one object can describe several components
    // of a type under different keys. Without a '#', npos keeps the whole key.
    const std::string_view typeName = key.substr(0, key.find('#'));
    const Type* type = Type::Find(typeName);
    if (!type)
        throw ContentError(fmt::format("there is no component \"{}\"", typeName));
    m_unread.push_back({&object.Attach(*type), &fields});
}

void ObjectReader::ReadFields(Component& component, const Json& fields) const {
    ReadJson(component.Record(), fields, [&](ValueRef handle, const std::string& path) {
        SceneObject* object = Resolve(component.GetObject(), path);
        if (!object)
            throw ContentError(fmt::format("there is no object \"{}\"", path));
        handle.As<ObjectId>() = Target(*object, *handle.type);
    });
}

SceneObject* ObjectReader::Resolve(SceneObject& from, std::string_view path) const {
    // "@Prefabs/Flag" is a template, and "@Prefabs/Flag#Pole" a part of one.
    if (path.starts_with('@')) {
        // In "@Prefabs/Flag#Pole" the mark is at 13, which gives the template "Prefabs/Flag" and
        // the part "Pole". Without a mark the whole template is the target.
        const std::size_t mark = path.find('#');
        SceneObject* whole = World::Get().Template(path.substr(0, mark).substr(1));
        return whole && mark != path.npos ? whole->Find(path.substr(mark + 1)) : whole;
    }
    if (path.starts_with('.'))
        return from.Find(path);

    // Searches outward from the object: first below it, then below each ancestor, so the closest
    // match wins. The root is not linked yet, so the step from it leads to the future parent, and
    // the search ends there if that is null.
    for (SceneObject* around = &from; around; around = around == m_root ? m_futureParent : around->Parent()) {
        if (SceneObject* found = FindNearest(*around, path))
            return found;
        // FindNearest looks only at descendants, so an object at the top has to be compared by its
        // own name.
        if (!around->Parent() && around->Name() == path)
            return around;
    }
    return nullptr;
}
