/*
 * Fits a compensator to the net beneath it and keeps its lengths acceptable to the block. Correct
 * finds the net at the compensator's position and hands it to FitToNet, which sets the angle and
 * both lengths. PrepareToUpdate then replaces any zero length before the base driver goes on.
 */
#include "warmline/scheme/compensator/SchCompensatorCollection.h"

#include <algorithm>

#include "geometry/curves/LineSegment2d.h"
#include "warmline/options/OptionVariables.h"
#include "warmline/plan-traces/pattern/MarkingNote.h"
#include "warmline/plan-traces/pattern/PlanSession.h"
#include "warmline/scheme/net/SchNetCollection.h"
#include "warmline/session/WLDraft.h"

namespace wl::scheme {

using kest::geometry::CLineSegment2d;
using kest::geometry::CPoint2d;
using kest::geometry::CVector2d;

namespace {

const plan::MarkingNoteKind kCompensatorNote{
    L"WL_SCH_COMP_NOTE", L"scheme", L"scheme-comp-note-opt", L"scheme-comp-note-length", 1000};
constexpr double kLeastLength = 1e-6;

}  // namespace

CSchCompensatorDriver::CSchCompensatorDriver()
    : CSchBlockDriver(new plan::CMarkingNoteManager(kCompensatorNote)) {}

bool CSchCompensatorDriver::PrepareToUpdate() {
    if (CSchCompensator* compensator = Compensator()) {
        SchCompensatorInfo& info = compensator->GetInfo();
        // Changes the record itself, ahead of the base call, so the update works with the replaced
        // value.
        for (double* length : {&info.forwardLength, &info.backLength})
            if (*length == 0.0) *length = kLeastLength;
    }
    return CKestDriver::PrepareToUpdate();
}

// The side must be set beforehand, as it decides which lines count as forward. With the farthest
// lines at 4 on the loop's side and 3 on the other, and a spacing of 2, the lengths are 4 + 1 = 5
// and 3.
void CSchCompensatorCollection::FitToNet(const SchNetData& net, SchCompensatorInfo& info) {
    const CVector2d along = net.endPt - net.startPt;
    const CVector2d left = along.perpVector().normal();
    const CVector2d loopSide = info.side == 0 ? left : -left;
    double forward = 0.0;
    double back = 0.0;
    for (const NetInfo& line : net.netInfoVec) {
        const CVector2d toLine =
            CLineSegment2d(line.p1, line.p2).closestPointTo(info.pos) - info.pos;
        // The sign tells the side of the line. A line passing through the position gives 0 and
        // counts for neither.
        const double across = toLine.dotProduct(loopSide);
        if (across > 0.0) forward = std::max(forward, toLine.length());
        if (across < 0.0) back = std::max(back, toLine.length());
    }
    info.angle = along.angle();
    info.forwardLength = forward + OptionValue<double>(L"scheme", L"scheme-net-disp") * 0.5;
    // Stays 0 when no line lies opposite the loop; PrepareToUpdate handles that value.
    info.backLength = back;
}

void CSchCompensatorCollection::Correct(CSchCompensator& compensator) {
    const CWLDraft* draft = plan::CurrentDraft();
    if (draft == nullptr) return;
    const SchNetData* net = draft->GetSchNetCollection().FindNetAt(compensator.GetInfo().pos);
    if (net != nullptr) FitToNet(*net, compensator.GetInfo());
}

}  // namespace wl::scheme
