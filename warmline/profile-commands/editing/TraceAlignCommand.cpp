// WL_PROF_ALIGN: the selected traces continue a source trace's line, or are chained from a
// connection keeping their slopes.

#include <cmath>
#include <optional>

#include "platform/ed/CommandLine.h"
#include "plinth/database/DocLocker.h"
#include "plinth/entities/Texts.h"
#include "plinth/view/EntityPicking.h"
#include "profile/info/ProfInfo.h"
#include "warmline/plan-traces/pattern/PlanSession.h"
#include "warmline/profile-commands/editing/TraceEditCommands.h"
#include "warmline/profile-commands/editing/TraceSelection.h"
#include "warmline/profile-objects/connect/ProfConnectCollection.h"
#include "warmline/profile-objects/frame/ProfObject.h"
#include "warmline/profile-trace/TraceCollection.h"
#include "warmline/session/WLDraft.h"

namespace wl::profile {

namespace {

using kest::geometry::CPoint2d;

// Where the alignment starts: a point, with the source trace's slope or none for a connection.
struct AlignSource {
    CKestObject* profile = nullptr;
    CPoint2d point;
    std::optional<double> slope;
};

// Asked until a trace with a slope or a connection is picked; false when the user breaks off.
bool PickSource(CWLDraft& draft, AlignSource& source) {
    for (;;) {
        AcDbObjectId id;
        const Acad::ErrorStatus picked =
            cmnAcadDB::selectEntity(L"\nВыберите исходный сегмент трассы или подключение:", id);
        if (picked == Acad::eUserBreak) {
            cmnAcadDB::PrintUserAbort();
            return false;
        }
        if (picked != Acad::eOk) continue;
        if (CProfTraceCollection& traces = draft.GetProfTraceCollection();
            traces.FindWithChannelLines(id)) {
            const CProfTrace& trace = *traces.GetCurrent();
            const CPoint2d start = trace.GetSegment()->GetProfStart();
            const CPoint2d end = trace.GetSegment()->GetProfEnd();
            // A riser gives no line to follow.
            if (std::abs(end.x - start.x) < 1e-6) {
                acutPrintf(L"\nВертикальный сегмент трассы не задает уклона.");
                continue;
            }
            source = {trace.GetProfile(), start, (end.y - start.y) / (end.x - start.x)};
            return true;
        }
        if (CProfConnectCollection& connections = draft.GetProfConnectCollection();
            connections.Find(id)) {
            const CProfConnect& connection = *connections.GetCurrent();
            source = {connection.GetProfile(), connection.GetInfo().GetProfPos(), std::nullopt};
            return true;
        }
        acutPrintf(L"\nУказанный объект не является трассой или подключением.");
    }
}

}  // namespace

void ProfAlignCommand() {
    const cmnAcadDB::CDocLocker lock;
    CWLDraft* draft = plan::CurrentDraft();
    AlignSource source;
    if (draft == nullptr || !PickSource(*draft, source)) return;
    const CProfView* view = FrameView(source.profile);
    if (view == nullptr) return;
    AcDbObjectIdArray ids;
    if (!SelectTraces(L"\nУкажите трассу:", draft->GetProfTraceCollection(), ids)) {
        cmnAcadDB::PrintUserAbort();
        return;
    }
    CProfTraceCollection& traces = draft->GetProfTraceCollection();
    if (source.slope)
        traces.SetIncline(view->GetProfInfo(), ids, source.point, *source.slope);
    else
        traces.AlignTraces(view->GetProfInfo(), ids, source.point);
}

}  // namespace wl::profile
