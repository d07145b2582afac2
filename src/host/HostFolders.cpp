#include "host/HostFolders.h"

namespace {

/// Earlier versions of the publisher's library drew a draft's name as the file's name, a dot and six letters or digits;
/// its files are named so that none of them ends that way.
bool IsEarlierPublisherDraft(std::string_view name) {
    constexpr std::size_t kLetters = 6;
    constexpr std::string_view kLettersAndDigits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    if (name.size() <= kLetters + 1 || name[name.size() - kLetters - 1] != '.' ||
        name.find_first_not_of(kLettersAndDigits, name.size() - kLetters) != std::string_view::npos)
        return false;
    const std::string_view file = name.substr(0, name.size() - kLetters - 1);
    // Its downloads are kept as "file-" and the hex digits of their names.
    const bool isDownload = file.starts_with("file-") && file.find_first_not_of("0123456789abcdef", 5) == file.npos;
    return isDownload || file == "consent.txt" || file == "remote-values.json";
}

} // namespace

std::vector<Files::DraftFolder> HostFolders::WithDrafts() {
    return {{kGamesService, {}}, {kSavedGames, {}}, {kPublisher, IsEarlierPublisherDraft}};
}
