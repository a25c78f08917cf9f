#include <gtest/gtest.h>

#include "core/params/CoreMapAccess.h"
#include "platform/ui/controls/PropertyGrid.h"
#include "warmline/plan-nodes/tests/ThermalUnitTesting.h"
#include "warmline/session/ObjectCache.h"

namespace {

using thermaltest::Rectangular;
using thermaltest::Round;
using wl::plan::CCamera;

CoreMap MapOf(const CCamera& unit, CKestObject::DataType part) {
    CoreMap map;
    unit.Data2Map(map, part);
    return map;
}

TEST(ThermalUnitKind, TheKindsConstantsAreTheStoredOnes) {
    const CCamera unit;
    EXPECT_EQ(unit.GetObjectCode(), 114);
    EXPECT_EQ(unit.GetXDataMark(), L"KEST_WL");
    EXPECT_EQ(unit.GetDataType(), 25);
    EXPECT_EQ(unit.XDataKey(), L"WL_THERMAL_UNIT");
    EXPECT_EQ(unit.Tag(), 7000);
    EXPECT_EQ(CString(CCamera::Kind().hint), L"Камеры и тепловые узлы");

    wl::CObjectCache cache;
    wl::plan::CCameraCollection units(cache);
    EXPECT_EQ(units.GetClassName(), L"CThermalUnitCollection");
}

TEST(ThermalUnitKind, EachDataPartHoldsItsOwnKeysWithSizesInMetres) {
    wl::CameraInfo info = Rectangular(L"ТК-1", 3, 4, 1500, 2000, 0.5);
    info.SetRadius(750);
    info.SetState(wl::CameraType::kExisting);
    info.SetPlacement(wl::CameraType::kNoBuilding);
    const CCamera unit(info);
    CoreMap xdata = MapOf(unit, CKestObject::eXData);
    EXPECT_EQ(xdata.size(), 8u);
    EXPECT_EQ(xdata[L"Ordinate"].GetStr(), L"УТ");
    EXPECT_EQ(xdata[L"Type"].GetInt(), 2);
    EXPECT_EQ(xdata[L"Constr"].GetInt(), 0);
    EXPECT_EQ(xdata[L"State"].GetInt(), 0);
    EXPECT_EQ(xdata[L"Serija"].GetStr(), L"3.903");
    EXPECT_EQ(xdata[L"Form"].GetInt(), 1);
    EXPECT_EQ(xdata[L"Place"].GetInt(), 2);
    EXPECT_EQ(xdata[L"ManHole"].GetStr(), L"Л");

    CoreMap graphics = MapOf(unit, CKestObject::eGrafix);
    EXPECT_EQ(graphics.size(), 5u);
    EXPECT_EQ(graphics[L"pos"].GetPoint2d(), AcGePoint2d(3, 4));
    EXPECT_DOUBLE_EQ(graphics[L"angle"].GetDbl(), 0.5);
    EXPECT_DOUBLE_EQ(graphics[L"Radius"].GetDbl(), 0.75);
    EXPECT_DOUBLE_EQ(graphics[L"Width"].GetDbl(), 1.5);
    EXPECT_DOUBLE_EQ(graphics[L"Lenght"].GetDbl(), 2.0);

    CoreMap labels = MapOf(unit, CKestObject::eLabel);
    EXPECT_EQ(labels.size(), 1u);
    EXPECT_EQ(labels[L"name"].GetStr(), L"ТК-1");
}

TEST(ThermalUnitKind, EveryExtendedDataKeyIsNeeded) {
    const CCamera full(Round(L"ТК-1", 0, 0, 500));
    for (const wchar_t* dropped :
         {L"Ordinate", L"Type", L"Constr", L"State", L"Serija", L"Form", L"Place", L"ManHole"}) {
        SCOPED_TRACE(platform::WideToUtf8(dropped));
        CoreMap map = MapOf(full, CKestObject::eXData);
        map.erase(dropped);
        CCamera unit;
        EXPECT_FALSE(unit.Map2Data(map, CKestObject::eXData));
    }
    CCamera unit;
    EXPECT_FALSE(unit.Map2Data(CoreMap{}, CKestObject::eLabel));
}

class ThermalUnitGraphics : public drafttest::DraftDrawing {
protected:
    ThermalUnitGraphics() {
        OpenNew();
        LoadDraft();
        host.currentDraft = draft.get();
    }
    ~ThermalUnitGraphics() override { host.currentDraft = nullptr; }
};

TEST_F(ThermalUnitGraphics, SizesReadBackInMillimetresAndALengthSpelledRightIsMissing) {
    const CCamera full(Rectangular(L"ТК-1", 3, 4, 1500, 2000, 0.5));
    CoreMap graphics = MapOf(full, CKestObject::eGrafix);
    SetDataToCoreMap(graphics, L"Radius", 0.75);
    CCamera unit;
    ASSERT_TRUE(unit.Map2Data(graphics, CKestObject::eGrafix));
    EXPECT_DOUBLE_EQ(unit.GetInfo().GetRadius(), 750.0);
    EXPECT_DOUBLE_EQ(unit.GetInfo().GetWidth(), 1500.0);
    EXPECT_DOUBLE_EQ(unit.GetInfo().GetLength(), 2000.0);
    EXPECT_EQ(unit.GetInfo().GetPos(), kest::geometry::CPoint2d(3, 4));

    // A map written with the key spelled "Length" does not load.
    CoreMap misspelled = MapOf(full, CKestObject::eGrafix);
    misspelled[L"Length"] = misspelled[L"Lenght"];
    misspelled.erase(L"Lenght");
    CCamera other;
    EXPECT_FALSE(other.Map2Data(misspelled, CKestObject::eGrafix));

    host.currentDraft = nullptr;
    CCamera alone;
    EXPECT_FALSE(alone.Map2Data(MapOf(full, CKestObject::eGrafix), CKestObject::eGrafix));
}

TEST(ThermalUnitObject, TheNavigatorSeesTheTypeTheMarkingAndTheEntity) {
    CCamera unit(Round(L"ТК-4", 0, 0, 500));
    EXPECT_EQ(unit.GetTreeFiller()->GetTypeName(), L"Тепловые узлы");
    EXPECT_EQ(unit.GetTreeFiller()->GetItemName(), L"ТК-4");
    EXPECT_EQ(unit.GetPropFiller()->GetObjectId(), unit.getObjectId());

    CCamera copy(unit);
    wl::CameraInfo renamed = copy.GetInfo();
    renamed.SetName(L"ТК-5");
    copy.SetInfo(renamed);
    EXPECT_EQ(unit.GetInfo().GetName(), CString(L"ТК-4"));
    EXPECT_EQ(copy.GetTreeFiller()->GetItemName(), L"ТК-5");
}

TEST(ThermalUnitObject, ItsPropertyRowsComeInFourGroupsAndShowTheSizesOfItsForm) {
    const struct {
        wl::CameraInfo info;
        std::vector<std::wstring> geometry;
    } cases[] = {
        {Round(L"ТК-1", 0, 0, 600), {L"Форма", L"Диаметр"}},
        {Rectangular(L"ТК-2", 0, 0, 1500, 2000), {L"Форма", L"Ширина", L"Длина"}},
    };
    for (const auto& c : cases) {
        CCamera unit(c.info);
        CMFCPropertyGridCtrl grid;
        unit.GetPropFiller()->FillProperties(&grid);
        ASSERT_EQ(grid.GetPropertyCount(), 4);
        const wchar_t* groups[] = {L"Общие", L"Положение", L"Геометрия", L"Другие"};
        for (int index = 0; index < 4; ++index)
            EXPECT_EQ(std::wstring(grid.GetProperty(index)->GetName()), groups[index]);
        CMFCPropertyGridProperty* geometry = grid.GetProperty(2);
        std::vector<std::wstring> rows;
        for (int index = 0; index < geometry->GetSubItemsCount(); ++index) {
            rows.push_back(geometry->GetSubItem(index)->GetName());
            EXPECT_FALSE(geometry->GetSubItem(index)->IsAllowEdit());
        }
        EXPECT_EQ(rows, c.geometry);
    }
}

}  // namespace
