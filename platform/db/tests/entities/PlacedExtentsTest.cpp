// A part of a block measured where a reference places it must have, bit for bit, the extents
// of its copy transformed there: lines and circles are measured without the copy.

#include <cmath>
#include <cstring>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

#include "platform/db/entities/BlockReference.h"
#include "platform/db/entities/Circle.h"
#include "platform/db/entities/Line.h"
#include "platform/db/entities/imp/PlacedExtents.h"
#include "platform/db/tables/BlockTable.h"
#include "platform/db/testing/BlockDrawing.h"
#include "platform/db/testing/DbTestSupport.h"

namespace {

// While ok is false, box says nothing and SameBits doesn't look at it.
struct Measure {
    bool ok = false;
    AcDbExtents box;
};

// Two refusals count as equal whatever their boxes hold, and a refusal is never equal to a
// measured box. This lets one check cover both the placings that can be measured and those that
// the part refuses.
bool SameBits(const Measure& a, const Measure& b) {
    if (a.ok != b.ok) return false;
    if (!a.ok) return true;
    // The corners are laid out as a's pair, then b's pair, so the comparison sets elements 0 and 1
    // against 2 and 3. Comparing bytes tells -0.0 from 0.0 and accepts a NaN that has the same
    // bits on both sides; comparing with == would do neither.
    const AcGePoint3d points[] = {a.box.minPoint(), a.box.maxPoint(), b.box.minPoint(),
                                  b.box.maxPoint()};
    return std::memcmp(&points[0], &points[2], 2 * sizeof(AcGePoint3d)) == 0;
}

// How the part was measured before lines and circles had their own way: a transformed copy.
Measure ThroughCopy(const AcDbEntity& part, const AcGeMatrix3d& placing) {
    Measure m;
    AcDbEntity* copy = nullptr;
    // A refused copy leaves ok false: a circle under the stretching matrix, for example, has no
    // transformed copy.
    if (part.getTransformedCopy(placing, copy) != Acad::eOk) return m;
    m.ok = copy->getGeomExtents(m.box) == Acad::eOk;
    // The copy was never added to a drawing, so it must be deleted here, whether or not it could
    // be measured.
    delete copy;
    return m;
}

Measure Placed(const AcDbEntity& part, const AcGeMatrix3d& placing) {
    Measure m;
    m.ok = platform::db::PlacedExtents(part, placing, m.box);
    return m;
}

// Fills the matrix row by row, so the fourth, eighth and twelfth values are the translation. The
// iterator isn't checked against the end: the list must hold a value for each of the 16 entries.
AcGeMatrix3d Entries(std::initializer_list<double> values) {
    AcGeMatrix3d m;
    auto value = values.begin();
    for (auto& row : m.entry)
        for (double& entry : row) entry = *value++;
    return m;
}

struct Placing {
    const char* name;
    AcGeMatrix3d matrix;
};

// The matrices run from the identity through turns, scales and a mirror to a stretch, a shear and
// entries that are not finite. The last ones matter because a direct formula and a transformed
// copy could easily differ in how a NaN or an infinity spreads into the box.
std::vector<Placing> Placings() {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    return {
        {"identity", AcGeMatrix3d()},
        {"moved", AcGeMatrix3d::translation(AcGeVector3d(1e5 + 0.1, -3.3, 7))},
        {"turned", AcGeMatrix3d::rotation(std::numbers::pi / 6, AcGeVector3d::kZAxis,
                                          AcGePoint3d(12.5, 4, 0))},
        {"turned about a tilted axis",
         AcGeMatrix3d::rotation(1.1, AcGeVector3d(1, 2, 3).normal(), AcGePoint3d(1, 1, 1))},
        {"scaled", AcGeMatrix3d::scaling(0.002, AcGePoint3d(5, 5, 0))},
        {"mirrored", AcGeMatrix3d::scaling(AcGeScale3d(-1, 1, 1))},
        {"stretched", AcGeMatrix3d::scaling(AcGeScale3d(6, 4, 1))},
        {"sheared", Entries({1, 0.3, 0, 2, 0, 1, 0.2, -1, 0, 0, 1, 0.5, 0, 0, 0, 1})},
        {"not a number", Entries({1, 0, 0, nan, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1})},
        {"infinite", Entries({inf, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1})},
    };
}

// The caller owns the lines. Besides a plain one there is a thick line with a tilted normal, one
// of zero length, and one with negative zeros and far apart magnitudes, where another order of
// arithmetic would show in the bits.
std::vector<AcDbLine*> Lines() {
    auto* plain = new AcDbLine({0, 0, 0}, {10, 5, 0});
    auto* thick = new AcDbLine({-1, 2, 3}, {4, -5, 6});
    thick->setThickness(2.5);
    thick->setNormal(AcGeVector3d(0.3, -0.4, 1).normal());
    auto* point = new AcDbLine({7, 7, 7}, {7, 7, 7});
    auto* zeros = new AcDbLine({-0.0, 0.0, -0.0}, {1e-300, -1e300, 0.1});
    return {plain, thick, point, zeros};
}

// The caller owns the circles. They include a negative thickness on a tilted normal and a radius
// of zero, whose box shrinks to a point.
std::vector<AcDbCircle*> Circles() {
    auto* plain = new AcDbCircle(AcGePoint3d(3, 4, 0), AcGeVector3d::kZAxis, 2.5);
    auto* thick = new AcDbCircle(AcGePoint3d(-1, 2, 3), AcGeVector3d(0.3, -0.4, 1).normal(), 7);
    thick->setThickness(-1.5);
    auto* point = new AcDbCircle(AcGePoint3d(7, 7, 7), AcGeVector3d::kXAxis, 0.0);
    return {plain, thick, point};
}

TEST(PlacedExtentsTest, ALineOrACircleMeasuresAsItsTransformedCopyBitForBit) {
    std::vector<AcDbEntity*> parts;
    for (AcDbLine* line : Lines()) parts.push_back(line);
    for (AcDbCircle* circle : Circles()) parts.push_back(circle);
    // The placings are built anew for each part, and the index in the message tells which part
    // failed: 0 to 3 are the lines, 4 to 6 the circles.
    for (std::size_t i = 0; i < parts.size(); ++i) {
        for (const Placing& placing : Placings()) {
            EXPECT_TRUE(
                SameBits(Placed(*parts[i], placing.matrix), ThroughCopy(*parts[i], placing.matrix)))
                << placing.name << ", part " << i;
        }
        delete parts[i];
    }
}

// An arc has no direct way of its own, so this holds the general path to the same result, refusals
// included.
TEST(PlacedExtentsTest, AnotherKindIsMeasuredThroughItsCopy) {
    AcDbArc arc(AcGePoint3d(3, 4, 0), 2.5, 0.3, 2.0);
    for (const Placing& placing : Placings())
        EXPECT_TRUE(SameBits(Placed(arc, placing.matrix), ThroughCopy(arc, placing.matrix)))
            << placing.name;
}

class PlacedReference : public dbtest::DrawingTest {};

// The reference's box is the union of its parts' copies placed by its transform (or of a
// refusing part's box transformed), as it was measured before.
TEST_F(PlacedReference, AReferenceOfLinesAndACircleMeasuresAsItsPlacedCopies) {
    const AcDbObjectId block = dbtest::AddBlock(*db, L"ОПОРА", AcGePoint3d(1, 2, 0));
    // From here the block holds the lines, so they are not deleted as the loose parts of the test
    // above are.
    for (AcDbLine* line : Lines()) dbtest::AddEntity(block, line);
    dbtest::AddEntity(block, new AcDbCircle(AcGePoint3d(3, 4, 0), AcGeVector3d::kZAxis, 2.5));
    struct Transform {
        AcGePoint3d position;
        double rotation;
        AcGeScale3d scale;
    };
    // The third scale, 6 by 4, is the one that makes the circle refuse its copy and sends the loop
    // below into its fallback; the last one mirrors.
    const Transform transforms[] = {{{0, 0, 0}, 0, {1, 1, 1}},
                                    {{1e5, 3.25, 0}, std::numbers::pi / 3, {1, 1, 1}},
                                    {{-7, 8, 2}, 2.0, {6, 4, 1}},
                                    {{0.5, 0.5, 0}, std::numbers::pi, {-1, 1, 1}}};
    for (const Transform& t : transforms) {
        auto* reference = new AcDbBlockReference(t.position, block);
        reference->setRotation(t.rotation);
        reference->setScaleFactors(t.scale);
        const AcDbObjectId id = dbtest::AddEntity(db->modelSpaceId(), reference);
        AcDbObjectPointer<AcDbBlockReference> placed(id, AcDb::kForRead);
        Measure expected;
        AcDbObjectPointer<AcDbBlockTableRecord> record(block, AcDb::kForRead);
        for (const AcDbObjectId& partId : record->entityIds()) {
            AcDbObjectPointer<AcDbEntity> part(partId, AcDb::kForRead);
            Measure one = ThroughCopy(*part, placed->blockTransform());
            // A circle refuses to stretch: its own box is transformed instead.
            if (!one.ok) {
                // The box is taken in the block's own coordinates and only then transformed, so it
                // may be looser than the box of the stretched curve. The reference must give this
                // same looser box.
                ASSERT_EQ(part->getGeomExtents(one.box), Acad::eOk);
                one.box.transformBy(placed->blockTransform());
            }
            expected.box.addExt(one.box);
            expected.ok = true;
        }
        record.close();
        Measure got;
        got.ok = placed->getGeomExtents(got.box) == Acad::eOk;
        EXPECT_TRUE(SameBits(got, expected)) << "rotation " << t.rotation;
    }
}

}  // namespace
