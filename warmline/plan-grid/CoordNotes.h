#pragma once
// Coordinate notes: leader notes whose base point is the point whose grid coordinates they
// show (the Y text over the X text), so each can be written anew from the drawing alone.

#include <map>

#include "options/records/MTextOptItem.h"
#include "platform/db/ids/ObjectId.h"
#include "platform/ge/Point2d.h"
#include "warmline/plan-grid/CoordNet.h"

class KestMaskTNote;

namespace wl::plan {

inline constexpr const wchar_t* kCoordNoteApplication = L"AUTO_COORDINATE_NOTE";

class CCoordNoteSet {
public:
    // Along traces the notes take "Net-Coord-Opt", else "NoteOpt".
    CCoordNoteSet(const CCoordNet& net, bool alongTraces);

    // Base points in the current UCS.
    bool CreateNote(const AcGePoint2d& base, const CMTextOptItem& options, AcDbObjectId& id);
    // The texts from the note's own base point, the leader kept.
    bool UpdateNote(const AcDbObjectId& id, const CMTextOptItem& options);
    bool FindNoteAt(const AcGePoint2d& point, AcDbObjectId& id, AcGePoint2d& at) const;
    // False when the drawing has no note or one cannot be opened.
    bool CollectNotes();
    // A point that has a note rewrites it; the others get new ones, whose ids are given.
    bool PlaceNotes(AcDbObjectIdArray& created, const AcGePoint2dArray& points);
    bool UpdateAllNotes();
    // The chosen options, their height for the drawing's scale.
    CMTextOptItem GetNoteTextOptions() const;

private:
    bool FillNote(KestMaskTNote& note, const AcGePoint2d& base, const CMTextOptItem& options) const;

    CCoordNet m_net;
    std::map<AcDbObjectId, AcGePoint2d> m_notes;
    bool m_alongTraces;
};

// With the drawing's record and "NoteOpt", after collecting the notes there are.
bool PlaceCoordNotes(AcDbObjectIdArray& created, const AcGePoint2dArray& points);

// WL_COORD_NOTE with its branches.
void CoordNoteCommand();
void CoordNotePick();
void CoordNotesAlongTraces();
void CoordNotesUpdate();

}  // namespace wl::plan
