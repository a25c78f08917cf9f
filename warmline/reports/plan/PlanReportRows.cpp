/*
 * Turns one record of the plan into one worksheet row, a map from column number to cell text.
 * Small helpers convert a record's position to the platform's point type, ask the plan model for a
 * ground or trace mark there and hand back an optional, which MarkText then writes out. The
 * builders keep no state and only read the plan model, so they can be called in any order.
 * FixedSupportRow is the one builder that can give no row; the others return a filled row on every
 * path.
 */
#include "warmline/reports/plan/PlanReportRows.h"

#include <string>
#include <utility>
#include <vector>

#include "common/text/Tokens.h"
#include "platform/ge/Point2d.h"
#include "warmline/plan-model/PlanModel.h"
#include "warmline/plan-nodes/fixedsupport/FixedSupportHeight.h"
#include "warmline/plan-traces/trace/TraceCollection.h"
#include "warmline/reports/ReportCells.h"
#include "warmline/session/WLDraft.h"

namespace wl {

namespace {

using cells::kDesignSurface;
using cells::kExistingSurface;
using cells::MarkText;
using cells::Number;
using cells::Real;

constexpr int kRedFill = 3;

AcGePoint2d Plan(const kest::geometry::CPoint2d& point) { return AcGePoint2d(point.x, point.y); }

// Takes the model's own point type and forwards to the shared lookup of the same name. The cells::
// qualifier matters: without it the call would name this function.
std::optional<double> SurfaceMark(const CPlanModel& marks, const kest::geometry::CPoint2d& point,
                                  int surface) {
    return cells::SurfaceMark(marks, Plan(point), surface);
}

// GetMarkAt reports success apart from the mark itself, so a failed lookup becomes an empty
// optional and the initial 0.0 is never taken for a real elevation.
std::optional<double> TraceMark(const CPlanModel& marks, const kest::geometry::CPoint2d& point) {
    double mark = 0.0;
    if (!marks.GetMarkAt(Plan(point), mark)) return std::nullopt;
    return mark;
}

// The third part of a device's description is its mark.
std::vector<CString> DeviceParts(const std::wstring& description) {
    return cmnCommonFuncs::TokenString(CString(description.c_str()), L";");
}

// Overhead layings stand on supports.
std::wstring SupportSpacing(const CHeatMainSegment& segment, const CPlanModel& marks) {
    const HeatingMainType::LAYING laying = segment.GetLaying();
    // The range test relies on the order of the laying enumerators: whatever lies from
    // kLowSupports to kTrestle counts as overhead. An enumerator added between these two would get
    // a spacing as well. The draft is tested here because it is dereferenced just below.
    if (laying < HeatingMainType::kLowSupports || laying > HeatingMainType::kTrestle ||
        marks.GetDraft() == nullptr)
        return L"";
    // as_const makes the lookup go through the const side of the draft, since a report only reads
    // the drawing.
    const plan::CTraceSegmentObject* trace =
        std::as_const(*marks.GetDraft()).GetTraceCollection().FindBySegment(segment);
    // A segment without a trace object in the draft gives an empty cell, and the row is still
    // written.
    return trace != nullptr ? Real(trace->GetSupportParams().first) : L"";
}

}  // namespace

std::optional<ExcelRow> SegmentRow(const CHeatMainSegment& segment, int number,
                                   const CPlanModel& marks) {
    ExcelRow row;
    // The keys are worksheet columns, so a column can be moved only together with its heading.
    // Columns 10 and 11 describe the start point and 12 and 13 the end point, in both cases the
    // design surface first and the trace mark second.
    row.cells = {{1, Number(number)},
                 {2, segment.GetSectionNumber()},
                 {3, segment.GetLayingStr()},
                 {4, Real(segment.GetLengthMeter())},
                 {5, Real(segment.GetStart().x)},
                 {6, Real(segment.GetStart().y)},
                 {7, Real(segment.GetEnd().x)},
                 {8, Real(segment.GetEnd().y)},
                 {9, SupportSpacing(segment, marks)},
                 {10, MarkText(SurfaceMark(marks, segment.GetStart(), kDesignSurface))},
                 {11, MarkText(TraceMark(marks, segment.GetStart()))},
                 {12, MarkText(SurfaceMark(marks, segment.GetEnd(), kDesignSurface))},
                 {13, MarkText(TraceMark(marks, segment.GetEnd()))}};
    return row;
}

std::optional<ExcelRow> CharPointRow(const CharPointInfo& point, int number,
                                     const CPlanModel& marks) {
    ExcelRow row;
    row.cells = {{1, Number(number)},
                 {2, point.GetName()},
                 {3, point.GetOrdinateText()},
                 {4, Real(point.GetPos().x)},
                 {5, Real(point.GetPos().y)},
                 {6, MarkText(SurfaceMark(marks, point.GetPos(), kDesignSurface))},
                 {7, MarkText(TraceMark(marks, point.GetPos()))}};
    return row;
}

std::optional<ExcelRow> IntersectRow(const IntersectInfo& intersect, int number,
                                     const CPlanModel& marks) {
    // The clear distance is measured on a profile: a crossing no profile shows has none.
    const bool onProfile = intersect.GetProfPos().x == kCarriedFromProfile;
    ExcelRow row;
    row.cells = {{1, Number(number)},
                 {2, intersect.GetName()},
                 {3, intersect.GetOrdinateText()},
                 {4, Real(intersect.GetDiameter())},
                 {5, Real(intersect.GetDiameterCase())},
                 {6, Real(intersect.GetPos().x)},
                 {7, Real(intersect.GetPos().y)},
                 {8, MarkText(SurfaceMark(marks, intersect.GetPos(), kDesignSurface))},
                 {9, Real(intersect.GetMinDistanceInLight())},
                 {10, onProfile ? Real(intersect.GetFactDistInLight()) : std::wstring()},
                 {11, MarkText(TraceMark(marks, intersect.GetPos()))}};
    // The comparison is strict: a least distance of 0.2 against an actual 0.15 colours the row,
    // while 0.2 against 0.2 leaves it plain. The onProfile test comes first so that a crossing
    // without a measured distance is not coloured.
    if (onProfile && intersect.GetMinDistanceInLight() > intersect.GetFactDistInLight())
        row.format.fillColorIndex = kRedFill;
    return row;
}

std::optional<ExcelRow> CompensatorRow(const CompensatorInfo& compensator, int /*number*/,
                                       const CPlanModel& /*marks*/) {
    // The width goes to column 6 for a U-shaped compensator and to column 7 for other types. The
    // unused columns get empty text, so the row has the same nine cells either way.
    const bool uShaped = compensator.GetType() == CompensatorInfoType::kUShaped;
    ExcelRow row;
    row.cells = {{1, Number(compensator.GetNumber())},
                 {2, compensator.GetName()},
                 {3, compensator.GetTypeStr()},
                 {4, uShaped ? compensator.GetSideStr() : L""},
                 {5, uShaped ? Real(compensator.GetHeight()) : L""},
                 {6, uShaped ? Real(compensator.GetWidth()) : L""},
                 {7, uShaped ? L"" : Real(compensator.GetWidth())},
                 {8, Real(compensator.GetPos().x)},
                 {9, Real(compensator.GetPos().y)}};
    return row;
}

std::optional<ExcelRow> FixedSupportRow(const FixedSupportInfo& support, int number,
                                        const CPlanModel& marks) {
    // The devices are read twice: once for the summary of all nets, and once for the base
    // elevation, which rests on the first device alone.
    const FixedSupportInfo::SupportMap& devices = support.GetSupportMap();
    std::wstring summary;
    for (const auto& [net, description] : devices) {
        const std::vector<CString> parts = DeviceParts(description);
        // A description with fewer than three parts is left out of the summary without failing the
        // row. For net "Т1" and parts a, b, c the text gains "Т1 - c; ", so a summary that isn't
        // empty ends with a separator.
        if (parts.size() >= 3) summary += net + L" - " + parts[2].GetString() + L"; ";
    }
    const std::optional<double> traceMark = TraceMark(marks, support.GetPos());
    std::wstring base;
    // Without devices or without a trace mark the base cell stays empty and the row is still
    // written. The row is dropped only when both are there but the first description is too short.
    if (!devices.empty() && traceMark) {
        const std::vector<CString> first = DeviceParts(devices.begin()->second);
        if (first.size() < 3) return std::nullopt;
        // The height is divided by 1000 to bring it to the unit of the mark: a trace mark of 100.5
        // and a height of 300 give a base of 100.2.
        base = Real(*traceMark - plan::GetFixedSupportHeight(first[2]) / 1000.0);
    }
    ExcelRow row;
    row.cells = {{1, Number(number)},
                 {2, support.GetName()},
                 {3, summary},
                 {4, Real(support.GetPos().x)},
                 {5, Real(support.GetPos().y)},
                 {6, MarkText(SurfaceMark(marks, support.GetPos(), kExistingSurface))},
                 {7, MarkText(SurfaceMark(marks, support.GetPos(), kDesignSurface))},
                 {8, MarkText(traceMark)},
                 {9, base}};
    return row;
}

std::optional<ExcelRow> CameraRow(const CameraInfo& camera, int number, const CPlanModel& marks) {
    ExcelRow row;
    // Columns 8 to 10 are left open here because they depend on the chamber's form. They must stay
    // out of this list: insert does not replace a key that is already present, so a value placed
    // here would win over the size added below.
    row.cells = {{1, Number(number)},
                 {2, camera.GetName()},
                 {3, camera.GetTypeStr()},
                 {4, camera.GetFormStr()},
                 {5, camera.GetPlacementStr()},
                 {6, camera.GetStateStr()},
                 {7, camera.GetConstructStr()},
                 {11, Real(camera.GetPos().x)},
                 {12, Real(camera.GetPos().y)},
                 {13, MarkText(SurfaceMark(marks, camera.GetPos(), kDesignSurface))},
                 {14, MarkText(TraceMark(marks, camera.GetPos()))}};
    // The radius is doubled to give the diameter, so a radius of 1.5 is written as 3. A form that
    // is neither round nor rectangular matches no branch, and its row has no cells in columns 8 to
    // 10.
    if (camera.GetForma() == CameraType::kRound) {
        row.cells.insert({{8, Real(2.0 * camera.GetRadius())}, {9, L""}, {10, L""}});
    } else if (camera.GetForma() == CameraType::kRect) {
        row.cells.insert({{8, L""}, {9, Real(camera.GetWidth())}, {10, Real(camera.GetLength())}});
    }
    return row;
}

}  // namespace wl
