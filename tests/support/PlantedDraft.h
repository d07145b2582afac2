#pragma once

#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <string>
#include <sys/stat.h>
#include <tuple>
#include <unistd.h>

#include <gtest/gtest.h>

#include "engine/core/Files.h"

/// Plants, in turn, a link to a file elsewhere, a pipe and a second name of that file where a draft of `file` was once
/// written, and has `write` write `file` each time. Nothing planted may be opened: the file elsewhere stays as it was,
/// what was planted stays, and `file` becomes a regular file of its own.
inline void ExpectWritesOpenNothingPlanted(const std::string& file, const std::function<bool()>& write) {
    namespace fs = std::filesystem;
    const std::string draft = file + ".new";
    const std::string elsewhere = fs::path(file).parent_path().parent_path() / "elsewhere";
    const std::tuple<std::string, std::function<void()>, fs::file_type> plants[] = {
        {"a link", [&] { fs::create_symlink(elsewhere, draft); }, fs::file_type::symlink},
        {"a pipe", [&] { ASSERT_EQ(mkfifo(draft.c_str(), 0600), 0); }, fs::file_type::fifo},
        {"a second name", [&] { ASSERT_EQ(link(elsewhere.c_str(), draft.c_str()), 0); }, fs::file_type::regular},
    };
    for (const auto& [planted, plant, kind] : plants) {
        fs::create_directories(fs::path(file).parent_path());
        ASSERT_TRUE(Files::WriteAtomically(elsewhere, "someone else's"));
        fs::remove(draft);
        plant();
        // A pipe that is being read lets a writer open it without waiting.
        const int reader = open(draft.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        EXPECT_TRUE(write()) << planted;
        close(reader);

        EXPECT_EQ(Files::Read(elsewhere), "someone else's") << planted;
        EXPECT_EQ(fs::symlink_status(draft).type(), kind);
        EXPECT_EQ(fs::symlink_status(file).type(), fs::file_type::regular) << planted;
        struct stat facts {};
        EXPECT_TRUE(stat(file.c_str(), &facts) == 0 && facts.st_nlink == 1) << planted;
        fs::remove(draft);
    }
}
