/*
 * Keeps the entities that accompany a profile trace in step with its segment. The ids live in the
 * trace and are changed through the references it hands out, while handles in the trace entity's
 * extended data carry them between sessions. Loading turns those handles back into ids; drawing
 * reuses an id that still stands, or adds an entity and links it. The trace needs its object id
 * before any of this runs, since the links are written on that entity.
 */
#include "warmline/profile-trace/TraceAccessories.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "common/text/NumberText.h"
#include "common/text/Tokens.h"
#include "options/records/MTextOptItem.h"
#include "options/records/PolyOptItem.h"
#include "platform/db/database/Database.h"
#include "platform/db/entities/Polyline.h"
#include "platform/db/objects/ObjectPointer.h"
#include "plinth/database/Erasing.h"
#include "plinth/database/SpaceEntities.h"
#include "plinth/xdata/EntityMarks.h"
#include "warmline/options/OptionVariables.h"
#include "warmline/profile-objects/frame/ProfObject.h"
#include "warmline/profile-objects/notes/ProfBuilder.h"
#include "warmline/profile-trace/ProfTrace.h"
#include "warmline/profile-trace/TraceKeys.h"
#include "warmline/profile-trace/TraceStations.h"

namespace wl::profile {

namespace {

constexpr double kSameStation = 1e-6;
constexpr double kHasHeight = 1e-6;
constexpr double kDefaultChannelHeight = 1.0;
constexpr Adesk::UInt16 kNoHeightColour = 1;
constexpr const wchar_t* kOptions = L"prof-trace-opt";

// An id stays valid after its entity is erased, so validity alone would let an erased entity pass
// for a standing one.
bool IsStanding(const AcDbObjectId& id) { return id.isValid() && !id.isErased(); }

bool IsChannel(const CHeatMainSegment& segment) {
    return segment.GetLaying() == HeatingMainType::kThroughChannel ||
           segment.GetLaying() == HeatingMainType::kNonThroughChannel;
}

// The false argument asks the database not to create an id for a handle it doesn't know, so an
// unknown handle gives a null id.
AcDbObjectId IdOfHandle(const CString& text) {
    AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
    AcDbObjectId id;
    if (db == nullptr || db->getAcDbObjectId(id, false, AcDbHandle(text.GetString())) != Acad::eOk)
        return AcDbObjectId::kNull;
    return id;
}

AcDbObjectId LinkedId(const AcDbObjectId& owner, const wchar_t* key) {
    AcDbObjectId id;
    GetXDataLinkedId(owner, key, id);
    return IsStanding(id) ? id : AcDbObjectId::kNull;
}

CString HandleText(const AcDbObjectId& id) {
    return CString(platform::db::HandleText(id.handle()).c_str());
}

// A new line linked under the key, or the one still standing.
bool EnsureLine(const AcDbObjectId& owner, const wchar_t* key, AcDbObjectId& lineId) {
    if (IsStanding(lineId)) return true;
    auto line = std::make_unique<AcDbPolyline>();
    // Both vertices are placeholders at the origin; they must exist because PlaceLine only moves
    // vertices 0 and 1 and refuses a polyline with fewer than two.
    line->addVertexAt(0, AcGePoint2d::kOrigin);
    line->addVertexAt(1, AcGePoint2d::kOrigin);
    // Until the add succeeds the unique_ptr still owns the line, so a failure here frees it.
    if (cmnAcadDB::addToModelSpace(line.get(), lineId) != Acad::eOk) return false;
    {
        // The database owns the line from here on, so the unique_ptr lets go of it. The object
        // pointer takes over the open entity and closes it at the end of this block; left open, it
        // could not be opened for writing in PlaceLine.
        AcDbPolyline* added = line.release();
        AcDbObjectPointer<AcDbPolyline> closing;
        closing.acquire(added);
    }
    return utlXData::markEntity(owner, key, lineId.handle());
}

bool PlaceLine(const AcDbObjectId& lineId, const CProfInfo& info, const CHeatMainSegment& segment,
               double raise, bool hasHeight) {
    AcDbObjectPointer<AcDbPolyline> line(lineId, AcDb::kForWrite);
    if (line.openStatus() != Acad::eOk || line->numVerts() < 2) return false;
    const auto& start = segment.GetProfStart();
    const auto& end = segment.GetProfEnd();
    // The raise is added to the mark, before the conversion to a drawing point, so it is measured
    // in the profile's own heights.
    line->setPointAt(0, info.GetProfilePoint(start.x, start.y + raise));
    line->setPointAt(1, info.GetProfilePoint(end.x, end.y + raise));
    OptionValue<CPolyOptItem>(kOptions, L"canal-line-opt").ApplyOptions(line.object(), nullptr);
    // Set after the options, which could otherwise replace the warning colour. Once the segment
    // has a height, the next redraw applies the options alone.
    if (!hasHeight) line->setColorIndex(kNoHeightColour);
    return true;
}

// The two ends of a vertical trace may differ by rounding, so a range test could miss its own
// station; it is compared with the start instead. Otherwise both ends count and the start must not
// lie past the end: a trace from 10 to 25 keeps a note at 25 and loses one at 25.1.
bool OnTrace(const CHeatMainSegment& segment, double station) {
    if (IsVerticalTrace(segment))
        return std::fabs(station - segment.GetProfStart().x) < kSameStation;
    return segment.GetProfStart().x <= station && station <= segment.GetProfEnd().x;
}

// The station is kept as text on the note itself, not on the trace. Without that text the result
// is false and the argument is left unchanged.
bool NoteStation(const AcDbObjectId& note, double& station) {
    CString text;
    if (!utlXData::checkEntity(note, trace_keys::kNoteStation, text)) return false;
    station = cmnCommonFuncs::string2double(cmnCommonFuncs::CorrectDataStr(text));
    return true;
}

}  // namespace

bool DrawChannelLines(CKestObject* profile, CProfTrace& trace) {
    CProfView* view = FrameView(profile);
    if (view == nullptr) return false;
    const CHeatMainSegment& segment = *trace.GetSegment();
    AcDbObjectId& up = trace.GetUpLineId();
    AcDbObjectId& down = trace.GetDownLineId();
    if (!IsChannel(segment)) {
        AcDbObjectIdArray lines;
        for (const AcDbObjectId& id : {up, down})
            if (IsStanding(id)) lines.append(id);
        // Unlinked, so that a channel laying again draws them anew.
        up = down = AcDbObjectId::kNull;
        // The ids were copied to the array before being cleared, so the erase still has them.
        // Having nothing to erase counts as success.
        return lines.isEmpty() || cmnAcadDB::EraseEntitys(lines);
    }
    const bool hasHeight = segment.GetChanelHeight() > kHasHeight;
    const double height = hasHeight ? segment.GetChanelHeight() : kDefaultChannelHeight;
    const AcDbObjectId owner = trace.getObjectId();
    if (!EnsureLine(owner, trace_keys::kUpLine, up) ||
        !EnsureLine(owner, trace_keys::kDownLine, down))
        return false;
    const CProfInfo& info = view->GetProfInfo();
    // With a height of 0.6 and a start mark of 100.0 the top line starts at 100.6 and the bottom
    // one at 100.0; without a height the top line starts at 101.0. Each result is kept in its own
    // variable so that a failure of the top line doesn't skip the bottom one.
    const bool upPlaced = PlaceLine(up, info, segment, height, hasHeight);
    const bool downPlaced = PlaceLine(down, info, segment, 0.0, hasHeight);
    return upPlaced && downPlaced;
}

bool DrawVerticalTraceMarks(CKestObject* profile, CProfTrace& trace) {
    CProfView* view = FrameView(profile);
    if (view == nullptr) return false;
    const CProfInfo& info = view->GetProfInfo();
    const CHeatMainSegment& segment = *trace.GetSegment();
    const kest::geometry::CPoint2d upper = segment.GetProfStart().y > segment.GetProfEnd().y
                                               ? segment.GetProfStart()
                                               : segment.GetProfEnd();
    AcGePoint2d ground;
    if (!info.GetProfEarthPoint(upper.x, ground)) return false;
    // With the ground at 102.5 and the upper pipe end at 101.0 the mark is 102.5; with that end at
    // 103.0, above the ground, it is 103.0.
    const kest::geometry::CPoint2d mark(info.GetProfOrdinate(ground),
                                        std::max(info.GetProfMark(ground), upper.y));
    CProfBuilder builder(profile);
    AcDbObjectId text;
    if (!builder.DrawOrdinate(mark, CString(),
                              OptionValue<CPolyOptItem>(kOptions, L"ordinate-line-opt"),
                              OptionValue<CMTextOptItem>(kOptions, L"ordinate-text-opt"),
                              trace.getObjectId(), trace.GetOrdinateId(), text))
        return false;
    return builder.DrawDepthTexts(mark, trace.getObjectId(), trace.GetLeftDepthId(),
                                  trace.GetRightDepthId());
}

bool UpdateDepthNotes(CProfTrace& trace) {
    CProfView* view = FrameView(trace.GetProfile());
    if (view == nullptr) return false;
    const CProfInfo& info = view->GetProfInfo();
    CProfBuilder builder(trace.GetProfile());
    AcDbObjectIdArray& notes = trace.GetDepthNoteIds();
    // Taken before the list is replaced: when every note drops out, the stored text must still be
    // rewritten, or the next load would bring the old notes back. A trace that had no notes is not
    // written to.
    const bool hadNotes = !notes.isEmpty();
    AcDbObjectIdArray kept;
    for (int i = 0; i < notes.length(); ++i) {
        AcDbObjectId note = notes[i];
        double station = 0;
        AcGePoint2d ground;
        // The order matters: the station must be read before it is tested against the trace, and
        // the ground point found before the note is drawn there. A note failing at any step is
        // left out of the kept list.
        if (!NoteStation(note, station) || !OnTrace(*trace.GetSegment(), station) ||
            !info.GetProfEarthPoint(station, ground) || !builder.DrawDepthNote(ground, note))
            continue;
        kept.append(note);
    }
    notes = kept;
    return !hadNotes || StoreDepthNoteLinks(trace);
}

bool StoreDepthNoteLinks(CProfTrace& trace) {
    std::vector<CString> handles;
    const AcDbObjectIdArray& notes = trace.GetDepthNoteIds();
    for (int i = 0; i < notes.length(); ++i) handles.push_back(HandleText(notes[i]));
    // LoadDepthNotes splits this text by the same separator, so the two must change together.
    return utlXData::markEntity(
        trace.getObjectId(), trace_keys::kDepthNote,
        cmnCommonFuncs::SplitToString(handles, trace_keys::kDepthNoteSeparator));
}

bool LoadDepthNotes(CProfTrace& trace) {
    if (acdbHostApplicationServices()->workingDatabase() == nullptr) return false;
    AcDbObjectIdArray& notes = trace.GetDepthNoteIds();
    // Emptied first, so that loading twice doesn't list a note twice.
    notes.setLogicalLength(0);
    CString text;
    // No stored text means a trace without notes, which is a success with an empty list.
    if (!utlXData::checkEntity(trace.getObjectId(), trace_keys::kDepthNote, text)) return true;
    for (const CString& handle :
         cmnCommonFuncs::TokenString(text, trace_keys::kDepthNoteSeparator)) {
        const AcDbObjectId note = IdOfHandle(handle);
        if (IsStanding(note)) notes.append(note);
    }
    return true;
}

// Every single link is overwritten, so an id held from before doesn't survive when its link is
// gone.
void LoadTraceLinks(CProfTrace& trace) {
    const AcDbObjectId owner = trace.getObjectId();
    trace.GetOrdinateId() = LinkedId(owner, trace_keys::kOrdinate);
    trace.GetLeftDepthId() = LinkedId(owner, trace_keys::kLeftDepth);
    trace.GetRightDepthId() = LinkedId(owner, trace_keys::kRightDepth);
    trace.GetUpLineId() = LinkedId(owner, trace_keys::kUpLine);
    trace.GetDownLineId() = LinkedId(owner, trace_keys::kDownLine);
    LoadDepthNotes(trace);
}

}  // namespace wl::profile
