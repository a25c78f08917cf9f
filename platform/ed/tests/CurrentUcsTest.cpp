/*
 * Checks that the current user coordinate system is read from and written to the working database
 * through a matrix. It covers the starting identity, a round trip of a rotated system, axes that
 * must be refused and the state with no document open.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/ed/CurrentUcs.h"
#include "platform/ed/tests/EdTestSupport.h"

namespace {

using CurrentUcs = EdSessionTest;

TEST_F(CurrentUcs, StartsAsTheWorld) {
    AcGeMatrix3d matrix;
    ASSERT_EQ(acedGetCurrentUCS(matrix), Acad::eOk);
    EXPECT_TRUE(matrix.isEqualTo(AcGeMatrix3d::kIdentity));
}

TEST_F(CurrentUcs, SetMatrixIsKeptInTheWorkingDatabase) {
    // Gives unit axes turned by 45 degrees: each has the squared length 0.5 + 0.5 = 1, and their
    // dot product is -0.5 + 0.5 = 0.
    const double root = std::sqrt(0.5);
    const AcGeVector3d x(root, root, 0);
    const AcGeVector3d y(-root, root, 0);
    AcGeMatrix3d wanted;
    wanted.setCoordSystem(AcGePoint3d(100, 50, 0), x, y, AcGeVector3d::kZAxis);
    ASSERT_EQ(acedSetCurrentUCS(wanted), Acad::eOk);
    EXPECT_TRUE(database()->ucsorg().isEqualTo(AcGePoint3d(100, 50, 0)));
    EXPECT_TRUE(database()->ucsxdir().isEqualTo(x));
    AcGeMatrix3d read;
    ASSERT_EQ(acedGetCurrentUCS(read), Acad::eOk);
    EXPECT_TRUE(read.isEqualTo(wanted));
}

struct AxesCase {
    AcGeVector3d x;
    AcGeVector3d y;
};

// GoogleTest finds this by its name and uses it to print the parameter of a case.
void PrintTo(const AxesCase& c, std::ostream* out) {
    *out << "x " << c.x.x << ',' << c.x.y << ',' << c.x.z << " y " << c.y.x << ',' << c.y.y << ','
         << c.y.z;
}

class RefusedAxes : public EdSessionTest, public ::testing::WithParamInterface<AxesCase> {};

TEST_P(RefusedAxes, LeaveTheUcsAsItWas) {
    AcGeMatrix3d matrix;
    matrix.setCoordSystem(AcGePoint3d(1, 2, 3), GetParam().x, GetParam().y, AcGeVector3d::kZAxis);
    EXPECT_EQ(acedSetCurrentUCS(matrix), Acad::eInvalidInput);
    // The refused matrix had its origin at 1,2,3, so an unchanged origin shows that nothing of it
    // was stored.
    EXPECT_TRUE(database()->ucsorg().isEqualTo(AcGePoint3d::kOrigin));
}

// The first case has an X axis of zero length. In the second, Y is 1,1,0, whose dot product with X
// is 1, so the axes are not perpendicular.
INSTANTIATE_TEST_SUITE_P(Axes, RefusedAxes,
                         ::testing::Values(AxesCase{AcGeVector3d(), AcGeVector3d::kYAxis},
                                           AxesCase{AcGeVector3d::kXAxis, AcGeVector3d(1, 1, 0)}));

TEST_F(CurrentUcs, NeedsAWorkingDatabase) {
    // Closing the last document leaves no working database for either call.
    acDocManager->closeAll();
    AcGeMatrix3d matrix;
    EXPECT_EQ(acedGetCurrentUCS(matrix), Acad::eNoDatabase);
    EXPECT_EQ(acedSetCurrentUCS(matrix), Acad::eNoDatabase);
}

}  // namespace
