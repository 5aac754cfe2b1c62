#include "forms/guard.h"

#include "forms/error_box.h"

#include <exception>

namespace forms {

void Guarded(const std::function<void()>& step) {
    try {
        step();
    } catch (const std::exception& error) {
        ShowErrorBox(error.what());
    }
}

} // namespace forms
