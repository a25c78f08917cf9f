#pragma once
// The cross-section editor as the commands and the double click open it: over the host's
// configuration, with the plug-in's resources current, and the projects list written back
// into the data folder after a Cancel, which may have changed it.

#include <optional>
#include <vector>

#include "warmline/trace-cuts/TraceCutEditorDlg.h"
#include "warmline/trace-cuts/TraceCutProject.h"

namespace wl {

class CTraceCutCollection;
class CTraceCutObj;

// The scales the two commands offer, in their order.
std::vector<double> TraceCutCommandScales();

// After OK the project the editor stored, when its save stored one.
struct TraceCutEditorEnd {
    bool ok = false;
    std::optional<CTraceCutProject> project;
};

// What the editor works on, from the host's configuration; nullopt while the host lacks a
// part of it.
std::optional<TraceCutEditorSources> HostEditorSources(const std::vector<double>& scales);

// Runs the editor on the given project, or on the library's first without one. Nothing is
// shown, and nullopt given, while the host lacks a part of the configuration.
std::optional<TraceCutEditorEnd> RunTraceCutEditor(const std::vector<double>& scales,
                                                   const CTraceCutProject* given);

// The section whose frame the user picks, made the collection's current; asked again after
// a pick of anything else, null when the user gives up.
CTraceCutObj* PickDrawnSection(CTraceCutCollection& sections);

// The projects list into the data folder's projects file; the command line tells why not.
bool SaveTraceCutLibrary();

}  // namespace wl
