#pragma once
// The legend of the ground hatches: for each ground with a hatch pattern, in name order, a box
// four text heights wide and one high, hatched and framed, with the ground's name to its
// right; the rows follow each other down the UCS y direction, a row and a half apart.

#include <map>

#include "options/records/HatchOptItem.h"
#include "platform/db/database/Database.h"

namespace wl::profile {

using GroundHatches = std::map<CString, CHatchOptItem>;

// Into the database's model space from the start point; false when an entity cannot be
// added, what was added before it staying.
bool DrawGroundLegend(const GroundHatches& grounds, const AcGePoint3d& start,
                      AcDbDatabase* database);

}  // namespace wl::profile
