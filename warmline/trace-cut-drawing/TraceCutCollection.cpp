/*
 * Keeps the session's list of sections in step with the drawing and the navigator. Create and
 * AddData put objects in the list and EraseData takes them out, each telling the navigator only
 * once its own work has succeeded. Find and FindByEntity leave their match as the current object,
 * which GetCurrent then gives to the editor and the reactor methods, so the lookup has to come
 * first. An edit runs from EditObject through ChangeProject, while UpdateData and TakeBackData
 * share TakeInPosition and differ only in the redraw.
 */
#include "warmline/trace-cut-drawing/TraceCutCollection.h"

#include <algorithm>
#include <memory>

#include "platform/ed/CommandLine.h"
#include "warmline/options/OptionVariables.h"
#include "warmline/plan-traces/pattern/PlanSession.h"
#include "warmline/session/DraftRegistry.h"
#include "warmline/trace-cut-drawing/DeviceScales.h"
#include "warmline/trace-cut-drawing/TraceCutDriver.h"
#include "warmline/trace-cut-drawing/TraceCutEditing.h"

namespace wl {

CTraceCutCollection::CTraceCutCollection(const IObjectCache& cache) {
    SetDriver(new CTraceCutDriver);
    SetLoader(new CCacheLoader<CTraceCutObj>(&cache));
}

CTraceCutCollection::~CTraceCutCollection() { DisconnectAll(); }

// Unlike FindByEntity, the search leaves the current object as it was.
CTraceCutProject* CTraceCutCollection::FindByNumber(const CString& number) {
    for (const Pointer& object : m_objects)
        if (object->GetProject()->GetProjectNumber() == number) return object->GetProject();
    return nullptr;
}

bool CTraceCutCollection::FindByEntity(const AcDbObjectId& id) {
    for (const Pointer& object : m_objects) {
        const AcDbObjectIdArray& ids = object->getObjectIdArray();
        for (int i = 0; i < ids.length(); ++i)
            if (ids[i] == id) return Find(object);
    }
    return false;
}

bool CTraceCutCollection::Create(const CTraceCutProject& project) {
    bool created = false;
    RunBusy([&] { created = CreateObject(std::make_shared<CTraceCutObj>(project)); });
    if (!created) {
        acutPrintf(L"\nНе удалось создать разрез!");
        return false;
    }
    // The object just made is taken from the end of the list; the return above keeps a failed
    // creation from reaching an older section, or an empty list, here.
    AttachOwn(m_objects.back()->getObjectId());
    plan::UpdateNavigatorItem(CTraceCutObj::GetCode(), m_objects.back().get(), false);
    return true;
}

bool CTraceCutCollection::EditObject(const AcDbObjectId& id) {
    // The id is tried as an object's own first, then among the entities of each section; either
    // way the match becomes current.
    if (!Find(id) && !FindByEntity(id)) return false;
    const std::vector<double> scales =
        DeviceScales(OptionValue<CString>(L"dev-opt", L"scale-list"));
    const CTraceCutObj* current = GetCurrent();
    // A shared pointer keeps the section alive while the editor is open, even if the list drops it
    // meanwhile.
    const Pointer held = current != nullptr ? Holding(*current) : nullptr;
    if (held == nullptr) {
        acutPrintf(L"\nНе удалось загрузить объект!");
        return false;
    }
    const std::optional<TraceCutEditorEnd> end = RunTraceCutEditor(scales, held->GetProject());
    if (end && end->ok && end->project) ChangeProject(*held, *end->project);
    // True after a cancel or a failed redraw as well: the result tells that a section was found,
    // not that it changed.
    return true;
}

bool CTraceCutCollection::ChangeProject(CTraceCutObj& object, const CTraceCutProject& project) {
    // Set before the redraw, as UpdateObject is given only the object; if the redraw fails, the
    // object keeps the new project and the navigator isn't told.
    object.SetProject(project);
    bool updated = false;
    RunBusy([&] { updated = UpdateObject(&object); });
    if (!updated) return false;
    plan::UpdateNavigatorItem(CTraceCutObj::GetCode(), &object, false);
    return true;
}

CTraceCutCollection::Pointer CTraceCutCollection::Holding(const CTraceCutObj& object) const {
    const auto found = std::ranges::find_if(
        m_objects, [&object](const Pointer& held) { return held.get() == &object; });
    return found == m_objects.end() ? nullptr : *found;
}

void CTraceCutCollection::GetObjectIds(AcDbObjectIdArray& ids) {
    ids.setLogicalLength(0);
    // From the back, so the object added last comes first.
    for (auto object = m_objects.rbegin(); object != m_objects.rend(); ++object)
        ids.append((*object)->getObjectId());
}

bool CTraceCutCollection::HasData(const AcDbObjectId& id) {
    // Find has to succeed first, as it makes current the object whose action is read.
    return Find(id) && GetCurrent()->GetAction() != CKestObject::eNone;
}

bool CTraceCutCollection::UpdateData(const AcDbObjectId& id) { return TakeInPosition(id, true); }

bool CTraceCutCollection::TakeBackData(const AcDbObjectId& id) { return TakeInPosition(id, false); }

bool CTraceCutCollection::TakeInPosition(const AcDbObjectId& id, bool redraw) {
    if (!Find(id)) return false;
    CTraceCutObj* found = GetCurrent();
    CTraceCutObj* loaded = nullptr;
    if (!LoadObject(id, loaded)) return false;
    // The object read anew is owned here and freed on return, so the navigator below is given the
    // held one.
    const std::unique_ptr<CTraceCutObj> fresh(loaded);
    found->SetPosition(fresh->GetPosition());
    if (redraw && !UpdateObject(fresh.get())) return false;
    plan::UpdateNavigatorItem(CTraceCutObj::GetCode(), found, false);
    return true;
}

bool CTraceCutCollection::AddData(const AcDbObjectId& id) {
    // An id already held counts as success, so a repeated notice adds no second object.
    if (Find(id)) return true;
    // An undone erase brings back the frame with all it drew: the object is read from it, as
    // at a load, or the section would stay in the drawing unknown to the session.
    CTraceCutObj* loaded = nullptr;
    if (!LoadObject(id, loaded)) return false;
    // The list owns the object from here on and keeps `loaded` valid for the navigator.
    m_objects.push_back(Pointer(loaded));
    plan::UpdateNavigatorItem(CTraceCutObj::GetCode(), loaded, false);
    return true;
}

bool CTraceCutCollection::EraseData(const AcDbObjectId& id) {
    // Held until the navigator has let go of it.
    const Pointer erased = FindPointer(id);
    if (erased == nullptr) return false;
    if (!EraseObject(erased.get())) return false;
    plan::UpdateNavigatorItem(CTraceCutObj::GetCode(), erased.get(), true);
    return true;
}

bool CTraceCutCollection::GetObjectHint(const AcDbObjectId& id, CString& hint) {
    if (!Find(id)) return false;
    hint = L"Разрез трассы";
    return true;
}

void RegisterTraceCutKind(CDraftRegistry& registry) {
    registry.Register<DraftSlot::TraceCutCollection>();
}

}  // namespace wl
