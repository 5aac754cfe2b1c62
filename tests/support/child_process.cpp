#include "child_process.h"

#include "core/quiz_error.h"

#include <cerrno>
#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>

namespace testing_support {

bool IsRoot() {
    return ::geteuid() == 0;
}

std::string RunAsPlainUser(const std::function<std::string()>& step, const std::vector<gid_t>& extraGroups) {
    int channel[2];
    if (::pipe(channel) != 0)
        throw std::runtime_error("cannot make a pipe");
    const pid_t child = ::fork();
    if (child < 0)
        throw std::runtime_error("cannot fork");
    if (child == 0) {
        ::close(channel[0]);
        std::string result;
        if (IsRoot() && (::setgroups(extraGroups.size(), extraGroups.data()) != 0 ||
                         ::setgid(NobodyId) != 0 || ::setuid(NobodyId) != 0)) {
            result = "cannot become nobody";
        } else {
            try {
                result = step();
            } catch (const core::QuizError& error) {
                result = error.Message();
            } catch (const std::exception& error) {
                result = error.what();
            }
        }
        for (std::size_t sent = 0; sent < result.size();) {
            const ssize_t got = ::write(channel[1], result.data() + sent, result.size() - sent);
            if (got <= 0)
                break;
            sent += static_cast<std::size_t>(got);
        }
        ::_exit(0);
    }
    ::close(channel[1]);
    std::string result;
    char chunk[512];
    for (;;) {
        const ssize_t got = ::read(channel[0], chunk, sizeof chunk);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;
        result.append(chunk, static_cast<std::size_t>(got));
    }
    ::close(channel[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    return result;
}

} // namespace testing_support
