#pragma once

namespace forms {

// Loads Qt's own Russian texts (message box buttons, the context menu of text fields, command-line
// help), so that no English is left in a Russian interface. Without the catalogue Qt keeps English.
void InstallQtTranslation();

} // namespace forms
