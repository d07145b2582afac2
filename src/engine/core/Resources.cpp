/*
 * Turns content paths into files, parsed JSON and shared assets. A typed load enters
 * Detail::Fetch, which answers from the cache or calls Build; that asks the matching providers
 * first and then the loader of the asset class, which can come back here through ReadJson,
 * ReadText and Locate. Loads may nest, since one asset can name others. The mutex guards cache
 * lookups, insertions and unloading, but not the folders or providers, so set those up before
 * other threads load.
 */
#include "engine/core/Resources.h"

#include <filesystem>
#include <map>
#include <mutex>
#include <set>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "engine/core/Text.h"

namespace {

namespace fs = std::filesystem;
using Resources::Detail::Loader;
using Key = std::pair<std::type_index, std::string>;

constexpr int kMaxAliasHops = 8;
/// Far more than the largest content file, a picture or a song of a few MiB.
constexpr std::size_t kMostContentBytes = 64 << 20;
constexpr int kMaxNestedLoads = 32;

std::vector<std::string> s_folders;
std::map<Key, Loader> s_providers; ///< by type and prefix
std::mutex s_cacheMutex;
// The type is part of the key, so one path loaded as two classes gives two assets, and Fetch<T>
// can cast what it finds without a check.
std::map<Key, std::shared_ptr<Asset>> s_cache;
/// Providers are added by the registration of types, which a new run does again.
const bool s_restoredOnReset = Statics::RestoreOnReset(s_providers);

// Refuses absolute paths, a NUL, which would cut the name short in a system call, and ".." as a
// whole step: "a/../b" fails, while "a..b" passes.
bool StaysInside(std::string_view path) {
    const std::vector<std::string> steps = Split(path, '/');
    return !path.starts_with('/') && !Contains(path, {"\0", 1}) && std::ranges::find(steps, "..") == steps.end();
}

std::shared_ptr<Asset> Cached(const Key& key) {
    const std::scoped_lock lock(s_cacheMutex);
    const auto found = s_cache.find(key);
    return found == s_cache.end() ? nullptr : found->second;
}

std::shared_ptr<Asset> Build(const Key& key, const Loader& load) {
    // Counted per thread, because a nested load runs on the thread of the load that needs it. The
    // destructor of Nesting lowers it again even when a loader throws.
    thread_local int depth = 0;
    struct Nesting {
        Nesting() { ++depth; }
        ~Nesting() { --depth; }
    } nesting;
    if (depth > kMaxNestedLoads)
        throw ContentError("the resource contains itself");

    const auto& [type, path] = key;
    // The map sorts by type and then prefix, so "Audio/" is asked before "Audio/UI/". A provider
    // that gives null passes the path on to the next match, and finally to the usual loader.
    for (const auto& [served, provide] : s_providers) {
        if (served.first != type || !path.starts_with(served.second))
            continue;
        if (std::shared_ptr<Asset> asset = provide(path))
            return asset;
    }
    return load(path);
}

} // namespace

void Resources::SetFolders(std::vector<std::string> folders) {
    s_folders = std::move(folders);
    // Assets already handed out live on with their holders; the next load of the same path makes a
    // new one.
    s_cache.clear();
}

std::vector<std::string> Resources::DefaultFolders() {
    const std::string share = fs::path(Files::ProgramFolder()).parent_path() / "share/zemikon";
    return {share + "/content", share + "/baked"};
}

std::optional<std::string> Resources::Locate(std::string_view file) {
    if (!StaysInside(file))
        return std::nullopt;
    // The first folder that has the file wins, so with DefaultFolders an authored file hides a
    // baked one of the same name.
    for (const std::string& folder : s_folders) {
        if (std::string path = fmt::format("{}/{}", folder, file); Files::Exists(path))
            return path;
    }
    return std::nullopt;
}

std::string Resources::ReadText(std::string_view file) {
    const std::optional<std::string> path = Locate(file);
    if (!path)
        throw ContentError(fmt::format("the content file {} is missing", file));
    Files::Result<std::string> text = Files::Read(*path, kMostContentBytes);
    if (!text)
        throw ContentError(fmt::format("the content file {} cannot be read: {}", file, text.Why().Words()));
    return std::move(*text);
}

std::vector<std::string> Resources::List(std::string_view folder, std::string_view extension) {
    if (!StaysInside(folder))
        return {};
    // A set both sorts the names and merges a file that lies in several folders into one entry.
    std::set<std::string> paths;
    for (const fs::path root : s_folders) {
        std::error_code missing;
        // With the error code, a root that lacks this folder yields an empty walk instead of an
        // exception.
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root / folder, missing)) {
            const std::string path = entry.path().lexically_relative(root);
            if (path.ends_with(extension) && entry.is_regular_file())
                paths.insert(path.substr(0, path.size() - extension.size()));
        }
    }
    return {paths.begin(), paths.end()};
}

bool Resources::HasJson(std::string_view path) {
    return Locate(std::string(path) + ".json").has_value();
}

Json Resources::ReadJson(std::string_view path) {
    std::string file = std::string(path) + ".json";
    for (int hop = 0; hop < kMaxAliasHops; ++hop) {
        const std::string text = ReadText(file);
        Json json = AtPlace(file, [&] { return Json::Parse(text); });
        // Only an object whose single key is "alias" redirects; with a second key beside it, it is
        // returned as ordinary data.
        if (!json.IsObject() || json.Entries().size() != 1 || !json.Find("alias"))
            return json;
        file = AtPlace(file, [&] { return json["alias"].AsString(); }) + ".json";
    }
    throw ContentError(fmt::format("{}.json: its aliases go round in a circle", path));
}

void Resources::UnloadUnused() {
    // Assets are destroyed while this lock is held, so their destructors must not load anything:
    // the mutex is not recursive. A use count of 1 means that only the cache holds the asset.
    const std::scoped_lock lock(s_cacheMutex);
    // Dropping one asset may leave those that it held unused in turn.
    while (std::erase_if(s_cache, [](const auto& entry) { return entry.second.use_count() == 1; }) > 0) {
    }
}

std::shared_ptr<Asset> Resources::Detail::Fetch(std::type_index type, std::string_view path, const Loader& load) {
    Key key{type, path};
    if (std::shared_ptr<Asset> asset = Cached(key))
        return asset;

    // Built without the lock, since a nested load has to take it too. A null result is not cached,
    // so a missing resource is looked for again at the next request.
    std::shared_ptr<Asset> asset = AtPlace(path, [&] { return Build(key, load); });
    if (!asset)
        return nullptr;
    // If another thread made it meanwhile, both use that one.
    const std::scoped_lock lock(s_cacheMutex);
    return s_cache.emplace(std::move(key), std::move(asset)).first->second;
}

void Resources::Detail::Provide(std::type_index type, std::string prefix, Loader load) {
    // A second provider for the same type and prefix replaces the first.
    s_providers[{type, std::move(prefix)}] = std::move(load);
}

void Resources::Detail::ReportBroken(const ContentError& error) {
    Log::Error("{}", error.what());
}
