#pragma once

#include <QString>

#include <functional>
#include <string>

namespace forms {

// The message as the box shows it: a full stop is added when the last character sorts after ".".
QString ErrorBoxText(const std::string& message);

// The modal error box: critical icon, one OK button, the application title.
void ShowErrorBox(const std::string& message);
// The same for a text the program composed itself rather than one of the system's messages.
void ShowErrorBoxText(const QString& text);

// Tests replace the modal box by a recorder of the texts it would show; an empty function restores it.
using ErrorBoxRecorder = std::function<void(const QString& text)>;
void SetErrorBoxRecorder(ErrorBoxRecorder recorder);

} // namespace forms
