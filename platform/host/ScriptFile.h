#pragma once
// A command script: UTF-8 text (a byte-order mark is passed over), one entry a line, as a
// user types it at the command line; an empty line is Enter, a line starting with ';' a
// comment that is left out.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace platform::host {

struct ScriptFileLine {
    int number = 0;  // from 1, counting the comments
    std::wstring text;
};

// The lines but the comments, or none when the file cannot be read (a folder, say) or is
// no UTF-8 text.
std::optional<std::vector<ScriptFileLine>> ReadScript(const std::filesystem::path& file);

}  // namespace platform::host
