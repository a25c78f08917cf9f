// A thermal unit in the drawing: its block scaled to its real size, swapped in place when its
// type or form changes, coloured by its state, and its marking's label above it.

#include <gtest/gtest.h>

#include <cmath>

#include "core/xdata/ParamXData.h"
#include "platform/db/tables/LayerTable.h"
#include "platform/ed/CurrentUcs.h"
#include "plinth/database/AcadStringAutoPtr.h"
#include "warmline/plan-nodes/tests/ThermalUnitTesting.h"

namespace {

using thermaltest::Rectangular;
using thermaltest::Round;
using thermaltest::ThermalUnitDrawing;
using wl::plan::CCamera;

class ThermalUnits : public ThermalUnitDrawing {
protected:
    static AcGeScale3d ScaleOf(const AcDbObjectId& id) {
        AcDbObjectPointer<AcDbBlockReference> reference(id, AcDb::kForRead);
        return reference->scaleFactors();
    }
    static int ColourOf(const AcDbObjectId& id) {
        AcDbObjectPointer<AcDbBlockReference> reference(id, AcDb::kForRead);
        return reference->colorIndex();
    }
    static AcGePoint3d LabelLocation(const CCamera& unit) {
        AcDbObjectPointer<AcDbMText> text(LabelOf(unit), AcDb::kForRead);
        EXPECT_EQ(text.openStatus(), Acad::eOk);
        return text.openStatus() == Acad::eOk ? text->location() : AcGePoint3d::kOrigin;
    }
};

TEST_F(ThermalUnits, TheBlockIsScaledToTheUnitsPlanSize) {
    const struct {
        int scale;
        wl::CameraInfo info;
        const wchar_t* block;
        double x;
        double y;
    } cases[] = {
        {500, Round(L"ТК-1", 0, 0, 1000), kRoundBlock, 4.0, 4.0},
        {1000, Rectangular(L"ТК-2", 10, 0, 1500, 2000), kRectBlock, 2.0, 1.5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scale);
        draft->SetScale(c.scale);
        CCamera* unit = Create(c.info);
        ASSERT_NE(unit, nullptr);
        const AcGeScale3d scale = ScaleOf(unit->getObjectId());
        EXPECT_DOUBLE_EQ(scale.sx, c.x);
        EXPECT_DOUBLE_EQ(scale.sy, c.y);
        EXPECT_DOUBLE_EQ(scale.sz, 1.0);
        EXPECT_EQ(BlockOf(unit->getObjectId()), c.block);
        CoreMap stored;
        AcDbObjectPointer<AcDbBlockReference> reference(unit->getObjectId(), AcDb::kForRead);
        ASSERT_TRUE(
            kest::core::text::LoadParamXData(reference.object(), L"WL_THERMAL_UNIT", 7000, stored));
        EXPECT_EQ(stored.size(), 8u);
    }
}

TEST_F(ThermalUnits, AChangedFormOrTypeKeepsTheEntityAndSwapsItsBlock) {
    CCamera* unit = Create(Round(L"ТК-1", 5, 5, 500, 0.25));
    ASSERT_NE(unit, nullptr);
    const AcDbObjectId id = unit->getObjectId();
    const AcDbHandle handle = id.handle();

    wl::CameraInfo info = Rectangular(L"ТК-1", 5, 5, 1000, 3000, 0.25);
    ASSERT_TRUE(Units().UpdateInfo(*unit, info));
    EXPECT_EQ(unit->getObjectId(), id);
    EXPECT_EQ(unit->getObjectId().handle(), handle);
    EXPECT_EQ(BlockOf(id), kRectBlock);
    EXPECT_DOUBLE_EQ(ScaleOf(id).sx, 6.0);
    EXPECT_DOUBLE_EQ(ScaleOf(id).sy, 2.0);

    // A pavilion is the pavilion's block whatever its form.
    info.SetType(wl::CameraType::kPavilion);
    info.SetForma(wl::CameraType::kRound);
    info.SetRadius(500);
    ASSERT_TRUE(Units().UpdateInfo(*unit, info));
    EXPECT_EQ(BlockOf(id), kPavilionBlock);
    EXPECT_EQ(unit->getObjectId(), id);
}

TEST_F(ThermalUnits, TheStateGivesTheColourAndAStoreLeavesTheLayerTheUserChose) {
    CCamera* unit = Create(Round(L"ТК-1", 0, 0, 500));
    ASSERT_NE(unit, nullptr);
    const AcDbObjectId id = unit->getObjectId();
    EXPECT_EQ(ColourOf(id), 1);
    {
        AcDbObjectPointer<AcDbLayerTable> layers(db->layerTableId(), AcDb::kForWrite);
        AcDbObjectPointer<AcDbLayerTableRecord> layer;
        layer.create();
        layer->setName(L"МОЙ_СЛОЙ");
        AcDbObjectId layerId;
        ASSERT_EQ(layers->add(layerId, layer.object()), Acad::eOk);
        AcDbObjectPointer<AcDbBlockReference> reference(id, AcDb::kForWrite);
        ASSERT_EQ(reference->setLayer(L"МОЙ_СЛОЙ"), Acad::eOk);
    }
    wl::CameraInfo existing = unit->GetInfo();
    existing.SetState(wl::CameraType::kExisting);
    ASSERT_TRUE(Units().UpdateInfo(*unit, existing));
    EXPECT_EQ(ColourOf(id), 255);
    AcDbObjectPointer<AcDbBlockReference> reference(id, AcDb::kForRead);
    EXPECT_EQ(CString(reference->layer().kwszPtr()), L"МОЙ_СЛОЙ");
}

TEST_F(ThermalUnits, TheLabelStandsAboveTheUnitClearOfItsOutline) {
    const double halfText = 1.75 / 2.0 * 1000.0 / 500.0;
    const struct {
        wl::CameraInfo info;
        double lift;
    } cases[] = {
        // Radius 0: half the text height and the gap.
        {Round(L"ТК-0", 0, 0, 0), 1.0 + halfText},
        {Round(L"ТК-1", 20, 0, 1000), 1.0 + halfText + 2.0},
        {Rectangular(L"ТК-2", 40, 0, 3000, 4000), 1.0 + halfText + 5.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(platform::WideToUtf8(c.info.GetName()));
        CCamera* unit = Create(c.info);
        ASSERT_NE(unit, nullptr);
        AcDbObjectPointer<AcDbMText> text(LabelOf(*unit), AcDb::kForRead);
        ASSERT_EQ(text.openStatus(), Acad::eOk);
        EXPECT_EQ(CString(cmnSP::CAcadStringAutoPtr(text->contents())), c.info.GetName());
        EXPECT_NEAR(text->location().x, c.info.GetPos().x, 1e-9);
        EXPECT_NEAR(text->location().y, c.lift, 1e-9);
        EXPECT_DOUBLE_EQ(text->textHeight(), 1.75 * 1000.0 / 500.0);
    }
}

TEST_F(ThermalUnits, InAUserSystemTurnedByAQuarterTheLabelStandsAboveOnTheScreen) {
    AcGeMatrix3d turned;
    turned.setToRotation(M_PI / 2.0, AcGeVector3d::kZAxis);
    ASSERT_EQ(acedSetCurrentUCS(turned), Acad::eOk);
    CCamera* unit = Create(Round(L"ТК-1", 10, 10, 0));
    ASSERT_NE(unit, nullptr);
    const double lift = 1.0 + 1.75 / 2.0 * 2.0;
    // The user's Y axis is the world's -X.
    EXPECT_NEAR(LabelLocation(*unit).x, 10.0 - lift, 1e-9);
    EXPECT_NEAR(LabelLocation(*unit).y, 10.0, 1e-9);
    acedSetCurrentUCS(AcGeMatrix3d::kIdentity);
}

TEST_F(ThermalUnits, AUnitReadFromItsBlockTakesTheBlocksPlaceTurnSizeAndLabelText) {
    CCamera* unit = Create(Round(L"ТК-1", 0, 0, 1000));
    ASSERT_NE(unit, nullptr);
    const AcDbObjectId id = unit->getObjectId();
    {
        AcDbObjectPointer<AcDbBlockReference> reference(id, AcDb::kForWrite);
        reference->setPosition(AcGePoint3d(12, 7, 0));
        reference->setRotation(1.25);
        reference->setScaleFactors(AcGeScale3d(6.0, 6.0, 1.0));
        AcDbObjectPointer<AcDbMText> text(LabelOf(*unit), AcDb::kForWrite);
        text->setContents(L"ТК-9");
    }
    ASSERT_TRUE(Units().UpdateData(id));
    ASSERT_TRUE(Units().Find(id));
    const wl::CameraInfo& info = Units().GetCurrent()->GetInfo();
    EXPECT_EQ(info.GetPos(), kest::geometry::CPoint2d(12, 7));
    EXPECT_DOUBLE_EQ(info.GetAngle(), 1.25);
    EXPECT_DOUBLE_EQ(info.GetRadius(), 1500.0);
    EXPECT_EQ(info.GetName(), CString(L"ТК-9"));
    // The label goes back above its unit.
    EXPECT_NEAR(LabelLocation(*Units().GetCurrent()).x, 12.0, 1e-9);
    ASSERT_FALSE(host.navigatorUpdates.empty());
    EXPECT_EQ(host.navigatorUpdates.back().objectCode, 114);
    EXPECT_FALSE(host.navigatorUpdates.back().remove);
}

TEST_F(ThermalUnits, APathFindsTheUnitsOnItInCollectionOrder) {
    ASSERT_NE(Create(Round(L"ТК-1", 10, 5, 500)), nullptr);
    ASSERT_NE(Create(Round(L"ТК-2", 3, 0, 500)), nullptr);
    ASSERT_NE(Create(Round(L"ТК-3", 3, 1, 500)), nullptr);
    AcGePoint2dArray path;
    for (const AcGePoint2d& vertex : {AcGePoint2d(0, 0), AcGePoint2d(10, 0), AcGePoint2d(10, 10)})
        path.append(vertex);
    std::vector<wl::plan::CCameraCollection::Pointer> found;
    ASSERT_TRUE(Units().FindOnPath(path, found));
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(CString(found[0]->GetInfo().GetName()), L"ТК-1");
    EXPECT_EQ(CString(found[1]->GetInfo().GetName()), L"ТК-2");

    AcGePoint2dArray away;
    away.append(AcGePoint2d(50, 50));
    away.append(AcGePoint2d(60, 50));
    std::vector<wl::plan::CCameraCollection::Pointer> none;
    EXPECT_FALSE(Units().FindOnPath(away, none));
}

TEST_F(ThermalUnits, AMissingTemplateIsToldAndLeavesNothing) {
    const wltest::ScopedOption<CString> missing(L"thermal-unit-opt", L"ThermalUnitTemplatePath",
                                                CString(folder.Wide("нет.dwg").c_str()));
    EXPECT_EQ(Create(Round(L"ТК-1", 0, 0, 500)), nullptr);
    EXPECT_TRUE(Units().GetObjects().empty());
}

}  // namespace
