/*
 * Draws a profile's notes, or moves them when they already stand; the entity ids passed in decide
 * which. Positions go from station and mark to drawing points and back through the view's
 * CProfInfo, and pipe depths come from GetPipeDepthsAt. The depth entities built here are added to
 * model space and closed before their handles are written as links in extended data. A depth
 * leader carries the link to its own text, and both its update and its erasing find the text that
 * way.
 */
#include "warmline/profile-objects/notes/ProfBuilder.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "common/text/NumberText.h"
#include "platform/db/entities/Polyline.h"
#include "platform/db/entities/Text.h"
#include "platform/db/objects/ObjectPointer.h"
#include "platform/ed/CommandLine.h"
#include "plinth/database/Erasing.h"
#include "plinth/database/SpaceEntities.h"
#include "plinth/entities/MovedOnly.h"
#include "plinth/xdata/EntityMarks.h"
#include "profile/driver/ProfDriver.h"
#include "warmline/options/OptionVariables.h"
#include "warmline/profile-objects/frame/ProfObject.h"
#include "warmline/profile-objects/frame/ProfileLinks.h"
#include "warmline/profile-objects/notes/PipeDepths.h"

namespace wl::profile {

namespace {

constexpr const wchar_t* kOptions = L"profile_opt";

AcGePoint3d At(const AcGePoint2d& point) { return AcGePoint3d(point.x, point.y, 0.0); }

// The same text options serve the leader's depth label and the pair of well depths, whose spacing
// is also worked out from their height.
const CTextOptItem& DepthTextOptions() {
    return OptionValue<CTextOptItem>(kOptions, L"well-pipe-depth-text-opt");
}

CString Number(double value, const wchar_t* precisionKey) {
    return cmnCommonFuncs::double2string(value, OptionValue<int>(kOptions, precisionKey), 0.0, true,
                                         false);
}

// An erased entity keeps its id, so a null test alone would take a deleted note for one that can
// still be moved.
bool Standing(const AcDbObjectId& id) { return !id.isNull() && !id.isErased(); }

// Names the point on the command line, since the callers pass on no more than false.
bool GroundBelow(const CProfInfo& info, const AcGePoint2d& point, AcGePoint2d& ground) {
    if (info.GetProfEarthPoint(point, ground)) return true;
    acutPrintf(L"\nОтсутствует линия земли в точке: x = %.4f y = %.4f", point.x, point.y);
    return false;
}

// Until the add succeeds the unique_ptr owns the entity and frees it on failure. Afterwards the
// database owns it, so the pointer is released and only closed here; an entity left open could not
// be opened again for its options or links.
template <class Entity>
bool AddEntity(std::unique_ptr<Entity> entity, AcDbObjectId& id) {
    if (cmnAcadDB::addToModelSpace(entity.get(), id) != Acad::eOk) return false;
    Entity* added = entity.release();
    AcDbObjectPointer<Entity> closing;
    closing.acquire(added);
    return true;
}

}  // namespace

// Kept but not owned: the profile must outlive the builder.
CProfBuilder::CProfBuilder(CKestObject* profile) : m_profile(profile) {}

// Looked up on each call, not stored; the operations test it for null before they use it.
CProfView* CProfBuilder::View() const { return FrameView(m_profile); }

bool CProfBuilder::DrawMarkNote(const AcGePoint2d& point, const AcDbObjectId& ownerId,
                                AcDbObjectId& noteLineId, AcDbObjectId& noteId) {
    CProfView* view = View();
    if (view == nullptr) return false;
    const CProfInfo& info = view->GetProfInfo();
    const double mark = info.GetProfMark(point);
    const CString text = Number(mark, L"mark-precision");
    // A moved note keeps the link its owner got when it was first drawn, and noteId is left as it
    // came.
    if (Standing(noteLineId)) return view->MoveNote(point, text, noteLineId);
    if (!view->DrawNote(info.GetProfOrdinate(point), mark, text, noteLineId, noteId,
                        ProfOpt::NoteRightUp))
        return false;
    return utlXData::markEntity(ownerId, link_keys::kNoteLine, noteLineId.handle());
}

bool CProfBuilder::DrawOrdinate(const kest::geometry::CPoint2d& position, const CString& text,
                                const CPolyOptItem& lineOptions, const CMTextOptItem& textOptions,
                                const AcDbObjectId& ownerId, AcDbObjectId& ordinateId,
                                AcDbObjectId& textId) {
    bool drawn = false;
    if (!PlaceOrdinate(position, text, lineOptions, textOptions, ordinateId, textId, drawn))
        return false;
    // Only a new ordinate needs the link; for a moved one `drawn` is false and the owner's data is
    // not written.
    return !drawn || utlXData::markEntity(ownerId, link_keys::kOrdinate, ordinateId.handle());
}

bool CProfBuilder::PlaceOrdinate(const kest::geometry::CPoint2d& position, const CString& text,
                                 const CPolyOptItem& lineOptions, const CMTextOptItem& textOptions,
                                 AcDbObjectId& ordinateId, AcDbObjectId& textId, bool& drawn) {
    // Cleared first, so that a missing view or a move never reads as a new ordinate to link.
    drawn = false;
    CProfView* view = View();
    if (view == nullptr) return false;
    const AcGePoint2d point = view->GetProfInfo().GetProfilePoint(position.x, position.y);
    if (Standing(ordinateId)) return view->MoveOrdinate(point, text, ordinateId);
    drawn = view->DrawOrdinate(point, text, lineOptions, textOptions, ordinateId, textId);
    return drawn;
}

bool CProfBuilder::DrawDepthNote(const AcGePoint2d& point, AcDbObjectId& leaderId) {
    AcDbObjectId textId;
    return DrawDepthNote(point, leaderId, textId);
}

// Everything that can rule the note out (ground, traces, a pipe at the station) is checked before
// an entity is touched, so a station without a pipe leaves a standing leader as it is.
bool CProfBuilder::DrawDepthNote(const AcGePoint2d& point, AcDbObjectId& leaderId,
                                 AcDbObjectId& textId) {
    CProfView* view = View();
    if (view == nullptr) return false;
    const CProfInfo& info = view->GetProfInfo();
    AcGePoint2d ground;
    if (!GroundBelow(info, point, ground)) return false;
    const double station = info.GetProfOrdinate(point);
    double left = kNoPipe, right = kNoPipe;
    // Only the station counts in the lookup, so the mark passed is a plain zero.
    if (!GetPipeDepthsAt(m_profile, {station, 0.0}, left, right)) return false;
    // No pipe on either side: there is no depth to show.
    if (left == kNoPipe && right == kNoPipe) return false;
    // kNoPipe is the lowest double, so a side without pipe loses to any real depth. With the
    // ground at 100, pipes at 98.2 and 98.5 give 1.8 and 1.5; 1.8 is taken and the pipe point is
    // sought at level -1.8.
    const double depth = std::max(left, right);
    AcGePoint2d pipe;
    if (!info.GetProfPntByLevelWcs(pipe, station, -depth)) return false;
    const CString text = Number(std::abs(depth), L"depth-precision");
    if (Standing(leaderId)) {
        if (UpdateDepthNote(pipe, text, leaderId, textId)) return true;
        // Its text is gone: the leader goes too, before another is drawn.
        EraseDepthNote(leaderId);
    }
    auto leader = std::make_unique<AcDbPolyline>();
    // UpdateDepthNote moves the vertices by index, so the pipe end must stay vertex 0 and the
    // ground end vertex 1.
    leader->addVertexAt(0, pipe, 0.0, -1.0, -1.0);
    leader->addVertexAt(1, ground, 0.0, -1.0, -1.0);
    view->GetProfOpt().ordinateLineOpt.ApplyOptions(leader.get());
    if (!AddEntity(std::move(leader), leaderId)) return false;
    // The label stands at the upper end of the leader: at the ground for a buried pipe, at the
    // pipe when the depth is zero or negative. The text shows the absolute value, so this place is
    // what tells the two apart.
    const AcGePoint2d anchor = (depth > 0.0 ? ground : pipe) + info.GetOrdinateVec();
    auto label = std::make_unique<AcDbText>();
    label->setPosition(At(anchor));
    label->setTextString(text.GetString());
    DepthTextOptions().ApplyOptions(label.get());
    label->setAlignmentPoint(At(anchor));
    label->setRotation(info.GetOrdinateVec().angle());
    // The update tried above may have left the id of the old text here.
    textId = AcDbObjectId::kNull;
    if (!AddEntity(std::move(label), textId)) return false;
    // Both links in one open: each open for write of the leader takes its own undo copy.
    AcDbObjectPointer<AcDbObject> written(leaderId, AcDb::kForWrite);
    // On the leader the ordinate key holds the station as text with precision 6, not the handle
    // that DrawOrdinate writes under it on an owner.
    return written.openStatus() == Acad::eOk &&
           utlXData::markEntity(written.object(), link_keys::kDepthText, textId.handle()) &&
           utlXData::markEntity(written.object(), link_keys::kOrdinate,
                                cmnCommonFuncs::double2string(station, 6, 0.0, true, false));
}

bool CProfBuilder::UpdateDepthNote(const AcGePoint2d& pipePoint, const CString& text,
                                   const AcDbObjectId& leaderId) {
    AcDbObjectId textId;
    return UpdateDepthNote(pipePoint, text, leaderId, textId);
}

// The text is found by the leader's link, whatever id the caller passes in. Both entities must
// open and the ground must be found before the first vertex moves, so a leader whose text is gone
// is refused unchanged.
bool CProfBuilder::UpdateDepthNote(const AcGePoint2d& pipePoint, const CString& text,
                                   const AcDbObjectId& leaderId, AcDbObjectId& textId) {
    CProfView* view = View();
    if (view == nullptr) return false;
    const CProfInfo& info = view->GetProfInfo();
    GetXDataLinkedId(leaderId, link_keys::kDepthText, textId);
    AcDbObjectPointer<AcDbPolyline> leader(leaderId, AcDb::kForWrite);
    AcDbObjectPointer<AcDbText> label(textId, AcDb::kForWrite);
    if (leader.openStatus() != Acad::eOk || label.openStatus() != Acad::eOk) return false;
    AcGePoint2d ground;
    if (!GroundBelow(info, pipePoint, ground)) return false;
    if (leader->numVerts() < 2 || cmnAcadDB::MoveVertex(*leader, 0, pipePoint) != Acad::eOk ||
        cmnAcadDB::MoveVertex(*leader, 1, ground) != Acad::eOk)
        return false;
    double level = 0.0;
    // Gives the same upper end as DrawDepthNote, from the level instead of the depth: 0.4 puts the
    // label at the pipe, -1.8 at the ground. A level that cannot be read counts as the ground.
    const bool above = info.GetProfLevelWcs(pipePoint, level) && level > 0.0;
    const AcGePoint2d anchor = (above ? pipePoint : ground) + info.GetOrdinateVec();
    label->setPosition(At(anchor));
    label->setAlignmentPoint(At(anchor));
    if (!text.IsEmpty()) label->setTextString(text.GetString());
    return true;
}

bool CProfBuilder::DrawDepthTexts(const kest::geometry::CPoint2d& position,
                                  const AcDbObjectId& ownerId, AcDbObjectId& leftTextId,
                                  AcDbObjectId& rightTextId) {
    CProfView* view = View();
    if (view == nullptr) return false;
    const CProfInfo& info = view->GetProfInfo();
    const AcGePoint2d centre = info.GetProfilePoint(position.x, position.y);
    // Half the text height plus a fixed gap, to each side along the base line: a height of 2.5
    // moves each number 1.75 from the centre.
    const double half = DepthTextOptions().height * 0.5 + 0.5;
    double left = kNoPipe, right = kNoPipe;
    // Where the profile has traces but none reaches this station the call still succeeds, both
    // texts come out empty, and DrawDepthText erases the old numbers.
    if (!GetPipeDepthsAt(m_profile, position, left, right)) return false;
    const double rotation = info.GetOrdinateVec().angle();
    AcGePoint2d leftPoint = centre - info.GetBaseLineVec() * half;
    AcGePoint2d rightPoint = centre + info.GetBaseLineVec() * half;
    const auto text = [](double depth) {
        return depth == kNoPipe ? CString() : Number(std::abs(depth), L"depth-precision");
    };
    const CString leftText = text(left);
    const CString rightText = text(right);
    // The formatted texts are compared, not the depths, so 1.801 and 1.804 count as equal at two
    // decimals, as do 0.5 and -0.5.
    if (leftText == rightText) leftPoint = rightPoint = centre;
    const AcGeVector2d up =
        info.GetOrdinateVec() * OptionValue<double>(kOptions, L"well-pipe-depth-offset");
    leftPoint += up;
    rightPoint += up;
    return DrawDepthText(ownerId, leftTextId, leftPoint, leftText, link_keys::kLeftDepth,
                         rotation) &&
           DrawDepthText(ownerId, rightTextId, rightPoint, rightText, link_keys::kRightDepth,
                         rotation);
}

// The link lies on the leader, so it is read before the leader is erased. With no linked text the
// leader goes alone.
void EraseDepthNote(const AcDbObjectId& leaderId) {
    AcDbObjectId textId;
    GetXDataLinkedId(leaderId, link_keys::kDepthText, textId);
    AcDbObjectIdArray ids;
    ids.append(leaderId);
    if (!textId.isNull()) ids.append(textId);
    cmnAcadDB::EraseEntitys(ids);
}

// A new label is added with its text and linked, then opened again below, so new and old ones take
// their options, place and rotation by the same steps.
bool DrawDepthText(const AcDbObjectId& ownerId, AcDbObjectId& textId, const AcGePoint2d& point,
                   const CString& text, const CString& key, const double& rotation) {
    if (!Standing(textId)) {
        textId = AcDbObjectId::kNull;
        if (text.IsEmpty()) return true;
        auto label = std::make_unique<AcDbText>();
        label->setPosition(At(point));
        label->setTextString(text.GetString());
        if (!AddEntity(std::move(label), textId)) return false;
        utlXData::markEntity(ownerId, key, textId.handle());
    }
    AcDbObjectPointer<AcDbText> label(textId, AcDb::kForWrite);
    if (label.openStatus() != Acad::eOk) return false;
    if (text.IsEmpty()) {
        label->erase();
        textId = AcDbObjectId::kNull;
        return true;
    }
    DepthTextOptions().ApplyOptions(label.object());
    label->setPosition(At(point));
    // AcDbText goes by its alignment point unless it is justified left on the baseline, so both
    // points are set, after the options that may change the justification.
    label->setAlignmentPoint(At(point));
    label->setTextString(text.GetString());
    label->setRotation(rotation);
    return true;
}

void DeleteOrdinate(const AcDbObjectId& ordinateId) { CProfDriver::DeleteOrdinate(ordinateId); }

}  // namespace wl::profile
