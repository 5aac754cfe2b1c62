#include "core/quiz_error.h"

#include <gtest/gtest.h>

#include <cerrno>

namespace {

TEST(MessageForErrno, NamesEachCauseAsThePlayerSeesIt) {
    const std::pair<int, const char*> cases[] = {
        {ENOENT, "File not found"},
        {ENOTDIR, "Invalid filename"},
        {ENAMETOOLONG, "Invalid filename"},
        {ELOOP, "Invalid filename"},
        {EINVAL, "Invalid filename"},
        {EMFILE, "Too many open files"},
        {ENFILE, "Too many open files"},
        {EACCES, "File access denied"},
        {EPERM, "File access denied"},
        {EROFS, "File access denied"},
        {EISDIR, "File access denied"},
        {ENOSPC, "I/O error 28"},
        {EIO, "I/O error 5"},
    };
    for (const auto& [errorNumber, message] : cases)
        EXPECT_EQ(core::MessageForErrno(errorNumber), message) << "errno " << errorNumber;
}

} // namespace
