/*
 * Walks the drawing's objects and puts into words what a save in a given version would lose or
 * change. Each public function first tests the version and returns an empty result when its
 * question does not arise there. Otherwise it gathers the handles of the live objects concerned by
 * DXF type name, and Listed turns them into text. Erased objects and stubs without an object are
 * skipped in the walks over the stubs. The functions only read the drawing and keep nothing
 * between calls.
 */
#include "platform/db/dxf/imp/VersionLimits.h"

#include <algorithm>
#include <map>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "platform/base/strings/Utf8.h"
#include "platform/db/database/PrefetchedStubs.h"
#include "platform/db/dxf/imp/DataStorageSection.h"
#include "platform/db/dxf/imp/DxfVersions.h"
#include "platform/db/entities/Entity.h"
#include "platform/db/entities/ForeignObject.h"
#include "platform/db/entities/ModelerEntity.h"
#include "platform/db/entities/Region.h"
#include "platform/db/entities/imp/ModelerData.h"
#include "platform/db/entities/imp/StoredDataMove.h"
#include "platform/db/ids/Handle.h"
#include "platform/db/objects/PerType.h"
#include "platform/db/objects/Stub.h"
#include "platform/db/tables/Dictionary.h"
#include "platform/db/tables/Group.h"
#include "platform/db/tables/LayerTable.h"
#include "platform/db/tables/SymbolTable.h"
#include "platform/db/tables/Xrecord.h"

namespace platform::db {

namespace {

// The entities of R12 files, a lightweight polyline among them as a POLYLINE, a multiline
// text as TEXT lines and a hatch as LINE records. The drawing's
// structure of dictionaries and layouts is implied there; what objects carry of their own
// has no place.
constexpr std::wstring_view kFlatEntityKinds[] = {
    L"LINE",   L"POINT",    L"CIRCLE",    L"ARC",        L"TRACE",    L"SOLID",  L"TEXT",
    L"SHAPE",  L"INSERT",   L"ATTDEF",    L"ATTRIB",     L"POLYLINE", L"VERTEX", L"SEQEND",
    L"3DFACE", L"VIEWPORT", L"DIMENSION", L"LWPOLYLINE", L"MTEXT",    L"HATCH"};

// The objects every later drawing holds for its styles and settings, which the layer keeps
// as it read them: R12 has no place for them and other programs leave them out unsaid.
constexpr std::wstring_view kStandardObjectKinds[] = {L"ACDBDICTIONARYWDFLT",
                                                      L"ACDBPLACEHOLDER",
                                                      L"DICTIONARYVAR",
                                                      L"MLEADERSTYLE",
                                                      L"MLINESTYLE",
                                                      L"TABLESTYLE",
                                                      L"SCALE",
                                                      L"VISUALSTYLE",
                                                      L"CELLSTYLEMAP",
                                                      L"PLOTSETTINGS",
                                                      L"WIPEOUTVARIABLES",
                                                      L"RASTERVARIABLES",
                                                      L"SUN",
                                                      L"DETAILVIEWSTYLE",
                                                      L"SECTIONVIEWSTYLE",
                                                      L"MATERIAL"};

// Xrecords the CAD program keeps for itself under keys of its own (data of later versions for
// a round trip, the layers it has seen): left out as the standard objects are.
constexpr std::wstring_view kStandardKeyPrefixes[] = {L"ACAD_", L"ACDB", L"ADSK_"};

// The key is not held by the record itself, so it is looked up in the owning dictionary. A record
// whose owner is not a dictionary, or whose owner does not list it, is not standard and so gets
// reported.
bool IsStandardRecord(const AcDbObject& object) {
    const AcDbObjectId ownerId = object.ownerId();
    const auto* owner =
        ownerId.isValid() ? AcDbDictionary::cast(ownerId.stub()->object()) : nullptr;
    AcString key;
    if (owner == nullptr || owner->nameAt(object.objectId(), key) != Acad::eOk) return false;
    const std::wstring name = key.str();
    return std::any_of(std::begin(kStandardKeyPrefixes), std::end(kStandardKeyPrefixes),
                       [&](std::wstring_view prefix) {
                           // A key shorter than the prefix cannot match: "ADSK" fails against
                           // "ADSK_", while "ADSK_X" is cut to its first five characters and
                           // passes.
                           return name.size() >= prefix.size() &&
                                  SameName(std::wstring_view(name).substr(0, prefix.size()),
                                           prefix);
                       });
}

// Regions, bodies and entities of kinds the layer does not know, which may keep modeler text.
bool MayKeepModelerText(const AcDbObject& object) {
    // A first, wider test that TextVersionCannotHold makes through PerType, so that KeepsTextOnly
    // looks only into objects that pass it.
    return IsModelerKind(object) || ForeignEntity::cast(&object) != nullptr;
}

// Modeler text of a region or body with no binary form here, or of an entity of a kind the
// layer does not know.
bool KeepsTextOnly(const AcDbObject& object) {
    // Regions answer for themselves and foreign entities are judged by their raw groups; what is
    // left is asked as a ModelerEntity, and an object that is none of these keeps no text.
    if (const auto* region = AcDbRegion::cast(&object)) return region->keepsTextOnly();
    if (const auto* foreign = ForeignEntity::cast(&object))
        return HoldsModelerText(foreign->groups().pairs);
    const auto* body = dynamic_cast<const ModelerEntity*>(&object);
    return body != nullptr && body->keepsTextOnly();
}

bool Among(std::span<const std::wstring_view> kinds, const std::wstring& kind) {
    return std::find(kinds.begin(), kinds.end(), kind) != kinds.end();
}

// True also for objects the flat forms leave out unsaid, so false means that the loss has to be
// told. The order of the tests matters: entities are settled by their kind alone, foreign ones
// included, before the tests for other objects. A foreign SUN object gives true by the standard
// list, and a foreign object of a kind not listed there gives false.
bool FlatFormsHold(const AcDbObject& object) {
    if (AcDbEntity::cast(&object) != nullptr) return Among(kFlatEntityKinds, DxfTypeName(object));
    if (ForeignObject::cast(&object) != nullptr)
        return Among(kStandardObjectKinds, DxfTypeName(object));
    if (AcDbXrecord::cast(&object) != nullptr) return IsStandardRecord(object);
    // Groups are built in as well, but they are the user's own data, so they are reported.
    return object.isA()->isBuiltIn() && AcDbGroup::cast(&object) == nullptr;
}

// The colour and transparency of an entity or a layer; none for other objects.
struct Coloring {
    AcCmColor color;
    AcCmTransparency transparency;
};

// An empty result tells the caller to pass over the object, which is different from an object
// whose colour and transparency need no mention.
std::optional<Coloring> ColoringOf(const AcDbObject& object) {
    if (const auto* entity = AcDbEntity::cast(&object))
        return Coloring{entity->color(), entity->transparency()};
    if (const auto* layer = AcDbLayerTableRecord::cast(&object))
        return Coloring{layer->color(), layer->transparency()};
    return std::nullopt;
}

std::wstring Counted(int count, const wchar_t* one, const wchar_t* many) {
    return std::to_wstring(count) + L" " + (count == 1 ? one : many);
}

using HandlesByKind = std::map<std::wstring, std::vector<std::wstring>>;

// "2 MTEXT (2A 2B), 1 XRECORD (3C)"
std::wstring Listed(const HandlesByKind& objects) {
    // The map keeps the kinds in sorted order, and handles stay in the order they were found. An
    // empty map gives an empty text, which callers return as "nothing to tell".
    std::wstring text;
    for (const auto& [kind, handles] : objects) {
        text +=
            (text.empty() ? L"" : L", ") + std::to_wstring(handles.size()) + L" " + kind + L" (";
        for (size_t i = 0; i < handles.size(); ++i) text += (i == 0 ? L"" : L" ") + handles[i];
        text += L")";
    }
    return text;
}

}  // namespace

std::wstring ColorsVersionCannotHold(const AcDbDatabase& database, AcDb::AcDbDwgVersion version) {
    if (version >= AcDb::kDHL_1800) return {};
    HandlesByKind colors;
    HandlesByKind transparencies;
    int colorCount = 0;
    int transparencyCount = 0;
    for (const auto& [handle, stub] : PrefetchedStubs(DatabaseAccess::stubs(database))) {
        if (!stub.hasObject() || stub.isErased()) continue;
        const std::optional<Coloring> coloring = ColoringOf(*stub.object());
        if (!coloring) continue;
        if (coloring->color.isByColor()) {
            colors[DxfTypeName(*stub.object())].push_back(HandleText(handle));
            ++colorCount;
        }
        // Opaque by value is what a version without transparency shows: nothing is lost.
        if (!coloring->transparency.isByLayer() && !coloring->transparency.isSolid()) {
            transparencies[DxfTypeName(*stub.object())].push_back(HandleText(handle));
            ++transparencyCount;
        }
    }
    if (colorCount == 0 && transparencyCount == 0) return {};
    std::wstring text = platform::Utf8ToWide(VersionName(version)) + L" cannot hold ";
    if (colorCount > 0)
        text +=
            Counted(colorCount, L"true colour", L"true colours") + L" (" + Listed(colors) + L")";
    if (colorCount > 0 && transparencyCount > 0) text += L" and ";
    if (transparencyCount > 0)
        text += Counted(transparencyCount, L"transparency", L"transparencies") + L" (" +
                Listed(transparencies) + L")";
    text += L": saved";
    if (colorCount > 0) text += L" with the nearest index colours";
    if (colorCount > 0 && transparencyCount > 0) text += L",";
    if (transparencyCount > 0) text += L" opaque";
    return text;
}

std::vector<std::wstring> WhatVersionWritesInOtherForms(const AcDbDatabase& database,
                                                        AcDb::AcDbDwgVersion version) {
    if (!HasFlatForms(version)) return {};
    struct Conversion {
        const wchar_t* kind;
        const wchar_t* saying;
    };
    // These kinds also stand in kFlatEntityKinds, which keeps WhatVersionCannotHold from reporting
    // them as lost. A kind added here has to be added there too, or it would be told both as
    // converted and as lacking.
    static constexpr Conversion kConversions[] = {
        {L"MTEXT", L" has no multiline texts: saved as a TEXT a line: "},
        {L"HATCH", L" has no hatches: saved as the lines of their boundary and pattern: "}};
    std::vector<std::wstring> told;
    for (const Conversion& conversion : kConversions) {
        // The map starts empty for each conversion, so each kind gets its own text, in the order
        // of the table, and a kind the drawing does not use gets none.
        HandlesByKind converted;
        for (const auto& [handle, stub] : PrefetchedStubs(DatabaseAccess::stubs(database)))
            if (stub.hasObject() && !stub.isErased() &&
                DxfTypeName(*stub.object()) == conversion.kind)
                converted[conversion.kind].push_back(HandleText(handle));
        if (!converted.empty())
            told.push_back(platform::Utf8ToWide(VersionName(version)) + conversion.saying +
                           Listed(converted));
    }
    return told;
}

// The version picks one of two questions. With flat forms, every live object is tested by kind and
// the function returns there, so modeler data is not mentioned separately. Other versions before
// kDHL_1027 are asked only about stored modeler data, and from kDHL_1027 on the answer is empty.
std::wstring WhatVersionCannotHold(const AcDbDatabase& database, AcDb::AcDbDwgVersion version) {
    HandlesByKind lacking;
    if (HasFlatForms(version)) {
        for (const auto& [handle, stub] : PrefetchedStubs(DatabaseAccess::stubs(database)))
            if (stub.hasObject() && !stub.isErased() && !FlatFormsHold(*stub.object()))
                lacking[DxfTypeName(*stub.object())].push_back(HandleText(handle));
        return Listed(lacking);
    }
    if (version >= AcDb::kDHL_1027) return {};
    // Both searches fill the same map, so a kind found by each of them is still listed once, with
    // its handles together.
    for (const AcDbObject* object : ObjectsWithStoredData(database))
        lacking[DxfTypeName(*object)].push_back(HandleText(object->objectId().handle()));
    PerType<bool> mayCarry;
    for (const auto& [handle, stub] : PrefetchedStubs(DatabaseAccess::stubs(database)))
        if (stub.hasObject() && !stub.isErased() && mayCarry.of(*stub.object(), IsModelerKind) &&
            CarriesStoredData(*stub.object()))
            lacking[DxfTypeName(*stub.object())].push_back(HandleText(handle));
    // The emptiness is tested first because the leading words would otherwise make a text even
    // when nothing is lacking, and callers take an empty text to mean that all is held.
    return lacking.empty() ? std::wstring() : L"the modeler data of " + Listed(lacking);
}

// The counterpart of the stored data test in WhatVersionCannotHold: that one speaks below
// kDHL_1027 and this one from it on, so a version never gets both answers.
std::wstring TextVersionCannotHold(const AcDbDatabase& database, AcDb::AcDbDwgVersion version) {
    if (version < AcDb::kDHL_1027) return {};
    HandlesByKind lacking;
    PerType<bool> mayKeepText;
    for (const auto& [handle, stub] : PrefetchedStubs(DatabaseAccess::stubs(database)))
        if (stub.hasObject() && !stub.isErased() &&
            mayKeepText.of(*stub.object(), MayKeepModelerText) && KeepsTextOnly(*stub.object()))
            lacking[DxfTypeName(*stub.object())].push_back(HandleText(handle));
    return Listed(lacking);
}

}  // namespace platform::db
