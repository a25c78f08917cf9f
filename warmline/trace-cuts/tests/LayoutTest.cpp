// Nets laid out with their devices built from box views of known anchors in a scratch drawing,
// against an oracle that works the places out from the same distances file on its own.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "bom/construction/ConstructRecords.h"
#include "platform/base/strings/Utf8.h"
#include "platform/db/testing/DbTestSupport.h"
#include "warmline/options/holders/DistConfigHolder.h"
#include "warmline/trace-cuts/UpdatePrj.h"
#include "warmline/trace-cuts/tests/AcceptingSink.h"
#include "warmline/trace-cuts/tests/TraceCutBuild.h"

namespace {

using cuttest::Device;

constexpr const wchar_t* kGost = L"ГОСТ 1";
constexpr const wchar_t* kView = L"Разрез";
constexpr const wchar_t* kPad = L"Подкладка";
constexpr const wchar_t* kStand = L"Стойка";
constexpr double kSupportWidth = 300.0;

// Bare pipes by pressure, insulated ones by temperature: b is the clearance.
constexpr const char* kDistances =
    "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<table>"
    "<pipe-param cover=\"false\" con-type=\"noflange\" work-param=\"P\" from=\"0\" to=\"1,6\">"
    "<Dy diam=\"50\" A=\"100\" b=\"150\"/><Dy diam=\"100\" A=\"200\" b=\"250\"/></pipe-param>"
    "<pipe-param cover=\"true\" con-type=\"noflange\" work-param=\"T\" from=\"0\" to=\"200\">"
    "<Dy diam=\"50\" A=\"100\" b=\"300\"/><Dy diam=\"100\" A=\"200\" b=\"400\"/></pipe-param>"
    "</table>";

cdView View(const wchar_t* product, const CString& instruction) {
    cdView view;
    view.product = product;
    view.gost = kGost;
    view.name = kView;
    view.instruction = L"<instruction><object>" + instruction + L"</object></instruction>";
    return view;
}

wl::CTraceCutTemplateDevice Slot(const wchar_t* purpose) {
    return {purpose, purpose, kGost, kView, L"", L"0", L"0", L"0"};
}

class Layout : public dbtest::DrawingTest {
protected:
    Layout() {
        std::ofstream(folder / "Расстояние.xml", std::ios::binary) << kDistances;
        EXPECT_TRUE(distances.Load());
        // The pipe a circle about its point; the pad a 200 x 50 box whose top is its anchor, the
        // stand the same box 20 above its point.
        constructions.SetDeviceInstructMap(
            {{wl::kPipePurpose,
              {{wl::kPipePurpose,
                kGost,
                {View(wl::kPipePurpose,
                      L"<entity type=\"circleCD\" name=\"body\"><center x=\"0\"/>"
                      L"<diameter d=\"[D, мм]\"/></entity>")}}}},
             {kPad,
              {{kPad,
                kGost,
                {View(kPad,
                      L"<entity type=\"line\" name=\"box\"><start x=\"-100\" y=\"0\"/>"
                      L"<end x=\"100\" y=\"50\"/></entity>"
                      L"<command type=\"anchors\" name=\"top\"><anchor x=\"0\" y=\"50\" "
                      L"z=\"0\"/><anchor x=\"0\" y=\"51\" z=\"0\"/></command>")}}}},
             {kStand,
              {{kStand,
                kGost,
                {View(kStand,
                      L"<entity type=\"line\" name=\"box\"><start x=\"-100\" y=\"20\"/>"
                      L"<end x=\"100\" y=\"70\"/></entity>"
                      L"<command type=\"anchors\" name=\"top\"><anchor x=\"0\" y=\"70\" "
                      L"z=\"0\"/><anchor x=\"0\" y=\"71\" z=\"0\"/></command>")}}}}});
        cutTemplate.netDevices = {Slot(wl::kPipePurpose), Slot(kPad), Slot(kStand)};
    }

    static wl::TraceCutNetProp PipeNet(const wchar_t* marking, const wchar_t* dn, const wchar_t* d,
                                       const wchar_t* si, const wchar_t* under = nullptr) {
        wl::TraceCutNetProp net = cuttest::Net(marking);
        wl::TraceCutDevice pipe = Device(wl::kPipePurpose, {{L"DN, мм", dn}, {L"D, мм", d}});
        if (CString(si) != L"0") pipe.parameters[L"si, мм"] = si;
        pipe.gost = kGost;
        net.AppendDevice(pipe);
        if (under != nullptr) {
            wl::TraceCutDevice base = Device(under, {{L"B, мм", L"200"}});
            base.gost = kGost;
            net.AppendDevice(base);
        }
        return net;
    }

    std::string Oracle(const std::vector<std::string>& nets) const {
        std::vector<std::string> arguments = {(folder / "Расстояние.xml").string(), "300"};
        arguments.insert(arguments.end(), nets.begin(), nets.end());
        const auto result = dbtest::RunScript("layout_oracle.py", arguments);
        EXPECT_EQ(result.exitCode, 0) << result.errors;
        return result.output;
    }

    const dbtest::TempFolder folder;
    wl::CDistConfigHolder distances{folder.Wide("Расстояние.xml").c_str()};
    const cuttest::AcceptingSink sink;
    CDeviceConstructHolder constructions;
    wl::CTraceCutTemplate cutTemplate;
    wl::CTraceCutProject project;
    wl::CUpdatePrj update{constructions, distances, cutTemplate, project};
};

TEST_F(Layout, NetsStandWhereTheOracleSaysOneAboveZeroStaysAndTheSupportIsLeftAlone) {
    project.SetSupportWidth(kSupportWidth);
    wl::TraceCutNetProp support = cuttest::Net(wl::kSupportMarking, 7.0, 9.0);
    support.AppendDevice(Device(L"Опора", {{L"Hs, мм", L"95"}}));
    support.GetDevices()[0].x = 3.0;
    // Т2 is insulated; Т3 stands on nothing and reaches below 0; Т4's lowest point is at +20.
    project.GetNets() = {
        PipeNet(L"Т1", L"40", L"57", L"0", kPad), PipeNet(L"Т2", L"80", L"89", L"40", kPad),
        support, PipeNet(L"Т3", L"40", L"57", L"0"), PipeNet(L"Т4", L"40", L"57", L"0", kStand)};
    for (std::size_t i = 0; i < project.GetNets().size(); ++i)
        project.GetNets()[i].SetNetNumber(static_cast<int>(i) + 1);
    ASSERT_TRUE(update.UpdateNets(-1, true));

    std::ostringstream placed;
    placed.setf(std::ios::fixed);
    placed.precision(2);
    for (const wl::TraceCutNetProp& net : project.GetNets()) {
        if (!net.IsNotSupport()) continue;
        const wl::TraceCutDevice* pipe = net.FindDevice(wl::kPipePurpose, wl::kPipePurpose);
        ASSERT_NE(pipe, nullptr);
        placed << platform::WideToUtf8(net.GetMarking().GetString()) << ' ' << pipe->x << ' '
               << net.GetHeight() << ' ' << pipe->y << '\n';
        // The insulation the pipe brought has no slot in the template.
        EXPECT_EQ(net.FindDevice(wl::kInsulationPurpose, wl::kInsulationPurpose), nullptr);
    }
    EXPECT_EQ(placed.str(), Oracle({"Т1:40:57:0:0", "Т2:80:89:40:0", "Опора:0:0:0:-",
                                    "Т3:40:57:0:-", "Т4:40:57:0:20"}));
    const wl::TraceCutNetProp& kept = project.GetNets()[2];
    EXPECT_EQ(kept.GetDevices()[0].x, 3.0);
    EXPECT_EQ(kept.GetLeft(), 7.0);
    EXPECT_EQ(kept.GetRight(), 9.0);
}

}  // namespace
