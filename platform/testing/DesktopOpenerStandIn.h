#pragma once
// A stand-in for the desktop's opener: a script that writes each argument it
// gets on a line of its own into a log and ends with a chosen exit status.
// While it lives, $KEST_OPEN_PROGRAM names it, so no desktop program starts.

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/testing/ScopedEnv.h"
#include "platform/testing/TempFolder.h"

namespace kest::testing {

class DesktopOpenerStandIn {
public:
    explicit DesktopOpenerStandIn(int exitStatus = 0)
        : m_log(m_folder.Path() / "opened.log"),
          m_program(Write(m_folder.Path() / "opener", m_log, exitStatus)),
          m_setting("KEST_OPEN_PROGRAM", m_program.string()) {}

    // The arguments of every start so far, one a line.
    std::string Log() const {
        std::ifstream in(m_log);
        return {std::istreambuf_iterator<char>(in), {}};
    }

private:
    static std::filesystem::path Write(const std::filesystem::path& program,
                                       const std::filesystem::path& log, int exitStatus) {
        std::ofstream(program) << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\" >> '"
                               << log.string() << "'; done\nexit " << exitStatus << "\n";
        ::chmod(program.c_str(), 0755);
        return program;
    }

    TempFolder m_folder;
    std::filesystem::path m_log;
    std::filesystem::path m_program;
    ScopedEnv m_setting;
};

}  // namespace kest::testing
