#include "engine/core/FileCopies.h"

#include <cerrno>
#include <cstdint>
#include <optional>
#include <utility>

#include <fmt/format.h>

namespace {

std::string NameOf(const std::string& file, const Files::CopyNames& names, int number) {
    return number == 1 ? file + names.suffix : fmt::format("{}{}{}", file, names.suffix, number);
}

} // namespace

std::variant<Files::CopyName, int> Files::NameForCopy(const Folder& folder, const std::string& file,
                                                      const std::string& text, const CopyNames& names,
                                                      std::size_t mostBytes) {
    std::optional<std::string> free;
    std::optional<std::pair<std::int64_t, std::string>> oldest;
    int cause = EEXIST;
    for (int number = 1; number <= names.most; ++number) {
        std::string name = NameOf(file, names, number);
        std::string words;
        const std::optional<std::string> there = Read(folder, name, mostBytes, words, false);
        if (there == text)
            return CopyName{std::move(name), true};
        if (!there && errno == ENOENT)
            free = free.value_or(name);
        else if (const std::optional<std::int64_t> written = WrittenAt(folder, name);
                 written && (!oldest || *written < oldest->first))
            oldest = {*written, name};
        else if (!there)
            cause = errno;
    }
    if (free)
        return CopyName{*free};
    if (oldest)
        return CopyName{oldest->second, false, true};
    return cause;
}

std::variant<std::string, int> Files::KeepCopy(const Folder& folder, const std::string& file, const std::string& text,
                                               const CopyNames& names, std::size_t mostBytes) {
    std::variant<CopyName, int> named = NameForCopy(folder, file, text, names, mostBytes);
    if (const int* cause = std::get_if<int>(&named))
        return *cause;
    CopyName& copy = std::get<CopyName>(named);
    const IfThere ifThere = copy.replaces ? IfThere::Replace : IfThere::Keep;
    if (!copy.holdsIt && !WriteAtomically(folder, copy.name, text, ifThere, AtALink::WriteName))
        return errno;
    return std::move(copy.name);
}

std::variant<std::string, int> Files::SetAside(const Folder& folder, const std::string& file, const CopyNames& names) {
    for (int number = 1; number <= names.most; ++number) {
        std::string aside = NameOf(file, names, number);
        if (Rename(folder, file, aside, IfThere::Keep))
            return aside;
        if (errno != EEXIST)
            return errno;
    }
    return EEXIST;
}
