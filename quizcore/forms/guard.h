#pragma once

#include <QObject>

#include <functional>
#include <string>

namespace forms {

// What the error box says when a step ran out of memory; the step's memory is given back by then.
inline const std::string OutOfMemoryMessage = "Out of memory";

// Runs one step that Qt called; an error that escapes it is shown in the error box and the program
// goes on. No exception may cross Qt's event loop.
void Guarded(const std::function<void()>& step);

// Connects a signal to a step that runs guarded.
template <typename Sender, typename Signal, typename Step>
void ConnectGuarded(Sender* sender, Signal signal, QObject* context, Step step) {
    QObject::connect(sender, signal, context, [step] { Guarded(step); });
}

} // namespace forms
