#pragma once

#include <stdexcept>
#include <string>

namespace core {

// The one error type of the system: a file error or a failed conversion. The message is Windows-1251
// bytes, since it may quote file content, and is shown to the player as it stands.
class QuizError : public std::runtime_error {
public:
    explicit QuizError(const std::string& message) : std::runtime_error(message), Text(message) {}
    // The whole message; what() would stop at a NUL byte quoted from a file.
    const std::string& Message() const { return Text; }

private:
    std::string Text;
};

// The player-facing text for an operating-system error number.
std::string MessageForErrno(int errorNumber);

[[noreturn]] void ThrowFileError(int errorNumber);

} // namespace core
