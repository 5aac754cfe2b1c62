#include "core/quiz_error.h"

#include <cerrno>

namespace core {

std::string MessageForErrno(int errorNumber) {
    switch (errorNumber) {
    case ENOENT:
        return "File not found";
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP:
    case EINVAL:
        return "Invalid filename";
    case EMFILE:
    case ENFILE:
        return "Too many open files";
    case EACCES:
    case EPERM:
    case EROFS:
    // A folder where a file should be may not be read or written as one.
    case EISDIR:
        return "File access denied";
    default:
        return "I/O error " + std::to_string(errorNumber);
    }
}

void ThrowFileError(int errorNumber) {
    throw QuizError(MessageForErrno(errorNumber));
}

} // namespace core
