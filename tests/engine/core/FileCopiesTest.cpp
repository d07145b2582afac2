/*
 * Checks how a file is copied or moved to a numbered name beside it: which names are passed over,
 * and what ends the search. KeepCopy is given the text to keep, SetAside moves the file itself,
 * and both answer with the name used or the errno, which AnswerOf makes comparable.
 */
#include <filesystem>
#include <fstream>

#include "engine/core/FileCopies.h"
#include "support/EngineTest.h"

namespace {

namespace fs = std::filesystem;

class FileCopies : public EngineTest {
protected:
    FileCopies() : m_folder{.path = TempFolder() + "/copies"} { fs::create_directories(m_folder.path); }

    std::string PathOf(const std::string& name) const { return m_folder.path + '/' + name; }

    Files::Folder m_folder;
};

using Answer = std::variant<std::string, int>;

/// The name given, or the errno of the failure.
Answer AnswerOf(const Files::Result<std::string>& result) {
    return result ? Answer(*result) : Answer(result.Why().Code());
}
const Files::CopyNames kBackups{".backup", 5};
const Files::CopyNames kDamaged{".damaged", 100};

TEST_F(FileCopies, ACopyTakesTheFirstFreeNameOrTheOneThatHoldsItAlreadyAndWritesThroughNoLink) {
    ASSERT_TRUE(Files::WriteAtomically(PathOf("file.backup"), "older"));
    ASSERT_TRUE(Files::WriteAtomically(TempFolder() + "/elsewhere", "theirs"));
    fs::create_symlink(TempFolder() + "/elsewhere", PathOf("file.backup2"));
    // file.backup holds another text and file.backup2 is a link, so both are passed over and the
    // third name is taken.
    EXPECT_EQ(AnswerOf(Files::KeepCopy(m_folder, "file", "read", kBackups, 100)), Answer("file.backup3"));
    // That name now holds the same text, so it is given again and no fourth name is used.
    EXPECT_EQ(AnswerOf(Files::KeepCopy(m_folder, "file", "read", kBackups, 100)), Answer("file.backup3"));
    EXPECT_EQ(Files::Read(PathOf("file.backup")), "older");
    EXPECT_EQ(Files::Read(TempFolder() + "/elsewhere"), "theirs");
    EXPECT_EQ(Files::Read(PathOf("file.backup3")), "read");
}

TEST_F(FileCopies, AFileSetAsideReplacesNoEarlierCopyNorAFolderOfThatName) {
    ASSERT_TRUE(Files::WriteAtomically(PathOf("file.damaged"), "first"));
    // A folder takes up a name as a file does, so the search goes on to file.damaged3.
    fs::create_directory(PathOf("file.damaged2"));
    ASSERT_TRUE(Files::WriteAtomically(PathOf("file"), "second"));
    EXPECT_EQ(AnswerOf(Files::SetAside(m_folder, "file", kDamaged)), Answer("file.damaged3"));
    EXPECT_EQ(Files::Read(PathOf("file.damaged")), "first");
    EXPECT_EQ(Files::Read(PathOf("file.damaged3")), "second");
}

TEST_F(FileCopies, NamesThatCanNeverBeMadeEndTheSearchWithTheirCause) {
    // A name that the system takes, with no room left for the suffix (nor for a draft: it is made as an editor would).
    const std::string longest(250, 'x');
    std::ofstream(PathOf(longest)) << "read";
    // With ".backup" the name has 257 bytes, past the 255 that Linux file systems allow. A higher
    // number would not help, so the search must end here.
    EXPECT_EQ(AnswerOf(Files::KeepCopy(m_folder, longest, "read", kBackups, 100)), Answer(ENAMETOOLONG));
    EXPECT_EQ(AnswerOf(Files::SetAside(m_folder, longest, kDamaged)), Answer(ENAMETOOLONG));
    EXPECT_EQ(Files::Read(PathOf(longest)), "read");
}

TEST_F(FileCopies, OnceEveryDamagedNameIsTakenTheFileStaysWhereItIs) {
    // The first name bears no number: file.damaged, then file.damaged2 up to file.damaged100.
    for (int number = 1; number <= kDamaged.most; ++number)
        ASSERT_TRUE(Files::WriteAtomically(PathOf(number == 1 ? "file.damaged" : fmt::format("file.damaged{}", number)),
                                           "earlier"));
    ASSERT_TRUE(Files::WriteAtomically(PathOf("file"), "now"));
    EXPECT_EQ(AnswerOf(Files::SetAside(m_folder, "file", kDamaged)), Answer(EEXIST));
    EXPECT_EQ(Files::Read(PathOf("file")), "now");
}

} // namespace
