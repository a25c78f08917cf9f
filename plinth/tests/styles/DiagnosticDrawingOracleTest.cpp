#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "geometry/curves/CircArc3d.h"
#include "platform/base/strings/Utf8.h"
#include "platform/db/entities/Xline.h"
#include "platform/db/testing/Json.h"
#include "platform/testing/TempFolder.h"
#include "plinth/module/CadInterfaceImpl.h"
#include "plinth/styles/CurrentStyleDrawer.h"
#include "plinth/tests/DocumentSession.h"
#include "plinth/tests/OracleSupport.h"

namespace {

using namespace dbtest::json;
using kest::geometry::CPoint2d;
using kest::geometry::CPoint3d;

// A drawing made by the current-style drawer and by the geometry library's CAD hook, saved,
// checked by the independent reader and read back.
class DiagnosticDrawing : public DocumentSession {
protected:
    DiagnosticDrawing() {
        EXPECT_EQ(cmnAcadDraw::DrawRay(AcGePoint2d(1, 1), AcGePoint2d(4, 5)), Acad::eOk);
        EXPECT_EQ(cmnAcadDraw::DrawXLine(AcGePoint3d(0, 0, 2), AcGeVector3d(0, 0, 3)), Acad::eOk);
        kest::CCADInterfaceImpl cad;
        cad.SetLayer(L"Отладка");
        cad.SetColor(1);
        EXPECT_TRUE(cad.DrawRectangle(CPoint2d(0, 0), CPoint2d(2, 1)));
        EXPECT_TRUE(cad.DrawRay(CPoint2d(0, 0), CPoint2d(0, -2)));
        EXPECT_TRUE(cad.Flush());
        AcDbObjectPointer<AcDbBlockTableRecord> space(db()->modelSpaceId(), AcDb::kForRead);
        ids = space->entityIds();
    }

    std::wstring save() {
        const std::wstring path = folder.Wide("diagnostics.dxf");
        EXPECT_EQ(db()->saveAs(path.c_str()), Acad::eOk);
        return path;
    }

    std::string Entity(std::size_t index, const wchar_t* type,
                       std::vector<std::pair<std::string, std::string>> dxf) const {
        return Object({{"handle", Text(platform::db::HandleText(ids.at(index).handle()))},
                       {"type", Text(type)},
                       {"dxf", Object(dxf)}});
    }

    kest::testing::TempFolder folder;
    std::vector<AcDbObjectId> ids;
};

TEST_F(DiagnosticDrawing, TheIndependentReaderAuditsItCleanAndSeesTheShapes) {
    ASSERT_EQ(ids.size(), 4u);
    const std::string checks =
        Object({{"entities", Array({Entity(0, L"RAY",
                                           {{"start", Point(AcGePoint3d(1, 1, 0))},
                                            {"unit_vector", Vector(AcGeVector3d(0.6, 0.8, 0))},
                                            {"layer", Text(cmnAcadDraw::kGeometryTestLayer)}}),
                                    Entity(1, L"XLINE",
                                           {{"start", Point(AcGePoint3d(0, 0, 2))},
                                            {"unit_vector", Vector(AcGeVector3d(0, 0, 1))}}),
                                    Entity(2, L"LWPOLYLINE",
                                           {{"layer", Text(L"Отладка")},
                                            {"color", Number(1LL)},
                                            {"flags", Number(1LL)}}),
                                    Entity(3, L"RAY",
                                           {{"start", Point(AcGePoint3d(0, 0, 0))},
                                            {"unit_vector", Vector(AcGeVector3d(0, -1, 0))}})})}});
    plinthtest::ExpectScriptAgrees("../../platform/db/tests/dxf_oracle.py", checks,
                                   {platform::WideToUtf8(save())});
}

TEST_F(DiagnosticDrawing, RaysAndConstructionLinesReadBack) {
    const std::wstring path = save();
    acDocManager->closeAll();
    AcDbDatabase read(false);
    ASSERT_EQ(read.readDwgFile(path.c_str()), Acad::eOk);
    AcDbObjectPointer<AcDbBlockTableRecord> space(read.modelSpaceId(), AcDb::kForRead);
    const std::vector<AcDbObjectId> entities = space->entityIds();
    ASSERT_EQ(entities.size(), 4u);
    AcDbObjectPointer<AcDbRay> ray(entities[0], AcDb::kForRead);
    ASSERT_EQ(ray.openStatus(), Acad::eOk);
    EXPECT_EQ(ray->basePoint(), AcGePoint3d(1, 1, 0));
    EXPECT_EQ(ray->unitDir(), AcGeVector3d(0.6, 0.8, 0));
    AcDbObjectPointer<AcDbXline> xline(entities[1], AcDb::kForRead);
    ASSERT_EQ(xline.openStatus(), Acad::eOk);
    EXPECT_EQ(xline->basePoint(), AcGePoint3d(0, 0, 2));
    EXPECT_EQ(xline->unitDir(), AcGeVector3d::kZAxis);
}

TEST(CadHookInstalled, TheGeometryLibraryReachesTheKernelThroughPlinth) {
    ASSERT_NE(dynamic_cast<kest::CCADInterfaceImpl*>(kest::GetCADInterface()), nullptr);
    // The geometry library's three-point arc is computed by the hook.
    const kest::geometry::CCircArc3d arc(CPoint3d(5, 0, 0), CPoint3d(3, 4, 0), CPoint3d(-5, 0, 0));
    EXPECT_NEAR(arc.radius(), 5.0, 1e-9);
    EXPECT_NEAR(arc.center().x, 0.0, 1e-9);
    EXPECT_NEAR(arc.center().y, 0.0, 1e-9);
}

}  // namespace
