// The drawing list: one row per title block of the project's drawings in sheet order, made
// in the format of the template table's last row, placed where the user points, replacing
// an earlier list; a cancel or a fault leaves the drawing as it was.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/interaction/Interaction.h"
#include "platform/base/strings/Utf8.h"
#include "platform/db/entities/table/Table.h"
#include "platform/db/filing/FilerHelpers.h"
#include "platform/db/tables/LayerTable.h"
#include "platform/db/testing/DbTestSupport.h"
#include "platform/db/testing/DynBlockDrawing.h"
#include "platform/ed/CommandLine.h"
#include "platform/ed/DocManager.h"
#include "platform/ed/StatusBarProgress.h"
#include "platform/testing/DxfValueTypes.h"
#include "plinth/blocks/BlockAttributes.h"
#include "plinth/blocks/DynBlocks.h"
#include "plinth/xdata/EntityMarks.h"
#include "project/ui/drawinglist/PrjDwgListVedomCreator.h"
#include "project/ui/tests/drawinglist/DrawingListDrawings.h"
#include "project/ui/tests/titleblock/TitleBlockTemplate.h"

namespace kest::project::testing {
namespace {

using Rows = std::vector<std::vector<std::wstring>>;

// Holds a plan as the open drawing that receives the list, and two files on disk: the title blocks
// and the list's template. A test fills m_files, runs Create and reads the result from the plan.
class DrawingList : public ::testing::Test {
protected:
    void SetUp() override {
        platform::Interaction::instance().Reset();
        WriteTemplate(m_stamps.str());
        WriteListTemplate(m_template.str());
        auto plan = std::make_unique<AcDbDatabase>();
        // The template has a layer of this name in colour 1. The clash shows whose colour survives
        // the copy.
        AddLayer(*plan, L"ШАБЛОН", 3);
        // The manager takes over the database and the new document becomes the current one, which
        // Plan() depends on.
        acDocManager->addDocument(std::move(plan), m_folder.Wide("plan.dwg"));
        // Clears what the setup may have printed, so texts found later come from the test's own
        // run.
        platform::ed::clearCommandLine();
        m_options.layer = L"ВЛ_ВЕДОМОСТЬ_ЧЕРТЕЖЕЙ";
    }
    void TearDown() override {
        // Documents belong to the process, not to the fixture; an open plan would carry over into
        // the next test.
        acDocManager->closeAll();
        platform::Interaction::instance().Reset();
    }

    // Asks for the current document at each call, so a test that opens another drawing has to make
    // the plan current again first.
    static AcDbDatabase* Plan() { return curDoc()->database(); }

    // Saves the drawing to disk without opening it in the editor. Using a name again replaces the
    // earlier file.
    CString Drawing(const char* name, const std::vector<Stamp>& stamps) {
        const CString path = m_folder.Wide(name);
        WriteStampedDrawing(path, m_stamps, stamps);
        return path;
    }
    // The order of these calls is the order of the project's files, which also settles the order
    // of rows whose sheet numbers rank equal.
    void File(const CString& path, const wchar_t* description) {
        m_files.push_back(std::make_shared<ProjFile>(L"", path, description));
    }
    // Three drawings: two title blocks in the first and the last.
    void ThreeDrawings() {
        // The sheets arrive as 10, 2, 1, 3а and empty, so a list left in file order would fail.
        // The text file lies between the drawings to show that it gives no row.
        File(Drawing("план.dwg", {{L"ШТАМП", L"10", L"План", L"сетей"}, {L"ШТАМП_М", L"2"}}),
             L"план");
        File(m_folder.Wide("пояснения.txt"), L"текст");
        File(Drawing("профиль.dwg", {{L"ШТАМП", L"1", L"Профиль", L""}}), L"профиль");
        File(Drawing("узлы.dxf", {{L"ШТАМП", L"3а", L"Узлы", L"А"}, {L"ШТАМП_М", L""}}), L"узлы");
    }

    // A null `point` queues no answer, and the prompt for the insertion point then counts as
    // cancelled. Each call makes a new creator, so only the plan and the fixture's members carry
    // over from run to run.
    bool Create(const char* point) {
        if (point != nullptr)
            platform::Interaction::instance().QueuePromptAnswer(platform::Utf8ToWide(point));
        CPrjDwgListVedomCreator creator(m_template, L"ШТАМП", L"ШТАМП_М", m_options);
        return creator.Create(m_files);
    }

    // The live tables of the plan's model space.
    static std::vector<AcDbObjectId> Tables() {
        std::vector<AcDbObjectId> found;
        dbtest::ForEachLiveEntity(Plan()->modelSpaceId(), [&](const AcDbEntity& entity) {
            if (AcDbTable::cast(&entity) != nullptr) found.push_back(entity.objectId());
        });
        return found;
    }
    // Includes the header as row 0, so a list of n title blocks gives n + 1 rows.
    static Rows RowsOf(AcDbObjectId id) {
        AcDbObjectPointer<AcDbTable> table(id, AcDb::kForRead);
        Rows rows;
        for (int row = 0; row < table->numRows(); ++row) {
            rows.emplace_back();
            for (int column = 0; column < table->numColumns(); ++column)
                rows.back().push_back(table->textString(row, column).str());
        }
        return rows;
    }
    // The mark has to exist and hold 0. Starting from -1 keeps a value that was never written from
    // passing.
    static bool Marked(AcDbObjectId id) {
        int value = -1;
        return utlXData::checkEntity(id, L"ВЕДОМОСТЬ", value) && value == 0;
    }
    // The plan has no "ГОСТ" of its own, so finding it shows that the template's style was copied
    // in and has stayed.
    static bool HasStyle(const wchar_t* name) {
        return !platform::db::FindRecord(Plan(), platform::db::TableKind::kTextStyle, name)
                    .isNull();
    }
    // Saves the plan as DXF and returns what a Python script reads from it, so the list is also
    // checked by code other than the platform's own. The value types in the file are checked on
    // the way.
    std::string Saved() {
        const std::filesystem::path file = m_folder / "saved.dxf";
        EXPECT_EQ(Plan()->saveAs(dbtest::Wide(file).c_str()), Acad::eOk);
        const auto result = dbtest::RunScript("drawing_list_oracle.py", {"read", file.string()});
        EXPECT_EQ(result.exitCode, 0) << result.errors;
        EXPECT_EQ(kest::testing::DxfGroupsOfWrongType(file), "");
        return result.output;
    }

    // Has to stay ahead of the two paths below: members are initialized in the order of
    // declaration, and both paths are built from the folder.
    kest::testing::TempFolder m_folder;
    CString m_stamps = m_folder.Wide("штампы.dwg");
    CString m_template = m_folder.Wide("Ведомость чертежей.dwg");
    CEntOptItem m_options;
    std::vector<std::shared_ptr<ProjectItem>> m_files;
};

const Rows kHeader = {{L"Лист", L"Наименование", L"Примечание", L"Изм."}};

TEST_F(DrawingList, RowsFollowTheSheetNumbersAndReadInEzdxfWithTheMark) {
    ThreeDrawings();
    ASSERT_TRUE(Create("100,50"));
    const std::vector<AcDbObjectId> tables = Tables();
    ASSERT_EQ(tables.size(), 1u);
    Rows expected = kHeader;
    // Sheets sort as numbers, so 10 follows 3а, and the empty sheet comes last. The name joins
    // both parts with a blank, which remains in "Профиль " though its second part is empty; the
    // small block has no names and leaves the cell empty. The third column is the description of
    // the file, so both title blocks of one drawing share it.
    expected.insert(expected.end(), {{L"1", L"Профиль ", L"профиль", L""},
                                     {L"2", L"", L"план", L""},
                                     {L"3а", L"Узлы А", L"узлы", L""},
                                     {L"10", L"План сетей", L"план", L""},
                                     {L"", L"", L"узлы", L""}});
    EXPECT_EQ(RowsOf(tables[0]), expected);
    EXPECT_TRUE(Marked(tables[0]));
    {
        AcDbObjectPointer<AcDbTable> table(tables[0], AcDb::kForRead);
        EXPECT_EQ(table->position(), AcGePoint3d(100, 50, 0));
        EXPECT_EQ(table->horzCellMargin(), 2.0);
        // Every data row in the pattern's format.
        for (int row = 1; row < table->numRows(); ++row) {
            EXPECT_EQ(table->rowHeight(row), 8.0);
            EXPECT_EQ(table->alignment(row, 2), AcDb::kBottomRight);
            // The template's text heights are 3.5 plus the column index, which is 6.5 for column
            // 3.
            EXPECT_EQ(table->textHeight(row, 3), 6.5);
            EXPECT_EQ(platform::db::RecordName(table->textStyle(row, 1)), L"ГОСТ");
        }
        // The template sets alignments on its pattern row only. The header keeping another one
        // shows that the pattern's format did not spread upwards.
        EXPECT_EQ(table->alignment(0, 2), AcDb::kTopLeft);
        // The template's table lies on "ШАБЛОН"; the list goes to the layer from the options.
        EXPECT_EQ(platform::db::RecordName(table->layerId()), L"ВЛ_ВЕДОМОСТЬ_ЧЕРТЕЖЕЙ");
    }
    const std::vector<std::wstring> prompts = platform::Interaction::instance().ShownPrompts();
    EXPECT_NE(std::find(prompts.begin(), prompts.end(), L"\nУкажите точку вставки на рисунке: "),
              prompts.end());
    // The meter counted the drawings alone and the status bar came back.
    EXPECT_FALSE(platform::ed::StatusBarProgressMeter().shown);
    EXPECT_EQ(platform::ed::StatusBarProgressMeter().label, L"Создание ведомости");
    // The maximum counts all four files of the project, but the text file does not advance the
    // meter, so it ends at 3.
    EXPECT_EQ(platform::ed::StatusBarProgressMeter().maximum, 4);
    EXPECT_EQ(platform::ed::StatusBarProgressMeter().position, 3);
    const std::string read = Saved();
    // Six rows are the header and five title blocks.
    EXPECT_NE(read.find("audit 0 0\ntable ВЛ_ВЕДОМОСТЬ_ЧЕРТЕЖЕЙ 100,50 20001,0\nsize 6 4\n"
                        "row|Лист|Наименование|Примечание|Изм.\nrow|1|Профиль |профиль|\n"
                        "row|2||план|\nrow|3а|Узлы А|узлы|\nrow|10|План сетей|план|\n"
                        "row|||узлы|\ntext|Лист\n"),
              std::string::npos)
        << read;
    EXPECT_NE(read.find("text|3а\ntext|Узлы А\ntext|узлы\n"), std::string::npos) << read;
}

TEST_F(DrawingList, TheUsersOwnLayerOfATemplateNameKeepsItsColour) {
    ThreeDrawings();
    ASSERT_TRUE(Create("0,0"));
    const AcDbObjectId layer =
        platform::db::FindRecord(Plan(), platform::db::TableKind::kLayer, L"ШАБЛОН");
    AcDbObjectPointer<AcDbLayerTableRecord> record(layer, AcDb::kForRead);
    // Colour 3 is the plan's own; the template's layer of the same name has colour 1. The style,
    // which the plan lacked, does come over.
    EXPECT_EQ(record->color().colorIndex(), 3);
    EXPECT_TRUE(HasStyle(L"ГОСТ"));
}

TEST_F(DrawingList, ASecondRunReplacesTheListAndACancelledOneKeepsIt) {
    ThreeDrawings();
    ASSERT_TRUE(Create("0,0"));
    const AcDbObjectId first = Tables().at(0);
    // Leaves the first drawing with its two title blocks, so the new list has three rows with the
    // header.
    m_files.resize(1);
    ASSERT_TRUE(Create("300,0"));
    std::vector<AcDbObjectId> tables = Tables();
    ASSERT_EQ(tables.size(), 1u);
    // A different id means that a new table took the place of the old one, which was not refilled.
    EXPECT_NE(tables[0], first);
    EXPECT_EQ(RowsOf(tables[0]).size(), 3u);
    // Cancelled at the prompt: the earlier list must still be there, marked and with its three
    // rows, so it may not be given up before the new one is placed.
    EXPECT_FALSE(Create(nullptr));
    tables = Tables();
    ASSERT_EQ(tables.size(), 1u);
    EXPECT_TRUE(Marked(tables[0]));
    EXPECT_EQ(RowsOf(tables[0]).size(), 3u);
    // "_u" is the short form of the undo command; the cancelled run must not have put it on the
    // command line.
    EXPECT_EQ(platform::ed::commandLineText().find(L"_u"), std::wstring::npos);
}

TEST_F(DrawingList, ACancelledPlacementTakesBackWhatTheCopyBrought) {
    ThreeDrawings();
    EXPECT_FALSE(Create(nullptr));
    EXPECT_TRUE(Tables().empty());
    // The style came with the template's copy, so it has to go again with the cancelled table.
    EXPECT_FALSE(HasStyle(L"ГОСТ"));
    // The user's layer of the template's name is the user's still.
    EXPECT_FALSE(
        platform::db::FindRecord(Plan(), platform::db::TableKind::kLayer, L"ШАБЛОН").isNull());
    const std::string read = Saved();
    // The saved file must pass the audit without errors after the rollback, and hold no table.
    EXPECT_NE(read.find("audit 0 0\n"), std::string::npos) << read;
    EXPECT_EQ(read.find("table"), std::string::npos) << read;
}

TEST_F(DrawingList, AnOpenDrawingIsReadFromTheEditorWithItsUnsavedChanges) {
    const CString path = Drawing("профиль.dwg", {{L"ШТАМП", L"1", L"Профиль", L"трассы"}});
    File(path, L"");
    // Without a default drawing and without a document, as readDwgFile needs an empty database to
    // read into.
    auto open = std::make_unique<AcDbDatabase>(false, true);
    ASSERT_EQ(open->readDwgFile(path), Acad::eOk);
    AcDbObjectIdArray references;
    ASSERT_TRUE(cmnDynBlockFuncs::GetAllDynRefByBlockName(L"ШТАМП", references, open.get()));
    ASSERT_EQ(references.length(), 1);
    {
        AcDbObjectPointer<AcDbBlockReference> stamp(references[0], AcDb::kForWrite);
        // Changes the sheet from 1 to 7 in memory only; the file on disk still says 1. The inner
        // scope closes the reference before the list is made.
        ASSERT_TRUE(cmnAcadDB::SetAttributeText(stamp.object(), L"Лист", L"7"));
    }
    AcApDocument* plan = curDoc();
    // Registered under the path of the project's file, which is what ties the open drawing to that
    // item.
    acDocManager->addDocument(std::move(open), path.str());
    // The drawing just added has become the current one; without this line the list would go into
    // it and not into the plan.
    acDocManager->setCurDocument(plan);
    ASSERT_TRUE(Create("0,0"));
    Rows expected = kHeader;
    expected.push_back({L"7", L"Профиль трассы", L"", L""});
    EXPECT_EQ(RowsOf(Tables().at(0)), expected);
}

TEST_F(DrawingList, SheetOrderAndNamesAtTheirEdges) {
    // The leading number is the sort key: "-1" gives -1, while "3а" and " +3" both give 3 and keep
    // their reading order. "А", "0" and the empty sheet have no number above or below zero and go
    // to the end, again in reading order.
    const struct {
        const char* what;
        std::vector<Stamp> stamps;
        Rows rows;
    } cases[] = {
        {"3а and 3 share a key; 0, А and an empty sheet come last",
         {{L"ШТАМП_М", L"А"},
          {L"ШТАМП_М", L"0"},
          {L"ШТАМП_М", L"3а"},
          {L"ШТАМП_М", L" +3"},
          {L"ШТАМП_М", L"-1"},
          {L"ШТАМП_М", L""}},
         {{L"-1"}, {L"3а"}, {L" +3"}, {L"А"}, {L"0"}, {L""}}},
        {"an empty second name leaves one blank",
         {{L"ШТАМП", L"5", L"Узел", L""}},
         {{L"5", L"Узел "}}},
        {"no title blocks: the pattern row still goes", {}, {}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.what);
        m_files.clear();
        File(Drawing("d.dwg", test.stamps), L"");
        // Each run replaces the list of the case before, so the first table found is the one just
        // made.
        ASSERT_TRUE(Create("0,0"));
        Rows rows = RowsOf(Tables().at(0));
        rows.erase(rows.begin());
        // For the case without title blocks this is zero: the pattern row is removed and the
        // header alone remains.
        ASSERT_EQ(rows.size(), test.rows.size());
        // Cuts each row to the columns that the case lists; the others are not compared.
        for (size_t row = 0; row < rows.size(); ++row) rows[row].resize(test.rows[row].size());
        EXPECT_EQ(rows, test.rows);
    }
}

TEST_F(DrawingList, FaultsAreToldAndNothingIsPlaced) {
    const struct {
        const char* what;
        bool projectDrawingUnreadable;
        const char* templateName;
        const wchar_t* message;
    } cases[] = {
        {"unreadable drawing", true, nullptr, L"\nНе удалось открыть файл: "},
        {"missing template", false, "нет.dwg", L"\nНе удалось открыть файл шаблона: "},
        {"template without a table", false, "штампы.dwg",
         L"\nШаблон ведомости чертежей не найден!\n"},
    };
    // The order of the cases matters: a replaced m_template stays replaced, so the case that needs
    // the good template has to run first. The later two have no project files, so their fault can
    // only come from the template.
    for (const auto& test : cases) {
        SCOPED_TRACE(test.what);
        platform::ed::clearCommandLine();
        m_files.clear();
        if (test.projectDrawingUnreadable) File(m_folder.Wide("нет.dwg"), L"");
        if (test.templateName != nullptr) m_template = m_folder.Wide(test.templateName);
        // The point is queued although the run is to fail before placing anything.
        EXPECT_FALSE(Create("0,0"));
        EXPECT_NE(platform::ed::commandLineText().find(test.message), std::wstring::npos);
        EXPECT_TRUE(Tables().empty());
        EXPECT_FALSE(platform::ed::StatusBarProgressMeter().shown);
    }
    acDocManager->closeAll();
    // Drops the points left in the queue by the failed runs, along with any messages, so that
    // exactly one message can be expected below.
    platform::Interaction::instance().Reset();
    EXPECT_FALSE(Create("0,0"));
    const auto shown = platform::Interaction::instance().ShownMessages();
    ASSERT_EQ(shown.size(), 1u);
    // With no drawing open the fault is told in a message box instead of on the command line.
    EXPECT_EQ(shown[0].text, L"Нет открытого чертежа.");
}

}  // namespace
}  // namespace kest::project::testing
