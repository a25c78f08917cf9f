#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <sstream>

#include "platform/ed/CommandLine.h"
#include "platform/testing/RunProgram.h"
#include "platform/testing/TempFolder.h"
#include "platform/xml/CMarkup.h"
#include "warmline/trace-cuts/TraceCutFiles.h"
#include "warmline/trace-cuts/tests/TraceCutBuild.h"

using namespace wl;
using cuttest::Device;
using kest::testing::TempFolder;

namespace {

CTraceCutTable Table(const wchar_t* name, bool main, std::vector<CTraceCutTableField> fields,
                     TextMap variables = {}) {
    CTraceCutTable table;
    table.name = name;
    table.main = main;
    table.fields = std::move(fields);
    table.variables = std::move(variables);
    return table;
}

CTraceCutTemplate ChannelTemplate() {
    CTraceCutTemplate tmpl;
    tmpl.name = L"Канал";
    tmpl.tables = {Table(L"Основная", true,
                         {{L"Ширина опоры", L"[B]/2", true, L""}, {L"H", L"400", false, L""}})};
    return tmpl;
}

CTraceCutProject SampleProject() {
    CTraceCutProject project;
    project.SetName(L"Разрез 1");
    project.SetTemplateName(L"Канал");
    project.GetTables() = {Table(L"Основная", true,
                                 {{L"Ширина опоры", L"300", true, L""}, {L"H", L"450", false, L""}},
                                 {{L"B", L"600"}, {L"A", L"1"}})};
    TraceCutNetProp net;
    net.SetNet(BaseModel::CNet(L"Т1", L"Подача <1> & \"2\"", 4, 150, 1.6,
                               BaseModel::NetFlags{true, false, true, L"Т2"}, 4711));
    net.SetNetNumber(1);
    net.SetLeft(150.256);
    net.SetRight(75.5);
    net.SetHeight(300);
    net.SetWidth(500);
    TraceCutDevice pipe = Device(kPipePurpose, {{L"D, мм", L"108"}, {L"s, мм", L"4"}});
    pipe.gost = L"ГОСТ 10704-91";
    pipe.x = 12.345;
    pipe.view2d = L"Разрез";
    pipe.readOnly = 0;
    net.AppendDevice(pipe);
    project.GetNets().push_back(net);
    project.GetNets().push_back(cuttest::Net(L"Т2"));
    TraceCutNetProp withoutBase;
    withoutBase.SetNetNumber(9);
    project.GetNets().push_back(withoutBase);
    project.GetBuildingDevices().push_back(Device(L"Лоток", {{L"B, мм", L"1200"}}));
    project.SetProjectNumber(L"12");
    project.SetScale(0.02);
    project.SetSupportWidth(300);
    project.SetPosition(AcGePoint3d(1, 2, 0));
    project.GetDimensions().push_back({L"horizontal", {{L"from", L"0"}}});
    project.SetViews({cdView{}});
    return project;
}

std::string ReadText(const std::filesystem::path& path) {
    std::ifstream stream(path, std::ios::binary);
    std::ostringstream text;
    text << stream.rdbuf();
    return text.str();
}

CMarkup On(const wchar_t* xml) {
    CMarkup markup(xml);
    markup.FindElem();
    return markup;
}

class TraceCutFiles : public ::testing::Test {
protected:
    void SetUp() override { templates.Add(ChannelTemplate()); }
    CString Path() const { return folder.Wide(platform::WideToUtf8(kTraceCutProjectsFile)); }
    std::filesystem::path DiskPath() const {
        return folder / platform::WideToUtf8(kTraceCutProjectsFile);
    }
    CTraceCutProjectList SavedAndRead(const CTraceCutProjectList& list) {
        EXPECT_TRUE(SaveTraceCutProjects(list, Path()));
        CTraceCutProjectList read;
        EXPECT_TRUE(LoadTraceCutProjects(read, Path(), templates));
        return read;
    }

    TempFolder folder;
    CTraceCutProjectHolder templates;
};

TEST_F(TraceCutFiles, AMissingProjectsFileIsMadeOnSaving) {
    ASSERT_FALSE(std::filesystem::exists(DiskPath()));
    CTraceCutProjectList list;
    list.GetProjects().push_back(SampleProject());
    EXPECT_TRUE(SaveTraceCutProjects(list, Path()));
    EXPECT_TRUE(std::filesystem::exists(DiskPath()));
    // An existing file is written over.
    list.GetProjects().clear();
    EXPECT_TRUE(SaveTraceCutProjects(list, Path()));
    EXPECT_EQ(ReadText(DiskPath()).find("project "), std::string::npos);
}

TEST_F(TraceCutFiles, ASaveThatCannotWriteSaysSoOnce) {
    platform::ed::clearCommandLine();
    const CString path = folder.Wide("no-such-folder/Сечения трассы.xml");
    EXPECT_FALSE(SaveTraceCutProjects(CTraceCutProjectList(), path));
    const std::wstring& text = platform::ed::commandLineText();
    const std::wstring message = L"Снимите защиту от записи файла ";
    ASSERT_NE(text.find(message), std::wstring::npos);
    EXPECT_EQ(text.find(message, text.find(message) + 1), std::wstring::npos);
}

// Whether the list took every project of the file, which tells whether writing it back would
// lose one: a missing file loses nothing, a file cut short or a project of a template no longer
// known would.
TEST_F(TraceCutFiles, TheLoadTellsWhetherItTookEveryProjectOfTheFile) {
    CTraceCutProjectList two;
    two.GetProjects().push_back(SampleProject());
    CTraceCutProject other = SampleProject();
    other.SetName(L"Разрез 2");
    two.GetProjects().push_back(other);
    ASSERT_TRUE(SaveTraceCutProjects(two, Path()));
    const std::string saved = ReadText(DiskPath());
    std::string unknownTemplate = saved;
    const std::size_t second = unknownTemplate.rfind("tmpl=\"");
    ASSERT_NE(second, std::string::npos);
    unknownTemplate.insert(second + 6, "Снятый ");
    const struct {
        const char* name;
        std::optional<std::string> text;
        bool whole;
        std::size_t taken;
    } cases[] = {{"missing", std::nullopt, true, 0},
                 {"whole", saved, true, 2},
                 {"cut short", saved.substr(0, saved.size() / 2), false, 0},
                 {"a template gone", unknownTemplate, false, 1}};
    for (const auto& one : cases) {
        SCOPED_TRACE(one.name);
        std::filesystem::remove(DiskPath());
        if (one.text) std::ofstream(DiskPath(), std::ios::binary) << *one.text;
        CTraceCutProjectList read;
        bool whole = !one.whole;
        LoadTraceCutProjects(read, Path(), templates, &whole);
        EXPECT_EQ(whole, one.whole);
        EXPECT_EQ(read.GetProjects().size(), one.taken);
    }
}

TEST_F(TraceCutFiles, ReadBackKeepsTheDataAndLosesThePlacement) {
    CTraceCutProjectList list;
    list.GetProjects().push_back(SampleProject());
    const CTraceCutProjectList read = SavedAndRead(list);
    ASSERT_EQ(read.GetProjects().size(), 1u);
    const CTraceCutProject& project = read.GetProjects()[0];
    EXPECT_EQ(project.GetName(), L"Разрез 1");
    EXPECT_EQ(project.GetTemplateName(), L"Канал");
    ASSERT_EQ(project.GetTables().size(), 1u);
    const CTraceCutTable& table = project.GetTables()[0];
    EXPECT_TRUE(table.main);
    EXPECT_EQ(table.variables, (TextMap{{L"A", L"1"}, {L"B", L"600"}}));
    ASSERT_EQ(table.fields.size(), 2u);
    EXPECT_EQ(table.fields[0].value, L"300");
    EXPECT_EQ(table.fields[0].GetTemplateValue(), L"[B]/2");
    EXPECT_TRUE(table.fields[0].IsReadOnly());
    EXPECT_FALSE(table.fields[1].IsReadOnly());

    // The net without a base-model net is not written.
    ASSERT_EQ(project.GetNets().size(), 2u);
    const TraceCutNetProp& net = project.GetNets()[0];
    ASSERT_NE(net.GetNet(), nullptr);
    EXPECT_EQ(net.GetNet()->GetId(), 4711);
    EXPECT_EQ(net.GetMarking(), L"Т1");
    EXPECT_EQ(net.GetDescription(), L"Подача <1> & \"2\"");
    EXPECT_EQ(net.GetNet()->GetAgentId(), 4);
    EXPECT_DOUBLE_EQ(net.GetNet()->GetProjectionTemperature(), 150);
    EXPECT_DOUBLE_EQ(net.GetNet()->GetProjectionPressure(), 1.6);
    EXPECT_EQ(net.GetNet()->GetFlags(), (BaseModel::NetFlags{true, false, true, L"Т2"}));
    EXPECT_EQ(net.GetNetNumber(), 1);
    EXPECT_DOUBLE_EQ(net.GetLeft(), 150.26);
    EXPECT_DOUBLE_EQ(net.GetRight(), 75.5);
    EXPECT_DOUBLE_EQ(net.GetHeight(), 0);
    EXPECT_DOUBLE_EQ(net.GetWidth(), 0);
    ASSERT_EQ(net.GetDevices().size(), 1u);
    const TraceCutDevice& pipe = net.GetDevices()[0];
    EXPECT_EQ(pipe.gost, L"ГОСТ 10704-91");
    EXPECT_DOUBLE_EQ(pipe.x, 12.35);
    EXPECT_EQ(pipe.parameters, (TextMap{{L"D, мм", L"108"}, {L"s, мм", L"4"}}));
    EXPECT_EQ(pipe.view2d, L"");
    EXPECT_EQ(pipe.readOnly, 1);
    EXPECT_EQ(project.GetNets()[1].GetNet()->GetFlags(), BaseModel::NetFlags{});

    ASSERT_EQ(project.GetBuildingDevices().size(), 1u);
    EXPECT_EQ(project.GetBuildingDevices()[0].purpose, L"Лоток");
    EXPECT_TRUE(project.GetDimensions().empty());
    EXPECT_TRUE(project.GetViews().empty());
    EXPECT_EQ(project.GetProjectNumber(), L"");
    EXPECT_DOUBLE_EQ(project.GetScale(), 0.05);
    EXPECT_DOUBLE_EQ(project.GetSupportWidth(), 0);
    EXPECT_DOUBLE_EQ(project.GetPosition().x, 0);
}

TEST_F(TraceCutFiles, TheWrittenFileReadsElsewhereInItsOrderAndFormats) {
    CTraceCutProjectList list;
    list.GetProjects() = {SampleProject(), SampleProject()};
    list.GetProjects()[1].SetName(L"Разрез 2");
    ASSERT_TRUE(SaveTraceCutProjects(list, Path()));
    const std::string path = DiskPath().string();
    const auto lint = kest::testing::RunProgram({"xmllint", "--noout", path});
    EXPECT_TRUE(lint.ran && lint.exitCode == 0) << lint.errors;
    const auto check = kest::testing::RunProgram(
        {"/usr/bin/python3", KEST_TRACE_CUT_TESTS "/check_projects_file.py", path});
    EXPECT_TRUE(check.ran && check.exitCode == 0) << check.output << check.errors;
    EXPECT_EQ(check.output, "ok 2\n");
    const std::string text = ReadText(DiskPath());
    EXPECT_NE(text.find("<from-sorce/>"), std::string::npos) << text;
    EXPECT_NE(text.find("\"150.000000\""), std::string::npos);
    EXPECT_NE(text.find("id=\"4711\""), std::string::npos);
}

TEST(TraceCutElements, TableValuesAreNormalisedAndFlagsRead) {
    CMarkup markup =
        On(L"<table name='t'><main-table/><var name='a' val='0,50'/><var name='a' val='3.00'/>"
           L"<var name='b' val='x'/><field name='f1' val='Ø530' read-only='2'/>"
           L"<field name='f2' val='1,2,3'/><field name='f3' val='12,50' read-only='0'/>"
           L"</table><next/>");
    CTraceCutTable table;
    EXPECT_TRUE(ReadTraceCutTable(markup, table));
    EXPECT_TRUE(table.main);
    EXPECT_EQ(table.variables, (TextMap{{L"a", L"3"}, {L"b", L"x"}}));
    ASSERT_EQ(table.fields.size(), 3u);
    EXPECT_EQ(table.fields[0].value, L"Ø530");
    EXPECT_TRUE(table.fields[0].IsReadOnly());
    EXPECT_EQ(table.fields[1].value, L"1,2,3");
    EXPECT_FALSE(table.fields[1].IsReadOnly());
    EXPECT_EQ(table.fields[2].value, L"12.5");
    EXPECT_TRUE(markup.FindElem(L"next"));  // the reader left the table
    CMarkup single = On(L"<table name='0'><var name='a' val='-'/></table>");
    CTraceCutTable fieldless;
    EXPECT_FALSE(ReadTraceCutTable(single, fieldless));
    EXPECT_EQ(fieldless.variables[L"a"], L"0");
    EXPECT_FALSE(fieldless.main);
}

TEST(TraceCutElements, ProjectFieldsTakeTheirTemplateValues) {
    const CTraceCutTemplate tmpl = ChannelTemplate();
    CMarkup known = On(L"<table><field name='H' val='1'/><field name='Новое' val='2'/></table>");
    CTraceCutTable table;
    table.name = L"Основная";
    EXPECT_TRUE(ReadTraceCutProjectTable(known, table, tmpl));
    ASSERT_EQ(table.fields.size(), 2u);
    EXPECT_EQ(table.fields[0].GetTemplateValue(), L"400");
    EXPECT_EQ(table.fields[1].GetTemplateValue(), L"");
    CMarkup unknown = On(L"<table><field name='H' val='1'/></table>");
    CTraceCutTable other;
    other.name = L"Другая";
    EXPECT_FALSE(ReadTraceCutProjectTable(unknown, other, tmpl));
    EXPECT_TRUE(other.fields.empty());
}

TEST(TraceCutElements, ADeviceNeedsItsPositionBeforeItsParameters) {
    CMarkup ordered =
        On(L"<device purpose='Труба' name='Труба' gost='Г'><pos x='1,5' y='y' z='-2'/>"
           L"<param name='D, мм' val='57'/></device>");
    TraceCutDevice device;
    EXPECT_TRUE(ReadTraceCutDevice(ordered, device));
    EXPECT_EQ(device.gost, L"Г");
    EXPECT_DOUBLE_EQ(device.x, 1.5);
    EXPECT_DOUBLE_EQ(device.y, 0);
    EXPECT_DOUBLE_EQ(device.z, -2);
    EXPECT_EQ(device.parameters, (TextMap{{L"D, мм", L"57"}}));

    CMarkup late = On(L"<device purpose='p'><param name='D, мм' val='57'/><pos x='1'/></device>");
    TraceCutDevice lateDevice;
    EXPECT_TRUE(ReadTraceCutDevice(late, lateDevice));
    EXPECT_TRUE(lateDevice.parameters.empty());

    CMarkup noPos = On(L"<device purpose='p'><param name='a' val='1'/></device>");
    TraceCutDevice kept;
    kept.parameters[L"old"] = L"1";
    EXPECT_FALSE(ReadTraceCutDevice(noPos, kept));
    EXPECT_EQ(kept.purpose, L"p");
    EXPECT_EQ(kept.parameters.count(L"old"), 1u);
}

TEST(TraceCutElements, TemplateDeviceSlotsKeepTheirTexts) {
    CMarkup markup =
        On(L"<net><device purpose='Труба' name='Труба' view2d='Разрез' view3d='3D'>"
           L"<pos x='[X]' y='0' z=''/></device><device purpose='Изоляция'/></net>");
    markup.IntoElem();
    std::vector<CTraceCutTemplateDevice> devices(3);
    EXPECT_TRUE(ReadTraceCutTemplateDevices(markup, devices));
    ASSERT_EQ(devices.size(), 2u);
    EXPECT_EQ(devices[0].x, L"[X]");
    EXPECT_EQ(devices[0].view3d, L"3D");
    EXPECT_EQ(devices[0].gost, L"");
    EXPECT_EQ(devices[1].purpose, L"Изоляция");
    EXPECT_EQ(devices[1].x, L"");
    markup.OutOfElem();
    CMarkup empty = On(L"<net/>");
    empty.IntoElem();
    EXPECT_FALSE(ReadTraceCutTemplateDevices(empty, devices));
    EXPECT_TRUE(devices.empty());
}

TEST(TraceCutElements, MainFieldsTakeTheTemplatesReadOnlyFlags) {
    CTraceCutProjectHolder templates;
    templates.Add(ChannelTemplate());
    CTraceCutProject project;
    project.SetTemplateName(L"Канал");
    project.GetTables() = {Table(L"Основная", true,
                                 {{L"Ширина опоры", L"1", false, L""},
                                  {L"H", L"2", true, L""},
                                  {L"Своё", L"3", true, L""}})};
    CopyMainTableFlags(templates, project);
    const auto& fields = project.GetTables()[0].fields;
    EXPECT_TRUE(fields[0].IsReadOnly());
    EXPECT_FALSE(fields[1].IsReadOnly());
    EXPECT_TRUE(fields[2].IsReadOnly());
}

}  // namespace
