// The recalculation of nets whose devices build no geometry here (no device sink): what the
// clearances, the arrangement and the working drawing come to all the same.

#include <gtest/gtest.h>

#include <fstream>

#include "bom/construction/ConstructRecords.h"
#include "platform/db/testing/DbTestSupport.h"
#include "platform/ed/CommandLine.h"
#include "warmline/options/holders/DistConfigHolder.h"
#include "warmline/trace-cuts/UpdatePrj.h"
#include "warmline/trace-cuts/tests/TraceCutBuild.h"

namespace {

using cuttest::Device;
using cuttest::Net;

// Pipes without insulation by pressure: b is 150 up to DN 50 and 250 up to DN 100.
constexpr const char* kDistances =
    "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<table>"
    "<pipe-param cover=\"false\" con-type=\"noflange\" work-param=\"P\" from=\"0\" to=\"1,6\">"
    "<Dy diam=\"50\" A=\"100\" b=\"150\"/><Dy diam=\"100\" A=\"200\" b=\"250\"/></pipe-param>"
    "</table>";

// Each test gets a fresh project, a distance table loaded from a temporary folder and a template
// with a single pipe slot. The updater is bound to these members, so a test edits the project
// directly and then calls it.
class UpdatePrj : public dbtest::DrawingTest {
protected:
    UpdatePrj() {
        // The unnamed stream closes at the end of this statement, so the file is complete on disk
        // before Load reads it.
        std::ofstream(folder / "Расстояние.xml", std::ios::binary) << kDistances;
        EXPECT_TRUE(distances.Load());
        wl::CTraceCutTemplateDevice pipe;
        pipe.purpose = wl::kPipePurpose;
        pipe.name = wl::kPipePurpose;
        cutTemplate.netDevices = {pipe};
    }

    // Both sides start at 1.0, a value the table never yields, so a recalculated side can be told
    // from an untouched one.
    wl::TraceCutNetProp PipeNet(const wchar_t* marking, const wchar_t* dn) {
        wl::TraceCutNetProp net = Net(marking, 1.0, 1.0);
        net.AppendDevice(Device(wl::kPipePurpose, {{L"DN, мм", dn}, {L"D, мм", L"57"}}));
        return net;
    }

    void Number() {
        for (size_t i = 0; i < project.GetNets().size(); ++i)
            project.GetNets()[i].SetNetNumber(static_cast<int>(i) + 1);
    }

    double AxisOf(size_t net) const { return project.GetNets()[net].GetDevices()[0].x; }

    // Members are built in this order: the folder must exist before the holder takes a path in it,
    // and the updater comes last because its constructor takes the four above it.
    const dbtest::TempFolder folder;
    wl::CDistConfigHolder distances{folder.Wide("Расстояние.xml").c_str()};
    CDeviceConstructHolder constructions;
    wl::CTraceCutTemplate cutTemplate;
    wl::CTraceCutProject project;
    wl::CUpdatePrj update{constructions, distances, cutTemplate, project};
};

TEST_F(UpdatePrj, InnerSidesTakeTheTableDistanceAndOuterOnesHalfTheWidth) {
    project.SetSupportWidth(300.0);
    wl::TraceCutNetProp support = Net(wl::kSupportMarking, 7.0, 9.0);
    support.AppendDevice(Device(L"Опора", {{L"Hs, мм", L"95"}}));
    // The position 3 and the sides 7 and 9 are arbitrary marks. They must survive the update,
    // which shows that the support is skipped.
    support.GetDevices()[0].x = 3.0;
    project.GetNets() = {PipeNet(L"Т1", L"40"), PipeNet(L"Т2", L"80"), support,
                         PipeNet(L"Т3", L"40")};
    Number();
    // Emptied so that the message found at the end can only come from this update.
    platform::ed::clearCommandLine();
    ASSERT_TRUE(update.UpdateNets(-1, true));
    const std::vector<wl::TraceCutNetProp>& nets = project.GetNets();
    // Nothing is built without the device sink: every net is as wide as a point.
    EXPECT_EQ(nets[0].GetLeft(), 0.0);
    // DN 40 falls in the row up to 50, which gives 150; DN 80 on the next net falls in the row up
    // to 100, which gives 250.
    EXPECT_EQ(nets[0].GetRight(), 150.0);
    EXPECT_EQ(nets[1].GetLeft(), 250.0);
    EXPECT_EQ(nets[1].GetRight(), 250.0);
    EXPECT_EQ(nets[2].GetLeft(), 7.0);
    EXPECT_EQ(nets[2].GetRight(), 9.0);
    EXPECT_EQ(nets[3].GetLeft(), 150.0);
    EXPECT_EQ(nets[3].GetRight(), 0.0);
    // The support spans -150 to 150, half of 300 each way. The second net's axis is thus at -400,
    // since -400 + 250 = -150, and the fourth's at 300, since 300 - 150 = 150.
    EXPECT_EQ(AxisOf(1) + nets[1].GetRight(), -150.0);
    EXPECT_EQ(AxisOf(3) - nets[3].GetLeft(), 150.0);
    EXPECT_EQ(AxisOf(2), 3.0);
    EXPECT_EQ(nets[2].GetDevices().size(), 1u);
    // The pipe has neither a gost nor a view, so both places in the message are blank. The failed
    // drawing is only reported: UpdateNets still returned true.
    EXPECT_NE(platform::ed::commandLineText().find(
                  L"\nОшибка в инструкциях рисования издилия Труба, гост , вид , сеть №1"),
              std::wstring::npos);
}

TEST_F(UpdatePrj, TheSupportAndUnknownNumbersChangeNothing) {
    project.GetNets() = {PipeNet(L"Т1", L"40"), Net(wl::kSupportMarking)};
    Number();
    project.GetNets()[0].GetDevices()[0].x = 999.0;
    // Number 2 is the support, which counts as success with nothing to do, while 7 matches no net
    // and fails. In both cases the pipe net keeps its axis and its sides.
    EXPECT_TRUE(update.UpdateNet(2, true));
    EXPECT_FALSE(update.UpdateNet(7, true));
    EXPECT_EQ(AxisOf(0), 999.0);
    EXPECT_EQ(project.GetNets()[0].GetLeft(), 1.0);
}

TEST_F(UpdatePrj, AProjectWithoutNetsUpdatesAllAtOnce) { EXPECT_TRUE(update.UpdateNets(-1, true)); }

TEST_F(UpdatePrj, MeasuringLeavesTheWorkingDrawingAsItWas) {
    wl::TraceCutNetProp net = PipeNet(L"Т1", L"40");
    net.GetDevices()[0].y = 20.0;
    AcDbExtents extents;
    // Default extents are inverted, with the minimum above the maximum, so the origin at both
    // corners shows that the call has set them.
    ASSERT_TRUE(update.MeasureNet(net, cutTemplate.netDevices, extents));
    EXPECT_EQ(acdbHostApplicationServices()->workingDatabase(), db.get());
    EXPECT_EQ(extents.minPoint(), AcGePoint3d::kOrigin);
    EXPECT_EQ(extents.maxPoint(), AcGePoint3d::kOrigin);
    EXPECT_EQ(net.GetHeight(), 0.0);
    // The height becomes that of a point, but the device keeps its own elevation of 20.
    EXPECT_EQ(net.GetDevices()[0].y, 20.0);
}

}  // namespace
