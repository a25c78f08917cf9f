/*
 * Defines the BODY class, which adds no DXF groups of its own.
 */
#include "platform/solids/Body.h"

ACDB_DEFINE_CLASS(AcDbBody, AcDbEntity, L"BODY")

void AcDbBody::writeKindGroups(AcDbDxfFiler*) const {}
