#pragma once
// The site data a project keeps in its additional data text: the ground's freezing depth and
// ground-water level ("soil") and the design climate ("climate" holding one "city"). Texts
// written before hold a lone top-level "city", which reads as the climate.

#include "platform/base/strings/CString.h"
#include "warmline/climate/ClimatData.h"

namespace wl {

struct CProjectData {
    CString name;  // the project's, for the properties' title
    double freezeDepth = 0;
    double waterDepth = 0;
    CClimatInfo climate;
};

// False without a record. A missing value reads as 0, a missing climate leaves the record's.
bool ReadProjectData(CProjectData* data, const CString& text);
// "soil" with "%.3f" depths, then "climate"; false without a record.
bool WriteProjectData(const CProjectData* data, CString& text);

// The additional data with its climate replaced and its soil kept.
CString WithProjectClimate(const CString& text, const CClimatInfo& climate);

}  // namespace wl
