#pragma once
// The sample cross-section the drawing tests draw: a channel template of one main table
// "T" (B = 600) and one dimension along the base, the pipe's view a circle of its diameter,
// and a project "12" of two pipes Ø108 at ∓300 with the support.

#include <filesystem>

#include "bom/construction/ConstructRecords.h"
#include "bom/construction/DeviceDataKey.h"
#include "platform/base/strings/Utf8.h"
#include "warmline/trace-cuts/TraceCutHolders.h"
#include "warmline/trace-cuts/TraceCutProject.h"

namespace sectiontest {

inline constexpr const wchar_t* kGost = L"ГОСТ 1";
inline constexpr const wchar_t* kView = L"Разрез";

// A dimension along the section's base to the end given.
inline wl::CTraceCutDimension BaseDimension(const wchar_t* end) {
    return {L"line",
            {{L"startX", L"0"},
             {L"startY", L"0"},
             {L"startZ", L"0"},
             {L"endX", end},
             {L"endY", L"0"},
             {L"endZ", L"0"},
             {L"posX", L"0"},
             {L"posY", L"-500"},
             {L"posZ", L"0"},
             {L"angule", L"0"}}};
}

inline void SetPipeView(CDeviceConstructHolder& constructions) {
    cdView pipe;
    pipe.product = wl::kPipePurpose;
    pipe.gost = kGost;
    pipe.name = kView;
    pipe.instruction =
        L"<instruction><object><entity type=\"circleCD\" name=\"body\">"
        L"<center x=\"0\"/><diameter d=\"[D, мм]\"/></entity></object></instruction>";
    constructions.SetDeviceInstructMap({{wl::kPipePurpose, {{wl::kPipePurpose, kGost, {pipe}}}}});
}

inline wl::CTraceCutTemplate ChannelTemplate() {
    wl::CTraceCutTemplate cutTemplate;
    cutTemplate.name = L"Канал";
    wl::CTraceCutTable table;
    table.name = L"T";
    table.main = true;
    table.fields = {wl::CTraceCutTableField(L"B", L"600", true, L"")};
    cutTemplate.tables = {table};
    // Its end follows the table, so that a reload evaluates it again.
    cutTemplate.dimensions = {BaseDimension(L"[B]")};
    cutTemplate.netDevices = {
        {wl::kPipePurpose, wl::kPipePurpose, kGost, kView, L"", L"0", L"0", L"0"}};
    return cutTemplate;
}

inline wl::TraceCutNetProp PipeNet(const wchar_t* marking, int number, double x) {
    wl::TraceCutNetProp net;
    net.SetMarking(marking);
    net.SetNetNumber(number);
    wl::TraceCutDevice pipe(wl::kPipePurpose, wl::kPipePurpose, kGost, kView, L"");
    // Keeping its own data, the pipe needs no register of the drawing's devices.
    pipe.parameters = {{L"D, мм", L"108"}, {L"s, мм", L"4"}, {GetFieldName(), L""}};
    pipe.x = x;
    net.AppendDevice(pipe);
    return net;
}

inline wl::CTraceCutProject Project() {
    wl::CTraceCutProject project;
    project.SetProjectNumber(L"12");
    project.SetTemplateName(L"Канал");
    project.SetPosition(AcGePoint3d(5000.0, 3000.0, 0.0));
    wl::CTraceCutTable table;
    table.name = L"T";
    table.main = true;
    table.fields = {wl::CTraceCutTableField(L"B", L"600", true, L"600")};
    project.GetTables().push_back(table);
    project.GetDimensions() = {BaseDimension(L"600")};
    project.GetNets() = {PipeNet(L"Т1", 1, -300.0), PipeNet(L"Т2", 2, 300.0)};
    wl::TraceCutNetProp support;
    support.SetMarking(wl::kSupportMarking);
    support.SetNetNumber(3);
    project.GetNets().push_back(support);
    return project;
}

// The data folder the build writes holds the dimension style.
inline CString DataFolderStyles(const char* dataFolder) {
    return platform::Utf8ToWide(
               (std::filesystem::path(dataFolder) / "Шаблоны" / "Трасса разрез.dwg").string())
        .c_str();
}

inline constexpr const wchar_t* kStyleName = L"ВЛ_ТРАССА_РАЗРЕЗ_РАЗМЕРЫ";

}  // namespace sectiontest
