#pragma once

namespace forms {

// Begins the connection to the desktop's session bus on a thread of its own. The screen-reader bridge
// needs that connection when the first widget reports a change, and waits for it there; begun right
// after the application object, the connection is made while the first window is built instead of in
// front of it. Only on the desktop platforms whose bridge uses the bus.
void ConnectSessionBusAhead();

} // namespace forms
