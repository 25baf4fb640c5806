// How the Windows files of the platform layer meet: initialise starts each
// part once, before anything else of the layer is used.
#pragma once

namespace checklib::internal::platform {

void commandLineStart();  // command_line_windows.cpp: takes the command tail and the program's path
void consoleStart();      // console_windows.cpp: takes the console's state, installs the break handler

// What the break handler does with a console control event (a CTRL_*_EVENT
// value): Ctrl-C ends the process with exit code 255 at once, Ctrl-Break is
// acted on after the next console write; true when the event was handled.
bool breakKey(unsigned long event);

}  // namespace checklib::internal::platform
