/*
 * Keeps each saved game in a file of its own, reached by name through an open, read and commit
 * sequence. Open checks access and hands out metadata marked as open, which Read and Commit
 * require. Open and Read load the file when their posted call runs, whereas Commit writes before
 * it returns and posts only the answer.
 */
#include "host/games/SavedGames.h"

#include <cerrno>

#include "engine/core/Files.h"
#include "engine/core/Preferences.h"
#include "engine/net/Http.h"
#include "host/HostFaults.h"
#include "host/HostFolders.h"
#include "host/UiThread.h"
#include "host/games/GamesClient.h"

namespace {

struct Slot {
    SavedGameStatus status = SavedGameStatus::Success;
    SavedGameMetadata metadata;
    std::string bytes;
};

std::string SlotFile(const std::string& name) {
    return fmt::format("{}/{}.slot", HostFolders::kSavedGames, name);
}

SavedGameStatus CheckAccess(const std::string& name) {
    const GamesClient& client = GamesClient::Instance();
    if (!client.IsAuthenticated() || !client.HasSavedGames())
        return SavedGameStatus::AuthenticationError;
    // The name becomes part of a file name, so one that escaping would change is refused, as is an
    // empty one.
    if (name.empty() || Http::Escape(name) != name)
        return SavedGameStatus::BadInputError;
    if (HostFaults::Happens(HostFault::SavedGameTimeout))
        return SavedGameStatus::TimeoutError;
    return HostFaults::Happens(HostFault::SavedGameError) ? SavedGameStatus::InternalError : SavedGameStatus::Success;
}

/// The file is one line of JSON with the metadata, followed by the bytes.
Slot ReadSlot(const std::string& name) {
    Slot slot{.status = CheckAccess(name), .metadata = {.name = name}};
    if (slot.status != SavedGameStatus::Success)
        return slot;
    const Files::Result<std::string> read = Preferences::ReadFile(SlotFile(name), Files::kMostBytes);
    // A slot that was never saved has no file: it is reported as a success with no bytes, so that
    // a new game can open it and commit to it.
    if (!read && (read.Why().Code() == ENOENT || read.Why().Code() == ENOTDIR))
        return slot;

    // Any other read failure goes on as an empty text, which has no usable header and so ends as
    // InternalError.
    const std::string content = read.value_or("");
    // Only the first line break separates the two parts, so the bytes may hold more of them: after
    // a header line, "ab\ncd" comes back whole.
    const std::size_t headerEnd = content.find('\n');
    // A value of the header that cannot be read costs only itself; a header in which neither can be found, the slot.
    try {
        std::vector<Json::Flaw> flaws;
        const Json header = Json::ReadWhatItCan(content.substr(0, headerEnd), flaws);
        for (const Json::Flaw& flaw : flaws)
            Log::Warning("{}/{}: {} {}; it is {}", Files::DataFolder(), SlotFile(name), flaw.key, flaw.why,
                         flaw.isLeftOut ? "left out" : "mended");
        const Json* description = header.IsObject() ? header.Find("description") : nullptr;
        const Json* playedSeconds = header.IsObject() ? header.Find("playedSeconds") : nullptr;
        if (!description && !playedSeconds)
            throw ContentError("the header holds nothing of a slot");
        // A value of the wrong type leaves the field at its default, and the slot still succeeds.
        if (description && description->IsString())
            slot.metadata.description = description->AsString();
        if (playedSeconds && playedSeconds->IsInteger())
            slot.metadata.playedSeconds = playedSeconds->AsLong();
        // A file cut short inside its header has lost the bytes after it.
        slot.bytes = headerEnd == std::string::npos ? std::string() : content.substr(headerEnd + 1);
    } catch (const ContentError&) {
        slot.status = SavedGameStatus::InternalError;
    }
    return slot;
}

SavedGameStatus WriteSlot(const SavedGameMetadata& slot, const std::string& bytes) {
    // Metadata that is not open is refused before sign-in or the name is looked at.
    const SavedGameStatus access = slot.isOpen ? CheckAccess(slot.name) : SavedGameStatus::BadInputError;
    if (access != SavedGameStatus::Success)
        return access;
    // Only into the folder that this game holds, as its career: a game that another one shuts out saves no slot either.
    const Json header = Json::Map({{"description", slot.description}, {"playedSeconds", slot.playedSeconds}});
    // The header has to stay on one line, because ReadSlot takes whatever follows the first line
    // break as the saved bytes.
    return Preferences::WriteFile(SlotFile(slot.name), header.Dump() + '\n' + bytes) ? SavedGameStatus::Success
                                                                                     : SavedGameStatus::InternalError;
}

} // namespace

void SavedGames::Open(const Object& owner, const std::string& name, OnMetadata onOpened) {
    UiThread::Post(owner, [name, onOpened = std::move(onOpened)] {
        Slot slot = ReadSlot(name);
        // Only a successful read opens the slot, so metadata from a failed one cannot be used to
        // commit.
        slot.metadata.isOpen = slot.status == SavedGameStatus::Success;
        onOpened(slot.status, slot.metadata);
    });
}

void SavedGames::Read(const Object& owner, const SavedGameMetadata& slot, OnData onRead) {
    UiThread::Post(owner, [slot, onRead = std::move(onRead)] {
        // Reads the file again and takes just the name and the open mark from the caller's
        // metadata, so a commit made since Open is seen.
        const Slot stored = slot.isOpen ? ReadSlot(slot.name) : Slot{.status = SavedGameStatus::BadInputError};
        onRead(stored.status, stored.bytes);
    });
}

void SavedGames::Commit(const Object& owner, SavedGameMetadata& slot, const std::string& bytes, OnMetadata onWritten) {
    // The write is done even if `owner` is gone before the answer is due.
    const SavedGameStatus status = WriteSlot(slot, bytes);
    // Closes the caller's slot whether or not the write worked, and before the lambda copies it,
    // so the answer carries closed metadata too. Another commit needs a new Open.
    slot.isOpen = false;
    UiThread::Post(owner, [status, slot, onWritten = std::move(onWritten)] { onWritten(status, slot); });
}
