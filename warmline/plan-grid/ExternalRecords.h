#pragma once
// The coordinate systems and scales of the drawings a drawing references.

#include <map>

#include "platform/base/strings/CString.h"
#include "warmline/coords/CoordSystem.h"

namespace wl {
class CWLDraft;
}

namespace wl::plan {

// By external reference path, as the drawing's reference list holds it.
using ExternalCoordSystems = std::map<CString, CCoordSystem>;
// By file title (no folder, no extension): "1:N".
using ExternalScales = std::map<CString, CString>;

// False without a session or references, the map then untouched; a reference whose drawing
// cannot be had gets no entry.
bool GetExternalCoordSystems(CWLDraft* draft, ExternalCoordSystems& systems);
// Of the current drawing's references; empty, with a message, without a current drawing.
void GetExternalScales(ExternalScales& scales);

}  // namespace wl::plan
