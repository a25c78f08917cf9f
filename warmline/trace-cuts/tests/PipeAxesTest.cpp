/*
 * Checks where CalcPipeAxes puts the pipe axes of a project, given a plan point, a direction, a
 * height and a scale. Results go into a map keyed by net marking that the caller owns and may have
 * filled before. General placement is compared with an independent script, while the other tests
 * use simple directions whose results can be worked out by hand.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "platform/db/testing/DbTestSupport.h"
#include "warmline/trace-cuts/PipeAxes.h"
#include "warmline/trace-cuts/TraceCutProject.h"
#include "warmline/trace-cuts/tests/TraceCutBuild.h"

namespace {

struct Pipe {
    const wchar_t* marking;
    double x;
    const wchar_t* diameter;
};

// The offset is written to the first device, so PipeNet must put the pipe there.
wl::CTraceCutProject ProjectOf(std::initializer_list<Pipe> pipes) {
    wl::CTraceCutProject project;
    for (const Pipe& pipe : pipes) {
        wl::TraceCutNetProp net = cuttest::PipeNet(pipe.marking, pipe.diameter);
        net.GetDevices().front().x = pipe.x;
        project.GetNets().push_back(net);
    }
    return project;
}

// Seventeen significant digits carry a double through text without loss, so the script computes
// with the same values as the code under test.
std::string Number(double value) {
    std::ostringstream text;
    text.precision(17);
    text << value;
    return text.str();
}

TEST(PipeAxes, EachNetsPipeStandsAcrossThePlanPointAsNumpyPlacesIt) {
    const wl::CTraceCutProject project =
        ProjectOf({{L"Т1", -450.0, L"108"}, {L"Т2", -150.5, L"89"}, {L"Т3", 600.0, L"219"}});
    const AcGePoint3d point(1000.0, 2000.0, 0.0);
    // The length of this vector is 5, so a missing normalisation would show up in the offsets.
    const AcGeVector3d direction(3.0, -4.0, 0.0);
    std::map<CString, AcGePoint3d> axes;
    ASSERT_TRUE(wl::CalcPipeAxes(point, direction, 12.5, 20.0, project, axes));
    ASSERT_EQ(axes.size(), 3u);

    std::vector<std::string> args{"1000", "2000", "0", "3", "-4", "0", "12.5", "20"};
    // These pairs repeat the offsets and diameters of the project above and must be changed
    // together with them. Naming std::pair in the first element gives the type for the others.
    for (const auto& [x, diameter] : {std::pair{-450.0, 108.0}, {-150.5, 89.0}, {600.0, 219.0}}) {
        args.push_back(Number(x));
        args.push_back(Number(diameter));
    }
    const auto result = dbtest::RunScript("pipe_axes_oracle.py", args);
    ASSERT_EQ(result.exitCode, 0) << result.errors;
    std::istringstream lines(result.output);
    // The script prints one "x,y,z" line per pipe in argument order, so the markings must be
    // listed in that order too.
    for (const wchar_t* marking : {L"Т1", L"Т2", L"Т3"}) {
        double x = 0, y = 0, z = 0;
        char comma = 0;
        lines >> x >> comma >> y >> comma >> z;
        const AcGePoint3d& axis = axes.at(marking);
        EXPECT_NEAR(axis.x, x, 1e-6);
        EXPECT_NEAR(axis.y, y, 1e-6);
        EXPECT_NEAR(axis.z, z, 1e-6);
    }
}

TEST(PipeAxes, ALaterNetOfOneMarkingWinsAndEntriesAreOverwritten) {
    const wl::CTraceCutProject project =
        ProjectOf({{L"Т1", -300.0, L"108"}, {L"Т1", 300.0, L"57"}});
    // The map is not cleared: "Т1" is overwritten, and "Т9", which the project lacks, survives.
    std::map<CString, AcGePoint3d> axes{{L"Т1", AcGePoint3d(9, 9, 9)},
                                        {L"Т9", AcGePoint3d(1, 1, 1)}};
    ASSERT_TRUE(
        wl::CalcPipeAxes(AcGePoint3d::kOrigin, AcGeVector3d::kXAxis, 0.0, 1000.0, project, axes));
    EXPECT_EQ(axes.size(), 2u);
    // The second "Т1" wins with offset 300, and the height is half its diameter over the scale: 57
    // / 2 / 1000 = 0.0285.
    EXPECT_TRUE(axes.at(L"Т1").isEqualTo(AcGePoint3d(300.0, 0.0, 0.0285)));
    EXPECT_TRUE(axes.at(L"Т9").isEqualTo(AcGePoint3d(1, 1, 1)));
}

TEST(PipeAxes, ANetWithoutAPipeStopsAfterTheNetsBeforeIt) {
    wl::CTraceCutProject project = ProjectOf({{L"Т1", 100.0, L"108"}});
    // "Т2" has no pipe and ends the calculation with false. "Т1" is already in the map by then and
    // stays, while "Т3" is not reached.
    project.GetNets().push_back(cuttest::Net(L"Т2"));
    project.GetNets().push_back(ProjectOf({{L"Т3", 200.0, L"108"}}).GetNets().front());
    std::map<CString, AcGePoint3d> axes;
    EXPECT_FALSE(
        wl::CalcPipeAxes(AcGePoint3d::kOrigin, AcGeVector3d::kYAxis, 0.0, 1.0, project, axes));
    EXPECT_EQ(axes.size(), 1u);
    EXPECT_EQ(axes.count(L"Т1"), 1u);
}

TEST(PipeAxes, TheSupportNetIsPassedOver) {
    wl::CTraceCutProject project = ProjectOf({{L"Т1", 100.0, L"108"}});
    // The support has no pipe either, but it is skipped instead of ending the run. It stands in
    // the middle so that "Т2" proves the loop goes on.
    project.GetNets().push_back(cuttest::Net(wl::kSupportMarking));
    project.GetNets().push_back(ProjectOf({{L"Т2", 200.0, L"108"}}).GetNets().front());
    std::map<CString, AcGePoint3d> axes;
    ASSERT_TRUE(
        wl::CalcPipeAxes(AcGePoint3d::kOrigin, AcGeVector3d::kXAxis, 0.0, 1000.0, project, axes));
    EXPECT_EQ(axes.size(), 2u);
    EXPECT_EQ(axes.count(wl::kSupportMarking), 0u);
}

}  // namespace
