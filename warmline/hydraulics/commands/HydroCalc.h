#pragma once
// The hydraulic calculation of the drawing's heat network: the records written with the task
// conditions into the project's exchange file, the calculation dialog on it, and the
// calculated records read back.

#include "converters/zulu/TaskConditions.h"
#include "warmline/hydraulics/HydroModelBuilder.h"

namespace wl {

// The system record's error text; empty when it has none.
CString GetHydroCalcError(const HydroRecord& system);

// True when the calculation ended without an error and `records` hold its results. False
// with the reason in `message`; after a calculation that reported an error `records` hold
// what it wrote.
bool RunHydroCalc(HydroRecords& records, const zuluRunner::termo::TaskConditions& conditions,
                  bool lockKind, CString& message);

// The records from the first source's vertex calculated with the heat task; false once the
// reason is on the command line (`noSources` when the drawing has no source).
bool CalculateFromFirstSource(const CPlanModel& model, const wchar_t* noSources, bool lockKind,
                              HydroRecords& records);

// WL_HYDRO_CALC.
void HydroCalcCommand();

}  // namespace wl
