/*
 * Draws the legend as separate model-space entities: a sample line, any symbols and a name for
 * each distinct laying, then the title. DrawExplication steps a row position down in UCS
 * coordinates and calls the helpers, which build an entity, apply its options and add it to the
 * database. Lines and names grow a shared box of UCS extents, and the title comes last because its
 * centre depends on the width of that box. Lines and symbols take UCS points, texts take world
 * points.
 */
#include "warmline/plan-commands/explication/ExplicationTable.h"

#include <algorithm>
#include <memory>

#include "platform/db/entities/BlockReference.h"
#include "platform/db/entities/Polyline.h"
#include "platform/db/objects/ObjectPointer.h"
#include "plinth/blocks/BlockInsertion.h"
#include "plinth/common/EntityTransforms.h"
#include "plinth/common/PointTransforms.h"
#include "plinth/common/UcsMatrix.h"
#include "plinth/database/SpaceEntities.h"
#include "warmline/options/OptionVariables.h"
#include "warmline/plan-traces/TraceSLSupports.h"
#include "warmline/plan-traces/pattern/PlanSession.h"
#include "warmline/session/WLDraft.h"

namespace wl::plan {

namespace {

constexpr const wchar_t* kGroup = L"explication-opt";
constexpr int kSymbolCount = 3;

double Option(const wchar_t* key) { return OptionValue<double>(kGroup, key); }
const CMTextOptItem& HeaderOptions() {
    return OptionValue<CMTextOptItem>(kGroup, L"exp-header-opt");
}
const CMTextOptItem& RecordOptions() {
    return OptionValue<CMTextOptItem>(kGroup, L"exp-record-opt");
}

AcDbDatabase* Working() { return acdbHostApplicationServices()->workingDatabase(); }

// A layer the options' table configures is made as the table says.
void TakeLayerConfig(CEntOptItem& options) {
    const CLayerOptMap* layers = LayerConfigs();
    if (layers == nullptr) return;
    const auto found = layers->find(options.layer);
    if (found != layers->end()) options.layerConfig = found->second;
}

// The line of the unfolded plan for the underground layings, a plain polyline for the rest;
// every one on the title's layer.
CPolyOptItem LineOptions(HeatingMainType::LAYING laying) {
    // Indexed by the laying's own value, so the entries must follow the enumeration from
    // kChannelless to kNonThroughChannel; the range test below keeps other layings out of the
    // array.
    static constexpr const wchar_t* kPlanLines[] = {
        L"trace-underground-opt", L"trace-canal-pass-opt", L"trace-canal-no-pass-opt"};
    CPolyOptItem options;
    // The cast assigns the common entity part alone; the polyline's own fields keep their
    // defaults.
    if (laying >= HeatingMainType::kChannelless && laying <= HeatingMainType::kNonThroughChannel)
        static_cast<CEntOptItem&>(options) =
            OptionValue<CEntOptItem>(L"prof-plan-line", kPlanLines[laying]);
    // Set after the copy above, which would otherwise bring in the plan line's layer.
    options.layer = HeaderOptions().layer;
    options.layerConfig = HeaderOptions().layerConfig;
    return options;
}

AcGePoint3d Along(const AcGePoint3d& point, const AcGeVector3d& direction, double length) {
    return point + direction * length;
}

bool Added(std::unique_ptr<AcDbEntity> entity, AcDbExtents& extents) {
    AcDbObjectId id;
    if (cmnAcadDB::addToModelSpace(entity.get(), id, Working()) != Acad::eOk) return false;
    // The database owns the entity from here on; on the failure path above the unique_ptr still
    // deletes it.
    entity.release();
    AcDbExtents box;
    // An entity whose extents cannot be read still counts as added; the box just does not grow.
    if (cmnTransformFuncs::getEntityUcsExtents(id, box)) extents.addExt(box);
    return true;
}

void Erase(const AcDbObjectId& id) {
    const AcDbEntityPointer entity(id, AcDb::kForWrite);
    if (entity.openStatus() == Acad::eOk) entity->erase();
}

bool InsertSymbolBlock(const AcGePoint3d& point, const CString& blockName) {
    const CWLDraft* draft = CurrentDraft();
    AcDbObjectId id;
    const CString templatePath =
        ProjectConfigFile(OptionValue<CString>(L"slsupport-opt", L"SLSupportTemplatePath"));
    const bool made =
        draft != nullptr && cmnAcadDB::createBlockRef(templatePath, blockName, point, id);
    if (made) {
        // Scoped to this block so that the reference is closed again before Erase opens it for
        // write; a second open for write would be refused.
        const AcDbObjectPointer<AcDbBlockReference> reference(id, AcDb::kForWrite);
        const CEntOptItem dress = HeaderOptions();
        if (reference.openStatus() == Acad::eOk && reference->setRotation(0.0) == Acad::eOk &&
            dress.ApplyOptions(reference.object())) {
            // The reference is placed and turned in UCS terms and then carried to the world, so
            // the centre for the scaling has to be the world point.
            cmnCommonFuncs::transformToWcs(reference.object(), Working());
            if (draft->ScaleEntity(reference.object(), cmnCommonFuncs::ucsToWcs(point)))
                return true;
        }
    }
    // Nothing half made stays: a reference short of its attributes or its dress goes.
    if (!id.isNull()) Erase(id);
    return false;
}

}  // namespace

bool MarkLayingDrawn(HeatingMainType::LAYING laying, std::vector<HeatingMainType::LAYING>& drawn) {
    if (std::find(drawn.begin(), drawn.end(), laying) != drawn.end()) return true;
    drawn.push_back(laying);
    return false;
}

bool DrawExplicationLine(const AcGePoint3d& start, const AcGePoint3d& end, CPolyOptItem options,
                         AcDbExtents& extents) {
    TakeLayerConfig(options);
    auto line = std::make_unique<AcDbPolyline>(2);
    // The z of both points is dropped, and the vertices are UCS coordinates until transformToWcs.
    if (line->addVertexAt(0, AcGePoint2d(start.x, start.y)) != Acad::eOk ||
        line->addVertexAt(1, AcGePoint2d(end.x, end.y)) != Acad::eOk ||
        !options.ApplyOptions(line.get(), Working()))
        return false;
    cmnCommonFuncs::transformToWcs(line.get(), Working());
    return Added(std::move(line), extents);
}

bool DrawExplicationText(const AcGePoint3d& insertion, CMTextOptItem options,
                         AcDbMText::AttachmentPoint attachment, const CString& contents,
                         AcDbExtents& extents) {
    TakeLayerConfig(options);
    const CWLDraft* draft = CurrentDraft();
    if (draft == nullptr) return false;
    auto text = std::make_unique<AcDbMText>();
    // The first call to fail ends the chain, and the unique_ptr frees the text. The location is
    // set last, so the scaling before it cannot leave the text off its insertion point.
    if (!options.ApplyOptions(text.get(), Working()) || text->setContents(contents) != Acad::eOk ||
        text->setTextHeight(options.height) != Acad::eOk ||
        text->setAttachment(attachment) != Acad::eOk ||
        text->setBackgroundFill(true) != Acad::eOk ||
        text->setNormal(AcGeVector3d::kZAxis) != Acad::eOk ||
        text->setDirection(cmnTransformFuncs::getUcsXAxis(Working())) != Acad::eOk ||
        !draft->ScaleEntity(text.get(), insertion) || text->setLocation(insertion) != Acad::eOk)
        return false;
    return Added(std::move(text), extents);
}

bool InsertSymbolBlocks(const AcGePoint3d& start, const CString& blockName, int count) {
    // Dividing by count + 1 keeps the symbols off the ends: over a length of 25, three symbols
    // stand at 6.25, 12.5 and 18.75. A failure leaves those already inserted in place.
    const double step = Option(L"exp-record-length") / (count + 1);
    for (int i = 1; i <= count; ++i)
        if (!InsertSymbolBlock(AcGePoint3d(start.x + step * i, start.y, 0.0), blockName))
            return false;
    return true;
}

bool DrawLayingSymbols(HeatingMainType::LAYING laying, const AcGePoint3d& start) {
    const CString block = LayingBlockName(laying);
    return block.IsEmpty() || InsertSymbolBlocks(start, block, kSymbolCount);
}

bool DrawExplication(const AcGePoint3d& insertion, const std::vector<CHeatMainSegment>& segments) {
    const CMTextOptItem& header = HeaderOptions();
    const CMTextOptItem& record = RecordOptions();
    const double length = Option(L"exp-record-length");
    const AcGeVector3d x = AcGeVector3d::kXAxis;
    const AcGeVector3d y = AcGeVector3d::kYAxis;
    AcGePoint3d row = cmnCommonFuncs::wcsToUcs(insertion);
    // This is one step above the first row, since the loop moves down before it draws. With a
    // header offset of 5, a header height of 2.5, a record height of 2 and a record offset of 3,
    // it lies 8.5 below the insertion point and the step is 5: rows fall at -13.5 and -18.5, and a
    // trestle after them at -28.5.
    row = Along(row, y, -(Option(L"exp-header-offset") + header.height + record.height / 2.0));
    const double step = Option(L"exp-record-offset") + record.height;

    bool drawn = true;
    AcDbExtents extents;
    std::vector<HeatingMainType::LAYING> layings;
    for (const CHeatMainSegment& segment : segments) {
        const HeatingMainType::LAYING laying = segment.GetLaying();
        // A repeated laying is skipped before the row moves, so it leaves no gap.
        if (MarkLayingDrawn(laying, layings)) continue;
        // The trestles stand a row apart from the layings above them.
        row = Along(row, y, laying == HeatingMainType::kTrestle ? -2.0 * step : -step);
        // The &= evaluates its right side even after a failure, so the later pieces are still
        // tried.
        drawn &= DrawExplicationLine(row, Along(row, x, length), LineOptions(laying), extents);
        // Symbols are not added to the box and have no part in centring the title.
        drawn &= DrawLayingSymbols(laying, row);
        const AcGePoint3d name =
            cmnCommonFuncs::ucsToWcs(Along(row, x, length + Option(L"exp-desc-offset")));
        drawn &= DrawExplicationText(name, record, AcDbMText::kMiddleLeft, segment.GetLayingStr(),
                                     extents);
    }

    const AcGeVector3d xAxis = cmnTransformFuncs::getUcsXAxis(Working());
    const AcGeVector3d yAxis = cmnTransformFuncs::getUcsYAxis(Working()).normal();
    // The box holds the lines and names added so far. If none was added its corners give no usable
    // width, hence the zero, which centres the title on the insertion point itself.
    const double width = extents.isEmpty() ? 0.0 : extents.maxPoint().x - extents.minPoint().x;
    CString title;
    title.Format(L"{\\W%f;%s}", 1.0, L"Экспликация обозначений");
    drawn &= DrawExplicationText(insertion + xAxis * (width / 2.0) + yAxis * (header.height / 2.0),
                                 header, AcDbMText::kMiddleCenter, title, extents);
    return drawn;
}

}  // namespace wl::plan
