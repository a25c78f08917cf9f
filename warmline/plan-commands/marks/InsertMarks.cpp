#include "warmline/plan-commands/marks/InsertMarks.h"

#include <array>
#include <span>

#include "platform/ed/CommandLine.h"
#include "plinth/database/DocLocker.h"
#include "plinth/entities/Texts.h"
#include "plinth/view/ScopedSavers.h"
#include "terrain/sources/CalcMark.h"
#include "warmline/plan-commands/KeywordChoice.h"
#include "warmline/plan-commands/marks/ElevationInput.h"
#include "warmline/plan-commands/marks/PickedSegments.h"
#include "warmline/plan-traces/mark/MarkPointCollection.h"
#include "warmline/plan-traces/pattern/PlanSession.h"

namespace wl::plan {

namespace {

// The reference the user enters: its corners' prompts and the marks it gives.
struct Reference {
    std::span<const wchar_t* const> prompts;
    void (*marks)(std::vector<dtm::MarkPoint>& marks, const AcGePoint2dArray& ends,
                  std::span<const AcGePoint3d> corners, bool red);
};

constexpr const wchar_t* kSegmentPrompts[] = {L"\nПервая точка: ", L"\nВторая точка: "};
constexpr const wchar_t* kTrianglePrompts[] = {L"\nПервая точка:", L"\nВторая точка:",
                                               L"\nТретья точка:"};

// A triangle with two corners on one plan point has no plane.
bool FormsTriangle(std::span<const AcGePoint3d> corners) {
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const AcGePoint3d& a = corners[i];
        const AcGePoint3d& b = corners[(i + 1) % corners.size()];
        if (AcGePoint2d(a.x, a.y).distanceTo(AcGePoint2d(b.x, b.y)) == 0.0) return false;
    }
    return true;
}

// Each pair of ends as the two-point line the crossing is computed on.
template <class Crossing>
void EachSegment(std::vector<dtm::MarkPoint>& marks, const AcGePoint2dArray& ends, bool red,
                 const Crossing& cross) {
    AcArray<AcGePoint3d> found;
    for (int i = 0; i + 1 < ends.length(); i += 2) {
        AcArray<AcGePoint2d> line;
        line.append(ends[i]);
        line.append(ends[i + 1]);
        CString message;
        if (!cross(found, line, message)) acutPrintf(L"%s", static_cast<const wchar_t*>(message));
    }
    ToMarkPoints(found, marks, red);
}

void InsertMarks(const Reference& reference) {
    CWLDraft* draft = CurrentDraft();
    if (draft == nullptr) {
        acutPrintf(L"\nНет доступа к чертежу.");
        return;
    }
    std::vector<AcDbObjectId> ids;
    if (!PickTraceSegments(ids)) return;
    AcGePoint2dArray ends;
    GetTraceSegmentEnds(*draft, ids, ends);
    CString colour;
    if (!ChooseKeyword(L"\nВыберите тип точки:", L"Красная К Черная Ч",
                       L"[Красная/Черная]: <Красная> ", L"Красная", colour))
        return;
    const bool red = colour == L"Красная";
    for (;;) {
        std::array<AcGePoint3d, 3> corners;
        const std::span<AcGePoint3d> entered(corners.data(), reference.prompts.size());
        for (std::size_t i = 0; i < entered.size(); ++i) {
            if (InputPointWithElevation(reference.prompts[i], entered[i], false) != kGiven) {
                cmnAcadDB::PrintUserAbort();
                return;
            }
            acutPrintf(L"\nx=%.2f, y=%.2f, z=%.2f", entered[i].x, entered[i].y, entered[i].z);
        }
        if (entered.size() == 3 && !FormsTriangle(entered)) {
            acutPrintf(L"\nДанные точки не формируют треугольник!");
            continue;
        }
        std::vector<dtm::MarkPoint> marks;
        reference.marks(marks, ends, entered, red);
        if (!CreateMarkPoints(marks)) acutPrintf(L"\nНе удалось создать отметку!");
    }
}

}  // namespace

void MarksAlongSegment(std::vector<dtm::MarkPoint>& marks, const AcGePoint2dArray& ends,
                       const AcGePoint3d& p1, const AcGePoint3d& p2, bool red) {
    EachSegment(marks, ends, red, [&](auto& found, const auto& line, CString& message) {
        return dtm::CalcMark(found, p1, p2, line, message);
    });
}

void MarksInTriangle(std::vector<dtm::MarkPoint>& marks, const AcGePoint2dArray& ends,
                     const AcGePoint3d& p1, const AcGePoint3d& p2, const AcGePoint3d& p3,
                     bool red) {
    EachSegment(marks, ends, red, [&](auto& found, const auto& line, CString& message) {
        return dtm::CalcMark(found, p1, p2, p3, line, message);
    });
}

void ToMarkPoints(const AcArray<AcGePoint3d>& points, std::vector<dtm::MarkPoint>& marks,
                  bool red) {
    for (const AcGePoint3d& point : points) {
        dtm::MarkPoint mark;
        mark.point = point;
        mark.isProject = red;
        marks.push_back(mark);
    }
}

void InsertMarksBySegment() {
    InsertMarks({kSegmentPrompts, [](auto& marks, const auto& ends, auto corners, bool red) {
                     MarksAlongSegment(marks, ends, corners[0], corners[1], red);
                 }});
}

void InsertMarksByTriangle() {
    InsertMarks({kTrianglePrompts, [](auto& marks, const auto& ends, auto corners, bool red) {
                     MarksInTriangle(marks, ends, corners[0], corners[1], corners[2], red);
                 }});
}

void InsertMarkCommand() {
    CString chosen;
    if (!ChooseKeyword(L"\nВставить отметку ", L"поОтрезку О поТреугольнику Т",
                       L"[поОтрезку/поТреугольнику]: <поОтрезку> ", L"поОтрезку", chosen))
        return;
    const cmnAcadDB::CDocLocker lock;
    const cmnAcadDB::CLayerUnlocker unlocked;
    if (chosen == L"поОтрезку")
        InsertMarksBySegment();
    else if (chosen == L"поТреугольнику")
        InsertMarksByTriangle();
}

}  // namespace wl::plan
