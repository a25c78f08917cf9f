// The scale rule: a ruler beside the frame, one metre of height per segment with every other
// segment filled, and the levels written beside it.

#include <memory>

#include "common/text/NumberText.h"
#include "platform/db/entities/Text.h"
#include "platform/ed/CommandLine.h"
#include "plinth/database/SpaceEntities.h"
#include "plinth/xdata/EntityMarks.h"
#include "profile/driver/GraphicKeys.h"
#include "profile/driver/ProfDriver.h"

namespace {

// Below this vertical scale the texts would crowd: only every fifth level is written.
constexpr double kDenseTextScale = 0.004975124378109453;

// Hands a new entity to model space and ties it to the frame as a part of the rule.
bool AddRuleEntity(CProfView& view, std::unique_ptr<AcDbEntity> entity) {
    AcDbObjectId id;
    if (cmnAcadDB::addToModelSpace(entity.get(), id) != Acad::eOk) return false;
    entity.release();
    utlXData::markEntityEx(id, profile_keys::kProfile, view.getHandle());
    view.scaleRuleIds.append(id);
    MarkGraphicCode(view, id, CProfDriver::kScaleRuleCode);
    return true;
}

std::unique_ptr<AcDbPolyline> RuleSegment(const AcGePoint2d& bottom, const AcGePoint2d& top,
                                          const AcGeVector2d& half, bool filled, double fill) {
    auto segment = std::make_unique<AcDbPolyline>();
    const AcGePoint2d outline[] = {bottom - half, top - half, top + half, bottom + half,
                                   bottom - half};
    for (const AcGePoint2d& corner : outline) segment->addVertexAt(segment->numVerts(), corner);
    if (filled) {
        segment->addVertexAt(0, bottom);
        segment->addVertexAt(0, top, 0.0, fill, fill);
    }
    return segment;
}

}  // namespace

bool CProfDriver::DrawScaleLine(CProfView* view) {
    if (view == nullptr) return false;
    const ProfOpt& opt = view->profOpt;
    // A step that does not climb would never reach the top mark.
    if (!(opt.scaleStep > 0.0)) return false;
    const CProfInfo& info = view->profInfo;
    const AcGeVector2d b = info.GetBaseLineVec();
    const AcGeVector2d o = info.GetOrdinateVec();
    const double angle = b.angle();
    AcGePoint2d bottom = info.GetBasePoint() - b * opt.scaleLineOffset;
    double level = info.GetHorizon();
    int count = 0;
    while (info.GetMaxMark() > level) {
        ++count;
        level += opt.scaleStep;
        const AcGePoint2d top = bottom + o * (1000.0 * info.GetVertScale());
        std::unique_ptr<AcDbPolyline> segment = RuleSegment(
            bottom, top, b * (opt.scaleGlobalWidth / 2.0), count % 2 == 1, opt.scaleOddWidth);
        opt.scaleLineOpt.ApplyOptions(segment.get());
        if (!AddRuleEntity(*view, std::move(segment))) continue;
        bottom = top;
        if (info.GetVertScale() < kDenseTextScale && static_cast<long long>(level) % 5 != 0)
            continue;
        const CString text =
            cmnCommonFuncs::double2string(level, opt.scalePrecision, 0.0, false, false);
        const AcGePoint2d at = top - b * opt.scaleTextInterval;
        auto label = std::make_unique<AcDbText>(AcGePoint3d(at.x, at.y, 0.0), text.GetString(),
                                                AcDbObjectId::kNull, 0.0, angle);
        if (!opt.scaleTextOpt.ApplyOptions(label.get())) acutPrintf(L"\n>>Text option error");
        label->setRotation(angle);
        AddRuleEntity(*view, std::move(label));
    }
    return true;
}
