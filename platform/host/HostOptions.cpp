/*
 * Reads the command line in one pass from left to right and stops at the first error or at --help.
 * The CAD program's switches are first rewritten to the options they stand for, so both spellings
 * share the same checks. What remains is either a flag or an option that takes the next argument
 * as its value. Whether a script is required is decided only after the loop, since a later switch
 * can lift the need.
 */
#include "platform/host/HostOptions.h"

#include <array>
#include <optional>
#include <utility>

namespace platform::host {

namespace {

// The CAD program's switches and the options they stand for ("" for those only kept).
constexpr std::array<std::pair<const char*, const char*>, 4> kCadSwitches{
    {{"/ld", "--load"}, {"/b", "--script"}, {"/language", ""}, {"/product", ""}}};

// The versions a drawing can be saved in, by the names users know them by.
constexpr std::array<std::pair<const char*, AcDb::AcDbDwgVersion>, 7> kSaveVersions{
    {{"R12", AcDb::kDHL_1009},
     {"R2000", AcDb::kDHL_1015},
     {"R2004", AcDb::kDHL_1800},
     {"R2007", AcDb::kDHL_1021},
     {"R2010", AcDb::kDHL_1024},
     {"R2013", AcDb::kDHL_1027},
     {"R2018", AcDb::kDHL_1032}}};

// Names match exactly, so "r2018" finds nothing and the parser refuses it.
std::optional<AcDb::AcDbDwgVersion> SaveVersion(const std::string& name) {
    for (const auto& [known, version] : kSaveVersions)
        if (name == known) return version;
    return std::nullopt;
}

}  // namespace

const char* const kHostUsage =
    "usage: cadhost [--load MODULE]... [--open DRAWING.dxf] --script FILE.scr [--save OUT.dxf] "
    "[--save-version R12|R2000|R2004|R2007|R2010|R2013|R2018] [--save-each] [--echo] "
    "[--dialog-pictures FOLDER]\n       cadhost --help";

ParsedOptions ParseHostOptions(const std::vector<std::string>& arguments) {
    HostOptions options;
    bool haveScript = false;
    bool cadSwitches = false;
    for (size_t i = 0; i < arguments.size(); ++i) {
        std::string option = arguments[i];
        for (const auto& [cadSwitch, standsFor] : kCadSwitches)
            if (option == cadSwitch) {
                cadSwitches = true;
                // Later messages name the rewritten option: "/b" with nothing after it reports
                // that --script needs a value. The two switches that are only kept go on under
                // their own names.
                if (*standsFor != 0) option = standsFor;
            }
        if (option == "--help") {
            options.help = true;
            // Returns without looking at later arguments or asking for a script; an error earlier
            // on the line is still reported first.
            return {std::move(options), {}};
        }
        if (option == "--echo") {
            options.echo = true;
            continue;
        }
        if (option == "--save-each") {
            options.saveEach = true;
            continue;
        }
        // Tested before the value is looked for, so a misspelt last argument is called unknown and
        // not short of a value.
        if (option != "--load" && option != "--open" && option != "--script" &&
            option != "--save" && option != "--save-version" && option != "--dialog-pictures" &&
            option != "/language" && option != "/product")
            return {std::nullopt, "unknown argument " + option};
        if (i + 1 >= arguments.size() || arguments[i + 1].empty())
            return {std::nullopt, option + " needs a value"};
        // The step in the index keeps the value from being read as an option. It is taken as it
        // stands, so "--load --echo" names a module "--echo".
        const std::string& value = arguments[++i];
        // A repeated /language or /product replaces the earlier value, and --load adds up in the
        // order given; the other options here refuse a second use.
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
        } else if (option == "--save-version") {
            if (options.saveVersion) return {std::nullopt, "--save-version is given twice"};
            options.saveVersion = SaveVersion(value);
            if (!options.saveVersion) return {std::nullopt, "--save-version knows no " + value};
        } else if (option == "--script") {
            // /b arrives here as --script, so giving both counts as twice.
            if (haveScript) return {std::nullopt, "--script is given twice"};
            options.script = value;
            haveScript = true;
        } else {
            // Only --save gets this far, as the list above turned away every other name. An option
            // added to that list needs its own branch before this one.
            if (options.saveAs) return {std::nullopt, "--save is given twice"};
            options.saveAs = value;
        }
    }
    // "/ld MODULE" alone passes, while "--load MODULE" alone fails, although both fill the same
    // list.
    if (!haveScript && !cadSwitches) return {std::nullopt, "--script is missing"};
    return {std::move(options), {}};
}

std::string KeptSwitchesLine(const HostOptions& options) {
    std::string line;
    if (options.language) line = "language " + *options.language;
    // The leading space is added only after a language, so a product alone gives "product NAME".
    if (options.product) line += (line.empty() ? "product " : " product ") + *options.product;
    return line;
}

}  // namespace platform::host
