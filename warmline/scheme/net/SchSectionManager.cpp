/*
 * Builds the section mark of a net and keeps it in step with the axis. CreateText sets up the
 * whole mark, with sizes, options and shelves, while UpdateText only moves, renumbers and turns an
 * existing one. Both take the base point and direction from the same helpers, so a new mark and an
 * updated one agree.
 */
#include "warmline/scheme/net/SchSectionManager.h"

#include "notes/KestSection/KestSection.h"
#include "options/records/SecOptItem.h"
#include "plinth/module/GeConversions.h"
#include "warmline/options/OptionVariables.h"
#include "warmline/scheme/net/SchNet.h"

namespace wl::scheme {

using kest::geometry::CPoint2d;
using kest::geometry::CVector2d;

namespace {

// The mark's sizes in drawing units, in the order of its constructor; the options may
// replace them.
constexpr double kArrowLength = 2.5;
constexpr double kArrowAngle = 18.0;
constexpr double kArrowEndLength = 2.5;
constexpr double kArrowEndWidth = 0.15;
constexpr double kShelfLength = 5.0;
constexpr double kShelfDistance = 10.0;
constexpr double kShelfWidth = 0.25;
constexpr double kArrowOffset = 1.5;
constexpr double kTextHeight = 2.5;

CPoint2d MarkBase(const SchNetData& net) {
    return CPoint2d((net.startPt.x + net.endPt.x) / 2.0, (net.startPt.y + net.endPt.y) / 2.0);
}

// Not normalized: the vector is as long as the axis, so callers use only its angle or normalize it
// first.
CVector2d MarkDirection(const SchNetData& net) {
    const CVector2d along = net.endPt - net.startPt;
    return net.sectDir ? along : -along;
}

}  // namespace

AcDbText* CSchSectionManager::CreateText(CKestObject* object, CoreMap&) {
    if (object == nullptr) return nullptr;
    const SchNetData& net = static_cast<CSchNet*>(object)->GetInfo();
    const CPoint2d base = MarkBase(net);
    const CVector2d direction = MarkDirection(net);
    auto* mark =
        new KestSection(net.sectNum, kest::cad::ToAcGe(base), direction.angle(), kArrowLength,
                        kArrowAngle, kArrowEndLength, kArrowEndWidth, kShelfLength, kShelfDistance,
                        kShelfWidth, kArrowOffset, kTextHeight, AcDbObjectId::kNull);
    // Applied after the constructor, so that the options win over the default sizes above.
    OptionValue<CSecOptItem>(L"scheme", L"traceSection").ApplyOptions(mark);
    const double half =
        net.BundleReach(base) + OptionValue<double>(L"scheme", L"scheme-net-disp") * 0.5;
    const CVector2d across = direction.perpVector().normal() * half;
    // Turning the section direction also swaps these two points, because across is derived from
    // it.
    mark->SetInsideShelfPnt(kest::cad::ToAcGe(base + across), kest::cad::ToAcGe(base - across));
    return mark;
}

bool CSchSectionManager::UpdateText(CKestObject* object, CoreMap&, LabelInfo&, LabelInfo&,
                                    AcDbText* text) {
    // The cast gives null for a text of another class, which is then left untouched.
    KestSection* mark = KestSection::cast(text);
    if (mark == nullptr || object == nullptr) return false;
    const SchNetData& net = static_cast<CSchNet*>(object)->GetInfo();
    return mark->SetBasePoint(kest::cad::ToAcGe(MarkBase(net))) == Acad::eOk &&
           mark->SetSectionNumber(net.sectNum) == Acad::eOk &&
           mark->setRotation(MarkDirection(net).angle()) == Acad::eOk;
}

}  // namespace wl::scheme
