// Products, inverses, rotations and 2D alignment against tables computed with numpy
// (tests/data/make_matrix_tables.py).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "Tables.h"
#include "geometry/Matrix2d.h"
#include "geometry/Matrix3d.h"

namespace kest::geometry {
namespace {

using test::readTable;
using test::Row;

// Nine consecutive values fill the matrix row by row: value at + i goes to row i / 3, column i %
// 3, so i = 5 lands at (1, 2).
CMatrix2d matrix2d(const Row& row, std::size_t at) {
    CMatrix2d m;
    for (unsigned i = 0; i < 9; ++i) m(i / 3, i % 3) = row[at + i];
    return m;
}

// Same row-by-row layout with sixteen values: i = 7 lands at (1, 3), and the next block of the
// table row starts at at + 16.
CMatrix3d matrix3d(const Row& row, std::size_t at) {
    CMatrix3d m;
    for (unsigned i = 0; i < 16; ++i) m(i / 4, i % 4) = row[at + i];
    return m;
}

CPoint2d point2d(const Row& row, std::size_t at) { return {row[at], row[at + 1]}; }
CVector2d vector2d(const Row& row, std::size_t at) { return {row[at], row[at + 1]}; }
CPoint3d point3d(const Row& row, std::size_t at) { return {row[at], row[at + 1], row[at + 2]}; }
CVector3d vector3d(const Row& row, std::size_t at) { return {row[at], row[at + 1], row[at + 2]}; }

// Relative to the size of the entries, so large translations do not need a looser bound.
template <class Matrix>
void expectNear(const Matrix& actual, const Matrix& expected, unsigned size, double relative) {
    // Starting from 1.0 keeps the bound from shrinking to nothing for small entries. With relative
    // 1e-12, a largest expected entry of 500 allows 5e-10, while entries all below 1 allow 1e-12.
    double scale = 1.0;
    for (unsigned r = 0; r < size; ++r) {
        for (unsigned c = 0; c < size; ++c) scale = std::max(scale, std::fabs(expected(r, c)));
    }
    for (unsigned r = 0; r < size; ++r) {
        for (unsigned c = 0; c < size; ++c) {
            EXPECT_NEAR(actual(r, c), expected(r, c), relative * scale) << r << "," << c;
        }
    }
}

TEST(MatrixTables, ProductsOf2dMatrices) {
    // Each row holds a at 0, b at 9 and the expected product a * b at 18.
    for (const Row& row : readTable("matrix2d_products.txt", 27)) {
        const CMatrix2d a = matrix2d(row, 0);
        const CMatrix2d b = matrix2d(row, 9);
        const CMatrix2d expected = matrix2d(row, 18);
        expectNear(a * b, expected, 3, 1e-14);
        // Both in-place forms must reach the same product from opposite sides: a is multiplied by
        // b on its right, b by a on its left. Matrix products do not commute, so swapped operands
        // would show here.
        CMatrix2d inPlace = a;
        expectNear(inPlace.postMultBy(b), expected, 3, 1e-14);
        inPlace = b;
        expectNear(inPlace.preMultBy(a), expected, 3, 1e-14);
        CMatrix2d self = a;
        // The operand is the matrix being overwritten. A product that stored entries before it had
        // read them all would mix old and new values, so the result is compared with a * a from
        // the untouched a.
        expectNear(self *= self, a * a, 3, 1e-14);
    }
}

TEST(MatrixTables, ProductsOf3dMatrices) {
    for (const Row& row : readTable("matrix3d_products.txt", 48)) {
        const CMatrix3d a = matrix3d(row, 0);
        const CMatrix3d b = matrix3d(row, 16);
        const CMatrix3d expected = matrix3d(row, 32);
        expectNear(a * b, expected, 4, 1e-14);
        CMatrix3d product;
        // The result is taken from the returned reference, so this checks both the product and
        // what the call returns.
        expectNear(product.setToProduct(a, b), expected, 4, 1e-14);
        CMatrix3d self = b;
        // Operand and target are again one object, this time through preMultBy.
        expectNear(self.preMultBy(self), b * b, 4, 1e-14);
    }
}

TEST(MatrixTables, InversesOf2dMatrices) {
    for (const Row& row : readTable("matrix2d_inverses.txt", 18)) {
        const CMatrix2d a = matrix2d(row, 0);
        expectNear(a.inverse(), matrix2d(row, 9), 3, 1e-12);
        CMatrix2d inverted = a;
        // This check does not depend on the table's inverse: the in-place inverse times the
        // original must be the identity.
        expectNear(inverted.invert() * a, CMatrix2d::kIdentity, 3, 1e-12);
    }
}

TEST(MatrixTables, InversesAndDeterminantsOf3dMatrices) {
    for (const Row& row : readTable("matrix3d_inverses.txt", 33)) {
        const CMatrix3d a = matrix3d(row, 0);
        expectNear(a.inverse(), matrix3d(row, 16), 4, 1e-12);
        // The determinant follows the two blocks of 16. Its bound is absolute up to a magnitude of
        // 1 and relative beyond that.
        EXPECT_NEAR(a.det(), row[32], 1e-12 * std::max(1.0, std::fabs(row[32])));
    }
}

TEST(MatrixTables, RotationsInThePlane) {
    // The columns are the angle at 0, the centre at 1 and the matrix at 3.
    for (const Row& row : readTable("rotation2d.txt", 12)) {
        const double angle = row[0];
        const CPoint2d centre = point2d(row, 1);
        const CMatrix2d expected = matrix2d(row, 3);
        expectNear(CMatrix2d::rotation(angle, centre), expected, 3, 1e-13);
        const CPoint2d p(3.5, -7.25);
        const CPoint2d turned = CPoint2d(p).rotateBy(angle, centre);
        // The turned point is compared with the table's matrix applied to p, not with the
        // library's own rotation, so an error shared by both library paths cannot hide.
        EXPECT_TRUE(turned.isEqualTo(expected * p, CTol())) << angle;
    }
}

TEST(MatrixTables, AlignmentOfPlaneCoordinateSystems) {
    for (const Row& row : readTable("align2d.txt", 21)) {
        // Two coordinate systems of six values each, an origin and two axes, start at 0 and 6; the
        // expected matrix starts at 12.
        const CMatrix2d m =
            CMatrix2d::alignCoordSys(point2d(row, 0), vector2d(row, 2), vector2d(row, 4),
                                     point2d(row, 6), vector2d(row, 8), vector2d(row, 10));
        expectNear(m, matrix2d(row, 12), 3, 1e-12);
    }
}

TEST(MatrixTables, RotationsInSpace) {
    // The columns are angle 0, axis 1, centre 4, point 7, vector 10, matrix 13, turned point 29
    // and turned vector 32.
    for (const Row& row : readTable("rotation3d.txt", 35)) {
        const double angle = row[0];
        const CVector3d axis = vector3d(row, 1);
        const CPoint3d centre = point3d(row, 4);
        expectNear(CMatrix3d::rotation(angle, axis, centre), matrix3d(row, 13), 4, 1e-13);

        const CPoint3d turnedPoint = CPoint3d(point3d(row, 7)).rotateBy(angle, axis, centre);
        EXPECT_LT(turnedPoint.distanceTo(point3d(row, 29)), 1e-12);
        // The vector turns about a non-unit axis.
        const CVector3d turnedVector = CVector3d(vector3d(row, 10)).rotateBy(angle, axis);
        // A vector has no position, so its rotation takes no centre; comparing the length of the
        // difference covers all three coordinates at once.
        EXPECT_LT((turnedVector - vector3d(row, 32)).length(), 1e-12);
    }
}

TEST(MatrixTables, RotationOfOneDirectionOntoAnother) {
    for (const Row& row : readTable("rotate_to.txt", 22)) {
        const CVector3d from = vector3d(row, 0);
        const CVector3d to = vector3d(row, 3);
        const CMatrix3d m = from.rotateTo(to);
        expectNear(m, matrix3d(row, 6), 4, 1e-12);
        // A rotation keeps the length of the vector, so the turned one matches the target in
        // direction only. Both are normalised before they are compared.
        EXPECT_TRUE(CVector3d(from).transformBy(m).normal().isEqualTo(to.normal(), CTol()));
    }
}

}  // namespace
}  // namespace kest::geometry
