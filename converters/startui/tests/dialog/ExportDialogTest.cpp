/*
 * Drives the export and soil dialogs through scripts run in a separate headless process, then
 * checks its printed layers and pipes and the INI file. Each test makes its own ExportSession, so
 * the soils file and output folder are never shared. In the answer lines the bracketed word is the
 * button pressed and the number before "=" is a control id from resource.h, such as 2000 for the
 * file name or 2003 for the network. A dialog or message box opened on the way takes the next
 * line, so the order of the lines matters.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "converters/startui/tests/dialog/CadhostRun.h"

namespace {

using startuitest::ExportSession;

bool Holds(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// The entries of one key, in file order.
std::vector<std::string> Values(const std::string& entries, const std::string& section,
                                const std::string& key) {
    std::vector<std::string> values;
    const std::string head = section + "\t" + key + "\t";
    std::size_t at = 0;
    while ((at = entries.find(head, at)) != std::string::npos) {
        // Counts a match only at the start of a line, so the same text inside a longer section
        // name or a value is passed over.
        if (at == 0 || entries[at - 1] == '\n') {
            const std::size_t end = entries.find('\n', at);
            values.push_back(entries.substr(at + head.size(), end - at - head.size()));
        }
        at += head.size();
    }
    return values;
}

// With no choice made, the first network in an order that ignores case is exported: "alpha" comes
// before "Zeta", although "Z" has the smaller character code. The title's "ИД" entry tells which
// network was written.
TEST(ExportDialog, TheNetworkShownIsTheOneSelected) {
    struct Case {
        const char* networks;
        const char* choice;
        const char* written;
    };
    const Case cases[] = {
        {"Zeta,alpha", "", "alpha"},       {"Zeta,alpha", " 2003=Zeta", "Zeta"},
        {"b-net,bnet,A-net", "", "A-net"}, {"b-net,bnet,A-net", " 2003=bnet", "bnet"},
        {"one", " 2003=one", "one"},
    };
    for (const Case& c : cases) {
        const ExportSession session;
        const auto result =
            session.Run(c.networks, "", std::string("[1] 2000=") + session.Ini() + c.choice + "\n");
        ASSERT_EQ(result.exitCode, 0) << c.networks << result.output << result.errors;
        EXPECT_TRUE(Holds(result.output, "Export: 1")) << result.output;
        EXPECT_EQ(Values(session.IniEntries(), "Заголовок", "ИД"),
                  std::vector<std::string>{c.written})
            << c.networks << c.choice;
    }
}

TEST(ExportDialog, AnEmptyNameWarnsAndTheDialogStaysOpen) {
    const ExportSession session;
    // The first [1] has no file name and raises the warning, [OK] closes that, and the second [1]
    // reaches the same dialog with a name.
    const auto result = session.Run("net", "", "[1]\n[OK]\n[1] 2000=" + session.Ini() + "\n");
    ASSERT_EQ(result.exitCode, 0) << result.output << result.errors;
    EXPECT_TRUE(Holds(result.output, "Необходимо указать имя файла открытого формата!"))
        << result.output;
    EXPECT_TRUE(Holds(result.output, "Export: 1"));
    EXPECT_TRUE(std::filesystem::exists(session.Ini()));
}

TEST(ExportDialog, CancelWritesNothingAndKeepsTheLayers) {
    const ExportSession session;
    const auto result =
        session.Run("net", "1:Основание:песок мелкий:101", "[Cancel] 2000=" + session.Ini() + "\n");
    ASSERT_EQ(result.exitCode, 0) << result.output << result.errors;
    EXPECT_TRUE(Holds(result.output, "Export: 0"));
    EXPECT_TRUE(Holds(result.output, "Layer: 1 [песок мелкий] [101] [Основание]"));
    // The base code of the given layer is on the pipe even though the export was cancelled; -1
    // stands for the backfill no layer supplies.
    EXPECT_TRUE(Holds(result.output, "Pipe net 1-2: [101] [-1]")) << result.output;
    EXPECT_FALSE(std::filesystem::exists(session.Ini()));
}

TEST(ExportDialog, TheSoilDialogsChoiceReachesEveryPipeSectionInTheVersionsNames) {
    struct Case {
        const char* version;
        const char* section;
        const char* base;
        const char* fill;
    };
    const Case cases[] = {
        {"4.60", "Участок", "Грунт_основание", "Грунт_верх"},
        {"4.82", "Section", "FSoil", "BFSoil"},
    };
    for (const Case& c : cases) {
        const ExportSession session;
        // The first two [OK] lines answer the message boxes LoadGrounds shows before and after
        // connecting, and the third closes the soil dialog itself. There 2014 is the base list and
        // 2013 the backfill list; 2004 in the last line is the version.
        const auto result = session.Run(
            "north,south", "",
            "[Грунт...]\n[OK]\n[OK]\n[OK] 2014=\"глина твердая\" 2013=Суглинок\n[1] 2000=" +
                session.Ini() + " 2003=south 2004=" + c.version + "\n");
        ASSERT_EQ(result.exitCode, 0) << result.output << result.errors;
        EXPECT_TRUE(Holds(result.output, "Layer: 1 [глина твердая] [201] [Основание]"))
            << result.output;
        EXPECT_TRUE(Holds(result.output, "Layer: 2 [Суглинок] [301] [Засыпка]"));
        // Only "south" is exported, yet the pipes of "north" carry the chosen codes too.
        EXPECT_TRUE(Holds(result.output, "Pipe north 2-3: [201] [301]"));
        const std::string entries = session.IniEntries();
        // One value for each of the network's two pipe sections.
        EXPECT_EQ(Values(entries, c.section, c.base), (std::vector<std::string>{"201", "201"}))
            << entries;
        EXPECT_EQ(Values(entries, c.section, c.fill), (std::vector<std::string>{"301", "301"}));
        EXPECT_FALSE(Holds(entries, "north"));
        EXPECT_FALSE(Holds(entries, "\t-1\n")) << entries;
    }
}

// Both soil labels stand before both combos in the template: each names the combo beside
// it, and the INI name's label, written after its edit, names the edit.
TEST(ExportDialog, TheLabelsBesideTheControlsNameThem) {
    const ExportSession session;
    const auto result = session.Run(
        "net", "",
        "[Грунт...]\n[OK]\n[OK]\n[OK] \"Грунт засыпки\"=Суглинок \"Грунт основания\"=\"глина "
        "твердая\"\n[1] \"Имя ini-файла\"=" +
            session.Ini() + "\n");
    ASSERT_EQ(result.exitCode, 0) << result.output << result.errors;
    EXPECT_TRUE(Holds(result.output, "Layer: 1 [глина твердая] [201] [Основание]"))
        << result.output;
    EXPECT_TRUE(Holds(result.output, "Layer: 2 [Суглинок] [301] [Засыпка]")) << result.output;
    // The printed layers show the dialog's result; this shows that the backfill code also reached
    // both pipe sections of the file.
    EXPECT_EQ(Values(session.IniEntries(), "Участок", "Грунт_верх"),
              (std::vector<std::string>{"301", "301"}));
}

// The soil dialog refuses its line: the run stops there, and the export dialog, which the
// next line would have answered, writes nothing.
TEST(ExportDialog, ARefusedSoilAnswerStopsTheRunBeforeTheExportIsWritten) {
    const ExportSession session;
    const auto result = session.Run(
        "net", "",
        "[Грунт...]\n[OK]\n[OK]\n[OK] \"Грунт засыпки\"=Торф\n[1] 2000=" + session.Ini() + "\n");
    EXPECT_EQ(result.exitCode, 1) << result.output;
    EXPECT_TRUE(Holds(result.errors, "script line 9:")) << result.errors;
    EXPECT_TRUE(Holds(result.errors, "Торф")) << result.errors;
    EXPECT_FALSE(std::filesystem::exists(session.Ini()));
}

TEST(ExportDialog, ASoilDialogCancelledChangesNothing) {
    const ExportSession session;
    // The first [Cancel] closes the soil dialog after a soil was picked, the second the export
    // dialog. The pick lived in the soil dialog's working copy alone, so no layer is printed and
    // both pipe codes stay -1.
    const auto result = session.Run(
        "net", "", "[Грунт...]\n[OK]\n[OK]\n[Cancel] 2014=\"глина твердая\"\n[Cancel]\n");
    ASSERT_EQ(result.exitCode, 0) << result.output << result.errors;
    EXPECT_TRUE(Holds(result.output, "Export: 0"));
    EXPECT_FALSE(Holds(result.output, "Layer:"));
    EXPECT_TRUE(Holds(result.output, "Pipe net 1-2: [-1] [-1]"));
}

TEST(ExportDialog, AnEditInTheGridIsWrittenBeforeTheSave) {
    const ExportSession session;
    // 101 is the model tree and 102 the property grid: the answer selects the title item, then
    // changes one of its rows. No other item is selected afterwards, so the save itself has to
    // bring the edit into the model.
    const auto result = session.Run(
        "net", "", "[1] 101=Проект/Заголовок 102:Маркировка=Изменено 2000=" + session.Ini() + "\n");
    ASSERT_EQ(result.exitCode, 0) << result.output << result.errors;
    EXPECT_EQ(Values(session.IniEntries(), "Заголовок", "ИД"),
              std::vector<std::string>{"Изменено"});
}

TEST(ExportDialog, ARefusedModeIsReportedAndTheSelectionMovesOn) {
    const ExportSession session;
    // The value 2 is refused when the answer moves on to another tree item; the final [OK] closes
    // the error message. The file then holds the earlier mode, 1, and the export still goes
    // through.
    const auto result = session.Run(
        "net", "",
        "[1] 101=Проект/Заголовок 102:Режим=2 101=Проект/Общие 2000=" + session.Ini() + "\n[OK]\n");
    ASSERT_EQ(result.exitCode, 0) << result.output << result.errors;
    EXPECT_TRUE(Holds(result.output, "Ошибка")) << result.output;
    EXPECT_EQ(Values(session.IniEntries(), "Заголовок", "Режим"), std::vector<std::string>{"1"});
}

TEST(ExportDialog, AnEditPendingWhenTheNetworkChangesReachesItsModel) {
    const ExportSession session;
    // "east" is shown first, so the title edit belongs to it. Switching 2003 to "west" must store
    // the edit in the model being left: "east" gets the new title, while "west" keeps its own and
    // is the one written.
    const auto result = session.Run(
        "east,west", "",
        "[1] 101=Проект/Заголовок 102:Маркировка=Правка 2003=west 2000=" + session.Ini() + "\n");
    ASSERT_EQ(result.exitCode, 0) << result.output << result.errors;
    EXPECT_TRUE(Holds(result.output, "Title east: [Правка]")) << result.output;
    EXPECT_TRUE(Holds(result.output, "Title west: [west]"));
    EXPECT_EQ(Values(session.IniEntries(), "Заголовок", "ИД"), std::vector<std::string>{"west"});
}

TEST(ExportDialog, AFailedWriteWarnsAndKeepsTheDialogOpen) {
    const ExportSession session;
    // The folder "no-folder" is not created, so the file can't be opened for writing. The second
    // [1] names a good path in the dialog that stayed open.
    const std::string unwritable = (session.Folder() / "no-folder" / "out.ini").string();
    const auto result = session.Run(
        "net", "", "[1] 2000=" + unwritable + "\n[OK]\n[1] 2000=" + session.Ini() + "\n");
    ASSERT_EQ(result.exitCode, 0) << result.output << result.errors;
    EXPECT_TRUE(Holds(result.output, "Не удалось записать файл открытого формата!"))
        << result.output;
    EXPECT_TRUE(Holds(result.output, "Export: 1"));
    EXPECT_TRUE(std::filesystem::exists(session.Ini()));
}

TEST(ExportDialog, BrowsingAsksBeforeAnExistingFileIsNamed) {
    const ExportSession session;
    // The file has to exist beforehand, or the question answered by [Yes] would not be asked.
    kest::testing::WriteBytes(session.Ini(), "[x]\r\n");
    // The last [1] gives no file name: the one picked through the browse button must already be in
    // the field.
    const auto result =
        session.Run("net", "", "[...]\n[OK] path=" + session.Ini() + "\n[Yes]\n[1]\n");
    ASSERT_EQ(result.exitCode, 0) << result.output << result.errors;
    EXPECT_TRUE(Holds(result.output, "out.ini already exists.")) << result.output;
    EXPECT_TRUE(Holds(result.output, "Export: 1"));
    EXPECT_EQ(Values(session.IniEntries(), "Заголовок", "ИД"), std::vector<std::string>{"net"});
}

// Pressing OK in the soil dialog writes the codes to the pipes at once, while the caller's layers
// are replaced only when the export is confirmed. So the pipe has 301 and the layer still says
// Peat with 402. The backfill stays -1 because only a base layer was passed in, and a choice
// replaces layers without adding a purpose.
TEST(ExportDialog, CancelAfterTheSoilDialogKeepsTheCallersLayersButNotThePipes) {
    const ExportSession session;
    const auto result = session.Run("net", "1:Основание:Peat:402",
                                    "[Грунт...]\n[OK]\n[OK]\n[OK] 2014=Суглинок\n[Cancel]\n");
    ASSERT_EQ(result.exitCode, 0) << result.output << result.errors;
    EXPECT_TRUE(Holds(result.output, "Export: 0"));
    EXPECT_TRUE(Holds(result.output, "Layer: 1 [Peat] [402] [Основание]")) << result.output;
    EXPECT_FALSE(Holds(result.output, "Layer: 2"));
    EXPECT_TRUE(Holds(result.output, "Pipe net 1-2: [301] [-1]")) << result.output;
}

// Two base layers are given, at 2 and 5, and the lower one supplies the code A2. The layer at 7
// has neither known purpose, so the backfill stays -1. The soil dialog is not opened here; its
// NormalisedLevels would turn such a layer into backfill.
TEST(ExportDialog, TheLeastLevelOfAPurposeStaysAndOtherPurposesArePassedOver) {
    const ExportSession session;
    const auto result =
        session.Run("net", "2:Основание:a:A2;5:Основание:b:B5;7:Гравий:c:C7", "[Cancel]\n");
    ASSERT_EQ(result.exitCode, 0) << result.output << result.errors;
    EXPECT_TRUE(Holds(result.output, "Pipe net 1-2: [A2] [-1]")) << result.output;
    EXPECT_TRUE(Holds(result.output, "Pipe net 2-3: [A2] [-1]"));
}

}  // namespace
