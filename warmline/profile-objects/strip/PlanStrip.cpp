/*
 * Draws the unfolded plan of a profile into a section of its cellar, erases it, and tells the
 * living watches how the drawing went. The strip's objects are not held here: they lie in the
 * draft's collections, one for each kind, and are reached by the profile's handle. A rebuild is an
 * erase followed by a build. The watches form a chain through one shared pointer, and a build
 * walks all of it, so nested watches on the same profile each learn the result.
 */
#include "warmline/profile-objects/strip/PlanStrip.h"

#include "dezudi/cellar/Dezudi.h"
#include "warmline/options/OptionVariables.h"
#include "warmline/plan-traces/pattern/PlanSession.h"
#include "warmline/profile-objects/frame/ProfObject.h"
#include "warmline/profile-objects/strip/PlanStripBuilder.h"
#include "warmline/profile-trace/strip/StripCollection.h"
#include "warmline/profile-trace/strip/StripDrawing.h"
#include "warmline/session/WLDraft.h"

namespace wl::profile {

namespace {

// Every kind is erased, in the strip's order, even after one that fails.
bool EraseStripObjects(CWLDraft& draft, const AcDbHandle& profile) {
    // The results are joined with &= because && would skip the calls after a failure: if the
    // second kind fails, the other fourteen are still erased and the result is false. A kind added
    // to the strip needs its line here, or its objects would outlast a rebuild.
    bool erased = draft.GetProfPLineTraceCollection().EraseProfileObjects(profile);
    erased &= draft.GetProfPLineCPCollection().EraseProfileObjects(profile);
    erased &= draft.GetProfPLineTermalUnitCollection().EraseProfileObjects(profile);
    erased &= draft.GetProfPLineSLSupCollection().EraseProfileObjects(profile);
    erased &= draft.GetProfPLineFixSupCollection().EraseProfileObjects(profile);
    erased &= draft.GetProfPLinePumpPlantCollection().EraseProfileObjects(profile);
    erased &= draft.GetProfPLineOverfallCollection().EraseProfileObjects(profile);
    erased &= draft.GetProfPLineCompensatorCollection().EraseProfileObjects(profile);
    erased &= draft.GetProfPLineCanalCollection().EraseProfileObjects(profile);
    erased &= draft.GetProfPLineDrainageCollection().EraseProfileObjects(profile);
    erased &= draft.GetProfPLineIntersectCollection().EraseProfileObjects(profile);
    erased &= draft.GetProfPLineSourceCollection().EraseProfileObjects(profile);
    erased &= draft.GetProfPLineCustomerCollection().EraseProfileObjects(profile);
    erased &= draft.GetProfPLineConnectionCollection().EraseProfileObjects(profile);
    erased &= draft.GetProfPLineTurnCollection().EraseProfileObjects(profile);
    erased &= draft.GetProfPLineDimCollection().EraseProfileObjects(profile);
    return erased;
}

// The innermost living watch, null when there is none. Each watch puts back the one it found, so
// watches must end in the reverse order of their making; otherwise this would point at a dead one.
CStripWatch* g_watch = nullptr;

// The last section of the cellar headed by the strip's name.
const CPart* PlanSection(const CDezudi& cellar) {
    const CString& head = OptionValue<CString>(kStripOptions, L"plan-line-cellar-head-name");
    const CPart* section = nullptr;
    // The loop runs on after a match: with the name on the first and the fourth part, the fourth
    // is returned. No match gives null.
    for (const CPart* part : cellar.GetParts())
        if (part->GetHeadName() == head) section = part;
    return section;
}

}  // namespace

CStripWatch::CStripWatch(const AcDbHandle& profile) : m_profile(profile), m_outer(g_watch) {
    g_watch = this;
}

CStripWatch::~CStripWatch() { g_watch = m_outer; }

bool BuildPlanStrip(CKestObject* profile, CPlanModel& model) {
    const CProfView* view = FrameView(profile);
    CWLDraft* draft = plan::CurrentDraft();
    // Returns without telling the watches, so they stay as they were, unlike every return below.
    if (view == nullptr || draft == nullptr) return false;
    const AcDbHandle handle = view->getObjectId().handle();
    const auto told = [&](bool drawn) {
        for (CStripWatch* watch = g_watch; watch != nullptr; watch = watch->m_outer)
            if (watch->m_profile == handle) watch->m_drawn = drawn;
        return drawn;
    };
    const CDezudi* cellar = view->GetDezudi();
    const CPart* section = cellar == nullptr ? nullptr : PlanSection(*cellar);
    // Having no section to draw in counts as success, and the watches are told so although nothing
    // was drawn.
    if (section == nullptr) return told(true);

    const CProfInfo& info = view->GetProfInfo();
    const AcGeVector2d direction = info.GetBaseLineVec();
    const double height = section->GetHeight();
    // The axis runs through the middle of the section, half its height from the base point. With
    // direction (1, 0), base point (100, 50) and height 20, the perpendicular is (0, 1) and the
    // axis point (100, 40). Normalizing keeps the offset at half the height whatever the
    // direction's length.
    const AcGePoint2d axis =
        section->GetBasePoint() - direction.normal().perpVector() * (height / 2.0);
    // The builder is given the addresses of locals, so it must not outlive this call.
    const CPlanStripBuilder builder{
        &info, &model, &axis, height, &handle, &direction, info.GetHorScale(), draft};
    // Named so that it lasts until BuildAll has returned; an unnamed temporary would end on this
    // line.
    const CStripStyleScope styles;
    return told(builder.BuildAll());
}

// A kind left behind would lie under the new strip twice, so any failed erase stops the
// rebuild, not only the dimensions'.
bool RebuildPlanStrip(CKestObject* profile, CPlanModel& model) {
    CWLDraft* draft = plan::CurrentDraft();
    if (draft == nullptr || profile == nullptr) return false;
    // Stopping here tells the watches nothing, since only a build reports to them.
    if (!EraseStripObjects(*draft, profile->getObjectId().handle())) return false;
    return BuildPlanStrip(profile, model);
}

void ErasePlanStrip(CKestObject* profile) {
    CWLDraft* draft = plan::CurrentDraft();
    if (draft == nullptr || profile == nullptr) return;
    EraseStripObjects(*draft, profile->getObjectId().handle());
}

}  // namespace wl::profile
