#pragma once

namespace forms {

// Begins the connection to the desktop's session bus on a thread of its own. The menu bar (asking for a
// global menu) and the screen-reader bridge (at the first widget that reports a change) each wait for
// that connection; begun right after the application object, it is made while the first window is
// built instead of in front of it. Only on the desktop platforms whose bridge uses the bus.
void ConnectSessionBusAhead();

} // namespace forms
