/*
 * Keeps a trace segment's section mark in step with the segment through the hooks of the text
 * manager. StoreObject decides whether the mark is wanted and leaves the answer in m_erasing for
 * the base class; CreateText and UpdateText place the mark from the same base point and rotation.
 * The two lookups at the end follow the stored links by handle, from segment to marks and from
 * mark to segments.
 */
#include "warmline/plan-traces/trace/SectionManager.h"

#include "notes/KestSection/KestSection.h"
#include "options/records/SecOptItem.h"
#include "plinth/database/Layers.h"
#include "warmline/options/OptionVariables.h"
#include "warmline/plan-traces/pattern/PlanSession.h"
#include "warmline/plan-traces/trace/TraceSegmentObject.h"
#include "warmline/session/WLDraft.h"

namespace wl::plan {

namespace {

// The mark's sizes in millimetres of the printed sheet, in the order of its constructor.
constexpr double kArrowLength = 2.5;
constexpr double kArrowAngle = 18.0;
constexpr double kArrowEndLength = 2.5;
constexpr double kArrowEndWidth = 0.15;
constexpr double kShelfLength = 5.0;
constexpr double kShelfDistance = 10.0;
constexpr double kShelfWidth = 0.25;
constexpr double kArrowOffset = 1.5;
constexpr double kTextHeight = 2.5;

// The length bound is strict: with a minimum of 20, a segment of exactly 20 gets no mark.
bool IsWanted(const CTraceSegmentObject& segment) {
    return segment.IsShowSection() &&
           segment.GetLength() > OptionValue<double>(L"trace-section", L"min-length");
}

}  // namespace

AcGePoint2d CSectionManager::MarkBase(const CTraceSegmentObject& segment) {
    AcGePoint2d start, end;
    segment.GetEnds(start, end);
    return AcGePoint2d((start.x + end.x) / 2.0, (start.y + end.y) / 2.0);
}

// In radians from the x axis: a section vector of (10, 0) gives 0, and the reversed (-10, 0) gives
// pi, so turning the section direction turns the mark by half a turn.
double CSectionManager::MarkRotation(const CTraceSegmentObject& segment) {
    return segment.GetSectionVector().angle();
}

bool CSectionManager::StoreObject(CKestObject* object, AcDbEntity* entity, CoreMap& map) {
    if (object == nullptr) return false;
    // Must be set before the base call, which can learn it only through IsNeedErased, and cleared
    // after it so that one segment's answer does not carry over to the next.
    m_erasing = !IsWanted(*static_cast<CTraceSegmentObject*>(object));
    const bool stored = CTextManager::StoreObject(object, entity, map);
    m_erasing = false;
    return stored;
}

AcDbText* CSectionManager::CreateText(CKestObject* object, CoreMap&) {
    const CWLDraft* draft = CurrentDraft();
    if (draft == nullptr || object == nullptr) return nullptr;
    const auto& segment = *static_cast<CTraceSegmentObject*>(object);
    const AcGePoint2d base = MarkBase(segment);
    auto* mark =
        new KestSection(segment.GetSectionNumber(), base, MarkRotation(segment), kArrowLength,
                        kArrowAngle, kArrowEndLength, kArrowEndWidth, kShelfLength, kShelfDistance,
                        kShelfWidth, kArrowOffset, kTextHeight, AcDbObjectId::kNull);
    // Scaling comes after the options, and about the base point, so that the mark stays at the
    // segment's middle.
    OptionValue<CSecOptItem>(L"trace-section", L"traceSection").ApplyOptions(mark);
    // Millimetres of the sheet at the drawing's scale.
    draft->ScaleEntity(mark, base);
    return mark;
}

bool CSectionManager::UpdateText(CKestObject* object, CoreMap&, LabelInfo&, LabelInfo&,
                                 AcDbText* text) {
    // Null for a text of another class, which is then left as it is.
    KestSection* mark = KestSection::cast(text);
    if (mark == nullptr || object == nullptr || CurrentDraft() == nullptr) return false;
    const auto& segment = *static_cast<CTraceSegmentObject*>(object);
    return mark->SetBasePoint(MarkBase(segment)) == Acad::eOk &&
           mark->SetSectionNumber(segment.GetSectionNumber()) == Acad::eOk &&
           mark->setRotation(MarkRotation(segment)) == Acad::eOk;
}

void CSectionManager::GetMarkIds(const CKestObject& segment, AcDbObjectIdArray& ids) const {
    AcDbObjectId owner;
    // Handles are unique only within one drawing, so the handle must lead back to the same id;
    // otherwise the links could name an object of another drawing.
    const AcDbHandle handle = segment.getObjectId().handle();
    if (cmnAcadDB::getObjectId(handle, owner) != Acad::eOk || owner != segment.getObjectId())
        return;
    ForEachLabelOf(handle, [&ids](const LabelInfo& link) {
        AcDbObjectId mark;
        if (cmnAcadDB::getObjectId(link.GetLableHandle(), mark) == Acad::eOk && !mark.isErased())
            ids.append(mark);
    });
}

bool CSectionManager::GetMarkOwners(const AcDbObjectId& markId,
                                    std::vector<AcDbObjectId>& owners) const {
    AcDbObjectId mark;
    const AcDbHandle handle = markId.handle();
    if (cmnAcadDB::getObjectId(handle, mark) != Acad::eOk || mark != markId || mark.isErased())
        return false;
    // Owners are added to the list, not put in place of its contents, so the result speaks for
    // this mark only if the list came in empty.
    ForEachLinkTo(handle, [&owners](const LabelInfo& link) {
        AcDbObjectId owner;
        if (cmnAcadDB::getObjectId(link.GetObjectHandle(), owner) == Acad::eOk)
            owners.push_back(owner);
    });
    return !owners.empty();
}

}  // namespace wl::plan
