/*
 * Runs the device commands as scripts in the headless session and checks what they print and which
 * block references the saved drawing holds. A script lists the answers in the order the prompts
 * and dialogs come: bracketed lines answer dialogs, coordinates answer point prompts, an empty
 * line is Enter and Escape cancels. Output lines beginning with => come from the test module and
 * carry results that the drawing does not show. Scripts and commands therefore depend on each
 * other closely: a command that asks once more or once less shifts the answers that follow.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "bom/tests/devices/commands/DeviceCommandsCadhost.h"
#include "platform/testing/FileBytes.h"

namespace {

constexpr const char* kEscape = "\x1b\n";
constexpr const char* kCancelled = "Команда прервана пользователем.";

// An empty text is found in any output, so a caller with an optional message has to check first
// that there is one.
bool Has(const std::string& output, const std::string& text) {
    return output.find(text) != std::string::npos;
}

size_t Count(const std::string& output, const std::string& text) {
    size_t count = 0;
    for (size_t at = output.find(text); at != std::string::npos; at = output.find(text, at + 1))
        ++count;
    return count;
}

// A bend of GOST 1 in plan at the origin (a line to (6, 0) with anchors at 0, 1, 5 and 6 on
// x), put as the plug-in's drawing code puts one.
const std::string kPutBend = "DEVPUT\nОтвод\n1\nПлан\n0,0\n";

// Gives the first insert, in handle order, whose block name starts with the prefix; rfind from
// position 0 tests the start alone. The pointer leads into the map passed in, so the caller has to
// keep that map in a variable and not pass inserts() directly. The bare prefix Отвод matches both
// views of the bend.
const PlacedInsert* Find(const std::map<std::string, PlacedInsert>& placed, const char* prefix) {
    for (const auto& [handle, insert] : placed)
        if (insert.block.rfind(prefix, 0) == 0) return &insert;
    return nullptr;
}

// Picks the same insert as Find does; an empty result means there is none.
std::string HandleOf(const std::map<std::string, PlacedInsert>& placed, const char* prefix) {
    for (const auto& [handle, insert] : placed)
        if (insert.block.rfind(prefix, 0) == 0) return handle;
    return "";
}

TEST_F(DeviceCommandsCadhost, InsertionAsksAgainAfterACancelledViewAndEndsAtACancelledChoice) {
    const std::string output = runs(
        "DEVINSERT\n[OK@117] 124=Отвод 123=#2\n[Cancel@126]\n[OK@117] 124=Отвод 123=#2\n"
        "[OK@126] 137=Сбоку 156=50\n5,6\n\n[Cancel@117]\nDEVREGISTERED\n");
    // Two dialogs are cancelled, the view and the last choice, yet the message is printed once.
    EXPECT_EQ(Count(output, kCancelled), 1u) << output;
    EXPECT_TRUE(Has(output, "=> registered [Отвод;1]")) << output;
    const auto placed = inserts();
    ASSERT_EQ(placed.size(), 1u);
    const PlacedInsert& bend = placed.begin()->second;
    EXPECT_EQ(bend.block.rfind("ОтводСбоку", 0), 0u) << bend.block;
    EXPECT_NEAR(bend.x, 5, 1e-9);
    EXPECT_NEAR(bend.y, 6, 1e-9);
    // The answer 156=50 becomes a scale of 1/50.
    EXPECT_NEAR(bend.scale, 0.02, 1e-9);
    EXPECT_EQ(bend.text("KEY"), "Отвод;1");
    EXPECT_EQ(bend.text("DEVNAME"), "Отвод");
    EXPECT_EQ(bend.text("GOST"), "1");
    EXPECT_EQ(bend.text("VIEWNAME"), "Сбоку");
    EXPECT_EQ(bend.text("ISVIEW"), "0");
    // Anchors are numbered from 0, so this is the second anchor of Сбоку. It is stored as drawn in
    // the block, neither scaled by 0.02 nor moved to x 5.
    EXPECT_EQ(bend.text("ANCHOR1x"), "-1.000000");
}

TEST_F(DeviceCommandsCadhost, ADeviceDrawnOnlyUnderTheGeneralGostIsInsertedWithIt) {
    runs("DEVINSERT\n[OK@117] 124=Кран 123=#1\n[OK@126]\n2,0\n\n[Cancel@117]\n");
    const auto placed = inserts();
    const PlacedInsert* crane = Find(placed, "КранПлан");
    ASSERT_NE(crane, nullptr);
    // The catalogue row has GOST 5, but the construction file draws the crane under Общий alone.
    // The reference names the GOST it was drawn with, while the key keeps the one from the
    // catalogue, so the two differ on purpose.
    EXPECT_EQ(crane->text("GOST"), "Общий");
    EXPECT_EQ(crane->text("KEY"), "Кран;5");
    // The script answers no scale here, and the crane comes out at 1/100.
    EXPECT_NEAR(crane->scale, 0.01, 1e-9);
}

struct ChoiceCase {
    const char* answer;
    const char* message;
};

class ChoicesThatEndTheInsertion : public DeviceCommandsCadhost,
                                   public testing::WithParamInterface<ChoiceCase> {};

// The run fails when a further dialog opens unanswered: the first failure ends the loop. A
// cap has no GOST, a coupling no drawing.
TEST_P(ChoicesThatEndTheInsertion, TellWhyAndPlaceNothing) {
    const std::string output = runs(std::string("DEVINSERT\n[OK@117] ") + GetParam().answer + "\n");
    EXPECT_TRUE(Has(output, GetParam().message)) << output;
    EXPECT_TRUE(inserts().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Devices, ChoicesThatEndTheInsertion,
    testing::Values(ChoiceCase{"124=Заглушка", "\nНе задано параметров для поиска инструкций!"},
                    ChoiceCase{"124=Муфта 123=#1",
                               "\nНе найдено инструкций для рисования изделия - Муфта!"}));

// An empty message means that the insertion has to fail without a word.
struct SinkCase {
    const char* setUp;
    const char* message;
};

class DirectInsertions : public DeviceCommandsCadhost,
                         public testing::WithParamInterface<SinkCase> {};

TEST_P(DirectInsertions, FailWithoutAPlaceInTheCatalogue) {
    const std::string output = runs(std::string(GetParam().setUp) + kPutBend);
    EXPECT_TRUE(Has(output, "=> put 0")) << output;
    // Checks both ways: the failure text has to appear when a message is given and be absent when
    // none is.
    EXPECT_EQ(Has(output, "Не удалось"), *GetParam().message != '\0') << output;
    if (*GetParam().message != '\0') {
        EXPECT_TRUE(Has(output, GetParam().message)) << output;
    }
    EXPECT_TRUE(inserts().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Sinks, DirectInsertions,
    testing::Values(SinkCase{"DEVNOSINK\n", ""}, SinkCase{"DEVREFUSE\nОтвод\n\n", ""},
                    SinkCase{"DEVREFUSE\n\n1\n",
                             "\nНе удалось добавить изделие - Отвод Гост - 1 в чертеж"}));

struct AssemblyCase {
    const char* pick;
    // The x of the bend's attachment at which the crane has to land.
    double craneX;
};

class Assemblies : public DeviceCommandsCadhost,
                   public testing::WithParamInterface<AssemblyCase> {};

// The crane's own anchor at its origin points against the bend's direction: no turn.
TEST_P(Assemblies, JoinTheNewDeviceAtTheNearestAnchor) {
    // The bend is put first, so that the pick lands on its line. Dialog 117 is answered twice
    // before the view is confirmed. Escape then ends the repeating command and accounts for the
    // one cancellation.
    const std::string output = runs(kPutBend + "DEVASSEMBLE\n" + GetParam().pick +
                                    "\n[150@117]\n[OK@117] 124=Кран 123=#1\n[OK@126]\n" + kEscape);
    EXPECT_EQ(Count(output, kCancelled), 1u) << output;
    const auto placed = inserts();
    const PlacedInsert* crane = Find(placed, "КранПлан");
    ASSERT_NE(crane, nullptr);
    EXPECT_NEAR(crane->x, GetParam().craneX, 1e-9);
    EXPECT_NEAR(crane->y, 0, 1e-9);
    EXPECT_NEAR(crane->rotation, 0, 1e-9);
    // The same choice through DEVINSERT gives the crane a scale of 0.01; here it follows the
    // device it is joined to, drawn at full size.
    EXPECT_NEAR(crane->scale, 1, 1e-9);
    EXPECT_EQ(crane->text("ISVIEW"), "0");
}

// (4, 0) is nearest to the anchor at 5; (2.5, 0) lies as far from 0 as from 5, and the
// first anchor wins.
INSTANTIATE_TEST_SUITE_P(Picks, Assemblies,
                         testing::Values(AssemblyCase{"4,0", 5}, AssemblyCase{"2.5,0", 0}));

TEST_F(DeviceCommandsCadhost, AssemblyAsksAgainWhenTheAnchorPickHitsNothing) {
    // (4, 3) lies 3 above the bend's line and hits nothing; the empty line then ends the command
    // at the repeated prompt.
    const std::string output = runs(kPutBend + "DEVASSEMBLE\n4,3\n\n");
    EXPECT_EQ(Count(output, kCancelled), 1u) << output;
    EXPECT_EQ(inserts().size(), 1u);
}

// Holds raw pointers, so the strings whose c_str() goes into a case are kept at namespace scope,
// where they outlast the tests.
struct PickCase {
    const char* drawing;
    const char* command;
    const char* answers;
    const char* message;
};

class FailedPicks : public DeviceCommandsCadhost, public testing::WithParamInterface<PickCase> {};

// Each pick that gives no device tells why and asks again, until Escape; Enter ends at once.
TEST_P(FailedPicks, TellWhyAndAskAgain) {
    const PickCase& c = GetParam();
    const std::string output = runs(std::string(c.drawing) + c.command + "\n" + c.answers);
    EXPECT_TRUE(Has(output, c.message)) << output;
    // A pick that gives no device prints its own message and does not count as a cancellation; the
    // single one comes from Escape or Enter.
    EXPECT_EQ(Count(output, kCancelled), 1u) << output;
}

const char* const kLine = "DEVLINE\n0,10\n10,10\n";
// The reference stays in the drawing and can be picked at (3, 0), but its device is no longer
// found there by the commands.
const std::string kForgottenBend = kPutBend + "DEVFORGET\n";
// The empty line takes the place of the GOST, and joining a device to this crane then finds no
// catalogue.
const char* const kCraneWithoutGost = "DEVPUT\nКран\n\nПлан\n0,0\n";

INSTANTIATE_TEST_SUITE_P(
    Picks, FailedPicks,
    testing::Values(
        PickCase{kLine, "DEVADDVIEW", "5,10\n\x1b\n", "\nУказанный объект не является изделием.\n"},
        PickCase{kLine, "DEVASSEMBLE", "5,10\n\x1b\n",
                 "\nУказанный объект не является изделием!\n"},
        PickCase{kForgottenBend.c_str(), "DEVADDVIEW", "3,0\n\x1b\n",
                 "\nИзделие - Отвод Гост - 1 не найдено в чертеже"},
        PickCase{kForgottenBend.c_str(), "DEVASSEMBLE", "3,0\n\x1b\n",
                 "\nИзделие - Отвод Гост - 1 не найдено в чертеже"},
        PickCase{kCraneWithoutGost, "DEVASSEMBLE", "1,0\n\x1b\n", "\nНе найдено каталога изделия."},
        PickCase{kPutBend.c_str(), "DEVADDVIEW", "\n", kCancelled},
        PickCase{kPutBend.c_str(), "DEVASSEMBLE", "\n", kCancelled}));

TEST_F(DeviceCommandsCadhost, APlacingTheUserCancelsEndsTheInsertionNamingTheDevice) {
    // ^C answers the point prompt. Unlike a cancelled view dialog, which leads back to the choice,
    // it ends the command, so the script has no further answer for dialog 117. The message is
    // built from name, GOST and view: Отвод/1/План.
    const std::string output = runs("DEVINSERT\n[OK@117] 124=Отвод 123=#1\n[OK@126]\n^C\n");
    EXPECT_TRUE(Has(output, "\nОтвод/1/План/Ввод прерван пользователем")) << output;
    EXPECT_TRUE(inserts().empty());
}

TEST_F(DeviceCommandsCadhost, ThePropertiesOfAPlainLineCannotBeRead) {
    // The module reports 0 right after the command's own message; the two are matched as one
    // string, so nothing may be printed between them.
    const std::string output = runs(std::string(kLine) + "DEVPRP\n5,10\n");
    EXPECT_TRUE(Has(output, "\nНе удалось загрузить данные с объекта.\n=> properties 0")) << output;
}

TEST_F(DeviceCommandsCadhost, AFurtherViewIsOfferedWithoutTheDevicesOwnView) {
    // The view dialog is confirmed without naming a view. With План, the picked device's own view,
    // left out of the list, Сбоку is what remains to be taken.
    runs(kPutBend + "DEVADDVIEW\n3,0\n[OK@126]\n10,0\n\n" + kEscape);
    const auto placed = inserts();
    ASSERT_EQ(placed.size(), 2u);
    const PlacedInsert* view = Find(placed, "ОтводСбоку");
    ASSERT_NE(view, nullptr);
    EXPECT_NEAR(view->x, 10, 1e-9);
    // A further view is marked 1, points to its parent by handle and shares the parent's key; a
    // device inserted by itself is marked 0.
    EXPECT_EQ(view->text("ISVIEW"), "1");
    EXPECT_EQ(view->text("PARENTHANDLE"), HandleOf(placed, "ОтводПлан"));
    EXPECT_EQ(view->text("KEY"), "Отвод;1");
}

TEST_F(DeviceCommandsCadhost, AProductOfOneViewOffersNoFurtherView) {
    const std::string output =
        runs("DEVPUT\nКран\nОбщий\nПлан\n0,0\nDEVADDVIEW\n1,0\n[OK@126]\n" + std::string(kEscape));
    // The crane is drawn in План alone, so none remains once its own view is left out. The view
    // name in the message is empty, hence the two spaces.
    EXPECT_TRUE(Has(output, "\nНе найдено инструкций для рисования вида -  изделия - Общий!"))
        << output;
    EXPECT_EQ(inserts().size(), 1u);
}

TEST_F(DeviceCommandsCadhost, WithoutASinkTheCommandsEndAtOnceAndSayNothing) {
    // The bend is put while the sink is still there, so that DEVPRP has something to pick.
    // DEVADDVIEW and DEVASSEMBLE get no answers because they have to end before asking; DEVINSERT
    // still asks for the choice and the view and stops before the point.
    const std::string output = runs(kPutBend +
                                    "DEVNOSINK\nDEVADDVIEW\nDEVASSEMBLE\nDEVDRAW\n0\nDEVPARENTS\n"
                                    "DEVPRP\n3,0\n"
                                    "DEVINSERT\n[OK@117] 124=Отвод 123=#1\n[OK@126]\n");
    EXPECT_TRUE(Has(output, "=> drawn 0")) << output;
    EXPECT_TRUE(Has(output, "=> parents 0")) << output;
    EXPECT_TRUE(Has(output, "=> properties 0")) << output;
    // Only the commands' names and what the module itself prints.
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);) {
        // A message printed by a command would start differently and fail here, so a new message
        // on this path needs a change to this check.
        EXPECT_TRUE(line.empty() || line.rfind("Command: ", 0) == 0 || line.rfind("=> ", 0) == 0)
            << line;
    }
}

TEST_F(DeviceCommandsCadhost, TheDrawerDrawsWhatItCanAndTellsWhatItLeftOut) {
    const std::string output = runs("DEVDRAW\n1\n");
    // The queue has four records: two are drawn, one has too few anchors and one is not found in
    // the drawing. "drawn 1" is a success flag and not a count, and records left out do not turn
    // it to 0.
    EXPECT_TRUE(Has(output, "=> drawn 1")) << output;
    EXPECT_TRUE(Has(output, "[progress] Изделия 0..4 started")) << output;
    EXPECT_TRUE(Has(output, "[progress] Изделия 0..4 ended")) << output;
    EXPECT_TRUE(
        Has(output, "\nИзделие - Отвод Гост - 1 Вид - План не нарисовано: меньше двух якорей"))
        << output;
    EXPECT_TRUE(Has(output, "\nИзделие - Отвод Гост - 1 не найдено в чертеже")) << output;
    const auto placed = inserts();
    ASSERT_EQ(placed.size(), 2u);
    const PlacedInsert* bend = Find(placed, "Отвод");
    ASSERT_NE(bend, nullptr);
    EXPECT_NEAR(bend->x, 100, 1e-9);
    EXPECT_NEAR(bend->rotation, 0, 1e-9);
    EXPECT_TRUE(Has(bend->text("MAP"), "[Ветка][1]")) << bend->text("MAP");
    // The text is 1, and the 1 after the bar marks the attribute as invisible.
    EXPECT_EQ(bend->attributes.at("ГОСТ"), "1|1");
    EXPECT_EQ(bend->attributes.at("Name"), "Отвод|1");
    const PlacedInsert* crane = Find(placed, "Кран");
    ASSERT_NE(crane, nullptr);
    EXPECT_NEAR(crane->x, 200, 1e-9);
    EXPECT_NEAR(crane->rotation, 90, 1e-9);
    EXPECT_EQ(crane->text("GOST"), "Общий");
}

TEST_F(DeviceCommandsCadhost, ParentDevicesLeaveViewsOutAndMoveToAFreeNameKey) {
    // Three references end up in the drawing, but the bend's side view belongs to the bend, so two
    // devices are counted. The device name goes under Name0, since Name is already among the
    // devices' own properties.
    const std::string output =
        runs(kPutBend + "DEVPUT\nКран\nОбщий\nПлан\n20,0\n" +
             "DEVADDVIEW\n3,0\n[OK@126]\n10,0\n\n" + kEscape + "DEVPARENTS\n");
    EXPECT_TRUE(Has(output, "=> parents 1 key [Name0] count 2")) << output;
    EXPECT_TRUE(Has(output, "=> cell [Name0]=[Отвод]")) << output;
    EXPECT_TRUE(Has(output, "=> cell [Name0]=[Кран]")) << output;
}

TEST_F(DeviceCommandsCadhost, ThePropertiesOfAPlacedDeviceAreItsCatalogueAndOwnOnes) {
    // The cells are matched as one string, so their order is part of the check.
    const std::string output = runs(kPutBend + "DEVPRP\n3,0\n");
    EXPECT_TRUE(Has(output, "=> properties 1\n=> cell [Name]=[Отвод]\n=> cell [ГОСТ]=[1]"))
        << output;
}

TEST_F(DeviceCommandsCadhost, TheChoiceOnItsOwnGivesTheRowOrKeepsWhatWasThere) {
    EXPECT_TRUE(Has(runs("DEVSELECT\n[OK@117] 124=Кран 123=#1\n"),
                    "=> chosen 1 [Кран]\n=> cell [Dn]=[15]\n=> cell [ГОСТ]=[5]"));
    // A cancelled choice has to leave the name the module held before, and report 0.
    EXPECT_TRUE(Has(runs("DEVSELECT\n[Cancel@117]\n"), "=> chosen 0 [прежнее]"));
}

TEST_F(DeviceCommandsCadhost, TheEditorTellsWhenTheFileRefusesTheSave) {
    // Takes the write permission from owner, group and others so that the save fails; the read
    // bits stay, and the file can still be compared below.
    std::filesystem::permissions(folder / "devices.xml",
                                 std::filesystem::perms::owner_write |
                                     std::filesystem::perms::group_write |
                                     std::filesystem::perms::others_write,
                                 std::filesystem::perm_options::remove);
    const std::string before = kest::testing::ReadBytes(folder / "devices.xml");
    const std::string output = runs("DEVDEBUG\n[OK@118]\n");
    EXPECT_TRUE(Has(output, "\nНе удалось сохранить файл " + path("devices.xml"))) << output;
    EXPECT_EQ(kest::testing::ReadBytes(folder / "devices.xml"), before);
}

TEST_F(DeviceCommandsCadhost, TheEditorSavesTheConstructionFileOnlyOnOk) {
    const std::string before = kest::testing::ReadBytes(folder / "devices.xml");
    runs("DEVDEBUG\n[Cancel@118]\n");
    // Both runs work on the same file, so the cancelled one comes first, while the bytes are still
    // those the constructor wrote.
    EXPECT_EQ(kest::testing::ReadBytes(folder / "devices.xml"), before);
    runs("DEVDEBUG\n[OK@118]\n");
    const std::string after = kest::testing::ReadBytes(folder / "devices.xml");
    // Nothing was edited in the dialog, yet OK writes the file anew and its bytes differ; the
    // crane shows that the content came through.
    EXPECT_NE(after, before);
    EXPECT_TRUE(Has(after, "<device name=\"Кран\">")) << after;
}

TEST_F(DeviceCommandsCadhost, TheSpecificationOfADrawingWithoutNetDevicesEndsAtOnce) {
    // The bend was put as a single device and does not count as a net device. The template named
    // here is not created by the test: the command has to end before it needs it, and neither
    // output file may appear.
    const std::string output = runs(kPutBend + "DEVSPEC\n" + path("Изделия.xml") + "\n" +
                                    path("Шаблон.xlsx") + "\n" + path("Ведомость.xlsx") + "\n");
    EXPECT_TRUE(Has(output, "Не удалось найти изделия на чертеже!")) << output;
    EXPECT_TRUE(Has(output, "=> specification 0")) << output;
    EXPECT_FALSE(std::filesystem::exists(path("Изделия.xml")));
    EXPECT_FALSE(std::filesystem::exists(path("Ведомость.xlsx")));
}

}  // namespace
