/*
 * Finds names for copies of a file by trying its numbered names in order. KeepCopy writes under
 * the name NameForCopy picks, unless the text is there already; SetAside moves the file itself and
 * lets each rename tell whether a name is taken.
 */
#include "engine/core/FileCopies.h"

#include <cerrno>
#include <cstdint>
#include <optional>
#include <utility>

#include <fmt/format.h>

namespace {

// For "save" and the suffix ".old": "save.old", "save.old2", "save.old3".
std::string NameOf(const std::string& file, const Files::CopyNames& names, int number) {
    return number == 1 ? file + names.suffix : fmt::format("{}{}{}", file, names.suffix, number);
}

} // namespace

Files::Result<Files::CopyName> Files::NameForCopy(const Folder& folder, const std::string& file,
                                                  const std::string& text, const CopyNames& names,
                                                  std::size_t mostBytes) {
    std::optional<std::string> free;
    std::optional<std::pair<std::int64_t, std::string>> oldest;
    Failure failure = FailureOf(EEXIST);
    for (int number = 1; number <= names.most; ++number) {
        std::string name = NameOf(file, names, number);
        const Result<std::string> there = Read(folder, name, mostBytes, false);
        if (there == text)
            return CopyName{std::move(name), true};
        // The search goes on past a free name, since a later one may hold the text: with 1 free
        // and 2 holding it, 2 is answered.
        if (!there && there.Why().Code() == ENOENT)
            free = free.value_or(name);
        else if (const std::optional<std::int64_t> written = WrittenAt(folder, name);
                 written && (!oldest || *written < oldest->first))
            oldest = {*written, name};
        else if (!there)
            failure = there.Why();
    }
    if (free)
        return CopyName{*free};
    if (oldest)
        return CopyName{oldest->second, false, true};
    return failure;
}

Files::Result<std::string> Files::KeepCopy(const Folder& folder, const std::string& file, const std::string& text,
                                           const CopyNames& names, std::size_t mostBytes) {
    Result<CopyName> copy = NameForCopy(folder, file, text, names, mostBytes);
    if (!copy)
        return copy.Why();
    // Keep makes the write fail, not replace, if something has taken the free name since the
    // search.
    const IfThere ifThere = copy->replaces ? IfThere::Replace : IfThere::Keep;
    if (!copy->holdsIt)
        if (const Result<> written = WriteAtomically(folder, copy->name, text, ifThere, AtALink::WriteName); !written)
            return written.Why();
    return std::move(copy->name);
}

Files::Result<std::string> Files::SetAside(const Folder& folder, const std::string& file, const CopyNames& names) {
    for (int number = 1; number <= names.most; ++number) {
        std::string aside = NameOf(file, names, number);
        const Result<> renamed = Rename(folder, file, aside, IfThere::Keep);
        if (renamed)
            return aside;
        // Only a taken name moves on to the next number; another failure, such as a missing
        // `file`, would repeat for each.
        if (renamed.Why().Code() != EEXIST)
            return renamed.Why();
    }
    return FailureOf(EEXIST);
}
