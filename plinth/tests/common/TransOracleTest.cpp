/*
 * Compares acedTrans with a separate script's arithmetic over a grid of user coordinate systems,
 * views, points, system pairs and both displacement flags. For each combination the UCS and the
 * view are made current, the point is converted, and the inputs and result are stored as one JSON
 * case. The script then judges the collected cases in a single run. A second test checks which
 * system descriptions are refused.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/db/testing/Json.h"
#include "platform/ed/CurrentUcs.h"
#include "platform/ed/CurrentView.h"
#include "platform/ed/SessionVariables.h"
#include "plinth/common/SystemVariables.h"
#include "plinth/tests/DocumentSession.h"
#include "plinth/tests/OracleSupport.h"

namespace {

using namespace dbtest::json;

// The axes may have any length and needn't be exactly perpendicular, as the test makes them so
// before use.
struct Frame {
    AcGePoint3d origin;
    AcGeVector3d x;
    AcGeVector3d y;
};

struct ViewCase {
    AcGePoint3d target;
    AcGeVector3d direction;
    double twist;
};

// Describes a coordinate system by its integer code in the way acedTrans expects: 0 for world, 1
// for user, 2 for display and 3 for paper space display.
resbuf System(short code) {
    resbuf system = cmnAcadDB::InitResBuf();
    system.restype = RTSHORT;
    system.resval.rint = code;
    return system;
}

class TransOracle : public DocumentSession {
protected:
    // The view belongs to the session and not to the document, so it would otherwise carry over
    // into later tests.
    ~TransOracle() override { platform::ed::sessionVariables().view = platform::ed::View(); }
};

TEST_F(TransOracle, WorldUserAndDisplayPointsAgreeWithTheIndependentArithmetic) {
    const Frame frames[] = {{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}},
                            {{100, 50, 0}, {0, 1, 0}, {-1, 0, 0}},
                            {{1, 2, 3}, {1, 1, 0}, {-1, 1, 1}}};
    // The views cover a plain one, a moved and twisted one, an oblique one and one that is only
    // slightly tilted from the Z axis.
    const ViewCase views[] = {{{0, 0, 0}, {0, 0, 1}, 0.0},
                              {{10, -20, 5}, {0, 0, 1}, 0.7},
                              {{3, 4, 0}, {1, -1, 1}, -2.1},
                              {{0, 0, 0}, {0.01, 0.005, 1}, 1.0}};
    const AcGePoint3d points[] = {{12.5, -7.25, 3.5}, {0, 0, 0}, {-300, 4000, -5}};
    std::vector<std::string> cases;
    for (const Frame& frame : frames) {
        const AcGeVector3d x = frame.x.normal();
        // Takes out the part of y that runs along x and scales the rest to length one, so that the
        // cross product below completes an orthonormal frame.
        const AcGeVector3d y = (frame.y - x * frame.y.dotProduct(x)).normal();
        AcGeMatrix3d ucs;
        ucs.setCoordSystem(frame.origin, x, y, x.crossProduct(y));
        ASSERT_EQ(acedSetCurrentUCS(ucs), Acad::eOk);
        for (const ViewCase& view : views) {
            AcDbViewTableRecord record;
            // The target, direction and twist vary between cases. The height is fixed and isn't
            // passed to the script.
            record.setHeight(10);
            record.setTarget(view.target);
            record.setViewDirection(view.direction);
            record.setViewTwist(view.twist);
            ASSERT_EQ(acedSetCurrentView(&record, nullptr), Acad::eOk);
            // The script gets the direction at unit length, although the record was given it
            // unscaled.
            const std::string viewJson = Object({{"target", Point(view.target)},
                                                 {"direction", Vector(view.direction.normal())},
                                                 {"twist", Number(view.twist)}});
            for (const AcGePoint3d& point : points)
                for (short from = 0; from < 3; ++from)
                    for (short to = 0; to < 3; ++to)
                        for (const int disp : {0, 1}) {
                            // The loops reach this point 3 x 4 x 3 x 3 x 3 x 2 = 648 times. Equal
                            // source and target systems are included, and with the flag at 1 the
                            // triple is treated as a displacement rather than a point.
                            const resbuf source = System(from);
                            const resbuf target = System(to);
                            const ads_point in = {point.x, point.y, point.z};
                            ads_point out = {0, 0, 0};
                            ASSERT_EQ(acedTrans(in, &source, &target, disp, out), RTNORM);
                            cases.push_back(
                                Object({{"ucs", Object({{"origin", Point(frame.origin)},
                                                        {"ux", Vector(x)},
                                                        {"uy", Vector(y)}})},
                                        {"view", viewJson},
                                        {"from", Number(static_cast<long long>(from))},
                                        {"to", Number(static_cast<long long>(to))},
                                        {"disp", disp != 0 ? "true" : "false"},
                                        {"point", Point(point)},
                                        {"result", Point(AcGePoint3d(out[0], out[1], out[2]))}}));
                        }
        }
    }
    // Runs once after all loops, so the script is started a single time for the whole grid.
    plinthtest::ExpectScriptAgrees("trans_oracle.py", Array(cases));
}

// Refused are the paper space code when coming from world, a description holding a string type,
// and a null source. The output must keep its old value through all three.
TEST_F(TransOracle, OtherSystemsAreRefused) {
    const ads_point in = {1, 2, 3};
    ads_point out = {9, 9, 9};
    const resbuf world = System(0);
    const resbuf paper = System(3);
    resbuf text = cmnAcadDB::InitResBuf();
    text.restype = RTSTR;
    EXPECT_EQ(acedTrans(in, &world, &paper, 0, out), RTERROR);
    EXPECT_EQ(acedTrans(in, &text, &world, 0, out), RTERROR);
    EXPECT_EQ(acedTrans(in, nullptr, &world, 0, out), RTERROR);
    EXPECT_EQ(out[0], 9);
}

}  // namespace
