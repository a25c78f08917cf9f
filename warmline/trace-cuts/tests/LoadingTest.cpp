#include <gtest/gtest.h>

#include <fstream>

#include "platform/testing/TempFolder.h"
#include "platform/testing/WideText.h"
#include "warmline/trace-cuts/TraceCutFiles.h"

using namespace wl;
using kest::testing::Narrow;
using kest::testing::TempFolder;

namespace {

// The parts of a template element, in their order in the file.
constexpr const char* kTable =
    "<table name='Основная'><main-table/><field name='H' val='400' read-only='1'/></table>";
constexpr const char* kDimension = "<dimention type='h'><param name='from' val='0'/></dimention>";
constexpr const char* kNet = "<net><device purpose='Труба' name='Труба'/></net>";
constexpr const char* kView =
    "<view name='Разрез'><instruction><object/></instruction><preview "
    "preview_path='a.png'/></view>";

std::string Template(const std::string& name, const std::string& body) {
    return "<project name='" + name + "'>" + body + "</project>";
}

std::string Valid(const std::string& name, const std::string& extra = "") {
    return Template(name, std::string(kTable) + kDimension + kNet + extra);
}

void Write(const std::filesystem::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// A template the holder has before a load: only its name.
CTraceCutTemplate Named(const wchar_t* name) {
    CTraceCutTemplate held;
    held.name = name;
    return held;
}

struct TemplateCase {
    const char* what;
    std::string projects;
    std::vector<const char*> names;
};

TEST(TraceCutLoading, TemplatesThatAreValidStayTheFirstOfANameWins) {
    const std::vector<TemplateCase> cases = {
        {"two of one name", Valid("A", "<preview path='first.png'/>") + Valid("A"), {"A"}},
        {"a table after the net", Template("A", std::string(kDimension) + kNet + kTable), {}},
        {"no dimension", Template("A", std::string(kTable) + kNet), {}},
        {"a dimension without parameters",
         Template("A", std::string(kTable) + "<dimention type='h'/>" + kNet),
         {}},
        {"no net", Template("A", std::string(kTable) + kDimension), {}},
        {"a net without devices", Template("A", std::string(kTable) + kDimension + "<net/>"), {}},
        {"a view without preview",
         Valid("A", "<view name='v'><instruction><object/></instruction></view>"),
         {}},
        {"a view that reads", Valid("A", kView), {"A"}},
        {"an invalid one before a valid one",
         Template("A", kTable) + Valid("A") + Valid("B"),
         {"A", "B"}},
    };
    for (const TemplateCase& c : cases) {
        TempFolder folder;
        Write(folder / "t.xml", "<projects>" + c.projects + "</projects>");
        CTraceCutProjectHolder holder;
        holder.Add(Named(L"old"));
        EXPECT_TRUE(holder.Load(folder.Wide("t.xml"))) << c.what;
        std::vector<std::string> names;
        for (const auto& [name, tmpl] : holder.GetTemplates()) names.push_back(Narrow(name));
        EXPECT_EQ(names, std::vector<std::string>(c.names.begin(), c.names.end())) << c.what;
    }
}

TEST(TraceCutLoading, ATemplateReadsAllItsParts) {
    TempFolder folder;
    Write(folder / "t.xml",
          "<projects>" +
              Template("Канал", std::string(kTable) + kDimension + kNet +
                                    "<bilding-device><device purpose='Плита'/></bilding-device>"
                                    "<bilding-device><device purpose='Лоток' name='Л'><pos x='0' "
                                    "y='[H]' z='0'/></device></bilding-device>" +
                                    kView + "<preview path='Канал.png'/>") +
              "</projects>");
    CTraceCutProjectHolder holder;
    ASSERT_TRUE(holder.Load(folder.Wide("t.xml")));
    const CTraceCutTemplate* tmpl = holder.FindTemplate(L"Канал");
    ASSERT_NE(tmpl, nullptr);
    EXPECT_EQ(tmpl->name, L"Канал");
    EXPECT_TRUE(tmpl->GetMainTable()->fields[0].IsReadOnly());
    ASSERT_EQ(tmpl->dimensions.size(), 1u);
    EXPECT_EQ(tmpl->dimensions[0].type, L"h");
    ASSERT_EQ(tmpl->buildingDevices.size(), 1u);
    EXPECT_EQ(tmpl->buildingDevices[0].y, L"[H]");
    ASSERT_EQ(tmpl->views.size(), 1u);
    EXPECT_EQ(tmpl->views[0].name, L"Разрез");
    const std::wstring preview = tmpl->previewPath.str();
    EXPECT_TRUE(preview.ends_with(L"Разрезы трасс\\Предварительный просмотр\\Канал.png"))
        << Narrow(tmpl->previewPath);
}

TEST(TraceCutLoading, AFileThatIsNoTemplatesFileKeepsTheTemplates) {
    TempFolder folder;
    Write(folder / "other.xml", "<other/>");
    Write(folder / "broken.xml", "<projects>");
    for (const char* file : {"missing.xml", "other.xml", "broken.xml"}) {
        CTraceCutProjectHolder holder;
        holder.Add(Named(L"old"));
        EXPECT_FALSE(holder.Load(folder.Wide(file))) << file;
        EXPECT_NE(holder.FindTemplate(L"old"), nullptr) << file;
    }
}

// A saved net with its required children, and optional ones after them.
std::string SavedNet(const std::string& marking, const std::string& rest = "") {
    return "<net id='7'><net-num val='1'/><left val='100'/><right val='50,5'/>" + marking + rest +
           "</net>";
}

std::string Saved(const std::string& name, const std::string& tmpl, const std::string& data) {
    return "<project name='" + name + "' tmpl='" + tmpl + "'>" + data + "</project>";
}

std::string Data(const std::string& body) { return "<data>" + body + "</data>"; }

constexpr const char* kSavedTable =
    "<table name='Основная'><main-table/><field name='H' val='450' read-only='0'/></table>";

const CTraceCutProjectHolder& Templates() {
    static const CTraceCutProjectHolder templates = [] {
        TempFolder folder;
        Write(folder / "t.xml", "<projects>" + Valid("Канал") + "</projects>");
        CTraceCutProjectHolder holder;
        holder.Load(folder.Wide("t.xml"));
        return holder;
    }();
    return templates;
}

struct ProjectCase {
    const char* what;
    std::string projects;
    bool loaded;
    std::vector<const char*> names;  // name/net count of each project read
};

TEST(TraceCutLoading, SavedProjectsEdgeCases) {
    const std::string net = SavedNet("<marking val='Т1'/>");
    const std::vector<ProjectCase> cases = {
        {"unknown template first",
         Saved("1", "Нет", Data(kSavedTable + net)) + Saved("2", "Канал", Data(kSavedTable + net)),
         true,
         {"2/1"}},
        {"no data first",
         Saved("1", "Канал", "") + Saved("2", "Канал", Data(kSavedTable + net)),
         true,
         {"2/1"}},
        {"a net without marking",
         Saved("1", "Канал", Data(kSavedTable + SavedNet("") + net)),
         true,
         {"1/1"}},
        {"no table", Saved("1", "Канал", Data(net)), false, {}},
        {"a table the template lacks",
         Saved("1", "Канал", Data("<table name='Другая'><field name='H' val='1'/></table>" + net)),
         false,
         {}},
        {"no net", Saved("1", "Канал", Data(kSavedTable)), false, {}},
        {"two of one name",
         Saved("1", "Канал", Data(kSavedTable + net)) +
             Saved("1", "Канал", Data(kSavedTable + net + net)),
         true,
         {"1/1"}},
    };
    for (const ProjectCase& c : cases) {
        TempFolder folder;
        Write(folder / "p.xml", "<projects>" + c.projects + "</projects>");
        CTraceCutProjectList list;
        EXPECT_EQ(LoadTraceCutProjects(list, folder.Wide("p.xml"), Templates()), c.loaded)
            << c.what;
        std::vector<std::string> names;
        for (const CTraceCutProject& project : list.GetProjects())
            names.push_back(Narrow(project.GetName()) + "/" +
                            std::to_string(project.GetNets().size()));
        EXPECT_EQ(names, std::vector<std::string>(c.names.begin(), c.names.end())) << c.what;
    }
}

TEST(TraceCutLoading, ASavedNetReadsItsOptionalParts) {
    TempFolder folder;
    Write(folder / "p.xml",
          "<projects>" +
              Saved("1", "Канал",
                    Data(std::string(kSavedTable) + SavedNet("<marking val='Т1'/>") +
                         SavedNet("<marking val='Т2'/>",
                                  "<description>подача</description><agent id='3'/>"
                                  "<temperature val='150,5'/><pressure val='1.6'/>"
                                  "<flags><from-sorce/><pair-name name='Т1'/></flags>"
                                  "<device purpose='Труба' name='Труба'><pos x='0' y='0' "
                                  "z='0'/></device><device purpose='без места'/>") +
                         "<bilding-device purpose='Лоток'><pos x='1' y='2' z='3'/>"
                         "</bilding-device><bilding-device purpose='без места'/>")) +
              "</projects>");
    CTraceCutProjectList list;
    ASSERT_TRUE(LoadTraceCutProjects(list, folder.Wide("p.xml"), Templates()));
    const CTraceCutProject& project = list.GetProjects()[0];
    const BaseModel::CNet* bare = project.GetNets()[0].GetNet();
    EXPECT_EQ(bare->GetAgentId(), -1);
    EXPECT_EQ(bare->GetFlags(), (BaseModel::NetFlags{false, false, false, L""}));
    EXPECT_DOUBLE_EQ(project.GetNets()[0].GetRight(), 50.5);
    const TraceCutNetProp& full = project.GetNets()[1];
    EXPECT_EQ(full.GetDescription(), L"подача");
    EXPECT_EQ(full.GetNet()->GetAgentId(), 3);
    EXPECT_DOUBLE_EQ(full.GetNet()->GetProjectionTemperature(), 150.5);
    EXPECT_EQ(full.GetNet()->GetFlags(), (BaseModel::NetFlags{false, true, false, L"Т1"}));
    EXPECT_EQ(full.GetNet()->GetId(), 7);
    EXPECT_EQ(full.GetDevices().size(), 1u);
    ASSERT_EQ(project.GetBuildingDevices().size(), 1u);
    EXPECT_DOUBLE_EQ(project.GetBuildingDevices()[0].z, 3);
    // The main table's fields take their template's read-only flags.
    EXPECT_TRUE(project.GetTables()[0].fields[0].IsReadOnly());
    EXPECT_EQ(project.GetTables()[0].fields[0].GetTemplateValue(), L"400");
}

TEST(TraceCutLoading, LoadingAppendsToTheList) {
    TempFolder folder;
    Write(folder / "p.xml",
          "<projects>" + Saved("1", "Канал", Data(kSavedTable + SavedNet("<marking val='Т1'/>"))) +
              "</projects>");
    Write(folder / "none.xml", "<projects/>");
    CTraceCutProjectList list;
    CTraceCutProject earlier;
    earlier.SetName(L"0");
    list.GetProjects().push_back(earlier);
    EXPECT_TRUE(LoadTraceCutProjects(list, folder.Wide("p.xml"), Templates()));
    EXPECT_EQ(list.GetProjects().size(), 2u);
    EXPECT_TRUE(LoadTraceCutProjects(list, folder.Wide("none.xml"), Templates()));
    CTraceCutProjectList empty;
    EXPECT_FALSE(LoadTraceCutProjects(empty, folder.Wide("none.xml"), Templates()));
    EXPECT_FALSE(LoadTraceCutProjects(empty, folder.Wide("missing.xml"), Templates()));
}

}  // namespace
