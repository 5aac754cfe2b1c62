#pragma once

namespace forms {

// Makes Enter and the keypad's Enter press the focused push button in every window of the program, as
// Space already does; Qt leaves Enter to dialogs' default buttons only.
void MakeEnterPressFocusedButtons();

} // namespace forms
