#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "bom/catalogue/CatalogueCache.h"
#include "bom/tests/BesideTests.h"
#include "bom/tests/specification/WorkbookFiles.h"
#include "platform/excel/ExcelServer.h"
#include "platform/testing/FileBytes.h"
#include "platform/testing/RunProgram.h"
#include "platform/testing/ScopedEnv.h"
#include "platform/testing/TempFolder.h"

namespace {

using spec_testing::Beside;

bool Has(const std::string& output, const std::string& text) {
    return output.find(text) != std::string::npos;
}

// The specification command on a drawing of valves: net С1 holds one each of Ду100, Ду80 and
// Ду50 (list rows #1 to #3), net С2 two of Ду100 (#4). The catalogue offers a valve Ду65.
// Each script answers the item dialog (template 147), then the rows stored are shown; the
// drawing is saved, as the device list file is, for the next run.
class SpecificationDialogsCadhost : public testing::Test {
protected:
    void SetUp() override {
        spec::DevicesMap devices;
        devices[L"Задвижка"][L"z.xls"].tables = {
            {L"Задвижки", {{{L"ГОСТ", L"ГОСТ 1"}, {L"Ду", L"65"}}}}};
        ASSERT_TRUE(spec::SaveCatalogueCache(CString(folder.Wide("cache.xml").c_str()), devices));
        std::filesystem::copy_file(std::string(KEST_TEST_DATA) + "/specification/items.dxf",
                                   folder / "items.dxf");
    }

    std::string path(const char* name) const { return (folder / name).string(); }

    kest::testing::ProgramResult run(const std::string& answers) {
        const std::string data = std::string(KEST_TEST_DATA) + "/specification/";
        kest::testing::WriteBytes(
            folder / "run.scr", "SPECSETUP\n" + data + "instructions.xml\n" + path("cache.xml") +
                                    "\nSPECRUN\n" + path("Изделия.xml") + "\n" +
                                    path("Шаблон.xlsx") + "\n" + path("Спецификация.xlsx") + "\n" +
                                    answers + "SPECSHOW\n" + path("Изделия.xml") + "\n");
        return kest::testing::RunProgram(
            {Beside("cadhost").string(), "--load", KEST_SPECIFICATION_CHECK_MODULE, "--open",
             path("items.dxf"), "--script", path("run.scr"), "--save", path("items.dxf")},
            std::chrono::seconds(120));
    }

    // The output of a run that must succeed.
    std::string runs(const std::string& answers) {
        const auto result = run(answers);
        EXPECT_EQ(result.exitCode, 0) << result.output << result.errors;
        return result.output;
    }

    kest::testing::TempFolder folder;
    kest::testing::ScopedEnv registry{"KEST_REGISTRY_DIR", folder.Path().string()};
};

std::string Row(const char* net, const char* name, int work, int supplier, const char* count) {
    return std::string("=> row [(") + net + ")Подающая] [" + name + "] work " +
           std::to_string(work) + " supplier " + std::to_string(supplier) + " count " + count;
}

// The ticks of the four rows as stored, "1" for each row going into the specification.
std::string Ticks(const std::string& output) {
    std::string ticks;
    for (const char* name :
         {"[(С1)Подающая] [Задвижка Ду100] work ", "[(С1)Подающая] [Задвижка Ду80] work ",
          "[(С1)Подающая] [Задвижка Ду50] work ", "[(С2)Подающая] [Задвижка Ду100] work "}) {
        const auto at = output.find(name);
        ticks += at == std::string::npos ? '?' : output[at + std::string(name).size()];
    }
    return ticks;
}

TEST_F(SpecificationDialogsCadhost, TicksFollowTheSelectionOfTheClickedRow) {
    struct Case {
        const char* list;
        const char* ticks;
    };
    const Case cases[] = {
        // Three rows selected; a click on one's box ticks all three.
        {"173=#1 173={Shift+Down} 173={Shift+Down} 173=+#2", "1110"},
        // And a click on a ticked one's box clears all three.
        {"173=#1 173={Shift+Down} 173={Shift+Down} 173=+#2 173=-#3", "0000"},
        // The clicked row is not selected: it alone.
        {"173=#4 173=+#1", "1000"},
        {"173=#1 173={Shift+Down} 173=+#4", "0001"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.list);
        std::filesystem::remove(folder / "Изделия.xml");
        std::filesystem::copy_file(std::string(KEST_TEST_DATA) + "/specification/items.dxf",
                                   folder / "items.dxf",
                                   std::filesystem::copy_options::overwrite_existing);
        const std::string output = runs(std::string("[OK@147] ") + c.list + "\n");
        EXPECT_EQ(Ticks(output), c.ticks) << output;
        EXPECT_TRUE(Has(output, "=> specification 1")) << output;
    }
}

TEST_F(SpecificationDialogsCadhost, GoingOnWithoutTicksWarnsAndALaterOkStillLeadsOn) {
    const std::string output = runs(
        "[172@147]\n[OK@Изделия]\n[OK@147] 173=+#4\n"
        // The specification dialog lists the ticked row alone: net С1 has none there.
        "[OK@147] 173=-#1\n");
    EXPECT_TRUE(Has(output, "Укажите изделия для вывода в спецификацыю!")) << output;
    EXPECT_EQ(Ticks(output), "0001") << output;
    EXPECT_TRUE(Has(output, Row("С2", "Задвижка Ду100", 1, 1, ""))) << output;
    EXPECT_TRUE(Has(output, Row("С1", "Задвижка Ду100", 0, 0, ""))) << output;
}

TEST_F(SpecificationDialogsCadhost, TheSpecificationDialogKeepsTheStoredSupplierAndGoesBack) {
    // The contractor chosen, then the items again, the specification again, confirmed.
    const std::string first =
        runs("[172@147] 173=+#1\n[Cancel@147] 173=-#1\n[172@147]\n[OK@147]\n");
    EXPECT_TRUE(Has(first, Row("С1", "Задвижка Ду100", 1, 0, ""))) << first;
    const std::string second = runs("[172@147] 173=+#1\n[OK@147] 173=-#1\n");
    EXPECT_TRUE(Has(second, Row("С1", "Задвижка Ду100", 1, 1, ""))) << second;
    // Shown again, the row stays ticked off, and confirming keeps the contractor.
    const std::string third = runs("[172@147]\n[OK@147]\n");
    EXPECT_TRUE(Has(third, Row("С1", "Задвижка Ду100", 1, 1, ""))) << third;
}

TEST_F(SpecificationDialogsCadhost, ExcelWritesTheTickedRowsByTheirSupplierAndStoresThem) {
    ASSERT_TRUE(platform::excel::EnsureExcelServer());
    spec_testing::MakeWorkbookTemplate(folder / "Шаблон.xlsx");
    const std::string output = runs("[172@147] 173=+#1 173=+#4\n[174@147] 173=-#2\n");
    EXPECT_TRUE(Has(output, Row("С1", "Задвижка Ду100", 1, 0, "1"))) << output;
    EXPECT_TRUE(Has(output, Row("С2", "Задвижка Ду100", 1, 1, "2"))) << output;
    auto cells = spec_testing::SheetValues(folder / "Спецификация.xlsx");
    EXPECT_EQ(cells["A2"], "Поставляется подрядчиком");
    EXPECT_EQ(cells["A3"], "Подающая(С2)");
    EXPECT_EQ(cells["B4"], "Задвижка Ду100");
    EXPECT_EQ(cells["G4"], "2");
    EXPECT_EQ(cells["A6"], "Поставляется заказчиком");
    EXPECT_EQ(cells["A7"], "Подающая(С1)");
}

// Both dialogs step aside for a look at the drawing until a point is picked, then go on.
TEST_F(SpecificationDialogsCadhost, ALookAtTheDrawingHidesTheDialogUntilAPointIsPicked) {
    const std::string output =
        runs("[171@147]\n0,0\n[110@147] 173=#1\n[175@148]\n5,5\n[OK@148]\n[OK@147]\n");
    EXPECT_TRUE(Has(output, "=> specification 1")) << output;
}

TEST_F(SpecificationDialogsCadhost, EditingOrDeletingWithoutASelectedRowWarns) {
    const std::string output =
        runs("[110@147] 173={Ctrl+Space}\n[OK@Изделия]\n[111@147]\n[OK@Изделия]\n[OK@147]\n");
    EXPECT_TRUE(Has(output, "Укажите изделие для редактирования!")) << output;
    EXPECT_TRUE(Has(output, "Укажите изделие для удаления!")) << output;
    EXPECT_TRUE(Has(output, Row("С1", "Задвижка Ду100", 0, 0, "1"))) << output;
}

TEST_F(SpecificationDialogsCadhost, ACancelOfTheItemsStoresNothing) {
    const std::string output = runs("[Cancel@147] 173=+#1\n");
    EXPECT_TRUE(Has(output, "=> no list")) << output;
}

TEST_F(SpecificationDialogsCadhost, ACountInPiecesIsRaisedToAWholeOneAndLettersAreRefused) {
    struct Case {
        const char* typed;
        const char* count;
    };
    // The edit keeps letters from being typed, so the answer is refused and the run stops.
    const auto refused =
        run("[110@147] 173=#4\n[OK@148] Количество=abc Примечание=новое\n[OK@147]\n");
    EXPECT_NE(refused.exitCode, 0);
    EXPECT_TRUE(Has(refused.output + refused.errors, "the control Количество refuses \"abc\""))
        << refused.output << refused.errors;
    // In order: each run starts from the rows the run before stored.
    const Case cases[] = {{"2.3", "3"}, {"2.0000005", "2"}, {"4", "4"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        const std::string output = runs(std::string("[110@147] 173=#4\n[OK@148] Количество=") +
                                        c.typed + " Примечание=новое\n[OK@147]\n");
        EXPECT_TRUE(Has(output, Row("С2", "Задвижка Ду100", 0, 0, c.count))) << output;
    }
}

TEST_F(SpecificationDialogsCadhost, AnEditedRowStoresWhatTheUserTyped) {
    const std::string output = runs(
        "[110@147] 173=#2\n[OK@148] Позиция=П-2 \"Код оборудования\"=К1 Примечание=\"к монтажу\"\n"
        "[OK@147]\n");
    EXPECT_TRUE(Has(output, Row("С1", "Задвижка Ду80", 0, 0, "1 stock 0.00 pos [П-2] [к монтажу]")))
        << output;
    // A double click on the row edits it as well; a cancel keeps the row as it was.
    const std::string cancelled = runs("[OK@147] 173=*#2\n[Cancel@148] Позиция=П-3\n");
    EXPECT_TRUE(Has(cancelled, "pos [П-2] [к монтажу]")) << cancelled;
    const std::string again = runs("[OK@147] 173=*#2\n[OK@148] Позиция=П-4\n");
    EXPECT_TRUE(Has(again, "pos [П-4] [к монтажу]")) << again;
}

TEST_F(SpecificationDialogsCadhost, AnEditedRowKeepsItsNetAndCannotChooseAnotherDevice) {
    const std::pair<const char*, const char*> refusals[] = {
        {"[OK@148] 163=(С2)Подающая\n", "the drop-down list has no item \"(С2)Подающая\""},
        {"[179@148]\n", "the button [179] is disabled"}};
    for (const auto& [answer, refusal] : refusals) {
        SCOPED_TRACE(answer);
        const auto result = run(std::string("[110@147] 173=#1\n") + answer);
        EXPECT_NE(result.exitCode, 0) << result.output;
        EXPECT_TRUE(Has(result.output + result.errors, refusal)) << result.errors;
    }
}

TEST_F(SpecificationDialogsCadhost, DeletingKeepsThePlacedDevicesAndDropsARowAddedByHand) {
    // More valves of С2 by hand, then deleted: the two placed ones stay.
    const std::string placed = runs(
        "[110@147] 173=#4\n[OK@148] Количество=5\n"
        "[111@147] 173=#4\n[OK@Изделия]\n[OK@147]\n");
    EXPECT_TRUE(Has(placed, "Удалить изделие Задвижка Ду100!")) << placed;
    EXPECT_TRUE(Has(placed, Row("С2", "Задвижка Ду100", 0, 0, "2"))) << placed;

    // A new row of net С2 from the catalogue, kept, then another run deletes it again.
    const std::string newRow =
        "[109@147] 173=#4\n[179@148]\n[OK@117] 124=Задвижка 123=#1\n[OK@148] Количество=2\n";
    const std::string added = runs(newRow + "[OK@147]\n");
    EXPECT_TRUE(Has(added, Row("С2", "Задвижка Ду65", 0, 0, "2"))) << added;
    const std::string dropped = runs(newRow + "[111@147] 173=#5\n[OK@Изделия]\n[OK@147]\n");
    EXPECT_FALSE(Has(dropped, "[Задвижка Ду65]")) << dropped;
    EXPECT_TRUE(Has(dropped, Row("С2", "Задвижка Ду100", 0, 0, "2"))) << dropped;

    // A cancelled question changes nothing.
    const std::string kept = runs(
        "[110@147] 173=#4\n[OK@148] Количество=5\n[111@147] 173=#4\n[Cancel@Изделия]\n"
        "[OK@147]\n");
    EXPECT_TRUE(Has(kept, Row("С2", "Задвижка Ду100", 0, 0, "5"))) << kept;
}

}  // namespace
