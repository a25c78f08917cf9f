/*
 * Checks the message FirstLackOf gives for the first thing missing from a project, or the empty
 * string when it is complete. Lacks in a net are told by net number, lacks among building devices
 * by project name.
 */
#include <gtest/gtest.h>

#include "warmline/trace-cuts/ProjectCompleteness.h"
#include "warmline/trace-cuts/tests/TraceCutBuild.h"

namespace {

using cuttest::Device;
using cuttest::Net;

wl::TraceCutDevice WithGost(const wchar_t* purpose) {
    return Device(purpose, {{L"ГОСТ", L"ГОСТ 10704-91"}});
}

// The support comes first, so the net under test is number 2 in the messages. Having no devices,
// the support must itself count as no lack.
wl::CTraceCutProject Project(const wchar_t* marking, wl::TraceCutDevice pipe) {
    wl::CTraceCutProject project;
    project.SetName(L"Новый_1");
    project.AppendNet(Net(wl::kSupportMarking));
    wl::TraceCutNetProp net = Net(marking);
    net.AppendDevice(pipe);
    // Cleared insulation is no lack.
    net.AppendDevice(Device(wl::kInsulationPurpose));
    project.AppendNet(net);
    project.GetBuildingDevices().push_back(WithGost(L"Стенка"));
    return project;
}

TEST(ProjectCompleteness, TheFirstLackIsToldByNetNumberOrProjectName) {
    EXPECT_EQ(wl::FirstLackOf(Project(L"T1", WithGost(wl::kPipePurpose))), L"");
    EXPECT_EQ(wl::FirstLackOf(Project(L"", WithGost(wl::kPipePurpose))),
              L"Не указано маркировки для сети № 2");
    // A pipe without a "ГОСТ" parameter counts as not chosen.
    EXPECT_EQ(wl::FirstLackOf(Project(L"T1", Device(wl::kPipePurpose))),
              L"Не указано изделие Труба, для сети № 2");
    wl::CTraceCutProject project = Project(L"T1", WithGost(wl::kPipePurpose));
    project.GetBuildingDevices().push_back(Device(L"Лоток"));
    EXPECT_EQ(wl::FirstLackOf(project), L"Не указано изделие Лоток, для проекта Новый_1");
}

}  // namespace
