/*
 * Stands a support's block on the profile's ground line and sets its traverses from the pipes
 * above it. Draw inserts and turns the block and leaves its id in the record. PlaceGraphics works
 * through that id: it moves the block to the ground point, writes the profile position, collects
 * the pipe marks there and sets the numbered block properties before the ordinate is drawn.
 * SerializeGraphicLoad goes the other way and fills the record from a block already in the
 * drawing.
 */
#include <cmath>

#include "core/drivers/ActionScope.h"
#include "platform/db/entities/BlockReference.h"
#include "platform/db/objects/ObjectPointer.h"
#include "platform/ed/CommandLine.h"
#include "plinth/blocks/DynBlocks.h"
#include "plinth/common/EcsTransforms.h"
#include "plinth/database/Erasing.h"
#include "plinth/entities/MovedOnly.h"
#include "warmline/options/OptionVariables.h"
#include "warmline/plan-traces/pattern/PlanSession.h"
#include "warmline/profile-objects/notes/ProfBuilder.h"
#include "warmline/profile-objects/notes/ProfileTraces.h"
#include "warmline/profile-objects/support/ProfSupportCollection.h"
#include "warmline/profile-objects/support/SupportPlacement.h"
#include "warmline/profile-trace/TraceStations.h"

namespace wl::profile {

namespace {

constexpr const wchar_t* kOptions = L"prof-support-opt";
constexpr double kSameStation = 1e-6;
constexpr const wchar_t* kNoHeight = L"\nНе удалось установить высоту опоры в ординате %.2fм";

const CString& Option(const wchar_t* key) { return OptionValue<CString>(kOptions, key); }

// The device height in metres, the option's default for a record without one.
double DeviceHeight(const SLSupportInfo& info) {
    static const double& byDefault = OptionValue<double>(L"slsupport-opt", L"def-support-height");
    // A stored height of 1e-6 mm or less counts as unset and gives the option's value; 500 gives
    // 0.5 m.
    const double millimetres = info.GetDeviceHeight() > 1e-6 ? info.GetDeviceHeight() : byDefault;
    return millimetres / 1000.0;
}

// Whether a pipe at the mark stands at least the device height above the ground.
bool TakesTraverse(double device, double ground, double mark) { return !(device > mark - ground); }

CString Numbered(const CString& prefix, int number) {
    CString text;
    text.Format(L"%s%d", prefix.GetString(), number);
    return text;
}

// One traverse for each mark at least the device height above the ground, numbered from 1
// in the marks' order; the record keeps the last one's height. How many were set, or -1
// when a property could not be set.
int SetTraverses(CProfSupport& support, const CProfInfo& profile, double ground,
                 const std::vector<double>& marks) {
    const double device = DeviceHeight(support.GetInfo());
    static const CString& prefix = Option(L"block-rail-height-name");
    int count = 0;
    for (const double mark : marks) {
        // A mark too low takes no number, so the numbered properties run without gaps: with a
        // device of 0.5 m and ground at 100, marks 100.3 and 101.2 give one traverse, number 1,
        // for the remaining 0.7 m.
        if (!TakesTraverse(device, ground, mark)) continue;
        ++count;
        const double height = profile.GetVertDistancePnt(mark - ground - device);
        support.GetInfo().SetHeight(height);
        if (!cmnDynBlockFuncs::SetValue(support.getObjectId(), Numbered(prefix, count), height))
            return -1;
    }
    return count;
}

}  // namespace

// Adds to the marks without clearing them, so the caller passes an empty list; without a session
// the list stays as it was. The order in which segments are visited becomes the traverses'
// numbering.
void GetTraceMarksAtStation(CKestObject* profile, const kest::geometry::CPoint2d& position,
                            std::vector<double>& marks) {
    if (plan::CurrentDraft() == nullptr) return;
    const double station = position.x;
    // Read in place: every support asks, at its plot and again at the frame's store.
    VisitProfileTraceSegmentsNear(profile, station, [&](const CHeatMainSegment& segment) {
        const kest::geometry::CPoint2d& start = segment.GetProfStart();
        const kest::geometry::CPoint2d& end = segment.GetProfEnd();
        // Both ends count, within the tolerance, so where segments 40 to 50 and 50 to 60 meet,
        // station 50 gets a mark from each. The tests rely on start.x lying below end.x. A
        // vertical segment has no single mark at its station and is passed over.
        if (start.x - station > kSameStation || station - end.x > kSameStation ||
            std::abs(end.x - start.x) < kSameStation)
            return;
        marks.push_back(InterpolateY(start, end, position));
    });
}

bool CProfSupportDriver::Draw() {
    CProfSupport* support = Support();
    if (support == nullptr ||
        !InsertOnGround(*support, support->GetProfile(), support->GetStation()))
        return false;
    const AcDbObjectId id = support->getObjectId();
    {
        // The inner scope closes the block before it is erased by id below.
        AcDbObjectPointer<AcDbBlockReference> reference(id, AcDb::kForWrite);
        if (reference.openStatus() == Acad::eOk &&
            reference->setRotation(cmnTransformFuncs::getHorizRotation()) == Acad::eOk)
            return true;
    }
    // The caller's collection erases nothing after a failed draw.
    cmnAcadDB::EraseEntityES(id);
    support->setObjectId(AcDbObjectId::kNull);
    return false;
}

bool CProfSupportDriver::Erase() {
    CProfSupport* support = Support();
    if (support == nullptr) return false;
    DeleteOrdinate(support->GetOrdinateId());
    CKestDriver::Erase();
    return true;
}

// Takes the position from the record, so PlaceGraphics sets that first; the ordinate's id is
// passed by reference and so is kept in the record.
bool CProfSupportDriver::DrawOrdinate(CKestObject* profile) {
    CProfSupport* support = Support();
    static const OrdinateOptions ordinate = FindOrdinateOptions(kOptions);
    return support != nullptr &&
           DrawSupportOrdinate(profile, support->GetInfo().GetProfPos(), CString(), ordinate,
                               support->getObjectId(), support->GetOrdinateId());
}

bool CProfSupportDriver::PlaceGraphics() {
    static const CString& countName = Option(L"block-rail-count-name");
    static const CString& railName = Option(L"block-rail-name");
    CProfSupport* support = Support();
    CProfView* view = support == nullptr ? nullptr : FrameView(support->GetProfile());
    if (view == nullptr) return false;
    const CProfInfo& profile = view->GetProfInfo();
    const double station = support->GetStation();
    AcGePoint2d ground;
    {
        // This scope closes the block before the dynamic properties are set through its id.
        AcDbObjectPointer<AcDbBlockReference> reference(support->getObjectId(), AcDb::kForWrite);
        if (reference.openStatus() != Acad::eOk) return false;
        if (!SupportGround(*view, station, ground)) return false;
        support->SetInsertPosition(ground);
        cmnAcadDB::MovePosition(*reference, AcGePoint3d(ground.x, ground.y, 0.0));
    }
    const double groundMark = profile.GetProfMark(ground);
    // As a read of the block gives it back; the ordinate stands on it.
    support->GetInfo().SetProfPos(kest::geometry::CPoint2d(station, groundMark));
    std::vector<double> marks;
    GetTraceMarksAtStation(support->GetProfile(), support->GetInfo().GetProfPos(), marks);
    // The limit counts every mark found, even those too low for a traverse, and is checked before
    // any property is written; the block has already moved by then.
    if (marks.size() > kMaxTraverses) return false;
    const int traverses = SetTraverses(*support, profile, groundMark, marks);
    if (traverses < 0) return false;
    // No traverse is not a failure: the notice is printed, the count property is left alone and
    // the ordinate is still drawn.
    if (traverses == 0)
        acutPrintf(kNoHeight, station);
    else if (!cmnDynBlockFuncs::SetValue(support->getObjectId(), countName,
                                         Numbered(railName, traverses)))
        return false;
    return DrawOrdinate(support->GetProfile());
}

bool CProfSupportDriver::SerializeGraphicLoad(AcDbEntity* entity, CoreMap&) {
    CProfSupport* support = Support();
    const AcDbBlockReference* reference = AcDbBlockReference::cast(entity);
    if (support == nullptr || reference == nullptr) return false;
    if (!ReadSupportBlock(*support, *reference)) return false;
    // A block outside all frames still loads, without its height being read.
    if (support->GetProfile() == nullptr) return true;
    double height = 0.0;
    // If the property cannot be read, the height in the record stays.
    if (cmnDynBlockFuncs::GetValue(support->getObjectId(), L"ВЫСОТА_1", height))
        support->GetInfo().SetHeight(height);
    return true;
}

}  // namespace wl::profile
