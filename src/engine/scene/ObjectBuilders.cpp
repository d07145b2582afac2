/*
 * Resolves "extends" and "build" until a description holds only plain properties, components and
 * children. Expand gets a starting point from BaseOf, which reads a template or runs a registered
 * builder and expands the result, and then Apply lays the description's own entries over it.
 * Children pass through Expand again, so templates can nest. Builders share one map and must be
 * registered before a description asks for them.
 */
#include "engine/scene/ObjectBuilders.h"

#include <map>

#include <fmt/core.h>

#include "engine/core/Resources.h"
#include "engine/core/Statics.h"

namespace {

// Templates, builders and child levels all add to the depth. Depths 0 to 64 are accepted and an
// Expand at 65 throws, so a template that extends itself ends in an error instead of a stack
// overflow.
constexpr int kMaxDepth = 64;

std::map<std::string, std::function<Json(const Json&)>> s_builders;
const bool s_restoredOnReset = Statics::RestoreOnReset(s_builders);

Json Expand(Json description, int depth);
void Apply(Json& object, Json changes, int depth);

bool HasBase(const Json& description) {
    return description.Find("extends") || description.Find("build");
}

/// The expanded description that `description` starts from.
Json BaseOf(const Json& description, int depth) {
    if (const Json* extends = description.Find("extends")) {
        const std::string& path = extends->AsString();
        Json file = Resources::ReadJson(path);
        // A file without a name takes the last step of its path: "Prefabs/Flag" gives "Flag".
        // Without a slash, npos + 1 wraps to 0 and the whole path is used.
        if (file.IsObject() && !file.Find("name"))
            file["name"] = path.substr(path.find_last_of('/') + 1);
        return AtPlace(path + ".json", [&] { return Expand(std::move(file), depth + 1); });
    }
    const Json::Members& request = description["build"].Entries();
    if (request.size() != 1)
        throw ContentError("\"build\" takes the name of one builder with its argument");
    const auto& [name, argument] = request.front();
    const auto builder = s_builders.find(name);
    if (builder == s_builders.end())
        throw ContentError(fmt::format("there is no builder \"{}\"", name));
    return AtPlace(name, [&] { return Expand(builder->second(argument), depth + 1); });
}

/// Changes, replaces or removes the child at `path` among the first `inherited`. False when there is none.
bool ChangeChild(Json::Array& children, std::size_t& inherited, std::string_view path, Json& changes, int depth) {
    const std::size_t slash = path.find('/');
    const Json name = path.substr(0, slash);
    const auto end = children.begin() + inherited;
    const auto child = std::find_if(children.begin(), end, [&](const Json& other) { return other["name"] == name; });
    if (child == end)
        return false;

    if (slash != std::string_view::npos) {
        Json::Array& grandchildren = (*child)["children"].Items();
        std::size_t all = grandchildren.size();
        return ChangeChild(grandchildren, all, path.substr(slash + 1), changes, depth);
    }
    // Cuts a path down to its last step: a change for "Flag/Pole" now says "Pole", so applying it
    // does not rename the child to the path.
    changes["name"] = name;
    if (changes.Find("remove")) {
        children.erase(child);
        // Keeps the boundary behind the last inherited child. With 3 inherited and one removed,
        // the next new child lands at index 2 and later changes still search only 0 and 1.
        --inherited;
    } else if (HasBase(changes)) {
        *child = Expand(std::move(changes), depth + 1);
    } else {
        Apply(*child, std::move(changes), depth + 1);
    }
    return true;
}

void ApplyChildren(Json::Array& children, Json::Array changes, int depth) {
    // Children appended below lie beyond this count, so a second new child of the same name is
    // added too instead of changing the first.
    std::size_t inherited = children.size();
    for (Json& child : changes) {
        const std::string name = child.Find("name") ? child["name"].AsString() : "";
        AtPlace(name.empty() ? "(unnamed)" : name, [&] {
            if (ChangeChild(children, inherited, name, child, depth))
                return;
            // A plain unknown name means a new child, but a path or a removal needs an existing
            // one.
            if (name.find('/') != std::string::npos || child.Find("remove"))
                throw ContentError("there is no such inherited child");
            children.push_back(Expand(std::move(child), depth + 1));
        });
    }
}

/// For each change named "Old as New", gives the inherited component the new type, and the change its plain name.
void RetypeComponents(Json& inherited, Json& changes) {
    constexpr std::string_view kAs = " as ";
    for (auto& [key, fields] : changes.Entries()) {
        const std::size_t split = key.find(kAs);
        if (split == std::string::npos)
            continue;
        Json::Members& components = inherited.Entries();
        const auto old = std::ranges::find(components, key.substr(0, split), &Json::Members::value_type::first);
        if (old == components.end())
            throw ContentError(fmt::format("{}: there is no such inherited component", key));
        // "Lamp as Torch" splits at 4, and erasing 4 + 4 characters leaves "Torch". The inherited
        // entry gets the same key, so Apply merges the change into it instead of adding a second
        // component.
        key.erase(0, split + kAs.size());
        old->first = key;
    }
}

void Apply(Json& object, Json changes, int depth) {
    for (auto& [key, value] : changes.Entries()) {
        if (key == "components" && object.Find(key))
            RetypeComponents(object[key], value);
        if (key == "children")
            ApplyChildren(object[key].Items(), std::move(value.Items()), depth);
        else if (object.Find(key))
            object[key].Merge(value);
        else if (key != "extends" && key != "build")
            object[key] = std::move(value);
    }
}

Json Expand(Json description, int depth) {
    if (depth > kMaxDepth)
        throw ContentError("the template contains itself");
    // BaseOf borrows the description, so it must finish before the next line moves from it.
    Json object = HasBase(description) ? BaseOf(description, depth) : Json::Map();
    Apply(object, std::move(description), depth);
    return object;
}

} // namespace

void ObjectBuilders::Register(std::string name, std::function<Json(const Json&)> build) {
    s_builders[std::move(name)] = std::move(build);
}

Json ObjectBuilders::Expand(Json description) {
    return ::Expand(std::move(description), 0);
}
