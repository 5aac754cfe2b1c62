#pragma once

#include <sys/types.h>

#include <functional>
#include <string>
#include <vector>

namespace testing_support {

constexpr uid_t NobodyId = 65534;

bool IsRoot();

// Runs `step` in a forked child and gives back the text it returned, or the message of the QuizError
// it threw. When the tests run as root the child first becomes the user nobody, with `extraGroups` as
// its supplementary groups, so that permission rules apply to it; otherwise it runs as the test does.
std::string RunAsPlainUser(const std::function<std::string()>& step,
                           const std::vector<gid_t>& extraGroups = {});

} // namespace testing_support
