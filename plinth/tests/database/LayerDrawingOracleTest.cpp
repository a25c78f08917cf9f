/*
 * Builds one drawing with the layer, filter, line-type and property helpers and checks the saved
 * result in two independent ways. The fixture's constructor fills the session's drawing from a
 * table of layer cases, and save() writes it to a temporary folder. One test turns the same table
 * into JSON for an external script that inspects the file; the other closes the session's drawing,
 * reads the file into a new database and compares it object by object.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/base/strings/Utf8.h"
#include "platform/db/tables/HeldOpening.h"
#include "platform/db/tables/LayerFilter.h"
#include "platform/db/tables/LayerTable.h"
#include "platform/db/tables/LinetypeTable.h"
#include "platform/db/tables/ViewTables.h"
#include "platform/db/testing/Json.h"
#include "platform/testing/TableRow.h"
#include "platform/testing/TempFolder.h"
#include "plinth/database/DrawingProperties.h"
#include "plinth/database/LayerFilters.h"
#include "plinth/database/Layers.h"
#include "plinth/database/LineTypes.h"
#include "plinth/database/SpaceEntities.h"
#include "plinth/tests/DocumentSession.h"
#include "plinth/tests/OracleSupport.h"

namespace {

using namespace cmnAcadDB;
using namespace dbtest::json;

// One row of the layer table. It supplies the arguments for creating the layer as well as the
// values expected by both tests, so a changed row needs no other edit.
struct LayerCase {
    const wchar_t* name;
    const wchar_t* linetype;
    int color;
    AcDb::LineWeight weight;
    bool plottable, hidden, locked, off, frozen;
};

// Between them the rows set each flag at least once: the second is locked and not plotted, the
// third off and frozen, the fourth hidden.
const LayerCase kLayers[] = {
    {L"Трубы_подающие", L"Continuous", 1, AcDb::kLnWt050, true, false, false, false, false},
    {L"Оси", L"ACAD_ISO10W100", 3, AcDb::kLnWt018, false, false, true, false, false},
    {L"Скрытые", L"невидимаяX2", 5, AcDb::kLnWt025, true, false, false, true, true},
    {L"Служебный", L"DASHED", 8, AcDb::kLnWt000, false, true, false, false, false},
};

// A drawing made through the layer and line-type helpers, saved, checked by the
// independent reader and read back.
class LayerDrawing : public DocumentSession {
protected:
    // Runs after the base class has opened its drawing, so db() is ready. The checks are EXPECT
    // because an ASSERT returns from the function, which a constructor does not allow.
    LayerDrawing() {
        AcArray<AcDbObjectId> grouped;
        for (const LayerCase& c : kLayers) {
            AcDbObjectId id;
            // The byte 200 is the alpha value, shared by the four layers and compared again after
            // reading.
            EXPECT_EQ(createLayer(id, c.name, c.linetype, c.color, c.weight, c.plottable, c.hidden,
                                  c.locked, c.off, c.frozen, db(),
                                  AcCmTransparency(static_cast<Adesk::UInt8>(200))),
                      Acad::eOk)
                << platform::WideToUtf8(c.name);
            grouped.append(id);
        }
        EXPECT_EQ(createLayersFilter(grouped, L"Тепловая сеть"), Acad::eOk);
        auto* line = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 5, 0));
        // The line is not in a drawing yet, so its layer and line type are looked up in the
        // working one. That is the drawing it is added to below, which keeps those references
        // valid.
        EXPECT_EQ(setEntityLayer(line, L"Трубы_подающие"), Acad::eOk);
        EXPECT_EQ(setLineTypeDashed(line, L"Штрих_тепло", 2.0), Acad::eOk);
        EXPECT_EQ(addToModelSpace(line, lineId, db()), Acad::eOk);
        AcDbObjectPointer<AcDbViewportTable> viewports(db()->viewportTableId(), AcDb::kForWrite);
        auto split = std::make_unique<AcDbViewportTableRecord>();
        // The viewport table may hold several records of this name, one for each tile of the
        // active arrangement. This one joins the record a new drawing already has, giving the 2
        // expected after reading.
        split->setName(L"*Active");
        split->setLowerLeftCorner(AcGePoint2d(0.5, 0));
        AcDbObjectId splitId;
        EXPECT_EQ(platform::db::AddNewRecord(*viewports, std::move(split), splitId), Acad::eOk);
        EXPECT_TRUE(SetSummaryInfo(L"Шифр", L"ТС-01", db()));
    }

    std::wstring save() {
        const std::wstring path = folder.Wide("layers.dxf");
        EXPECT_EQ(db()->saveAs(path.c_str()), Acad::eOk);
        return path;
    }

    // A member and not a local of save(), so the folder still exists when the tests use the
    // returned path.
    kest::testing::TempFolder folder;
    AcDbObjectId lineId;
};

TEST_F(LayerDrawing, TheIndependentReaderAuditsItCleanAndSeesEveryProperty) {
    std::vector<std::string> layers;
    for (const LayerCase& c : kLayers) {
        SCOPED_TRACE(kest::testing::RowOf(kLayers, c));
        // Holds the values compared as raw DXF fields; a weight goes in as its enum number, so
        // kLnWt050 becomes 50.
        std::vector<std::pair<std::string, std::string>> dxf{
            {"linetype", Text(c.linetype)},
            {"lineweight", Number(static_cast<long long>(c.weight))}};
        // A plottable layer leaves the flag out, as the format's default.
        if (!c.plottable) dxf.emplace_back("plot", "0");
        // The hidden flag and the transparency are not part of what the script is told to check;
        // the read-back test covers those two.
        layers.push_back(Object({{"name", Text(c.name)},
                                 {"dxf", Object(dxf)},
                                 {"off", c.off ? "true" : "false"},
                                 {"frozen", c.frozen ? "true" : "false"},
                                 {"locked", c.locked ? "true" : "false"}}));
    }
    // The two line types come from different places: the ISO one was loaded when its layer was
    // created, the other was made by setLineTypeDashed, which uses the name as the description
    // too.
    const std::string checks = Object(
        {{"layers", Array(layers)},
         {"linetypes",
          Array({Object({{"name", Text(L"ACAD_ISO10W100")},
                         {"description", Text(L"ISO dash dot __ . __ . __ . __")}}),
                 Object({{"name", Text(L"Штрих_тепло")}, {"description", Text(L"Штрих_тепло")}})})},
         {"entities", Array({Object({{"handle", Text(platform::db::HandleText(lineId.handle()))},
                                     {"type", Text(L"LINE")},
                                     {"dxf", Object({{"layer", Text(L"Трубы_подающие")},
                                                     {"linetype", Text(L"Штрих_тепло")},
                                                     {"ltscale", "2.0"}})}})})},
         {"custom", Array({Array({Text(L"Шифр"), Text(L"ТС-01")})})}});
    plinthtest::ExpectScriptAgrees("../../platform/db/tests/dxf_oracle.py", checks,
                                   {platform::WideToUtf8(save())});
}

TEST_F(LayerDrawing, ADrawingReadBackHasTheSameLayersLineTypesAndViewports) {
    const std::wstring path = save();
    // Closing comes after save(), which needs the drawing, and before reading, so that nothing
    // below can be answered from the session's copy.
    acDocManager->closeAll();
    AcDbDatabase read(false);
    ASSERT_EQ(read.readDwgFile(path.c_str()), Acad::eOk);
    for (const LayerCase& c : kLayers) {
        SCOPED_TRACE(kest::testing::RowOf(kLayers, c));
        AcDbObjectId id;
        // No drawing is current any more, so the database is named explicitly.
        ASSERT_EQ(checkLayer(c.name, id, &read), Acad::eOk);
        AcDbObjectPointer<AcDbLayerTableRecord> layer(id, AcDb::kForRead);
        AcDbObjectPointer<AcDbLinetypeTableRecord> linetype(layer->linetypeObjectId(),
                                                            AcDb::kForRead);
        EXPECT_EQ(linetype->name(), c.linetype);
        EXPECT_EQ(layer->color().colorIndex(), c.color);
        EXPECT_EQ(layer->lineWeight(), c.weight);
        EXPECT_EQ(layer->isPlottable(), c.plottable);
        EXPECT_EQ(layer->isHidden(), c.hidden);
        EXPECT_EQ(layer->isLocked(), c.locked);
        EXPECT_EQ(layer->isOff(), c.off);
        EXPECT_EQ(layer->isFrozen(), c.frozen);
        EXPECT_EQ(layer->transparency().alpha(), 200);
    }
    acdbHostApplicationServices()->setWorkingDatabase(&read);
    AcDbObjectId dashed;
    EXPECT_TRUE(loadLineType(L"", L"Штрих_тепло", dashed, &read));
    AcDbObjectPointer<AcDbLinetypeTableRecord> linetype(dashed, AcDb::kForRead);
    EXPECT_EQ(linetype->numDashes(), 2);
    // A dash of 0.5 and a gap of 0.25 add up to 0.75.
    EXPECT_EQ(linetype->patternLength(), 0.75);
    AcDbObjectPointer<AcDbViewportTable> viewports(read.viewportTableId(), AcDb::kForRead);
    EXPECT_EQ(viewports->recordIds().size(), 2u);
    AcLyLayerFilter* root = nullptr;
    AcLyLayerFilter* current = nullptr;
    ASSERT_EQ(aclyGetLayerFilterManager(&read)->getFilters(root, current), Acad::eOk);
    // getFilters hands the tree to the caller, and this pointer frees it. current points into the
    // same tree, so it may be used only while tree is alive.
    const std::unique_ptr<AcLyLayerFilter> tree(root);
    EXPECT_STREQ(current->name(), L"Тепловая сеть");
    // A filter that came back as another kind would still have the right name; the cast shows that
    // it is a group with its own list of layers.
    const auto* group = dynamic_cast<const AcLyLayerGroup*>(current);
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->layerIds().length(), 4);
    // read is a local of this test, so the working database must be reset before it is destroyed,
    // or the host would keep a dangling pointer.
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
}

}  // namespace
