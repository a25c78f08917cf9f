#pragma once
// What an older DXF version cannot hold of a drawing, found before it is saved in that
// version, so that nothing is left out unseen.

#include <string>

#include "platform/db/database/Database.h"

namespace platform::db {

// The objects of kinds the version lacks, counted by kind ("2 MTEXT, 1 XRECORD"); an empty
// text when it holds them all.
std::wstring WhatVersionCannotHold(const AcDbDatabase& database, AcDb::AcDbDwgVersion version);

}  // namespace platform::db
