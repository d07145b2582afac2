#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

/// Shared content: a mesh, a clip, a database. Held by std::shared_ptr and loaded through Resources. An asset is plain
/// data, so loaders and builders can make one on any thread.
class Asset {
public:
    virtual ~Asset() = default;
};

/// Something wrong in authored data. The message says where, outermost place first.
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Runs `step`, putting `place` before the message of any ContentError that it throws.
template <class Step>
decltype(auto) AtPlace(std::string_view place, Step&& step) {
    try {
        return step();
    } catch (const ContentError& error) {
        throw ContentError(std::string(place) + ": " + error.what());
    }
}
