#include "platform/host/HostOptions.h"

#include <array>
#include <utility>

namespace platform::host {

namespace {

// The CAD program's switches and the options they stand for ("" for those only kept).
constexpr std::array<std::pair<const char*, const char*>, 4> kCadSwitches{
    {{"/ld", "--load"}, {"/b", "--script"}, {"/language", ""}, {"/product", ""}}};

}  // namespace

const char* const kHostUsage =
    "usage: cadhost [--load MODULE]... [--open DRAWING.dxf] --script FILE.scr [--save OUT.dxf] "
    "[--echo] [--dialog-pictures FOLDER]";

ParsedOptions ParseHostOptions(const std::vector<std::string>& arguments) {
    HostOptions options;
    bool haveScript = false;
    bool cadSwitches = false;
    for (size_t i = 0; i < arguments.size(); ++i) {
        std::string option = arguments[i];
        for (const auto& [cadSwitch, standsFor] : kCadSwitches)
            if (option == cadSwitch) {
                cadSwitches = true;
                if (*standsFor != 0) option = standsFor;
            }
        if (option == "--echo") {
            options.echo = true;
            continue;
        }
        if (option != "--load" && option != "--open" && option != "--script" &&
            option != "--save" && option != "--dialog-pictures" && option != "/language" &&
            option != "/product")
            return {std::nullopt, "unknown argument " + option};
        if (i + 1 >= arguments.size() || arguments[i + 1].empty())
            return {std::nullopt, option + " needs a value"};
        const std::string& value = arguments[++i];
        if (option == "/language") {
            options.language = value;
        } else if (option == "/product") {
            options.product = value;
        } else if (option == "--load") {
            options.modules.push_back(value);
        } else if (option == "--open") {
            if (options.drawing) return {std::nullopt, "--open is given twice"};
            options.drawing = value;
        } else if (option == "--dialog-pictures") {
            if (options.dialogPictures) return {std::nullopt, "--dialog-pictures is given twice"};
            options.dialogPictures = value;
        } else if (option == "--script") {
            if (haveScript) return {std::nullopt, "--script is given twice"};
            options.script = value;
            haveScript = true;
        } else {
            if (options.saveAs) return {std::nullopt, "--save is given twice"};
            options.saveAs = value;
        }
    }
    if (!haveScript && !cadSwitches) return {std::nullopt, "--script is missing"};
    return {std::move(options), {}};
}

std::string KeptSwitchesLine(const HostOptions& options) {
    std::string line;
    if (options.language) line = "language " + *options.language;
    if (options.product) line += (line.empty() ? "product " : " product ") + *options.product;
    return line;
}

}  // namespace platform::host
