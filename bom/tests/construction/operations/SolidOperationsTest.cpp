// The operations that combine solids, revolve and extrude profiles and loft through them.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "bom/tests/construction/operations/OperationRun.h"
#include "options/records/DeviceOpt.h"
#include "platform/base/strings/Utf8.h"
#include "platform/db/entities/Circle.h"
#include "platform/db/entities/Polyline.h"
#include "platform/db/entities/Region.h"
#include "platform/solids/Solid3d.h"
#include "platform/solids/Surfaces.h"
#include "platform/solids/testing/SolidShapes.h"

namespace {

constexpr double kPi = std::numbers::pi;

std::unique_ptr<AcDb3dSolid> Cylinder(double x, double z, double radius, double height) {
    return solidtest::Cylinder(AcGePoint3d(x, 0, z), radius, height);
}

// A square from 3 to 5 off the Y axis, 2 high.
std::unique_ptr<AcDbPolyline> Square() {
    auto square = std::make_unique<AcDbPolyline>();
    const AcGePoint2d corners[] = {{3, 0}, {5, 0}, {5, 2}, {3, 2}};
    for (unsigned int i = 0; i < 4; ++i) square->addVertexAt(i, corners[i]);
    square->setClosed(true);
    return square;
}

double AreaOf(const AcDbEntity* entity) {
    const auto* body = dynamic_cast<const platform::solids::ShapeEntity*>(entity);
    EXPECT_NE(body, nullptr);
    double area = -1.0;
    if (body != nullptr) {
        EXPECT_EQ(body->getArea(area), Acad::eOk);
    }
    return area;
}

// With the settings a creator gives the entities it makes.
void Settle(AcDbEntity& entity) {
    CDeviceOpt options;
    options.layer = L"0";
    EXPECT_TRUE(options.ApplyOptions(&entity));
}

template <class Case>
std::string RowName(const testing::TestParamInfo<Case>& info) {
    return "Row" + std::to_string(info.index);
}

class SolidOperations : public OperationRun {
protected:
    SolidOperations() {
        entities[L"body"] = Cylinder(0, 0, 5, 10);
        entities[L"bore"] = Cylinder(0, -1, 2, 12);
        entities[L"beside"] = Cylinder(6, 0, 5, 10);
        entities[L"far"] = Cylinder(40, 0, 5, 10);
        entities[L"circle"] =
            std::make_unique<AcDbCircle>(AcGePoint3d::kOrigin, AcGeVector3d::kZAxis, 1);
        entities[L"square"] = Square();
        entities[L"empty"];
        for (auto& [name, entity] : entities) {
            if (entity != nullptr) Settle(*entity);
        }
    }
};

TEST_F(SolidOperations, SubtractingABoreLeavesATubeAndEmptiesTheBore) {
    ASSERT_TRUE(execute(L"subtract", L"body", L"<entity name=\"bore\"/>"));
    EXPECT_NEAR(AreaOf(entities.at(L"body").get()),
                2 * kPi * 5 * 10 + 2 * kPi * 2 * 10 + 2 * kPi * 21, 1e-6);
    ASSERT_NE(entities.at(L"bore"), nullptr);
    EXPECT_TRUE(AcDb3dSolid::cast(entities.at(L"bore").get())->isNull());
}

TEST_F(SolidOperations, IntersectingKeepsTheCommonPartOrNothing) {
    ASSERT_TRUE(execute(L"intersect", L"body", L"<entity name=\"beside\"/>"));
    EXPECT_GT(AreaOf(entities.at(L"body").get()), 1e-6);
    entities[L"body"] = Cylinder(0, 0, 5, 10);
    Settle(*entities.at(L"body"));
    ASSERT_TRUE(execute(L"intersect", L"body", L"<entity name=\"far\"/>"));
    EXPECT_EQ(AreaOf(entities.at(L"body").get()), 0.0);
}

TEST_F(SolidOperations, UnitingTakesEachNamedSolidInTurn) {
    const double apart = AreaOf(entities.at(L"body").get()) + AreaOf(entities.at(L"far").get());
    ASSERT_TRUE(execute(L"union", L"body", L"<entity name=\"far\"/><entity name=\"bore\"/>"));
    EXPECT_GT(AreaOf(entities.at(L"body").get()), apart);
}

TEST_F(SolidOperations, WithoutEntitiesOnlyTheSettingsApply) {
    const double area = AreaOf(entities.at(L"body").get());
    ASSERT_TRUE(execute(L"subtract", L"body", L"<opt><line-color c=\"5\"/></opt>"));
    EXPECT_DOUBLE_EQ(AreaOf(entities.at(L"body").get()), area);
    EXPECT_EQ(entities.at(L"body")->colorIndex(), 5);
}

struct Refusal {
    const wchar_t* type;
    const wchar_t* target;
    const wchar_t* children;
    int code;
    const wchar_t* text;
};

void PrintTo(const Refusal& refusal, std::ostream* out) {
    *out << platform::WideToUtf8(refusal.type) << " " << platform::WideToUtf8(refusal.children);
}

class SolidRefusals : public SolidOperations, public testing::WithParamInterface<Refusal> {};

TEST_P(SolidRefusals, SayWhy) {
    EXPECT_FALSE(execute(GetParam().type, GetParam().target, GetParam().children));
    EXPECT_EQ(context.GetCode(), GetParam().code);
    if (GetParam().text != nullptr) {
        EXPECT_EQ(context.text, CString(GetParam().text));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SolidRefusals,
    testing::Values(
        Refusal{L"subtract", L"body", L"<entity name=\"circle\"/>", 64, L"entity/Ошибка памяти"},
        Refusal{L"subtract", L"circle", L"<entity name=\"body\"/>", 64, L"Ошибка памяти"},
        Refusal{L"union", L"body", L"<entity name=\"empty\"/>", 64, nullptr},
        Refusal{L"intersect", L"body", L"<entity name=\"nobody\"/>", 8, nullptr},
        Refusal{L"subtract", L"body", L"<entity name=\"body\"/>", 128, nullptr},
        Refusal{L"revolve", L"square",
                L"<output-shape s=\"3\"/><rotate-pnt/><rotate-angle a=\"90\"/>"
                L"<start-angle a=\"0\"/>",
                256, nullptr},
        Refusal{L"revolve", L"square", L"<rotate-pnt/><rotate-angle a=\"90\"/>", 2,
                L"start-angle/Тэг не найден"},
        Refusal{L"revolve", L"square",
                L"<rotate-pnt/><rotate-axis y=\"1\"/><rotate-angle a=\"90\"/><start-angle a=\"0\"/>"
                L"<draft-angle a=\"5\"/>",
                128, nullptr},
        Refusal{L"revolve", L"empty",
                L"<rotate-pnt/><rotate-angle a=\"90\"/><start-angle a=\"0\"/>", 64, nullptr},
        // The search for the height starts behind the direction that followed it.
        Refusal{L"extrude", L"circle", L"<height h=\"2\"/><direction-axis z=\"5\"/>", 2,
                L"height/Тэг не найден"},
        Refusal{L"extrude", L"circle", L"<output-shape s=\"4\"/><height h=\"2\"/>", 256, nullptr},
        Refusal{L"extrude", L"circle", L"<direction-axis/><height h=\"2\"/>", 128, nullptr},
        Refusal{L"create-lofted-solid", L"circle", L"<cross-curve name=\"circle\"/>", 2,
                L"Нужно не мение 2-х профилей!/Тэг не найден"},
        Refusal{L"create-lofted-solid", L"circle",
                L"<cross-curve name=\"circle\"/><cross-curve name=\"lost\"/>", 8, nullptr},
        Refusal{L"create-lofted-solid", L"circle",
                L"<cross-curve name=\"circle\"/><cross-curve name=\"square\"/>"
                L"<guide-curve name=\"body\"/>",
                128, nullptr}),
    RowName<Refusal>);

TEST_F(SolidOperations, RevolvingReplacesTheProfileWithItsSolid) {
    ASSERT_TRUE(execute(L"revolve", L"square",
                        L"<rotate-pnt/><rotate-axis y=\"1\"/><rotate-angle a=\"360\"/>"
                        L"<start-angle a=\"0\"/>"));
    const auto* solid = AcDb3dSolid::cast(entities.at(L"square").get());
    ASSERT_NE(solid, nullptr);
    // The ring's outside, inside, top and bottom.
    EXPECT_NEAR(AreaOf(solid), 2 * kPi * 5 * 2 + 2 * kPi * 3 * 2 + 2 * kPi * (25 - 9), 1e-6);
}

TEST_F(SolidOperations, ARevolveShapeIsTakenByItsLowFourBits) {
    ASSERT_TRUE(execute(L"revolve", L"square",
                        L"<output-shape s=\"20\"/><rotate-pnt/><rotate-axis y=\"1\"/>"
                        L"<rotate-angle a=\"90\"/><start-angle a=\"0\"/>"));
    EXPECT_NE(AcDbRevolvedSurface::cast(entities.at(L"square").get()), nullptr);
}

TEST_F(SolidOperations, ExtrudingScalesTheDirectionToTheHeight) {
    ASSERT_TRUE(execute(L"extrude", L"circle", L"<direction-axis z=\"5\"/><height h=\"2\"/>"));
    const auto* solid = AcDb3dSolid::cast(entities.at(L"circle").get());
    ASSERT_NE(solid, nullptr);
    AcDbExtents extents;
    ASSERT_EQ(solid->getGeomExtents(extents), Acad::eOk);
    EXPECT_NEAR(extents.minPoint().z, 0, 1e-6);
    EXPECT_NEAR(extents.maxPoint().z, 2, 1e-6);
    EXPECT_NEAR(AreaOf(solid), 2 * kPi * 2 + 2 * kPi, 1e-6);
}

TEST_F(SolidOperations, ExtrudingToASurfaceKeepsTheDirection) {
    ASSERT_TRUE(execute(L"extrude", L"circle",
                        L"<output-shape s=\"8\"/><direction-axis z=\"5\"/><height h=\"2\"/>"));
    const auto* surface = AcDbExtrudedSurface::cast(entities.at(L"circle").get());
    ASSERT_NE(surface, nullptr);
    EXPECT_TRUE(surface->sweepVector().isEqualTo(AcGeVector3d(0, 0, 2)));
    EXPECT_NEAR(AreaOf(surface), 2 * kPi * 2, 1e-6);
}

TEST_F(SolidOperations, LoftingReplacesTheTargetAndDropsTheOtherProfiles) {
    entities[L"top"] = std::make_unique<AcDbCircle>(AcGePoint3d(0, 0, 6), AcGeVector3d::kZAxis, 3);
    ASSERT_TRUE(execute(L"create-lofted-solid", L"circle",
                        L"<cross-curve name=\"circle\"/><cross-curve name=\"top\"/>"
                        L"<normal-option val=\"kNoNormal\"/><opt><line-color c=\"2\"/></opt>"));
    const auto* solid = AcDb3dSolid::cast(entities.at(L"circle").get());
    ASSERT_NE(solid, nullptr);
    EXPECT_EQ(solid->colorIndex(), 2);
    EXPECT_EQ(entities.count(L"top"), 0u);
    const double slant = std::sqrt(36.0 + 4.0);
    EXPECT_NEAR(AreaOf(solid), kPi * (1 + 3) * slant + kPi * (1 + 9), 1e-3);
}

TEST_F(SolidOperations, ALoftAskingForNormalsIsRefused) {
    entities[L"top"] = std::make_unique<AcDbCircle>(AcGePoint3d(0, 0, 6), AcGeVector3d::kZAxis, 3);
    EXPECT_FALSE(execute(L"create-lofted-solid", L"circle",
                         L"<cross-curve name=\"circle\"/><cross-curve name=\"top\"/>"
                         L"<normal-option val=\"kEndsNormal\"/>"));
    EXPECT_EQ(context.GetCode(), 128);
    EXPECT_EQ(context.status, Acad::eNotImplementedYet);
    EXPECT_NE(entities.at(L"top"), nullptr);
}

}  // namespace
