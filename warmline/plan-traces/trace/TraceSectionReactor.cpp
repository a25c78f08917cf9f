/*
 * Carries a user's edit of a section mark back to the segment that owns it. UpdateData straightens
 * the mark, copies its direction and number to the segment and stores the segment. That store
 * touches the mark again, and m_skip lets HasData recognise the echo.
 */
#include "warmline/plan-traces/trace/TraceSectionReactor.h"

#include <cmath>

#include "notes/KestSection/KestSection.h"
#include "platform/db/objects/ObjectPointer.h"
#include "warmline/plan-traces/trace/SectionManager.h"
#include "warmline/plan-traces/trace/TraceCollection.h"

namespace wl::plan {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kAngleTolerance = 1e-9;

// Within the half-turn from a quarter turn past the angle to three quarters past it.
bool FacesAway(double rotation, double angle) {
    // The double fmod brings negative differences into 0 to 2π: -3π/2 becomes π/2.
    const double turned = std::fmod(std::fmod(rotation - angle, 2 * kPi) + 2 * kPi, 2 * kPi);
    return turned >= kPi / 2 - kAngleTolerance && turned <= 3 * kPi / 2 + kAngleTolerance;
}

}  // namespace

void CTraceSectionReactor::GetObjectIds(AcDbObjectIdArray& ids) { m_traces.GetSectionMarkIds(ids); }

// Reading the flag clears it, so one store excuses one notification.
bool CTraceSectionReactor::HasData(const AcDbObjectId&) {
    const bool skip = m_skip;
    m_skip = false;
    return skip;
}

bool CTraceSectionReactor::UpdateData(const AcDbObjectId& id) {
    CTraceSegmentObject* segment = m_traces.FindSectionMarkOwner(id);
    if (segment == nullptr) return false;
    {
        // The inner block closes the mark before the store below, which has to write it.
        AcDbObjectPointer<KestSection> mark(id, AcDb::kForWrite);
        if (mark.openStatus() != Acad::eOk) return false;
        const double angle = CSectionManager::MarkRotation(*segment);
        mark->setRotation(FacesAway(mark->rotation(), angle) ? angle + kPi : angle);
        segment->SetSectionDirection(mark->GetDirect());
        segment->SetSectionNumber(mark->GetSectionNumber());
    }
    // Stored, so that the new number and direction outlive the session.
    m_skip = true;
    // The flag is dropped afterwards too, in case no notification consumed it.
    const bool stored = m_traces.UpdateObject(segment);
    m_skip = false;
    return stored;
}

bool CTraceSectionReactor::GetObjectHint(const AcDbObjectId& id, CString& hint) {
    if (m_traces.FindSectionMarkOwner(id) == nullptr) return false;
    hint = L"Сечение на трассе";
    return true;
}

}  // namespace wl::plan
