/*
 * Collects entity ids from the user's selection, the whole drawing, a fence or a database's model
 * space. Most searches build a FilterChain, let acedSSGet make a selection set and pass it to
 * AppendSet, which turns it into ids and frees it. ForEachPreselected does the like for entities
 * selected beforehand, and getEntitiesDb opens the entities one by one without a selection set.
 * The searches add to the caller's ids, whereas the functions that read the existing selection
 * clear their result first.
 */
#include "plinth/view/EntitySearch.h"

#include <algorithm>
#include <iterator>
#include <memory>

#include "platform/db/database/HostServices.h"
#include "platform/db/ids/AdsName.h"
#include "platform/db/objects/ObjectPointer.h"
#include "platform/db/objects/Open.h"
#include "platform/db/tables/BlockTable.h"
#include "platform/db/tables/HeldOpening.h"
#include "platform/ed/CurrentUcs.h"
#include "platform/ed/CurrentView.h"
#include "platform/ed/selection/SelectionGet.h"
#include "platform/ed/selection/SelectionSets.h"
#include "plinth/common/EntityTransforms.h"
#include "plinth/common/FilterChain.h"
#include "plinth/common/PointChain.h"
#include "plinth/common/PointTransforms.h"
#include "plinth/view/PolylineQueries.h"
#include "plinth/view/WholeDrawingSelection.h"
#include "plinth/view/Zoom.h"

namespace cmnAcadDB {

namespace {

// Ends the open undoing what was changed; the holder then has nothing to close.
void Cancel(AcDbEntityPointer& entity) {
    AcDbEntity* opened = nullptr;
    // Taking the pointer out of the holder keeps its destructor from closing the entity, which
    // would commit the change. The entity must be open, as the pointer is used without a test.
    entity.release(opened);
    opened->cancel();
}

// "@" and "#" are literal in layer names; the other pattern characters keep their meaning.
CString EscapedLayer(const CString& layer) {
    CString escaped;
    for (int i = 0; i < layer.GetLength(); ++i) {
        // The backquote makes the next character literal: "A@1" becomes "A`@1", while "WALL*" is
        // unchanged and still matches "WALL1".
        if (layer[i] == L'@' || layer[i] == L'#') escaped += L'`';
        escaped += layer[i];
    }
    return escaped;
}

// One matching type is enough. An empty list adds no condition, so entities of every type pass.
void AddTypes(FilterChain& filter, const std::vector<CString>& types) {
    if (!types.empty()) filter.addGroup(L"OR", RTDXF0, types);
}

// Joined with AND, so an entity needs extended data from each of the named applications.
void AddApplications(FilterChain& filter, const std::vector<CString>& applications) {
    if (!applications.empty()) filter.addGroup(L"AND", 1001, applications);
}

// Takes over the set and frees it, so callers must not use it afterwards. Members without an id
// are skipped, and the result is true even if nothing was appended.
bool AppendSet(const ads_name set, AcDbObjectIdArray& ids) {
    Adesk::Int32 length = 0;
    acedSSLength(set, &length);
    for (Adesk::Int32 i = 0; i < length; ++i) {
        ads_name entity = {0, 0};
        AcDbObjectId id;
        if (acedSSName(set, i, entity) == RTNORM && acdbGetObjectId(id, entity) == Acad::eOk)
            ids.append(id);
    }
    acedSSFree(set);
    return true;
}

// An exact comparison that respects case and knows no patterns, unlike the names in a selection
// filter.
bool Listed(const std::vector<CString>& names, const CString& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

bool HasAnyApplication(const AcDbEntity& entity, const std::vector<CString>& applications) {
    return std::any_of(applications.begin(), applications.end(), [&](const CString& app) {
        // xData hands out a list that its caller has to release, so it is put into a ResBufChain
        // at once. No list means no data from that application.
        const ResBufChain data(entity.xData(app));
        return data != nullptr;
    });
}

// Each entity of the pickfirst selection whose id is found, with its set and index; the
// sets handed out are freed afterwards.
template <class Visit>
void ForEachPreselected(Visit visit) {
    resbuf* grips = nullptr;
    resbuf* picked = nullptr;
    // Only the second list, the picked entities, is visited; the grip set is fetched along with it
    // and just freed.
    if (acedSSGetFirst(&grips, &picked) == RTNORM && picked != nullptr &&
        picked->restype != RTNONE) {
        Adesk::Int32 length = 0;
        acedSSLength(picked->resval.rlname, &length);
        for (Adesk::Int32 i = 0; i < length; ++i) {
            ads_name entity = {0, 0};
            AcDbObjectId id;
            if (acedSSName(picked->resval.rlname, i, entity) == RTNORM &&
                acdbGetObjectId(id, entity) == Acad::eOk)
                visit(picked->resval.rlname, i, id);
        }
    }
    for (resbuf* set : {grips, picked}) {
        if (set == nullptr) continue;
        // The set is freed before the list, because the set's name is stored inside the list.
        if (set->restype == RTPICKS) acedSSFree(set->resval.rlname);
        acutRelRb(set);
    }
}

}  // namespace

bool SelectWholeDrawing(const FilterChain& filter, AcDbObjectIdArray& ids) {
    ads_name set = {0, 0};
    // The "_X" mode searches the whole database, including what is off screen or on frozen layers.
    // Finding nothing is not RTNORM, so an empty search returns false and leaves ids alone.
    if (acedSSGet(L"_X", nullptr, nullptr, filter.chain(), set) != RTNORM) return false;
    return AppendSet(set, ids);
}

bool getSelectedEntities(AcDbObjectIdArray& ids) {
    ids.removeAll();
    ForEachPreselected(
        [&](const ads_name, Adesk::Int32, const AcDbObjectId& id) { ids.append(id); });
    return !ids.isEmpty();
}

bool getSelectedEntitiesWithSubEntInfo(
    std::map<AcDbObjectId, AcArray<AcDbFullSubentPath>>& selected) {
    selected.clear();
    ForEachPreselected([&](const ads_name set, Adesk::Int32 index, const AcDbObjectId& id) {
        // Indexing creates the entry, so an entity selected as a whole appears with an empty array
        // of paths.
        AcArray<AcDbFullSubentPath>& paths = selected[id];
        Adesk::Int32 count = 0;
        // This return leaves only the visit of this entity; the walk goes on with the next.
        if (acedSSSubentLength(set, index, &count) != RTNORM) return;
        for (Adesk::Int32 i = 0; i < count; ++i) {
            AcDbFullSubentPath path;
            if (acedSSSubentName(set, index, i, path) == RTNORM) paths.append(path);
        }
    });
    return !selected.empty();
}

bool getEntities(const std::vector<CString>& types, const CString& application,
                 const CString& layer, AcDbObjectIdArray& ids) {
    FilterChain filter;
    AddTypes(filter, types);
    // Conditions placed side by side must hold together, and an empty string leaves its condition
    // out. Types LINE and ARC with layer "A" find lines and arcs on that layer.
    if (!application.IsEmpty()) filter.add(1001, application);
    if (!layer.IsEmpty()) filter.add(8, EscapedLayer(layer));
    return SelectWholeDrawing(filter, ids);
}

bool getEntities(const std::vector<CString>& types, const std::vector<CString>& applications,
                 const CString& layer, AcDbObjectIdArray& ids) {
    FilterChain filter;
    AddTypes(filter, types);
    AddApplications(filter, applications);
    if (!layer.IsEmpty()) filter.add(8, EscapedLayer(layer));
    return SelectWholeDrawing(filter, ids);
}

bool getEntities(const std::vector<CString>& types, const std::vector<CString>& applications,
                 const std::vector<CString>& layers, AcDbObjectIdArray& ids) {
    FilterChain filter;
    AddTypes(filter, types);
    AddApplications(filter, applications);
    std::vector<CString> escaped;
    // The copy lets the name be trimmed without changing the caller's list. " A#1 " is searched as
    // "A`#1"; if the names are all blank, no layer condition is added.
    for (CString layer : layers) {
        layer.Trim(L' ');
        if (!layer.IsEmpty()) escaped.push_back(EscapedLayer(layer));
    }
    if (!escaped.empty()) filter.addGroup(L"OR", 8, escaped);
    return SelectWholeDrawing(filter, ids);
}

// Works on a database without the editor's selection. The result says whether model space could be
// walked, so it is true even when no entity matched.
bool getEntitiesDb(const std::vector<CString>& types, const std::vector<CString>& applications,
                   const std::vector<CString>& layers, AcDbObjectIdArray& ids,
                   AcDbDatabase* database) {
    if (database == nullptr) database = acdbHostApplicationServices()->workingDatabase();
    if (database == nullptr) return false;
    AcDbBlockTableRecordIterator* raw = nullptr;
    {
        // The block is closed at the end of this scope, before the entities are opened; the
        // iterator outlives it.
        AcDbObjectPointer<AcDbBlockTableRecord> model;
        if (platform::db::OpenBlock(model, database, ACDB_MODEL_SPACE, AcDb::kForWrite) !=
                Acad::eOk ||
            model->newIterator(raw) != Acad::eOk)
            return false;
    }
    // The caller owns an iterator made by newIterator, and this deletes it on leaving.
    const std::unique_ptr<AcDbBlockTableRecordIterator> walk(raw);
    for (; !walk->done(); walk->step()) {
        AcDbEntityPointer entity;
        // An entity that cannot be opened for writing is passed over.
        if (platform::db::OpenCurrentEntity(entity, *walk, AcDb::kForWrite) != Acad::eOk) continue;
        // An empty list lets its test pass. Data from one of the applications is enough here,
        // where getEntities asks for each of them.
        const bool passes = (types.empty() || Listed(types, CString(entity->isA()->dxfName()))) &&
                            (applications.empty() || HasAnyApplication(*entity, applications)) &&
                            (layers.empty() || Listed(layers, CString(entity->layer().kwszPtr())));
        if (passes) ids.append(entity->objectId());
    }
    return true;
}

bool getBlocksByNameWithPrompt(const std::vector<CString>& names, AcDbObjectIdArray& ids) {
    FilterChain filter;
    // The filter reads: a block insertion, and its name is one of those given.
    filter.open(L"and");
    filter.add(RTDXF0, L"INSERT");
    std::vector<CString> given;
    std::copy_if(names.begin(), names.end(), std::back_inserter(given),
                 [](const CString& name) { return !name.IsEmpty(); });
    filter.addGroup(L"or", 2, given);
    filter.close(L"and");
    ads_name set = {0, 0};
    // With no mode and no points, acedSSGet asks the user to select, and the filter drops what
    // does not match.
    if (acedSSGet(nullptr, nullptr, nullptr, filter.chain(), set) != RTNORM) return false;
    return AppendSet(set, ids);
}

bool GetIntersectedEntitiesWcs(const AcArray<AcGePoint3d>& fence, const std::vector<CString>& types,
                               const CString& layer, const std::vector<CString>& applications,
                               AcDbObjectIdArray& ids, bool zoomFirst) {
    // A fence needs at least one segment, hence two points.
    if (fence.length() < 2) return false;
    AcArray<AcGePoint3d> points = fence;
    // Selection points are read in the current UCS, so a copy of the fence is converted and the
    // caller's points stay in world coordinates.
    cmnCommonFuncs::wcsToUcs(points);
    AcDbExtents box;
    for (int i = 0; i < points.length(); ++i) box.addPoint(points[i]);
    const ResBufChain fenceList(pointChainOf(points));
    FilterChain filter;
    AddTypes(filter, types);
    AddApplications(filter, applications);
    if (!layer.IsEmpty()) filter.add(8, layer);
    AcDbViewTableRecord view;
    AcGeMatrix3d ucs;
    if (zoomFirst) {
        // Both are saved before zooming, and a failure returns while the view is still untouched.
        // The zoom is there because a fence selection finds only what is shown on screen.
        if (acedGetCurrentView(view) != Acad::eOk || acedGetCurrentUCS(ucs) != Acad::eOk)
            return false;
        zoom(box);
    }
    ads_name set = {0, 0};
    const int selected = acedSSGet(L"_F", fenceList.get(), nullptr, filter.chain(), set);
    // Restored before the result is examined, so the user's view comes back after an empty
    // selection too.
    if (zoomFirst) {
        acedSetCurrentUCS(ucs);
        acedSetCurrentView(&view, nullptr);
    }
    if (selected != RTNORM) return false;
    return AppendSet(set, ids);
}

bool GetIntersectedEntitiesWcs(const AcArray<AcGePoint3d>& fence, const std::vector<CString>& types,
                               const CString& layer, AcDbObjectIdArray& ids, bool zoomFirst) {
    // The empty application list adds no condition to the filter.
    return GetIntersectedEntitiesWcs(fence, types, layer, {}, ids, zoomFirst);
}

void filterEntitiesOnPolyLine(const AcDbPolyline& polyline, AcDbObjectIdArray& ids) {
    AcDbDatabase* database = acdbHostApplicationServices()->workingDatabase();
    // The index advances only past an id that stays. If b is removed from a, b, c at index 1, c
    // moves to index 1 and is examined next.
    for (int i = 0; i < ids.length();) {
        // Opened for writing because the transformation changes the entity. An id that cannot be
        // opened stays in the list unexamined.
        AcDbEntityPointer entity(ids[i], AcDb::kForWrite);
        if (entity.openStatus() != Acad::eOk) {
            ++i;
            continue;
        }
        // Brought into the UCS for the comparison only; cancel undoes the move.
        cmnTransformFuncs::transformToUcs(entity, database);
        AcDbExtents extents;
        const bool measured = entity->getGeomExtents(extents) == Acad::eOk;
        // Cancelled as soon as the extents are copied out, also when measuring failed, so the move
        // never reaches the drawing.
        Cancel(entity);
        if (!measured) return;
        const bool touches = isPolyLineInExtents(extents, &polyline);
        if (touches)
            ++i;
        else
            ids.removeAt(i);
    }
}

}  // namespace cmnAcadDB
