#pragma once
// The worksheet rows of the reports of plan objects, one per record: names, plan coordinates
// and sizes as text, marks read from a plan model ("" where it has none).

#include <optional>

#include "bom/specification/ReportCreator.h"
#include "model/network/HeatMainSegment.h"
#include "model/network/records/CameraInfo.h"
#include "model/network/records/CharPointInfo.h"
#include "model/network/records/CompensatorInfo.h"
#include "model/network/records/FixedSupportInfo.h"
#include "model/network/records/IntersectInfo.h"

namespace wl {

class CPlanModel;

// `number` is the record's running number; no row means the record is left out.
// An overhead segment gives the support spacing of its trace object in the marks' drawing.
std::optional<ExcelRow> SegmentRow(const CHeatMainSegment& segment, int number,
                                   const CPlanModel& marks);
std::optional<ExcelRow> CharPointRow(const CharPointInfo& point, int number,
                                     const CPlanModel& marks);
// Red when the clear distance is below the least allowed.
std::optional<ExcelRow> IntersectRow(const IntersectInfo& intersect, int number,
                                     const CPlanModel& marks);
// Numbered by the compensator's own number; a bellows one has its width alone.
std::optional<ExcelRow> CompensatorRow(const CompensatorInfo& compensator, int number,
                                       const CPlanModel& marks);
// None when the support's first device is described without its mark but the trace's
// elevation is known: its base cannot be told.
std::optional<ExcelRow> FixedSupportRow(const FixedSupportInfo& support, int number,
                                        const CPlanModel& marks);
// A round chamber by its diameter, a rectangular one by width and length.
std::optional<ExcelRow> CameraRow(const CameraInfo& camera, int number, const CPlanModel& marks);

}  // namespace wl
