#include <gtest/gtest.h>

#include <fcntl.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// A base that never ends, as /dev/zero is, must end the check with exit status 2 and a message,
// never with an uncaught exception, however the reading stops: at a bound or out of memory. The
// address space is limited so that running out of memory comes soon.
TEST(HugeBase, EndlessFileEndsTheCheckWithExitTwoAndAMessage) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer reserves more address space than the limit allows";
#endif
    int channel[2];
    ASSERT_EQ(::pipe(channel), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const rlimit limit{3ul << 30, 3ul << 30};
        ::setrlimit(RLIMIT_AS, &limit);
        ::dup2(channel[1], STDERR_FILENO);
        ::close(channel[0]);
        ::execl(LUMERKA_BASECHECK, LUMERKA_BASECHECK, "/dev/zero", static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(channel[1]);
    std::string err;
    char chunk[512];
    for (ssize_t got; (got = ::read(channel[0], chunk, sizeof chunk)) > 0;)
        err.append(chunk, static_cast<std::size_t>(got));
    ::close(channel[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status)) << err;
    EXPECT_EQ(WEXITSTATUS(status), 2) << err;
    EXPECT_NE(err.find("/dev/zero"), std::string::npos) << err;
}

} // namespace
