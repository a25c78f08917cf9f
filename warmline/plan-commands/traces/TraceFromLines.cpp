#include <vector>

#include "platform/ed/CommandLine.h"
#include "plinth/database/DocLocker.h"
#include "plinth/database/Erasing.h"
#include "plinth/entities/Texts.h"
#include "warmline/plan-commands/pickers/LinePickers.h"
#include "warmline/plan-commands/traces/NewSegments.h"
#include "warmline/plan-commands/traces/TraceCommand.h"
#include "warmline/plan-traces/canal/Canal.h"
#include "warmline/plan-traces/canal/Drainage.h"
#include "warmline/plan-traces/pattern/PlanSession.h"
#include "warmline/plan-traces/trace/TraceCollection.h"
#include "warmline/plan-traces/trace/TracePropDlg.h"
#include "warmline/session/WLDraft.h"

namespace wl::plan {

namespace {

struct Source {
    AcDbObjectId id;
    AcGePoint2dArray points;
};

// The points of every entity; false, with the message, when one gives none.
bool ReadSources(const AcDbObjectIdArray& ids, std::vector<Source>& sources) {
    for (const AcDbObjectId& id : ids) {
        Source source;
        source.id = id;
        if (!GetLinePoints(id, source.points)) {
            acutPrintf(L"Ошибка при получении точек с ОТРЕЗКА или ПОЛИЛИНИИ!");
            return false;
        }
        sources.push_back(source);
    }
    return true;
}

}  // namespace

void TraceFromLines() {
    const cmnAcadDB::CDocLocker lock;
    const std::vector<CString> taken = {CTraceSegmentObject().XDataKey(), CDrainage().XDataKey(),
                                        CCanal().XDataKey()};
    AcDbObjectIdArray ids;
    if (!SelectLinesOrPolylines(ids, taken)) {
        cmnAcadDB::PrintUserAbort();
        return;
    }
    std::vector<Source> sources;
    if (!ReadSources(ids, sources)) return;
    double length = 0.0;
    for (const Source& source : sources) length += PlanLength(source.points);

    CWLDraft* draft = CurrentDraft();
    if (draft == nullptr) return;
    CHeatMainSegment record;
    CTraceSegmentObject::SupportParams supports{5.0, 150.0};
    if (!ShowTracePropDlg(record, supports, draft->DrawingToMeters(length), true)) {
        cmnAcadDB::PrintUserAbort();
        return;
    }
    // A source only partly taken over stays, so that no stretch of the route is lost.
    AcDbObjectIdArray takenOver;
    for (const Source& source : sources)
        if (CreateSegmentsAlong(draft->GetTraceCollection(), record, supports, source.points))
            takenOver.append(source.id);
    cmnAcadDB::DeleteAll(takenOver);
}

}  // namespace wl::plan
