#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/core/Json.h"
#include "engine/core/Type.h"

template <class T>
const ValueType& ValueTypeOf();

/// Content by path, such as "Audio/UI/click": relative to the content folder, with no extension, and never leading
/// out of it. Any thread may load.
///
/// An asset class `T` is made by the first of these that it has:
///  - `static std::shared_ptr<T> Load(const std::string& path)`, giving null when there is no such resource;
///  - `static std::shared_ptr<T> FromJson(const Json&)`, given the file PATH.json;
///  - `Describe`, whose fields are read from the file PATH.json.
/// The last two also let content write the asset in place instead of naming it.
namespace Resources {

/// The folders to search, first to last. Forgets everything loaded so far.
void SetFolders(std::vector<std::string> folders);
/// The authored and the baked content that lie beside the running program.
std::vector<std::string> DefaultFolders();

/// The place on disk of a file (named with its extension), or nothing.
std::optional<std::string> Locate(std::string_view file);
/// Throws ContentError when the file is missing.
std::string ReadText(std::string_view file);
/// The names of the files under `folder` that end in `extension`, as sorted paths without it.
std::vector<std::string> List(std::string_view folder, std::string_view extension);

bool HasJson(std::string_view path);
/// Parses PATH.json. A file that says {"alias": "Other/Path"} stands for that other file. Throws ContentError.
Json ReadJson(std::string_view path);

/// Drops the cached assets that nothing else holds.
void UnloadUnused();

namespace Detail {
using Loader = std::function<std::shared_ptr<Asset>(const std::string& path)>;
std::shared_ptr<Asset> Fetch(std::type_index type, std::string_view path, const Loader& load);
void Provide(std::type_index type, std::string prefix, Loader load);
void ReportBroken(const ContentError& error);

template <class T>
std::shared_ptr<T> Make(const Json& json) {
    if constexpr (requires {
                      { T::FromJson(json) } -> std::same_as<std::shared_ptr<T>>;
                  }) {
        return T::FromJson(json);
    } else if constexpr (requires { &T::Describe; }) {
        auto asset = std::make_shared<T>();
        ::ReadJson(ValueRef{&ValueTypeOf<T>(), asset.get()}, json);
        return asset;
    } else {
        throw ContentError("expected a resource path");
    }
}

template <class T>
std::shared_ptr<T> Fetch(std::string_view path) {
    return std::static_pointer_cast<T>(Fetch(typeid(T), path, [](const std::string& name) -> std::shared_ptr<Asset> {
        if constexpr (requires {
                          { T::Load(name) } -> std::same_as<std::shared_ptr<T>>;
                      })
            return T::Load(name);
        else
            return HasJson(name) ? Make<T>(ReadJson(name)) : nullptr;
    }));
}
} // namespace Detail

/// Shared and cached. Null when there is no such resource; a broken one is logged and gives null too.
template <std::derived_from<Asset> T>
std::shared_ptr<T> Load(std::string_view path) {
    try {
        return Detail::Fetch<T>(path);
    } catch (const ContentError& error) {
        Detail::ReportBroken(error);
        return nullptr;
    }
}

/// Like Load, but a missing or broken resource throws ContentError.
template <std::derived_from<Asset> T>
std::shared_ptr<T> Require(std::string_view path) {
    std::shared_ptr<T> asset = Detail::Fetch<T>(path);
    if (!asset)
        throw ContentError("there is no resource \"" + std::string(path) + "\"");
    return asset;
}

/// The asset that content gives: null, a path, a description in place, or one carried from a builder.
template <std::derived_from<Asset> T>
std::shared_ptr<T> Read(const Json& json) {
    if (json.IsNull())
        return nullptr;
    if (json.IsString())
        return Require<T>(json.AsString());
    if (std::shared_ptr<T> carried = std::dynamic_pointer_cast<T>(json.CarriedAsset()))
        return carried;
    return Detail::Make<T>(json);
}

/// Lets a builder make the assets whose path starts with `prefix`. Where it gives null, the usual way is tried.
template <std::derived_from<Asset> T>
void Provide(std::string prefix, std::function<std::shared_ptr<T>(const std::string& path)> build) {
    Detail::Provide(typeid(T), std::move(prefix), std::move(build));
}

} // namespace Resources
