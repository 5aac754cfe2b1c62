#pragma once

#include <QString>

#include <string>

namespace forms {

// The application's title: the task-bar entry and the title of every error box.
inline const QString ApplicationTitle = QStringLiteral("Лумерка");

// A text from a file (Windows-1251 bytes) as the widgets show it.
QString FromBase(const std::string& bytes);

// A push-button caption that shows the text as it stands: Qt would turn "&" into an accelerator.
QString ButtonCaption(const std::string& bytes);

} // namespace forms
