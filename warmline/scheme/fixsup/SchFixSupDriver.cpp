/*
 * Draws a fixed support as a three-vertex polyline (first end, support point, last end) and keeps
 * it and its symbols in step with the net beneath. CrossLineEnds is the shared source of the
 * geometry: drawing, storing, loading and the symbol update all ask it for the ends, so they agree
 * on length and direction. The middle vertex carries the position, and the ends follow from the
 * net's pipe lines. Each step that needs a net fails without a current draft, while a point on no
 * net is an accepted case.
 */
#include <algorithm>
#include <memory>
#include <vector>

#include "core/params/CoreMapAccess.h"
#include "geometry/curves/LineSegment2d.h"
#include "options/records/EntOptItem.h"
#include "platform/db/entities/Polyline.h"
#include "plinth/database/SpaceEntities.h"
#include "plinth/module/GeConversions.h"
#include "warmline/options/OptionVariables.h"
#include "warmline/plan-traces/pattern/MarkingNote.h"
#include "warmline/plan-traces/pattern/PlanSession.h"
#include "warmline/scheme/fixsup/SchFixSupCollection.h"
#include "warmline/scheme/net/SchNetCollection.h"
#include "warmline/scheme/pattern/SymbolBlocks.h"
#include "warmline/session/WLDraft.h"

namespace wl::scheme {

using kest::geometry::CLineSegment2d;
using kest::geometry::CPoint2d;
using kest::geometry::CVector2d;

namespace {

const plan::MarkingNoteKind kFixSupNote{L"WL_SCH_FIX_SUP_NOTE", L"scheme",
                                        L"scheme-fix-sup-note-opt", L"scheme-fix-sup-note-length",
                                        1000};

// The first net whose axis holds the point; false without a session.
bool NetAt(const CPoint2d& point, const SchNetData*& net) {
    // Two outcomes are kept apart: false means there is no draft to search, while true with a null
    // net means that no axis holds the point. A net found stays owned by its collection.
    const CWLDraft* draft = plan::CurrentDraft();
    if (draft == nullptr) return false;
    net = draft->GetSchNetCollection().FindNetAt(point);
    return true;
}

// The ends stay as given on no net; false without a session.
bool CrossLineEnds(const CPoint2d& point, CPoint2d& first, CPoint2d& last) {
    const SchNetData* net = nullptr;
    if (!NetAt(point, net)) return false;
    if (net == nullptr) return true;
    // The axis turned by -90°: the first end's side.
    const CVector2d side = -(net->endPt - net->startPt).perpVector().normal();
    double ahead = 0.0;
    double behind = 0.0;
    for (const NetInfo& line : net->netInfoVec) {
        const CVector2d toLine = CLineSegment2d(line.p1, line.p2).closestPointTo(point) - point;
        // The sign of the projection on the side vector picks which reach a pipe line may extend.
        // A line through the point itself gives a zero vector, which counts as ahead and changes
        // nothing.
        double& reach = toLine.dotProduct(side) >= 0.0 ? ahead : behind;
        reach = std::max(reach, toLine.length());
    }
    // The extra half spacing carries the cross line past the outermost pipe lines, so that it
    // crosses them instead of ending on them.
    const double spare = OptionValue<double>(L"scheme", L"scheme-net-disp") * 0.5;
    first = point + side * (ahead + spare);
    last = point - side * (behind + spare);
    return true;
}

bool ReadVertices(const AcDbPolyline& line, AcGePoint2d (&vertices)[3]) {
    // Vertices beyond the third are ignored, but fewer than three cannot give both ends and the
    // position.
    if (line.numVerts() < 3) return false;
    for (unsigned int i = 0; i < 3; ++i)
        if (line.getPointAt(i, vertices[i]) != Acad::eOk) return false;
    return true;
}

}  // namespace

CSchFixSupDriver::CSchFixSupDriver() : CKestDriver(new plan::CMarkingNoteManager(kFixSupNote)) {}

bool CSchFixSupDriver::Draw() {
    CSchFixSup* support = Support();
    if (support == nullptr) return false;
    const CPoint2d pos = support->GetInfo().pos;
    // Both ends start at the support's point, so on no net the three vertices coincide.
    CPoint2d first = pos, last = pos;
    if (!CrossLineEnds(pos, first, last)) return false;
    auto line = std::make_unique<AcDbPolyline>();
    for (const CPoint2d& vertex : {first, pos, last})
        line->addVertexAt(line->numVerts(), kest::cad::ToAcGe(vertex));
    support->SetInsertPosition(kest::cad::ToAcGe(pos));
    if (!support->GetDefOptions().ApplyOptions(line.get())) return false;
    AcDbObjectId id;
    if (cmnAcadDB::addToModelSpace(line.get(), id) != Acad::eOk) return false;
    // Once added, the polyline belongs to the drawing's database and must not be deleted here. On
    // the failing returns above, the unique_ptr still frees it.
    line.release();
    support->setObjectId(id);
    return true;
}

bool CSchFixSupDriver::SerializeGraphicStore(AcDbEntity* entity, CoreMap& map) {
    CSchFixSup* support = Support();
    AcGePoint2d pos;
    if (support == nullptr || !GetDataFromCoreMap(map, L"pos", pos)) return false;
    // The position comes from the map, not from the support's record, and the insertion point is
    // set before the polyline is checked.
    support->SetInsertPosition(pos);
    AcDbPolyline* line = AcDbPolyline::cast(entity);
    AcGePoint2d vertices[3];
    if (line == nullptr || !ReadVertices(*line, vertices)) return false;
    // The present ends are the fallback: on no net only the middle vertex moves.
    CPoint2d first = kest::cad::ToKest(vertices[0]), last = kest::cad::ToKest(vertices[2]);
    if (!CrossLineEnds(kest::cad::ToKest(pos), first, last)) return false;
    return line->setPointAt(0, kest::cad::ToAcGe(first)) == Acad::eOk &&
           line->setPointAt(1, pos) == Acad::eOk &&
           line->setPointAt(2, kest::cad::ToAcGe(last)) == Acad::eOk;
}

bool CSchFixSupDriver::SerializeGraphicLoad(AcDbEntity* entity, CoreMap& map) {
    CSchFixSup* support = Support();
    const AcDbPolyline* line = AcDbPolyline::cast(entity);
    AcGePoint2d vertices[3];
    if (support == nullptr || line == nullptr || !ReadVertices(*line, vertices)) return false;
    const CPoint2d pos = kest::cad::ToKest(vertices[1]);
    CPoint2d first = kest::cad::ToKest(vertices[0]), last = kest::cad::ToKest(vertices[2]);
    if (!CrossLineEnds(pos, first, last)) return false;
    // The map is filled only after the ends are known, so a failure leaves it without a new
    // position or angle.
    SetDataToCoreMap(map, L"pos", vertices[1]);
    support->SetInsertPosition(vertices[1]);
    // The angle is that of the recomputed ends, not of the drawn ones. For an axis running along
    // +x the first end lies below and the last above, which gives pi / 2.
    SetDataToCoreMap(map, L"angle", (last - first).angle());
    return true;
}

bool CSchFixSupDriver::CompliteUpdate() {
    CSchFixSup* support = Support();
    if (support == nullptr) return false;
    // The erase call comes before the net look-up, so it also runs for a support that no longer
    // lies on a net.
    EraseSymbols(support->SymbolIds());
    const CPoint2d pos = support->GetInfo().pos;
    const SchNetData* net = nullptr;
    if (!NetAt(pos, net)) return false;
    if (net == nullptr) return true;
    CPoint2d first = pos, last = pos;
    if (!CrossLineEnds(pos, first, last)) return false;
    const CLineSegment2d cross(first, last);
    std::vector<CPoint2d> points;
    for (const NetInfo& line : net->netInfoVec) {
        CPoint2d crossing;
        // A pipe line that the cross line misses, such as one ending short of the support, gets no
        // symbol.
        if (cross.intersectWith(CLineSegment2d(line.p1, line.p2), crossing))
            points.push_back(crossing);
    }
    return PlaceSymbols(*support, points,
                        OptionValue<CEntOptItem>(L"scheme", L"scheme-fix-sup-block-opt"),
                        support->GetInfo().angle, support->SymbolIds());
}

bool CSchFixSupDriver::CompliteLoad() {
    if (CSchFixSup* support = Support()) ReadSymbols(*support, support->SymbolIds());
    return true;
}

bool CSchFixSupDriver::ObjectErased() {
    CSchFixSup* support = Support();
    return support == nullptr || EraseSymbols(support->SymbolIds());
}

}  // namespace wl::scheme
