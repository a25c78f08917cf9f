#pragma once
// The command line of cadhost:
//   cadhost [--load MODULE]... [--open DRAWING.dxf] --script FILE.scr [--save OUT.dxf]

#include <optional>
#include <string>
#include <vector>

namespace platform::host {

struct HostOptions {
    std::vector<std::string> modules;
    std::optional<std::string> drawing;
    std::string script;
    std::optional<std::string> saveAs;
};

// The options, or the reason they are not usable.
struct ParsedOptions {
    std::optional<HostOptions> options;
    std::string error;
};

ParsedOptions ParseHostOptions(const std::vector<std::string>& arguments);

extern const char* const kHostUsage;

}  // namespace platform::host
