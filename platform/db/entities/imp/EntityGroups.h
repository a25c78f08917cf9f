#pragma once
// The groups every entity holds in its AcDbEntity subclass, filed by one field table.

#include "platform/db/filing/Filer.h"

class AcDbEntity;

namespace platform::db {

Acad::ErrorStatus WriteEntityGroups(AcDbDxfFiler* filer, const AcDbEntity& entity);
Acad::ErrorStatus ReadEntityGroups(AcDbDxfFiler* filer, AcDbEntity& entity);

}  // namespace platform::db
