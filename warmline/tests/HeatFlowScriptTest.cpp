// The consumers' heat flows as a table: the plug-in in cadhost on a project's drawing written
// by ezdxf, the template tables written here, the saved drawing read by ezdxf.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/base/strings/Utf8.h"
#include "platform/db/database/Database.h"
#include "platform/db/entities/table/Table.h"
#include "platform/db/objects/ObjectPointer.h"
#include "platform/db/tables/BlockTable.h"
#include "platform/db/tables/LayerTable.h"
#include "platform/testing/DxfValueTypes.h"
#include "warmline/tests/ProjectSession.h"

namespace {

// Leaves the exit code to the caller, who knows whether a failure should end the test.
kest::testing::ProgramResult Python(const std::vector<std::string>& arguments) {
    std::vector<std::string> line = {"/usr/bin/python3"};
    line.insert(line.end(), arguments.begin(), arguments.end());
    return kest::testing::RunProgram(line, std::chrono::seconds(120));
}

// The first argument picks the script's task: "plan" writes a drawing, "read" describes a saved
// one and "expected" gives the rows a model should produce. A failure is recorded but doesn't stop
// the test, since the function returns a value.
std::string Oracle(const std::vector<std::string>& arguments) {
    std::vector<std::string> line = {std::string(KEST_TEST_SCRIPTS) + "/heat_flow_table.py"};
    line.insert(line.end(), arguments.begin(), arguments.end());
    const kest::testing::ProgramResult result = Python(line);
    EXPECT_EQ(result.exitCode, 0) << result.errors;
    return result.output;
}

// A template table on the layer "ШАБЛОН" (red) of `rows` rows: a heading of height 10 saying
// `title`, more of height 6, and last the model row of height 8.
void AddTable(AcDbDatabase& drawing, int rows, const wchar_t* title) {
    AcDbObjectPointer<AcDbTable> table;
    ASSERT_EQ(table.create(), Acad::eOk);
    table->setSize(rows, 7);
    table->setTextString(0, 0, title);
    // The loop leaves out the last row, which gets its height below. Three rows become 10, 6, 8
    // and two become 10, 8. With a single row the loop does nothing, and the title and the sample
    // text share the model row.
    for (int row = 0; row + 1 < rows; ++row) table->setRowHeight(row, row == 0 ? 10.0 : 6.0);
    table->setRowHeight(rows - 1, 8.0);
    table->setTextString(rows - 1, 1, L"образец");
    AcDbObjectPointer<AcDbBlockTableRecord> space(drawing.modelSpaceId(), AcDb::kForWrite);
    ASSERT_EQ(space->appendAcDbEntity(table.object()), Acad::eOk);
    // The layer is set after the table has joined the drawing, so its name is looked up in this
    // drawing's layer table.
    ASSERT_EQ(table->setLayer(L"ШАБЛОН"), Acad::eOk);
    // Rebuilds the block that holds the table's graphics, so that it matches the heights and texts
    // set above.
    ASSERT_EQ(table->recomputeTableBlock(), Acad::eOk);
}

// One table is made for each number in `tables`, which is its row count. An empty list writes a
// valid template with no table in it.
void WriteTemplate(const std::filesystem::path& path, const std::vector<int>& tables,
                   const wchar_t* title = L"Тепловые потоки") {
    std::filesystem::create_directories(path.parent_path());
    AcDbDatabase drawing;
    {
        // The inner scope closes the layer and the layer table before AddTable looks the layer up;
        // a table still open for writing couldn't be opened for that.
        AcDbObjectPointer<AcDbLayerTableRecord> layer;
        ASSERT_EQ(layer.create(), Acad::eOk);
        layer->setName(L"ШАБЛОН");
        AcCmColor red;
        red.setColorIndex(1);
        layer->setColor(red);
        AcDbObjectPointer<AcDbLayerTable> layers(drawing.layerTableId(), AcDb::kForWrite);
        AcDbObjectId id;
        ASSERT_EQ(layers->add(id, layer.object()), Acad::eOk);
    }
    for (int rows : tables) AddTable(drawing, rows, title);
    ASSERT_EQ(drawing.saveAs(platform::Utf8ToWide(path.string()).c_str()), Acad::eOk);
}

// Each test writes a template, runs the command through Place and compares Read's description of
// the saved drawing with text built around Rows. The project's drawing itself is only opened, and
// the result goes to `saved`.
class HeatFlowScript : public warmlinetest::ProjectSession {
protected:
    // The base class goes first, as the project's folders and paths come from it. The plan then
    // replaces the drawing the project lists, and three consumers are the number the expected
    // sizes below count on.
    void SetUp() override {
        ProjectSession::SetUp();
        Oracle({"plan", listed.string()});
        Consumers(3);
    }

    // The example base model cut to its first `count` consumers, beside the project file.
    void Consumers(int count) const {
        // Each call writes the model file anew from the full example, so a test can ask for
        // another count, 0 included, after SetUp.
        const kest::testing::ProgramResult cut =
            Python({std::string(KEST_TEST_SCRIPTS) + "/test_commands.py", "model",
                    std::string(KEST_EXAMPLE_DATA) + "/Модель.xml", model.string(),
                    std::to_string(count)});
        ASSERT_EQ(cut.exitCode, 0) << cut.errors;
    }

    // The command with its answers on the project's drawing, which is saved afterwards.
    std::string Place(const std::string& answers, const std::string& before = "",
                      const std::filesystem::path& drawing = {}) {
        // `before` holds whole commands run in the same session ahead of this one, each with its
        // own line end. An empty `drawing` means the project's own.
        Script(before + "ВЛ_ТЕПЛОВЫЕ_ПОТОКИ\n" + answers);
        const kest::testing::ProgramResult result =
            Run(KEST_WARMLINE, {"--open", (drawing.empty() ? listed : drawing).string(), "--echo",
                                "--save", saved.string()});
        EXPECT_EQ(result.exitCode, 0) << result.output << result.errors;
        return result.output;
    }

    // The file's group values are checked for their types first, so a badly written file fails
    // even where ezdxf would read it.
    std::string Read() const {
        EXPECT_EQ(kest::testing::DxfGroupsOfWrongType(saved), "");
        return Oracle({"read", saved.string()});
    }
    // Worked out by the script from the model file and not by the plug-in. It follows the latest
    // call of Consumers, so it has to be read after that.
    std::string Rows() const { return Oracle({"expected", model.string()}); }

    std::filesystem::path model = project / "Модель.xml";
    std::filesystem::path dataTemplate = data() / "Отчеты" / "Расчетные тепловые потоки.dwg";
    std::filesystem::path saved = folder / "saved.dxf";
};

TEST_F(HeatFlowScript, ConsumersTakeTheModelRowsPlaceAndHeightAndTheDrawingKeepsItsLayer) {
    WriteTemplate(dataTemplate, {3, 2});
    const std::string output = Place("100,50\n");
    EXPECT_NE(output.find("Укажите точку вставки:"), std::string::npos) << output;
    const std::string rows = Rows();
    // The heat flow is given in MW with Gcal/h in brackets: 1,147500 / 1.163 = 0,986672. The line
    // break inside the cell shows as \n in the script's text.
    EXPECT_NE(rows.find("row|1|Жилой дом, ул. Лесная, 5|1,147500\\n(0,986672)|"
                        "0,000000\\n(0,000000)|"),
              std::string::npos)
        << rows;
    // The first table filled and placed on the options' layer, the second copied as it was;
    // the user's layer of the template's name keeps its colour.
    EXPECT_EQ(Read(),
              "audit 0 0\nline 1\nlayer 3\n"
              "table ВЛ_ТЕПЛОВЫЕ_ПОТОКИ 100,50\nsize 5 7\nheights 10 6 8 8 8\n"
              "row|Тепловые потоки||||||\nrow|||||||\n" +
                  rows +
                  "table ШАБЛОН 0,0\nsize 2 7\nheights 10 8\n"
                  "row|Тепловые потоки||||||\nrow||образец|||||\n");
}

// The table has no heading to keep: 1 - 1 + 4 = 4 rows, all of height 8. Neither the title nor the
// sample text of the model row may remain.
TEST_F(HeatFlowScript, ATemplateOfTheModelRowAloneEndsWithARowPerConsumer) {
    WriteTemplate(dataTemplate, {1});
    Consumers(4);
    Place("0,0\n");
    EXPECT_EQ(Read(),
              "audit 0 0\nline 1\nlayer 3\ntable ВЛ_ТЕПЛОВЫЕ_ПОТОКИ 0,0\nsize 4 7\n"
              "heights 8 8 8 8\n" +
                  Rows());
}

TEST_F(HeatFlowScript, TheProjectsConfigurationTemplateWinsOverTheDataFolders) {
    // The two templates differ only in their title, which tells in the result which one was taken.
    WriteTemplate(dataTemplate, {2}, L"Данные");
    WriteTemplate(project / "Конфигурация" / "Расчетные тепловые потоки.dwg", {2}, L"Проект");
    Place("0,0\n");
    const std::string read = Read();
    EXPECT_NE(read.find("size 4 7\nheights 10 8 8 8\nrow|Проект||||||\n"), std::string::npos)
        << read;
}

// Uses the template file of the plan data instead of one built here, so its real headings and
// heights are tested: two heading rows of 10 and 15, then three consumers at the model row's 12.
TEST_F(HeatFlowScript, TheDataFoldersTemplateTakesTheRows) {
    // copy_file doesn't make the folders of its target.
    std::filesystem::create_directories(dataTemplate.parent_path());
    std::filesystem::copy_file(
        std::filesystem::path(KEST_PLAN_DATA) / "Отчеты" / "Расчетные тепловые потоки.dwg",
        dataTemplate);
    Place("0,0\n");
    const std::string read = Read();
    EXPECT_NE(read.find("size 5 7\nheights 10 15 12 12 12\n"
                        "row|Расчетные тепловые потоки потребителей||||||\n"
                        "row|Поз. по ГП|Потребитель|Отопление, МВт (Гкал/ч)|"
                        "Вентиляция, МВт (Гкал/ч)|ГВС, МВт (Гкал/ч)|Технология, МВт (Гкал/ч)|"
                        "Всего, МВт (Гкал/ч)\n" +
                        Rows()),
              std::string::npos)
        << read;
}

// The copy is taken back by hand: an undo would also take back the erase before it.
TEST_F(HeatFlowScript, EscapeLeavesNoTableAndThePreviousCommandsWork) {
    WriteTemplate(dataTemplate, {3});
    const std::string output = Place("\x1b\n", "ERASE\n5,0\n\n");
    EXPECT_NE(output.find("Команда прервана пользователем."), std::string::npos) << output;
    EXPECT_EQ(Read(), "audit 0 0\nline 0\nlayer 3\n");
}

// Each case has one fault and is otherwise complete, so the message can only come from that fault.
// No answers are scripted, as none of them should get as far as placing a table.
TEST_F(HeatFlowScript, FaultsAreToldAndLeaveTheDrawingAsItWas) {
    const struct {
        const char* what;
        int consumers;
        bool hasTemplate;
        std::vector<int> tables;
        bool otherDrawing;
        const char* message;
    } cases[] = {
        {"a drawing of no project",
         3,
         true,
         {3},
         true,
         "Нет активного проекта! Создайте или выберите проект."},
        {"no consumer", 0, true, {3}, false, "В модели проекта не удалось найти потребителей!"},
        {"no template", 3, false, {}, false, "Не удалось открыть файл шаблона: "},
        {"a template without a table", 3, true, {}, false, "Шаблон таблицы колодцев не найден!"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.what);
        // The template of the previous case would hide a missing one. Removing a file that isn't
        // there is no error.
        std::filesystem::remove(dataTemplate);
        if (test.hasTemplate) WriteTemplate(dataTemplate, test.tables);
        Consumers(test.consumers);
        // The drawing outside the project gets the same plan, so a single expected text fits all
        // the cases.
        if (test.otherDrawing) Oracle({"plan", other.string()});
        const std::string output = Place("", "", test.otherDrawing ? other : listed);
        EXPECT_NE(output.find(test.message), std::string::npos) << output;
        EXPECT_EQ(Read(), "audit 0 0\nline 1\nlayer 3\n");
    }
}

// The template's table lies on a layer whose name is locked in the drawing, so the copy arrives on
// a locked layer and still has to be filled and moved to its own. The 2 template rows become 2 - 1
// + 3 = 4.
TEST_F(HeatFlowScript, ATableOnALockedLayerOfTheDrawingIsFilledAndTheLayerStaysLocked) {
    Oracle({"plan", listed.string(), "locked"});
    WriteTemplate(dataTemplate, {2});
    Place("0,0\n");
    const std::string read = Read();
    EXPECT_NE(read.find("layer 3 locked\ntable ВЛ_ТЕПЛОВЫЕ_ПОТОКИ 0,0\nsize 4 7\n"),
              std::string::npos)
        << read;
}

}  // namespace
