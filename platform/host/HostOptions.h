#pragma once
// The command line of cadhost:
//   cadhost [--load MODULE]... [--open DRAWING.dxf] --script FILE.scr [--save OUT.dxf]
//           [--save-version R12|R2000|R2004|R2007|R2010|R2013|R2018] [--echo]
//           [--dialog-pictures FOLDER]
//   cadhost --help
// --save-version saves in that version instead of the one the drawing was read in;
// --echo shows every prompt with the answer typed and every dialog, box and file dialog
// with the answer it took on the command line; --dialog-pictures writes each dialog shown
// there as a PNG picture.
// It also takes the CAD program's own switches, as a start-up program hands them over:
//   /ld MODULE (as --load), /b SCRIPT (as --script), /language TAG and /product NAME (kept
//   and told on the first line of output). With one of them the script may be left out:
//   the modules are loaded and the session ends.

#include <optional>
#include <string>
#include <vector>

#include "platform/db/ids/AcDb.h"

namespace platform::host {

struct HostOptions {
    std::vector<std::string> modules;
    std::optional<std::string> drawing;
    std::string script;
    std::optional<std::string> saveAs;
    std::optional<AcDb::AcDbDwgVersion> saveVersion;
    std::optional<std::string> language;
    std::optional<std::string> product;
    std::optional<std::string> dialogPictures;
    bool echo = false;
    // Every drawing still open at the end saved over its own file.
    bool saveEach = false;
    bool help = false;
};

// The options, or the reason they are not usable.
struct ParsedOptions {
    std::optional<HostOptions> options;
    std::string error;
};

ParsedOptions ParseHostOptions(const std::vector<std::string>& arguments);

// "language TAG product NAME" with the parts given; empty with neither.
std::string KeptSwitchesLine(const HostOptions& options);

extern const char* const kHostUsage;

}  // namespace platform::host
