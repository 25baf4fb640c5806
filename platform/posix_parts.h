// How the POSIX files of the platform layer meet: initialise starts each
// part once, before anything else of the layer is used.
#pragma once

namespace checklib::internal::platform {

void commandLineStart(int argc, char** argv);  // command_line_posix.cpp: keeps the arguments
void consoleStart();  // console_posix.cpp: takes the terminal's state, installs the break keys' handlers

// Sets the handler of a signal, with the calls it interrupts restarted
// (platform_posix.cpp).
void installHandler(int signal, void (*handler)(int));

}  // namespace checklib::internal::platform
