#pragma once

#include <cstddef>
#include <string>

#include "engine/core/Files.h"

/// Copies of a file kept beside it in its folder, under its name and a suffix, then the suffix with 2, 3 and on. Every
/// search for a name is bounded.
namespace Files {

/// Which names the copies of a file take: `file` + `suffix`, then with 2, 3 and on, up to `most` names.
struct CopyNames {
    std::string suffix;
    int most = 5;
};

/// Where a copy of what was read goes.
struct CopyName {
    std::string name;
    bool holdsIt = false;  ///< a copy of the same text is there already
    bool replaces = false; ///< the oldest copy, since every name is taken
};

/// Of the names that copies of `file` may have, the first that holds `text`, or else the first that nothing has, or
/// else the one of the oldest copy. A name that holds no regular file, such as a link wherever it leads, is never
/// taken. A failure where there is no name to take.
Result<CopyName> NameForCopy(const Folder& folder, const std::string& file, const std::string& text,
                             const CopyNames& names, std::size_t mostBytes);
/// Writes `text` under the name that NameForCopy gives, as a regular file and through no link, and answers that name.
Result<std::string> KeepCopy(const Folder& folder, const std::string& file, const std::string& text,
                             const CopyNames& names, std::size_t mostBytes);
/// Gives `file` the first name that nothing has, so that no earlier copy is ever replaced, and answers it; a failure,
/// EEXIST once every name is taken, where it stays as it is.
Result<std::string> SetAside(const Folder& folder, const std::string& file, const CopyNames& names);

} // namespace Files
