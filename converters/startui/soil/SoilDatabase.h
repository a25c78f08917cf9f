#pragma once
// Reading the soil list of the START soils database, with the messages the user sees on the
// way.

#include "converters/startui/soil/Grounds.h"

namespace start {

// Fills `soils` from `table` of the database `connection` opens; false, after the report of
// whatever the platform raised, when it could not be read. The list keeps the first code of
// a repeated description.
bool LoadGrounds(const CString& connection, const CString& table, SoilList& soils);

}  // namespace start
