#include "log_line.h"

namespace trainer {

std::string LogLine(const std::string& mark, const std::string& question, const std::string& correctAnswer) {
    return mark + question + "   " + correctAnswer;
}

} // namespace trainer
