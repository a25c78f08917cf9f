// Products, inverses, rotations and 2D alignment against tables computed with numpy
// (tests/data/make_matrix_tables.py).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "geometry/core/Matrix2d.h"
#include "geometry/core/Matrix3d.h"
#include "geometry/tests/Tables.h"

namespace kest::geometry {
namespace {

using test::point2d;
using test::point3d;
using test::Row;
using test::Table;
using test::vector2d;
using test::vector3d;

// A matrix column, row by row.
CMatrix2d matrix2d(const Row& row, std::string_view column) {
    // The flat index i becomes row i / 3 and column i % 3, so the sixth number (i = 5) lands in
    // entry (1, 2).
    CMatrix2d m;
    for (unsigned i = 0; i < 9; ++i) m(i / 3, i % 3) = row.at(column, i);
    return m;
}

CMatrix3d matrix3d(const Row& row, std::string_view column) {
    CMatrix3d m;
    // The same row-by-row layout with four columns: i = 7 lands in entry (1, 3).
    for (unsigned i = 0; i < 16; ++i) m(i / 4, i % 4) = row.at(column, i);
    return m;
}

// Relative to the size of the entries, so large translations do not need a looser bound.
template <class Matrix>
void expectNear(const Matrix& actual, const Matrix& expected, unsigned size, double relative) {
    // Starting at 1 makes the bound absolute for small matrices, so entries near zero are not held
    // to an impossibly small error. With a largest expected entry of 1000 and a relative bound of
    // 1e-14, each entry may be off by 1e-11.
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
    for (const Row& row : Table("matrix2d_products.txt")) {
        // Adds the row's position in the table to any failure inside the loop body.
        SCOPED_TRACE(row.where());
        const CMatrix2d a = matrix2d(row, "a");
        const CMatrix2d b = matrix2d(row, "b");
        const CMatrix2d expected = matrix2d(row, "product");
        expectNear(a * b, expected, 3, 1e-14);
        CMatrix2d inPlace = a;
        // postMultBy puts its argument on the right, so starting from a gives a * b. preMultBy
        // below puts it on the left and must therefore start from b to reach the same product.
        expectNear(inPlace.postMultBy(b), expected, 3, 1e-14);
        inPlace = b;
        expectNear(inPlace.preMultBy(a), expected, 3, 1e-14);
        CMatrix2d self = a;
        // Receiver and argument are the same object, so the product must not read entries that it
        // has already overwritten. The reference value is built from the untouched a.
        expectNear(self *= self, a * a, 3, 1e-14);
    }
}

TEST(MatrixTables, ProductsOf3dMatrices) {
    for (const Row& row : Table("matrix3d_products.txt")) {
        SCOPED_TRACE(row.where());
        const CMatrix3d a = matrix3d(row, "a");
        const CMatrix3d b = matrix3d(row, "b");
        const CMatrix3d expected = matrix3d(row, "product");
        expectNear(a * b, expected, 4, 1e-14);
        CMatrix3d product;
        expectNear(product.setToProduct(a, b), expected, 4, 1e-14);
        CMatrix3d self = b;
        // The aliasing case again, this time for multiplication from the left.
        expectNear(self.preMultBy(self), b * b, 4, 1e-14);
    }
}

TEST(MatrixTables, InversesOf2dMatrices) {
    for (const Row& row : Table("matrix2d_inverses.txt")) {
        SCOPED_TRACE(row.where());
        const CMatrix2d a = matrix2d(row, "a");
        expectNear(a.inverse(), matrix2d(row, "inverse"), 3, 1e-12);
        CMatrix2d inverted = a;
        // invert() changes the copy in place, and multiplying by the original must give the
        // identity. This checks the inverse independently of the table. The bound is looser than
        // for plain products because inversion amplifies rounding.
        expectNear(inverted.invert() * a, CMatrix2d::kIdentity, 3, 1e-12);
    }
}

TEST(MatrixTables, InversesAndDeterminantsOf3dMatrices) {
    for (const Row& row : Table("matrix3d_inverses.txt")) {
        SCOPED_TRACE(row.where());
        const CMatrix3d a = matrix3d(row, "a");
        expectNear(a.inverse(), matrix3d(row, "inverse"), 4, 1e-12);
        // The error is measured relative to the determinant, but for determinants below 1 in size
        // the bound stays at 1e-12.
        EXPECT_NEAR(a.det(), row["det"], 1e-12 * std::max(1.0, std::fabs(row["det"])));
    }
}

TEST(MatrixTables, RotationsInThePlane) {
    for (const Row& row : Table("rotation2d.txt")) {
        SCOPED_TRACE(row.where());
        const double angle = row["angle"];
        const CPoint2d centre = point2d(row, "centre");
        const CMatrix2d expected = matrix2d(row, "matrix");
        expectNear(CMatrix2d::rotation(angle, centre), expected, 3, 1e-13);
        const CPoint2d p(3.5, -7.25);
        // rotateBy modifies its receiver, so a copy of p is turned. The result is then compared
        // with the table's matrix applied to p, which ties the point method and the matrix to the
        // same convention.
        const CPoint2d turned = CPoint2d(p).rotateBy(angle, centre);
        EXPECT_TRUE(turned.isEqualTo(expected * p, CTol())) << angle;
    }
}

TEST(MatrixTables, AlignmentOfPlaneCoordinateSystems) {
    for (const Row& row : Table("align2d.txt")) {
        SCOPED_TRACE(row.where());
        // The source system comes first and the target second, each as origin, x axis and y axis.
        const CMatrix2d m = CMatrix2d::alignCoordSys(
            point2d(row, "fromOrigin"), vector2d(row, "fromX"), vector2d(row, "fromY"),
            point2d(row, "toOrigin"), vector2d(row, "toX"), vector2d(row, "toY"));
        expectNear(m, matrix2d(row, "matrix"), 3, 1e-12);
    }
}

TEST(MatrixTables, RotationsInSpace) {
    for (const Row& row : Table("rotation3d.txt")) {
        SCOPED_TRACE(row.where());
        const double angle = row["angle"];
        const CVector3d axis = vector3d(row, "axis");
        const CPoint3d centre = point3d(row, "centre");
        // The matrix, the point and the vector are each checked against their own table columns.
        // The vector is turned without a centre, since a direction has no position.
        expectNear(CMatrix3d::rotation(angle, axis, centre), matrix3d(row, "matrix"), 4, 1e-13);

        const CPoint3d turnedPoint = CPoint3d(point3d(row, "point")).rotateBy(angle, axis, centre);
        // This bound is an absolute distance, unlike the scaled one in expectNear.
        EXPECT_LT(turnedPoint.distanceTo(point3d(row, "rotatedPoint")), 1e-12);
        // The vector turns about a non-unit axis.
        const CVector3d turnedVector = CVector3d(vector3d(row, "vector")).rotateBy(angle, axis);
        EXPECT_LT((turnedVector - vector3d(row, "rotatedVector")).length(), 1e-12);
    }
}

TEST(MatrixTables, RotationOfOneDirectionOntoAnother) {
    for (const Row& row : Table("rotate_to.txt")) {
        SCOPED_TRACE(row.where());
        const CVector3d from = vector3d(row, "from");
        const CVector3d to = vector3d(row, "to");
        const CMatrix3d m = from.rotateTo(to);
        expectNear(m, matrix3d(row, "matrix"), 4, 1e-12);
        // The table fixes the entries, and this check fixes their meaning: the matrix turns from
        // into the direction of to. Both sides are normalised first, so the lengths of the two
        // vectors do not matter.
        EXPECT_TRUE(CVector3d(from).transformBy(m).normal().isEqualTo(to.normal(), CTol()));
    }
}

}  // namespace
}  // namespace kest::geometry
