#pragma once

#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/FolderLock.h"
#include "engine/core/Preferences.h"

/// The values of the preferences and the file that keeps them, as Preferences.h describes them; the one instance is
/// behind its functions.
class PreferenceStore {
    /// What saves may do with the file that is there, as one fact. None was read: a save makes the file, and keeps one
    /// that has come since.
    struct MakesIt {};
    /// It is the file read or saved, in the folder of that turn: a save replaces it.
    struct ReplacesIt {};
    /// Another process held a folder as Load asked for it: nothing is saved, nor copied.
    struct ShutOut {
        std::optional<Preferences::Failure> unread; ///< why the file there could not be read, where it could not
    };
    /// Nothing is saved over the file.
    struct Refuses {
        std::string reason;
        std::optional<Preferences::Failure> cause;  ///< told as a failed save; none where no save could work
        std::optional<Preferences::Failure> unread; ///< why the file there could not be read, where it could not
    };

public:
    void Load(bool holdFolder, const Preferences::Policy& policy);
    bool Save();
    std::string FilePath() const;
    Files::Result<Files::Folder> FolderFor(const std::string& name,
                                           Files::IfMissing ifMissing = Files::IfMissing::Make);
    Files::Result<std::string> ReadFile(const std::string& name, std::size_t mostBytes);
    Files::Result<Files::Folder> FolderReadFrom(const std::string& name);
    Files::Result<> WriteFile(const std::string& name, std::string_view bytes, Files::IfThere ifThere);
    Files::Result<> AppendFile(const std::string& name, std::string_view bytes, std::size_t mostBytes);

    const std::optional<Preferences::Failure>& ReadFailure() const;
    bool IsHeldElsewhere() const { return std::holds_alternative<ShutOut>(m_file); }
    const std::optional<Preferences::Failure>& SaveFailure() const { return m_saveFailure; }
    const std::vector<std::string>& SetAsideParts() const { return m_setAside; }
    const std::vector<std::string>& PutAtBoundParts() const { return m_putAtBound; }
    const std::vector<std::string>& MendedParts() const { return m_mended; }
    const std::string& SetAsideCopy() const { return m_copy; }
    bool IsCopyDue() const {
        return !m_noted.empty() && m_copy.empty() && !std::holds_alternative<Refuses>(m_file) && !IsHeldElsewhere() &&
               m_isChanged;
    }
    const Preferences::Policy& GetPolicy() const { return m_policy; }

    bool Has(std::string_view key) const { return m_values.contains(key); }
    std::vector<std::string> KeysStartingWith(std::string_view prefix) const;
    template <class T>
    T Get(std::string_view key, T fallback);
    bool ReadText(std::string_view key, const Preferences::TextReader& read);
    void LeaveOut(std::string_view key, std::string_view why);
    void Set(std::string_view key, std::variant<int, float, std::string> value);
    void Remove(std::string_view key);
    void RemoveAll();
    void KeepWhatWasRead();

private:
    using Value = std::variant<int, float, std::string>;
    struct Entry {
        Value value;
        bool isAsRead = false; ///< as the file held it: only such a value is set aside when it is read as another type
    };
    Files::Result<Files::Folder> FolderToWrite(Files::IfMissing ifMissing = Files::IfMissing::Make);
    Files::Result<Files::Folder> HeldFor(const std::string& name, Files::IfMissing ifMissing);
    Files::Folder Held() const;
    Files::IfThere AsKnown(const std::string& name, const Files::Folder& folder, Files::IfThere ifThere) const;
    Files::Result<int> HoldWhereItLeads(const Files::Folder& folder, const std::string& name,
                                        Files::IfMissing ifMissing);
    void Parse(std::string_view text);
    void SetDamagedFileAside(const Files::Folder& folder, std::string_view cause);
    enum class Told { SetAside, AtBound, Mended }; ///< the gravest first
    void Note(std::string_view part, std::string_view why, Told told = Told::SetAside);
    std::optional<Preferences::Failure> CopyWhatWasRead();
    void Refuse(Refuses refusal);

    Preferences::Policy m_policy;
    std::map<std::string, Entry, std::less<>> m_values;
    bool m_isChanged = false;
    bool m_holdsFolder = false; ///< as a game does, which saves only into folders that it holds
    Files::FolderLock m_dataFolder;
    /// By the name written, the folder that it leads to, where that is not the data folder and no other lock holds it.
    std::map<std::string, Files::FolderLock, std::less<>> m_writtenFolders;
    std::variant<MakesIt, ReplacesIt, ShutOut, Refuses> m_file;
    /// By the name of each file read or written since Load, the career's among them, the turn of the folder that it was
    /// last read from or written into (see HeldFor).
    std::map<std::string, int, std::less<>> m_fileTurns;
    std::optional<Preferences::Failure> m_saveFailure;
    std::vector<std::string> m_setAside;
    std::vector<std::string> m_putAtBound;
    std::vector<std::string> m_mended;
    std::map<std::string, Told, std::less<>> m_noted; ///< the parts of all three and how each is told
    std::string m_copy;
};
