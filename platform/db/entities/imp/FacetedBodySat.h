#pragma once
// The modeler's records of a faceted body: one lump and shell, a plane face per polygon, its
// sides straight edges shared with the neighbouring faces.

#include <vector>

#include "platform/db/entities/FacetedBody.h"
#include "platform/db/entities/imp/ModelerRecords.h"

namespace platform::db {

std::vector<ModelerRecord> FacetedBodyRecords(const FacetedBody& body);

}  // namespace platform::db
