#pragma once
// Hands a file or folder to the desktop's default program: xdg-open, or the
// program named by $KEST_OPEN_PROGRAM (tests point it at a stand-in so that
// no desktop program is ever started). The program is started directly, the
// path its only argument: no shell reads the name.

#include <chrono>
#include <string>
#include <vector>

namespace platform {

struct LaunchOutcome {
    int startError = 0;     // errno when the program could not be started
    bool finished = false;  // it ended within the wait
    int exitCode = 0;       // its exit status when it ended (-1 after a signal)
};

std::string DesktopOpenProgram();

// Starts the program on `diskPath` (made absolute, so that it never reads as
// an option) and waits at most `wait` for it to end. One still running then
// goes on by itself and is reaped when it ends.
LaunchOutcome OpenWithDesktopProgram(const std::string& diskPath, std::chrono::milliseconds wait);
// The same for a web address, handed over as it stands.
LaunchOutcome OpenAddressWithDesktopProgram(const std::string& address,
                                            std::chrono::milliseconds wait);

// Starts `program` (a path, or a name looked up on PATH when it has no "/") with the
// arguments after its own name, in `folder` when one is given, in a session of its own
// with no input; waits at most `wait` for it to end, as above.
LaunchOutcome StartProgram(const std::string& program, const std::vector<std::string>& arguments,
                           const std::string& folder, std::chrono::milliseconds wait);

}  // namespace platform
