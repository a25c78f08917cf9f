#include "platform/db/dxf/imp/VersionLimits.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <string_view>

#include "platform/db/dxf/imp/DxfVersions.h"
#include "platform/db/entities/Entity.h"
#include "platform/db/entities/ForeignObject.h"
#include "platform/db/objects/Stub.h"
#include "platform/db/tables/Group.h"
#include "platform/db/tables/Xrecord.h"

namespace platform::db {

namespace {

// The entities of R12 files, a lightweight polyline among them as a POLYLINE. The drawing's
// structure of dictionaries and layouts is implied there; what objects carry of their own
// has no place.
constexpr std::wstring_view kFlatEntityKinds[] = {
    L"LINE",   L"POINT",  L"CIRCLE", L"ARC",      L"TRACE",     L"SOLID",
    L"TEXT",   L"SHAPE",  L"INSERT", L"ATTDEF",   L"ATTRIB",    L"POLYLINE",
    L"VERTEX", L"SEQEND", L"3DFACE", L"VIEWPORT", L"DIMENSION", L"LWPOLYLINE"};

bool FlatFormsHold(const AcDbObject& object) {
    if (AcDbEntity::cast(&object) != nullptr)
        return std::find(std::begin(kFlatEntityKinds), std::end(kFlatEntityKinds),
                         DxfTypeName(object)) != std::end(kFlatEntityKinds);
    return object.isA()->isBuiltIn() && ForeignObject::cast(&object) == nullptr &&
           AcDbXrecord::cast(&object) == nullptr && AcDbGroup::cast(&object) == nullptr;
}

}  // namespace

std::wstring WhatVersionCannotHold(const AcDbDatabase& database, AcDb::AcDbDwgVersion version) {
    if (!HasFlatForms(version)) return {};
    std::map<std::wstring, int> lacking;
    for (const auto& [handle, stub] : DatabaseAccess::stubs(database))
        if (stub->hasObject() && !stub->isErased() && !FlatFormsHold(*stub->object()))
            ++lacking[DxfTypeName(*stub->object())];
    std::wstring text;
    for (const auto& [kind, count] : lacking)
        text += (text.empty() ? L"" : L", ") + std::to_wstring(count) + L" " + kind;
    return text;
}

}  // namespace platform::db
