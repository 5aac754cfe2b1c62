#include "base_fixture.h"

namespace testing_support {

std::string Record(const std::string& question, const std::string& correct, const std::string& wrong1,
                   const std::string& wrong2, const std::string& wrong3, const std::string& level) {
    std::string record;
    for (const std::string* line : {&question, &correct, &wrong1, &wrong2, &wrong3, &level})
        record += *line + "\r\n";
    return record;
}

std::string CleanBase() {
    std::string base;
    for (int level = 1; level <= 15; ++level) {
        const std::string n = std::to_string(level);
        base += Record("Q" + n, "A" + n, "B" + n, "C" + n, "D" + n, n);
    }
    return base;
}

} // namespace testing_support
