#include "platform/host/HostOptions.h"

namespace platform::host {

const char* const kHostUsage =
    "usage: cadhost [--load MODULE]... [--open DRAWING.dxf] --script FILE.scr [--save OUT.dxf]";

ParsedOptions ParseHostOptions(const std::vector<std::string>& arguments) {
    HostOptions options;
    bool haveScript = false;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& option = arguments[i];
        if (option != "--load" && option != "--open" && option != "--script" && option != "--save")
            return {std::nullopt, "unknown argument " + option};
        if (i + 1 >= arguments.size() || arguments[i + 1].empty())
            return {std::nullopt, option + " needs a value"};
        const std::string& value = arguments[++i];
        if (option == "--load") {
            options.modules.push_back(value);
        } else if (option == "--open") {
            if (options.drawing) return {std::nullopt, "--open is given twice"};
            options.drawing = value;
        } else if (option == "--script") {
            if (haveScript) return {std::nullopt, "--script is given twice"};
            options.script = value;
            haveScript = true;
        } else {
            if (options.saveAs) return {std::nullopt, "--save is given twice"};
            options.saveAs = value;
        }
    }
    if (!haveScript) return {std::nullopt, "--script is missing"};
    return {std::move(options), {}};
}

}  // namespace platform::host
