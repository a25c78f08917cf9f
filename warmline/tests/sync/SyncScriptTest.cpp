// WL_SYNC on a project of two drawings: the frame the profile check module draws, with the
// further traces ezdxf adds, and an ezdxf plan whose route the profile follows, with a
// sliding support, a pump station and a characteristic point on it and a sliding support off
// it on a wall segment, and a consumer and a source off it. The dialog's trees and grids are
// read through the script's checks.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/testing/FileBytes.h"
#include "platform/testing/RunProgram.h"
#include "warmline/tests/ProjectSession.h"

namespace {

// A point inside the frame (station 20, mark 105) and one outside every frame.
constexpr const char* kInFrame = "984.641016,2106.602540";
constexpr const char* kOutside = "5000,5000";
constexpr const char* kGroups =
    "Трасса|Пересечения|Компенсаторы|ХТ|Тепловые узлы|Потребители|Источники|Опоры|"
    "Неподвижные опоры|Насосные станции";

class SyncScript : public warmlinetest::ProjectSession {
protected:
    void SetUp() override {
        ProjectSession::SetUp();
        Script("PWDRAW");
        const auto framed = Run(KEST_PROFILE_CHECK_MODULE, {"--save", drawn.string()});
        ASSERT_EQ(framed.exitCode, 0) << framed.output << framed.errors;
        const auto written = Python({"write", drawn.string(), profile.string(), listed.string()});
        ASSERT_EQ(written.exitCode, 0) << written.errors;
        WriteProject("", {profile});
    }

    static kest::testing::ProgramResult Python(std::vector<std::string> arguments) {
        arguments.insert(arguments.begin(), {"/usr/bin/python3", kProject});
        return kest::testing::RunProgram(arguments, std::chrono::seconds(120));
    }

    // WL_SYNC in the profile's drawing, picked inside the frame, the dialog answered.
    kest::testing::ProgramResult Sync(const std::string& dialog,
                                      const std::vector<std::string>& more = {}) {
        Script(std::string("WL_SYNC\n") + kInFrame + "\n" + dialog + "\n");
        std::vector<std::string> arguments{"--open", profile.string(), "--echo"};
        arguments.insert(arguments.end(), more.begin(), more.end());
        return Run(KEST_WARMLINE, arguments);
    }

    static constexpr const char* kProject = KEST_TEST_SCRIPTS "/sync/sync_project.py";
    std::filesystem::path drawn = folder / "рамка.dxf";
    std::filesystem::path profile = project / "профиль.dxf";
    std::filesystem::path saved = folder / "сохранен.dxf";
};

// An answer's value in quotes, as one with blanks must be written.
std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

TEST_F(SyncScript, BothTreesListTheGroupsInOrderWithTheirRecords) {
    // Four plan segments, the wall's among them; five traces on the profile, its step's
    // vertical trace among them.
    const std::string segments = "Участок трассы|Участок трассы|Участок трассы|Участок трассы";
    const std::string traces = segments + "|Участок трассы";
    const auto run =
        Sync("[Cancel@174] ?212=" + Quoted(kGroups) + " ?226=" + Quoted(kGroups) +
             " 212=Трасса ?212=" + Quoted(segments) +
             " 212=Опоры ?212=ОП-1|ОП-2 212=Пересечения ?212= 212=" + Quoted("Насосные станции") +
             " ?212=НС-1 212=Потребители ?212=" + Quoted("Дом 2") +
             " 212=Источники ?212=Котельная 226=Трасса ?226=" + Quoted(traces) +
             " 226=ХТ ?226=ХТ-1 226=Потребители ?226=" + Quoted("Дом 1") + " 226=Опоры ?226=");
    ASSERT_EQ(run.exitCode, 0) << run.output << run.errors;
    EXPECT_NE(run.output.find("Укажите точку в пределах профиля:"), std::string::npos)
        << run.output;
    EXPECT_EQ(run.output.find("Синхронизация прошла успешно!"), std::string::npos) << run.output;
}

// Each side's grid shows the record selected as its kind's filler does; a group selected
// leaves it as it was.
TEST_F(SyncScript, AGridShowsTheSelectedRecordOfItsSide) {
    const auto run = Sync(
        "[Cancel@174] 212=Опоры/ОП-1 ?112:Маркировка=ОП-1 ?112:Блок=ВЛ_НИЗКАЯ_ОПОРА"
        " 212=Опоры ?112:Маркировка=ОП-1 212=" +
        Quoted("Трасса/Участок трассы") +
        " ?112:Геометрия/Длина=20.00 226=ХТ/ХТ-1 ?111:Общие/Маркировка=ХТ-1"
        " ?111:Положение/Ордината=50.00 226=ХТ ?111:Общие/Маркировка=ХТ-1"
        " ?112:Геометрия/Длина=20.00 226=" +
        Quoted("Трасса/Участок трассы") + " ?111:Расстояние=4.00");
    ASSERT_EQ(run.exitCode, 0) << run.output << run.errors;
}

// A consumer and a source show their own plan kinds' rows on the model side, and a building
// on the profile, whichever it stands for, the building's.
TEST_F(SyncScript, ConsumersAndSourcesShowTheirPlanKindsAndOneProfileKind) {
    const auto run =
        Sync("[Cancel@174] 212=" + Quoted("Потребители/Дом 2") +
             " ?112:" + Quoted("Позиция по генплану") + "=" + Quoted("Дом 2") +
             " 212=Источники/Котельная ?112:Общие/Маркировка=Котельная 226=" +
             Quoted("Потребители/Дом 1") + " ?111:Общие/Маркировка=" + Quoted("Дом 1") +
             " ?111:Положение/Ордината=60.00");
    ASSERT_EQ(run.exitCode, 0) << run.output << run.errors;
}

TEST_F(SyncScript, TheSingleRecordButtonsAreDisabled) {
    for (const char* button : {"129", "131"}) {
        const auto run = Sync(std::string("[Cancel@174] ") + button + "=");
        EXPECT_NE(run.exitCode, 0) << button;
        EXPECT_NE(
            (run.output + run.errors).find(std::string("the control ") + button + " is disabled"),
            std::string::npos)
            << run.output << run.errors;
    }
}

// The last view's centre and height, as VIEWCTR and VIEWSIZE show them.
std::string ViewOf(const std::string& output) {
    const std::size_t centre = output.rfind("VIEWCTR = ");
    const std::size_t size = output.rfind("VIEWSIZE = ");
    if (centre == std::string::npos || size == std::string::npos) return "";
    auto value = [&output](std::size_t at) {
        const std::size_t from = output.find(" = ", at) + 3;
        return output.substr(from, output.find(" (read only)", from) - from);
    };
    return value(centre) + " " + value(size);
}

// The contour is drawn while the user looks, zoomed to a square of at least 70 around it,
// and erased after.
TEST_F(SyncScript, TheContourIsShownAndErasedAgain) {
    const auto run = Sync("[Cancel@174] 227=\n0,0\nVIEWCTR\nVIEWSIZE", {"--save", saved.string()});
    ASSERT_EQ(run.exitCode, 0) << run.output << run.errors;
    EXPECT_EQ(run.output.find("контур!"), std::string::npos) << run.output;
    // The route (0,0)-(20,0)-(20,60)-(40,60).
    EXPECT_EQ(ViewOf(run.output), "20.0000,30.0000,0.0000 70.0000") << run.output;
    const auto contours = Python({"contours", saved.string()});
    ASSERT_EQ(contours.exitCode, 0) << contours.errors;
    EXPECT_EQ(contours.output, "0\n");
}

TEST_F(SyncScript, ADoubleClickZoomsToTheRecord) {
    const struct {
        std::string item;
        std::string view;
    } cases[] = {
        // The graph's first edge, the wall segment (100,90)-(100,110).
        {"212=" + Quoted("*Трасса/Участок трассы"), "100.0000,100.0000,0.0000 70.0000"},
        {"212=" + Quoted("*Насосные станции/НС-1"), "20.0000,50.0000,0.0000 70.0000"},
        {"212=*Опоры/ОП-1", "10.0000,0.0000,0.0000 70.0000"},
    };
    for (const auto& c : cases) {
        const auto run = Sync("[Cancel@174] " + c.item + "\n0,0\nVIEWCTR\nVIEWSIZE");
        ASSERT_EQ(run.exitCode, 0) << run.output << run.errors;
        EXPECT_EQ(ViewOf(run.output), c.view) << c.item;
    }
}

// A pick outside every frame is told and asked again; the dialog cancelled, even after a
// copy, ends with the user-abort message and writes nothing: the profile saves as after a
// pick cancelled at once.
TEST_F(SyncScript, APickOutsideIsAskedAgainAndCancelWritesNothing) {
    Script("WL_SYNC\n\x1b\n");
    const auto picked = Run(KEST_WARMLINE, {"--open", profile.string(), "--save", saved.string()});
    ASSERT_EQ(picked.exitCode, 0) << picked.output << picked.errors;
    const std::string untouched = kest::testing::ReadBytes(saved);
    const std::string plan = kest::testing::ReadBytes(listed);

    const std::filesystem::path cancelled = folder / "отменен.dxf";
    Script(std::string("WL_SYNC\n") + kOutside + "\n" + kOutside + "\n" + kInFrame +
           "\n[Cancel@174] 132=\n[OK]\n");
    const auto run =
        Run(KEST_WARMLINE, {"--open", profile.string(), "--echo", "--save", cancelled.string()});
    ASSERT_EQ(run.exitCode, 0) << run.output << run.errors;
    const std::string asked = std::string("Укажите точку в пределах профиля:") + kOutside +
                              "\nВ указанной точке профиль не найден!";
    const std::size_t first = run.output.find(asked);
    ASSERT_NE(first, std::string::npos) << run.output;
    EXPECT_NE(run.output.find(asked, first + asked.size()), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("Ошибка при синхронизации с профиля в проект!"), std::string::npos)
        << run.output;
    EXPECT_NE(run.output.find("Команда прервана пользователем."), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("Синхронизация прошла успешно!"), std::string::npos) << run.output;
    EXPECT_TRUE(kest::testing::ReadBytes(cancelled) == untouched);
    EXPECT_TRUE(kest::testing::ReadBytes(listed) == plan);
}

// OK without a copy writes nothing and still says the synchronisation went well.
TEST_F(SyncScript, OkWithoutACopyWritesNothing) {
    Script("WL_SYNC\n\x1b\n");
    const auto picked = Run(KEST_WARMLINE, {"--open", profile.string(), "--save", saved.string()});
    ASSERT_EQ(picked.exitCode, 0) << picked.output << picked.errors;
    const std::string untouched = kest::testing::ReadBytes(saved);
    const std::string plan = kest::testing::ReadBytes(listed);

    const auto run = Sync("[OK@174]", {"--save-each"});
    ASSERT_EQ(run.exitCode, 0) << run.output << run.errors;
    EXPECT_NE(run.output.find("Синхронизация прошла успешно!"), std::string::npos) << run.output;
    EXPECT_TRUE(kest::testing::ReadBytes(profile) == untouched);
    EXPECT_TRUE(kest::testing::ReadBytes(listed) == plan);
}

// A copy to the project that fails (the consumer's building stands at 60 m, beyond the
// contour's 50) says so, refills the model tree alone (its selection gone, the profile
// tree's kept, each grid as it was) and still sets its flag: OK writes the plan.
TEST_F(SyncScript, AFailedCopyToTheProjectRefillsItsTreeAndStillWritesThePlan) {
    const std::string plan = kest::testing::ReadBytes(listed);
    const auto run =
        Sync("[OK@174] 212=Опоры/ОП-1 212=Опоры 226=ХТ/ХТ-1 226=ХТ 132= ?212=" + Quoted(kGroups) +
                 " ?226=ХТ-1 ?112:Маркировка=ОП-1"
                 " ?111:Общие/Маркировка=ХТ-1\n[OK]",
             {"--save-each"});
    ASSERT_EQ(run.exitCode, 0) << run.output << run.errors;
    EXPECT_NE(run.output.find("Ошибка при синхронизации с профиля в проект!"), std::string::npos)
        << run.output;
    EXPECT_EQ(run.output.find("Команда прервана пользователем."), std::string::npos) << run.output;
    EXPECT_FALSE(kest::testing::ReadBytes(listed) == plan);
}

// The route's vertex (20, 60) moved 15 m aside makes the contour 18.5 m longer than the
// profile's pipe: laid again through the old pipe line, the pipe would stop short of the new
// end. The copy says so, and OK writes no profile over the broken pipe and reports no
// success: the profile stays as it was.
TEST_F(SyncScript, ACopyThatCannotLayAContinuousPipeLeavesTheProfileAsItWas) {
    const auto moved = Python({"move-vertex", listed.string(), "20", "60", "-10", "60"});
    ASSERT_EQ(moved.exitCode, 0) << moved.errors;
    const auto before = Python({"profile", profile.string()});
    ASSERT_EQ(before.exitCode, 0) << before.errors;
    const auto run = Sync("[OK@174] 130=\n[OK]", {"--save-each"});
    ASSERT_EQ(run.exitCode, 0) << run.output << run.errors;
    EXPECT_NE(run.output.find("Ошибка при синхронизации с проекта в профиль!"), std::string::npos)
        << run.output;
    EXPECT_NE(run.output.find("Не удалось обновить профиль по проекту!"), std::string::npos)
        << run.output;
    EXPECT_EQ(run.output.find("Синхронизация прошла успешно!"), std::string::npos) << run.output;
    const auto after = Python({"profile", profile.string()});
    ASSERT_EQ(after.exitCode, 0) << after.errors;
    EXPECT_EQ(after.output, before.output);
}

// A profile drawing outside every project has no plan model to synchronise with: the
// command says so and opens no dialog.
TEST_F(SyncScript, OutsideAProjectThereIsNoPlanModel) {
    const std::filesystem::path alone = folder / "один.dxf";
    std::filesystem::copy_file(profile, alone);
    Script(std::string("WL_SYNC\n") + kInFrame + "\n");
    const auto run = Run(KEST_WARMLINE, {"--open", alone.string(), "--echo"});
    ASSERT_EQ(run.exitCode, 0) << run.output << run.errors;
    EXPECT_NE(run.output.find("\nНе удалось собрать модель проекта!"), std::string::npos)
        << run.output;
    EXPECT_EQ(run.output.find("dialog 174"), std::string::npos) << run.output;
}

// The lines of a listing that start with the object code.
std::string LinesOf(const std::string& listing, const std::string& code) {
    std::string lines;
    std::size_t at = 0;
    while (at < listing.size()) {
        const std::size_t end = std::min(listing.find('\n', at), listing.size());
        const std::string line = listing.substr(at, end - at);
        if (line.rfind(code + " ", 0) == 0) lines += line + "\n";
        at = end + 1;
    }
    return lines;
}

// The copy to the project, then OK: the profile's characteristic point "ХТ-1", at station
// 50, the contour's length, lands on the contour's last point and the plan's unnamed one is
// erased; the pump station and the support on the contour go, as the profile has none; the
// support off the contour stays where it is, turned along its wall segment (its direction
// less a half turn for wall side 0). The consumer's building beyond the contour fails its
// kind, which the box tells.
TEST_F(SyncScript, TheCopyToTheProjectWritesThePlanAlongTheContour) {
    const auto run = Sync("[OK@174] 132=\n[OK]", {"--save-each"});
    ASSERT_EQ(run.exitCode, 0) << run.output << run.errors;
    EXPECT_NE(run.output.find("Ошибка при синхронизации с профиля в проект!"), std::string::npos)
        << run.output;
    EXPECT_NE(run.output.find("Синхронизация прошла успешно!"), std::string::npos) << run.output;
    const auto listed_ = Python({"plan", listed.string()});
    ASSERT_EQ(listed_.exitCode, 0) << listed_.errors;
    EXPECT_EQ(LinesOf(listed_.output, "115"), "115 ОП-2 100.000000 100.000000 270.000000\n")
        << listed_.output;
    EXPECT_EQ(LinesOf(listed_.output, "117"), "") << listed_.output;
    const std::string points = LinesOf(listed_.output, "101");
    EXPECT_EQ(points.substr(0, points.rfind(' ')), "101 - 40.000000 60.000000") << listed_.output;
}

// The copy to the profile, then OK: the profile is drawn again from the plan's records on
// the contour at their stations (the unnamed characteristic point at 25 m, the support at
// 5 m, the pump station at 35 m); the profile's own point, building and connection go. The
// plan has no surfaces to give the ground lines, so the copy reports its failure, and every
// other step has still run and is written.
TEST_F(SyncScript, TheCopyToTheProfileRedrawsTheProfileFromThePlan) {
    const auto run = Sync("[OK@174] 130=\n[OK]", {"--save-each"});
    ASSERT_EQ(run.exitCode, 0) << run.output << run.errors;
    EXPECT_NE(run.output.find("Не выполнена конфигурация поверхностей на плане!\n[Kest] Ошибка при "
                              "синхронизации с проекта в профиль!"),
              std::string::npos)
        << run.output;
    EXPECT_NE(run.output.find("Синхронизация прошла успешно!"), std::string::npos) << run.output;
    const auto drawn_ = Python({"profile", profile.string()});
    ASSERT_EQ(drawn_.exitCode, 0) << drawn_.errors;
    EXPECT_EQ(LinesOf(drawn_.output, "103") + LinesOf(drawn_.output, "104") +
                  LinesOf(drawn_.output, "106") + LinesOf(drawn_.output, "120") +
                  LinesOf(drawn_.output, "122"),
              "103 25.00\n106 5.00\n122 35.00\n")
        << drawn_.output;
}

// Both copies, then OK: the profile is drawn again from the plan, and the plan written back
// from the copied profile puts every record where it was; the replacing kinds' objects are
// made anew all the same (new handles), the matched characteristic point keeps its object.
TEST_F(SyncScript, BothCopiesWriteTheProfileAndThePlan) {
    const auto before = Python({"plan", listed.string()});
    ASSERT_EQ(before.exitCode, 0) << before.errors;
    auto handles = [this](const char* code) {
        const auto listed_ = Python({"handles", listed.string(), code});
        EXPECT_EQ(listed_.exitCode, 0) << listed_.errors;
        return listed_.output;
    };
    const std::string supports = handles("115"), stations = handles("117"), points = handles("101");
    const auto run = Sync("[OK@174] 130= 132= ?212=" + Quoted(kGroups) + "\n[OK]", {"--save-each"});
    ASSERT_EQ(run.exitCode, 0) << run.output << run.errors;
    EXPECT_NE(run.output.find("Синхронизация прошла успешно!"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("Ошибка при синхронизации с профиля в проект!"), std::string::npos)
        << run.output;
    const auto drawn_ = Python({"profile", profile.string()});
    ASSERT_EQ(drawn_.exitCode, 0) << drawn_.errors;
    EXPECT_EQ(LinesOf(drawn_.output, "106") + LinesOf(drawn_.output, "122"),
              "106 5.00\n122 35.00\n")
        << drawn_.output;
    const auto after = Python({"plan", listed.string()});
    ASSERT_EQ(after.exitCode, 0) << after.errors;
    for (const char* code : {"101", "117"})
        EXPECT_EQ(LinesOf(after.output, code), LinesOf(before.output, code)) << after.output;
    EXPECT_EQ(LinesOf(after.output, "115"),
              "115 ОП-2 100.000000 100.000000 270.000000\n115 ОП-1 10.000000 0.000000 0.000000\n")
        << after.output;
    EXPECT_NE(handles("117"), stations);
    EXPECT_NE(handles("115"), supports);
    EXPECT_EQ(handles("101"), points);
}

// A characteristic point whose profile record names no block cannot be made on the plan: its
// kind says so, the plan update ends there, and the command with it.
TEST_F(SyncScript, APlanKindThatCannotBeWrittenEndsTheUpdate) {
    const auto unblocked = Python({"unblock", profile.string()});
    ASSERT_EQ(unblocked.exitCode, 0) << unblocked.errors;
    const auto run = Sync("[OK@174] 132=\n[OK]", {"--save-each"});
    ASSERT_EQ(run.exitCode, 0) << run.output << run.errors;
    EXPECT_NE(run.output.find("\nОшибка при синхронизации ХТ с профиля на план!\nНе удалось "
                              "обновить проект по профилю!"),
              std::string::npos)
        << run.output;
    EXPECT_EQ(run.output.find("Синхронизация прошла успешно!"), std::string::npos) << run.output;
}

// A copy pressed again runs again on the models it changed: the failing copy to the project
// tells its box each time.
TEST_F(SyncScript, ACopyPressedAgainRunsAgain) {
    const auto run = Sync("[Cancel@174] 132= 132=\n[OK]\n[OK]");
    ASSERT_EQ(run.exitCode, 0) << run.output << run.errors;
    const std::string box = "Ошибка при синхронизации с профиля в проект!";
    const std::size_t first = run.output.find(box);
    ASSERT_NE(first, std::string::npos) << run.output;
    EXPECT_NE(run.output.find(box, first + box.size()), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("Команда прервана пользователем."), std::string::npos) << run.output;
}

}  // namespace
