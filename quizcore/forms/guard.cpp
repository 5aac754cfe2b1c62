#include "forms/guard.h"

#include "core/quiz_error.h"
#include "forms/error_box.h"

#include <exception>
#include <new>

namespace forms {

void Guarded(const std::function<void()>& step) {
    try {
        step();
    } catch (const core::QuizError& error) {
        ShowErrorBox(error.Message());
    } catch (const std::bad_alloc&) {
        ShowErrorBox(OutOfMemoryMessage);
    } catch (const std::exception& error) {
        ShowErrorBox(error.what());
    }
}

} // namespace forms
