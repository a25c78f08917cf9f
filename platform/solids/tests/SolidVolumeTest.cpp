// Each kind of solid the modeler makes, saved and read back by an independent reader: the
// volume its faceted form encloses matches the closed form, in the versions that keep the
// body in the entity and in those that keep it in the binary store.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <numbers>

#include "platform/db/entities/Circle.h"
#include "platform/db/entities/Line.h"
#include "platform/db/entities/Polyline.h"
#include "platform/db/entities/Region.h"
#include "platform/db/testing/DbTestSupport.h"
#include "platform/solids/Solid3d.h"
#include "platform/solids/testing/BodyMeasures.h"
#include "platform/solids/testing/SolidShapes.h"

namespace {

// Builds solids through the modeler's own calls, pairs each with a volume worked out by hand, and
// runs the whole set once per file version. Small builders return new solids as raw pointers, and
// a table ties each builder to its expected volume. The parameterized test adds the solids to a
// drawing, saves it as DXF, and looks up the measured bodies by entity handle. The builders check
// with EXPECT, so a failed step is reported but the solid is still returned.
constexpr double kPi = std::numbers::pi;

// The corners run clockwise when x0 < x1 and y0 < y1; the closed flag supplies the fourth side, so
// the first corner isn't repeated.
std::unique_ptr<AcDbPolyline> Rectangle(double x0, double y0, double x1, double y1) {
    auto polyline = std::make_unique<AcDbPolyline>();
    const AcGePoint2d corners[] = {{x0, y0}, {x0, y1}, {x1, y1}, {x1, y0}};
    for (unsigned int i = 0; i < 4; ++i) polyline->addVertexAt(i, corners[i]);
    polyline->setClosed(true);
    return polyline;
}

AcDb3dSolid* Cylinder(const AcGePoint3d& base, double radius, double height) {
    return solidtest::Cylinder(base, radius, height).release();
}

AcDb3dSolid* Sphere() {
    auto* solid = new AcDb3dSolid;
    EXPECT_EQ(solid->createSphere(4.0), Acad::eOk);
    EXPECT_EQ(solid->transformBy(AcGeMatrix3d::translation(AcGeVector3d(10, 0, 0))), Acad::eOk);
    return solid;
}

// A 10 by 20 profile swept 5 along Z. The order of the moves matters: the turn is about the
// origin, so shifting first carries the centre from (10, 0) to about (8.66, 5), while turning
// first would leave it at (10, 0).
AcDb3dSolid* TurnedBox() {
    auto* solid = new AcDb3dSolid;
    const std::unique_ptr<AcDbPolyline> profile = Rectangle(-5, -10, 5, 10);
    AcDbLine path(AcGePoint3d(0, 0, 0), AcGePoint3d(0, 0, 5));
    AcDbSweepOptions options;
    options.setAlign(AcDbSweepOptions::kAlignSweepEntityToPath);
    EXPECT_EQ(solid->createSweptSolid(profile.get(), &path, options), Acad::eOk);
    EXPECT_EQ(solid->transformBy(AcGeMatrix3d::translation(AcGeVector3d(10, 0, 0))), Acad::eOk);
    EXPECT_EQ(solid->transformBy(AcGeMatrix3d::rotation(kPi / 6, AcGeVector3d::kZAxis)), Acad::eOk);
    return solid;
}

// A 2 by 2 square from 3 to 5 off the Y axis, turned about it.
AcDb3dSolid* Ring() {
    auto* solid = new AcDb3dSolid;
    const std::unique_ptr<AcDbPolyline> profile = Rectangle(3, 0, 5, 2);
    AcDbRevolveOptions options;
    EXPECT_EQ(solid->createRevolvedSolid(profile.get(), AcGePoint3d(0, 0, 0), AcGeVector3d::kYAxis,
                                         2 * kPi, 0.0, options),
              Acad::eOk);
    return solid;
}

// The bore runs from z = -1 to z = 11, past both ends of the cylinder, so no end faces coincide in
// the subtraction. The subtraction must leave the bore empty; its shell is still freed here.
AcDb3dSolid* BoredCylinder() {
    AcDb3dSolid* solid = Cylinder(AcGePoint3d(0, 0, 0), 5, 10);
    std::unique_ptr<AcDb3dSolid> bore(Cylinder(AcGePoint3d(0, 0, -1), 2, 12));
    EXPECT_EQ(solid->booleanOper(AcDb::kBoolSubtract, bore.get()), Acad::eOk);
    EXPECT_TRUE(bore->isNull());
    return solid;
}

AcDb3dSolid* Frustum() {
    auto* solid = new AcDb3dSolid;
    AcDbCircle bottom(AcGePoint3d(0, 0, 0), AcGeVector3d::kZAxis, 3);
    AcDbCircle top(AcGePoint3d(0, 0, 6), AcGeVector3d::kZAxis, 1);
    AcArray<AcDbEntity*> sections, guides;
    sections.append(&bottom);
    sections.append(&top);
    AcDbLoftOptions options;
    EXPECT_EQ(solid->createLoftedSolid(sections, guides, nullptr, options), Acad::eOk);
    return solid;
}

// `make` builds a new solid at each call, since every version's run fills its own drawing.
struct BodyCase {
    const char* name;
    std::function<AcDb3dSolid*()> make;
    double volume;
};

// The ring's volume is its section area times the path of its centroid: 4 * 2 * pi * 4, about
// 100.5. The frustum's is pi * h / 3 * (R² + Rr + r²) with R = 3, r = 1, h = 6, which gives 26 *
// pi, about 81.7.
const BodyCase kBodies[] = {
    {"cylinder", [] { return Cylinder(AcGePoint3d(1, 2, 3), 5, 10); }, kPi * 25 * 10},
    {"sphere", Sphere, 4.0 / 3.0 * kPi * 64},
    {"box", TurnedBox, 10 * 20 * 5},
    {"revolved", Ring, 4 * 2 * kPi * 4},
    {"bored", BoredCylinder, kPi*(25 - 4) * 10},
    {"frustum", Frustum, kPi * 6 / 3 * (9 + 3 + 1)},
};

struct SavedVersion {
    const char* name;
    AcDb::AcDbDwgVersion version;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// SavedVersion; without it the parameter would print as raw bytes.
void PrintTo(const SavedVersion& saved, std::ostream* out) { *out << saved.name; }

class SavedBodies : public dbtest::DrawingTest,
                    public ::testing::WithParamInterface<SavedVersion> {};

TEST_P(SavedBodies, EncloseTheirClosedFormVolumes) {
    std::map<std::string, const BodyCase*> byHandle;
    for (const BodyCase& body : kBodies) {
        const AcDbObjectId id = add(body.make());
        byHandle[platform::WideToUtf8(platform::db::HandleText(id.handle()))] = &body;
    }
    dbtest::TempFolder folder;
    const std::filesystem::path saved = folder / "bodies.dxf";
    ASSERT_EQ(db->saveAs(dbtest::Wide(saved).c_str(), false, GetParam().version), Acad::eOk)
        << db->lastFileError();
    const auto measures = solidtest::MeasuresOf(saved);
    // Equal counts, with each handle found below, rule out both lost and extra bodies.
    ASSERT_EQ(measures.size(), byHandle.size());
    for (const auto& [handle, body] : byHandle) {
        SCOPED_TRACE(body->name);
        ASSERT_TRUE(measures.contains(handle));
        // Flat facets only approximate curved faces, hence the 1% margin: about 7.85 on the
        // cylinder's 785.4.
        EXPECT_NEAR(measures.at(handle).volume, body->volume, body->volume * 0.01);
        EXPECT_EQ(measures.at(handle).binary, GetParam().version >= AcDb::kDHL_1027);
    }
}

// The values stand on both sides of the AC1027 switch to binary storage, so both outcomes of the
// `binary` check are exercised.
INSTANTIATE_TEST_SUITE_P(Versions, SavedBodies,
                         ::testing::Values(SavedVersion{"AC1015", AcDb::kDHL_1015},
                                           SavedVersion{"AC1024", AcDb::kDHL_1024},
                                           SavedVersion{"AC1027", AcDb::kDHL_1027},
                                           SavedVersion{"AC1032", AcDb::kDHL_1032}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
