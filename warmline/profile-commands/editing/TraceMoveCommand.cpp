// WL_PROF_TRACE_MOVE: the end of each selected trace nearer the base point takes a mark or a
// depth, or the trace takes a slope, one trace after another.

#include <cmath>

#include "platform/ed/CommandLine.h"
#include "platform/ed/Input.h"
#include "plinth/database/DocLocker.h"
#include "plinth/entities/Texts.h"
#include "plinth/interact/ValuePrompts.h"
#include "plinth/view/ScopedSavers.h"
#include "profile/info/ProfInfo.h"
#include "warmline/plan-commands/marks/ElevationInput.h"
#include "warmline/plan-traces/pattern/PlanSession.h"
#include "warmline/profile-commands/editing/TraceEditCommands.h"
#include "warmline/profile-commands/editing/TraceSelection.h"
#include "warmline/profile-objects/frame/ProfObject.h"
#include "warmline/profile-objects/frame/ProfilePick.h"
#include "warmline/profile-trace/TraceCollection.h"
#include "warmline/session/WLDraft.h"

namespace wl::profile {

namespace {

using kest::geometry::CPoint2d;

constexpr const wchar_t* kNotSet = L"\nНе удалось задать уклон сегменту сети!";

// What every step works with: the traces, the base frame's geometry and the base position.
struct MoveBase {
    CProfTraceCollection& traces;
    CProfObject& frame;
    const CProfInfo& geometry;
    CPoint2d position;
};

double Distance(const CPoint2d& a, const CPoint2d& b) { return std::hypot(a.x - b.x, a.y - b.y); }

// A base position read off a drawing point is as far from both ends as the conversion lets
// it be, no closer.
constexpr double kSameDistance = 1e-9;

// The start when strictly nearer the base position, else the end.
bool StartIsNearer(const CHeatMainSegment& segment, const CPoint2d& base) {
    return Distance(segment.GetProfStart(), base) <
           Distance(segment.GetProfEnd(), base) - kSameDistance;
}

CPoint2d& NearerEnd(CHeatMainSegment& segment, const CPoint2d& base) {
    if (StartIsNearer(segment, base)) return segment.GetProfStart4M();
    return segment.GetProfEnd4M();
}

// The trace's nearer end at the new mark, the trace drawn again.
void StoreEndMark(MoveBase& base, CProfTrace& trace, double mark) {
    NearerEnd(*trace.GetSegment(), base.position).y = mark;
    if (!base.traces.UpdateObject(&trace)) acutPrintf(kNotSet);
}

// Enter keeps the value; false, the user-abort message printed, on any other answer.
bool AskValue(const CString& prompt, double& value) {
    if (plan::InputElevation(value, prompt) == plan::kGiven) return true;
    cmnAcadDB::PrintUserAbort();
    return false;
}

void SetMark(MoveBase& base, const AcDbObjectId& id) {
    if (!base.traces.Find(id)) {
        acutPrintf(L"\nВнутренняя ошибка программы! Отметка не задана.");
        return;
    }
    CProfTrace& trace = *base.traces.GetCurrent();
    double mark = NearerEnd(*trace.GetSegment(), base.position).y;
    if (AskValue(L"\nУкажите отметку конца трубы: ", mark)) StoreEndMark(base, trace, mark);
}

void SetDepth(MoveBase& base, const AcDbObjectId& id) {
    if (!base.traces.Find(id)) {
        acutPrintf(L"\nВнутренняя ошибка программы! Глубина не задана.");
        return;
    }
    CProfTrace& trace = *base.traces.GetCurrent();
    const CPoint2d end = NearerEnd(*trace.GetSegment(), base.position);
    double level = 0.0;
    if (!base.geometry.GetProfLevel(end.x, end.y, level)) {
        acutPrintf(L"\nВнутренняя ошибка программы! Не удалось определить заглубление.");
        return;
    }
    const double depth = -level;
    double entered = depth;
    if (AskValue(L"\nУкажите глубину точки вставки: ", entered))
        StoreEndMark(base, trace, end.y + (depth - entered));
}

// The slope asked with the base segment's own as the default; the end nearer the base point
// stays, the other end follows at that slope.
void SetSlope(MoveBase& base, const AcDbObjectId& id) {
    CHeatMainSegment under;
    if (!FindProfileSegment(&base.frame, under, base.position.x)) {
        CString message;
        message.Format(L"\nНе удалось получить сеть в ординате: <%.4f>", base.position.x);
        acutPrintf(message);
        under = CHeatMainSegment();
    }
    double slope = under.GetIncline();
    CString prompt;
    prompt.Format(L"\nУкажите значение уклона: <%.4f>", slope);
    const int answer = acedGetReal(prompt, &slope);
    if (answer == RTNONE)
        slope = under.GetIncline();
    else if (answer != RTNORM)
        return;
    if (!base.traces.Find(id)) return;
    CProfTrace& trace = *base.traces.GetCurrent();
    CHeatMainSegment& segment = *trace.GetSegment();
    CPoint2d& start = segment.GetProfStart4M();
    CPoint2d& end = segment.GetProfEnd4M();
    const double dx = end.x - start.x;
    // Either way the trace rises by the slope toward its end.
    if (StartIsNearer(segment, base.position))
        end.y = start.y + dx * slope;
    else
        start.y = end.y - dx * slope;
    base.traces.UpdateObject(&trace);
}

}  // namespace

void ProfTraceMoveCommand() {
    const cmnAcadDB::CDocLocker lock;
    const cmnAcadDB::CLayerUnlocker unlocked;
    CString mode;
    if (!cmnAcadDB::GetKword(L"Отметка О Уклон У Глубина Г", L"[Отметка/Уклон/Глубина]: <Отметка> ",
                             mode)) {
        acutPrintf(L"\n");
        return;
    }
    CWLDraft* draft = plan::CurrentDraft();
    if (draft == nullptr) return;
    AcDbObjectIdArray ids;
    if (!SelectTraces(L"\nУкажите трассы:", draft->GetProfTraceCollection(), ids)) {
        cmnAcadDB::PrintUserAbort();
        return;
    }
    AcGePoint2d point;
    CProfObject* frame = PickProfilePoint(point, L"\nУкажите базовую точку:");
    if (frame == nullptr || frame->GetProfView() == nullptr) return;
    const CProfInfo& geometry = frame->GetProfView()->GetProfInfo();
    MoveBase base{draft->GetProfTraceCollection(), *frame, geometry,
                  CPoint2d(geometry.GetProfOrdinate(point), geometry.GetProfMark(point))};
    static constexpr struct {
        const wchar_t* name;
        const wchar_t* letter;
        void (*step)(MoveBase&, const AcDbObjectId&);
    } kModes[] = {
        {L"Отметка", L"О", &SetMark}, {L"Уклон", L"У", &SetSlope}, {L"Глубина", L"Г", &SetDepth}};
    for (const auto& entry : kModes) {
        if (mode != entry.name && mode != entry.letter) continue;
        for (int i = 0; i < ids.length(); ++i) entry.step(base, ids[i]);
        return;
    }
}

}  // namespace wl::profile
