/*
 * Places and rewrites leader notes that show the grid coordinates of their base points. The
 * placing commands build a CCoordNoteSet from the draft's coordinate record, let CollectNotes map
 * note ids to base points, and hand points to PlaceNotes, which rewrites the note found at a point
 * or creates one. Notes are told from other entities by an application mark put on at creation, so
 * the map can be rebuilt from the drawing. Base points are compared in the current UCS. Collecting
 * must come before placing, or a point that has a note would get a second one.
 */
#include "warmline/plan-grid/CoordNotes.h"

#include <memory>

#include "notes/KestNotes/KestMaskTNote.h"
#include "platform/db/objects/ObjectPointer.h"
#include "platform/ed/CommandLine.h"
#include "platform/ed/Input.h"
#include "platform/ed/InputControl.h"
#include "plinth/common/PointTransforms.h"
#include "plinth/common/SysVarOverrider.h"
#include "plinth/database/DocLocker.h"
#include "plinth/database/SpaceEntities.h"
#include "plinth/entities/Texts.h"
#include "plinth/module/GeConversions.h"
#include "plinth/view/EntitySearch.h"
#include "plinth/view/ScopedSavers.h"
#include "plinth/xdata/EntityMarks.h"
#include "warmline/module/App.h"
#include "warmline/options/OptionVariables.h"
#include "warmline/plan-commands/KeywordChoice.h"
#include "warmline/plan-traces/trace/TraceCollection.h"
#include "warmline/session/WLDraft.h"

namespace wl::plan {

namespace {

constexpr const wchar_t* kOptions = L"plan-opt";
constexpr const wchar_t* kNotUpdated = L"\nНе удалось обновить выноски!";

CWLDraft* Current() { return GetApp() != nullptr ? GetApp()->GetCurrentDraft() : nullptr; }

// The note's base point in the current UCS.
AcGePoint2d BasePoint(const KestMaskTNote& note) {
    return cmnTransformFuncs::wcsToUcs(note.GetFirstPoint());
}

// A drawing without marked notes counts as failure too, so callers need no separate check for an
// empty list.
bool SelectNotes(AcDbObjectIdArray& ids) {
    return cmnAcadDB::getEntities({}, kCoordNoteApplication, L"", ids) && !ids.isEmpty();
}

}  // namespace

CCoordNoteSet::CCoordNoteSet(const CCoordNet& net, bool alongTraces)
    : m_net(net), m_alongTraces(alongTraces) {}

CMTextOptItem CCoordNoteSet::GetNoteTextOptions() const {
    CMTextOptItem options =
        OptionValue<CMTextOptItem>(kOptions, m_alongTraces ? L"Net-Coord-Opt" : L"NoteOpt");
    // The option holds the height for 1:1000. At 1:500 it is doubled, at 1:2000 halved.
    options.height *= 1000.0 / m_net.GetRecord().GetScale();
    return options;
}

// Creation and update share this, so both write the same layout. The result is that of
// ApplyOptions alone, and neither caller looks at it.
bool CCoordNoteSet::FillNote(KestMaskTNote& note, const AcGePoint2d& base,
                             const CMTextOptItem& options) const {
    CString x;
    CString y;
    m_net.GetRecord().FormatNoteTexts(base, x, y);
    note.setContents((y + KestMaskTNote::RowSeparator() + x).GetString());
    note.setTextHeight(options.height);
    return options.ApplyOptions(&note);
}

bool CCoordNoteSet::CreateNote(const AcGePoint2d& base, const CMTextOptItem& options,
                               AcDbObjectId& id) {
    // A record of no scale gives no coordinates.
    if (!m_net.IsUsable()) return false;
    auto note =
        std::make_unique<KestMaskTNote>(L"", base, false, false, AcDbObjectId::kNull, 2.5, 1);
    note->SetSimpleNote(true);
    FillNote(*note, base, options);
    // The note's own direction is kept and its length replaced. With base (0,0), a middle point of
    // (3,4) and NoteLength 10, the direction is (0.6,0.8), the new middle (6,8) and the last point
    // (7,8).
    const AcGeVector2d direction = (note->GetMidPoint() - base).normal();
    const AcGePoint2d middle = base + direction * OptionValue<double>(kOptions, L"NoteLength");
    note->SetMidPoint(middle);
    note->SetLastPoint(middle + AcGeVector2d(1.0, 0.0));
    if (cmnAcadDB::addToUcsModelSpace(note.get(), id) != Acad::eOk) return false;
    // The database owns the note once it is added. Until then the unique_ptr deletes it on the
    // failing return above.
    note.release();
    // Without this mark SelectNotes would not find the note, and later runs could neither update
    // it nor see its point as taken.
    return utlXData::markEntity(id, kCoordNoteApplication, CString(L"Координатная выноска"));
}

bool CCoordNoteSet::UpdateNote(const AcDbObjectId& id, const CMTextOptItem& options) {
    if (!m_net.IsUsable()) return false;
    AcDbObjectPointer<KestMaskTNote> note(id, AcDb::kForWrite);
    if (note.openStatus() != Acad::eOk) return false;
    FillNote(*note.object(), BasePoint(*note.object()), options);
    return true;
}

// A linear search with a tolerance of 1e-6 drawing units. If several notes share a point, the
// first in id order is given.
bool CCoordNoteSet::FindNoteAt(const AcGePoint2d& point, AcDbObjectId& id, AcGePoint2d& at) const {
    for (const auto& [note, base] : m_notes)
        if (base.distanceTo(point) < 1e-6) {
            id = note;
            at = base;
            return true;
        }
    return false;
}

bool CCoordNoteSet::CollectNotes() {
    AcDbObjectIdArray ids;
    if (!SelectNotes(ids)) return false;
    for (const AcDbObjectId& id : ids) {
        AcDbObjectPointer<KestMaskTNote> note(id, AcDb::kForWrite);
        // Stops at the first note that cannot be opened; those read before it stay in the map and
        // can still be matched.
        if (note.openStatus() != Acad::eOk) return false;
        m_notes[id] = BasePoint(*note.object());
    }
    return true;
}

bool CCoordNoteSet::PlaceNotes(AcDbObjectIdArray& created, const AcGePoint2dArray& points) {
    created.setLogicalLength(0);
    const CMTextOptItem options = GetNoteTextOptions();
    for (const AcGePoint2d& point : points) {
        AcDbObjectId id;
        AcGePoint2d at;
        if (FindNoteAt(point, id, at)) {
            // A note that cannot be rewritten does not stop the placing; a failed creation below
            // does, and the notes made before it stay in the drawing and in the created list.
            UpdateNote(id, options);
            continue;
        }
        if (!CreateNote(point, options, id)) return false;
        created.append(id);
        // Recorded at once, so a point repeated in the same call rewrites this note instead of
        // getting another on top of it.
        m_notes[id] = point;
    }
    return true;
}

bool CCoordNoteSet::UpdateAllNotes() {
    AcDbObjectIdArray ids;
    if (!SelectNotes(ids)) return false;
    const CMTextOptItem options = GetNoteTextOptions();
    for (const AcDbObjectId& id : ids) UpdateNote(id, options);
    return true;
}

bool PlaceCoordNotes(AcDbObjectIdArray& created, const AcGePoint2dArray& points) {
    CWLDraft* draft = Current();
    if (draft == nullptr) return false;
    CCoordNoteSet notes(CCoordNet(draft->GetCoordSystem()), false);
    // The result is ignored on purpose of flow: a drawing with no notes yet gives false, and then
    // new notes are simply created.
    notes.CollectNotes();
    return notes.PlaceNotes(created, points);
}

void CoordNoteCommand() {
    CString chosen;
    if (!ChooseKeyword(L"\nВыноска с координатами ", L"Нанести Н поТрассе Т Обновить О",
                       L"[Нанести/поТрассе/Обновить]: <Нанести> ", L"Нанести", chosen))
        return;
    // Both guards live until the chosen branch returns, and the layer guard is destroyed before
    // the document lock.
    const cmnAcadDB::CDocLocker lock;
    const cmnAcadDB::CLayerUnlocker unlocked;
    if (chosen == L"Нанести")
        CoordNotePick();
    else if (chosen == L"поТрассе")
        CoordNotesAlongTraces();
    else if (chosen == L"Обновить")
        CoordNotesUpdate();
}

void CoordNotePick() {
    int snaps = OptionValue<int>(kOptions, L"Note-OsMode");
    const CUtlSysVarOverrider snapping(L"OSMODE", snaps, CUtlSysVarOverrider::kReplace);
    acedInitGet(0, nullptr);
    for (;;) {
        ads_point picked = {0, 0, 0};
        const int status = acedGetPoint(nullptr, L"\nУкажите точку вставки выноски: ", picked);
        // Esc and Enter both end the loop, so the abort message after it is printed for either.
        // Other statuses ask again.
        if (status == RTCAN || status == RTNONE) break;
        if (status != RTNORM) continue;
        AcDbObjectIdArray created;
        AcGePoint2dArray points;
        points.append(AcGePoint2d(picked[0], picked[1]));
        if (!PlaceCoordNotes(created, points))
            acutPrintf(L"\nОшибка создания координатной выноски!");
    }
    cmnAcadDB::PrintUserAbort();
}

void CoordNotesAlongTraces() {
    CWLDraft* draft = Current();
    if (draft == nullptr) return;
    CCoordNoteSet notes(CCoordNet(draft->GetCoordSystem()), true);
    notes.CollectNotes();
    AcGePoint2dArray points;
    for (const auto& segment : draft->GetTraceCollection().GetObjects()) {
        const AcGePoint2d start = kest::cad::ToAcGe(segment->GetSegment().GetStart());
        const AcGePoint2d end = kest::cad::ToAcGe(segment->GetSegment().GetEnd());
        // Both ends are held against the points before this segment.
        const int before = points.length();
        // Joined segments share ends: A-B followed by B-C gives A, B, C. A segment whose two ends
        // coincide adds both, and PlaceNotes then rewrites the first note for the second point.
        const auto known = [&](const AcGePoint2d& point) {
            for (int i = 0; i < before; ++i)
                if (points[i].isEqualTo(point)) return true;
            return false;
        };
        const bool newStart = !known(start);
        const bool newEnd = !known(end);
        if (newStart) points.append(start);
        if (newEnd) points.append(end);
    }
    AcDbObjectIdArray created;
    if (!notes.PlaceNotes(created, points)) acutPrintf(kNotUpdated);
    // Counts new notes; points whose notes were rewritten are not in the number.
    acutPrintf(L"\nНанесено %d координатных выносок.", created.length());
}

void CoordNotesUpdate() {
    CWLDraft* draft = Current();
    if (draft == nullptr) return;
    // No collecting is needed here, since UpdateAllNotes selects the notes itself. All are
    // rewritten with "NoteOpt", those placed along traces included.
    CCoordNoteSet notes(CCoordNet(draft->GetCoordSystem()), false);
    if (!notes.UpdateAllNotes()) acutPrintf(kNotUpdated);
}

}  // namespace wl::plan
