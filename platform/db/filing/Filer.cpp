/*
 * Registers the two abstract filer classes with the runtime class system and gives both the same
 * default version answer.
 */
#include "platform/db/filing/Filer.h"

ACDB_DEFINE_ABSTRACT_CLASS(AcDbDwgFiler, AcRxObject)
ACDB_DEFINE_ABSTRACT_CLASS(AcDbDxfFiler, AcRxObject)

Acad::ErrorStatus AcDbDwgFiler::dwgVersion(AcDb::AcDbDwgVersion& version,
                                           AcDb::MaintenanceReleaseVersion& maintenance) const {
    version = AcDb::kDHL_CURRENT;
    maintenance = AcDb::kMReleaseCurrent;
    return Acad::eOk;
}

// A DXF filer for an older format must override this, or HoldsTrueColors takes it for the current
// one.
Acad::ErrorStatus AcDbDxfFiler::dwgVersion(AcDb::AcDbDwgVersion& version,
                                           AcDb::MaintenanceReleaseVersion& maintenance) const {
    version = AcDb::kDHL_CURRENT;
    maintenance = AcDb::kMReleaseCurrent;
    return Acad::eOk;
}
