// The start-up load of the data folder: one log entry per file, the failures on the command
// line, and the files the rest depends on ending the load.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/testing/FileBytes.h"
#include "platform/testing/RunProgram.h"
#include "warmline/tests/PluginSession.h"

namespace {

using warmlinetest::Joined;

// One file of the load. The order of kRows is the order of the log, and the tests name a broken
// row by its index: 1 is the catalogue, 3 the composing rules, the last the laying rules. A row
// put in or moved shifts what those tests mean.
struct Row {
    const char* subject;
    // Below the data folder, "/" between folders; none for the files the reader lacks.
    const char* file;
    // Whether the file missing or malformed fails the row: the catalogue rebuilds a cache it
    // cannot read from the workbooks.
    bool needed;
    const char* commandLine;  // none: the failure is only logged
    const char* failure;
    bool stop;
    // The file whose failure fails this row too: the projects are read against the templates.
    const char* after = nullptr;
};

// Row 2, the connection string, logs nothing unless the database is read.
const Row kRows[] = {
    {"Настройки спецификации - ЗАГРУЖЕНО", "Спецификация.xml", true,
     "\nНе удалось загрузить файл с настройками спецификации!",
     "Не удалось загрузить файл с настройками спецификации.", true},
    {"Каталог изделий - ЗАГРУЖЕНО", "Каталог изделий/Изделия.xml", false, nullptr,
     "Не удалось загрузить каталог изделий!", true},
    {"Файл инструкций конструктора изделий - ЗАГРУЖЕНО", "Конструктор видов/Инструкции.xml", true,
     "\nНе удалось загрузить файл с инструкциями!",
     "Не удалось загрузить файл с инструкциями конструктора изделий.", false},
    {"Правила компоненовки - ЗАГРУЖЕНО", "Трассировка.xml", true,
     "\nНе удалось загрузить файл с правилами компоновки!",
     "Не удалось загрузить файл с правилами компоновки.", false},
    {"Расстояния всвету для пересечений - ЗАГРУЖЕНО", "Пересечения.xml", true,
     "\nНе удалось загрузить файл с правилами для пересечений!",
     "Не удалось загрузить файл с правилами для пересечений.", false},
    {"Минимальные допустимые расстояния - ЗАГРУЖЕНО", "Минимальные расстояния.xml", true,
     "\nНе удалось загрузить файл с минимальными допустимимы расстояниями!",
     "Не удалось загрузить файл с минимальными допустимимы расстояниями.", false},
    {"Шаблоны систем - ЗАГРУЖЕНО", "Модель/Системы.xml", true,
     "\nНе удалось загрузить файл с шаблонами систем!",
     "Не удалось загрузить файл с шаблонами систем.", false},
    {"Шаблоны теплоносителей - ЗАГРУЖЕНО", "Модель/Теплоносители.xml", true,
     "\nНе удалось загрузить файл с шаблонами свойств теплоносителей!",
     "Не удалось загрузить файл с шаблонами свойств теплоносителей.", false},
    {"Шаблоны сетей - ЗАГРУЖЕНО", "Модель/Сети.xml", true,
     "\nНе удалось загрузить файл с шаблонами сетей!",
     "Не удалось загрузить файл с шаблонами сетей.", false},
    {"Расходы воды по потребителям - ЗАГРУЖЕНО", "Модель/Нормы расхода воды потребителями.xml",
     true, "\nНе удалось загрузить файл с расходами воды, потребителями!",
     "Не удалось загрузить файл с расходами воды.", false},
    {"Значения коефицыентов для расчета водопотребления - ЗАГРУЖЕНО",
     "Модель/Значения коэфициентов.xml", true,
     "\nНе удалось загрузить файл с значениями коефицыентов для расчета водопотребления!",
     "Не удалось загрузить файл с значениями коефицыентов для расчета водопотребления.", false},
    {"Таблица максимальных тепловых потоков на отопление - ЗАГРУЖЕНО",
     "Модель/Максимальный тепловой поток.xml", true,
     "\nНе удалось загрузить файл с таблицей максимальных тепловых потоков на отопление!",
     "Не удалось загрузить файл с таблицей максимальных тепловых потоков на отопление.", false},
    {"Информация о схемах подключения потребителей - ЗАГРУЖЕНО",
     "Модель/Схемы подключения потребителей/Схемы подключения.xml", true,
     "\nНе удалось загрузить файл с информациией о схемах подключения потребителей!",
     "Не удалось загрузить файл с информациией о схемах подключения потребителей.", false},
    {"Шаблоны подвала - ЗАГРУЖЕНО", "Подвал.xml", true, nullptr,
     "Не удалось загрузить шаблоны подвала!", false},
    {"Климатические условия проектирования - ЗАГРУЖЕНО", "Климатические условия.xml", true, nullptr,
     "Не удалось загрузить климатические условия проектирования!", false},
    {"Минимальные расстаниями для труб при паралельной прокладке - ЗАГРУЖЕНО", "Расстояние.xml",
     true, "\nНе удалось загрузить файл с расстаниями для труб при паралельной прокладке!",
     "Не удалось загрузить файл с расстаниями для труб при паралельной прокладке.", false},
    {"Шаблоны проектов разрезов трасс - ЗАГРУЖЕНО", "Разрезы трасс/Шаблоны сечений трассы.xml",
     true, nullptr, "Не удалось загрузить шаблоны проектов разрезов трасс!", false},
    {"Проекты разрезов трасс - ЗАГРУЖЕНО", "Разрезы трасс/Сечения трассы.xml", true, nullptr,
     "Не удалось загрузить проекты разрезов трасс!", false,
     "Разрезы трасс/Шаблоны сечений трассы.xml"},
    {"Правила отределения размеров изделий - ЗАГРУЖЕНЫ", "Определение размеров.xml", true, nullptr,
     "Не удалось загрузить правила отределения размеров изделий!", false},
    {"Правила прокладки трассы - ЗАГРУЖЕНО", "Правила прокладки.xml", true,
     "\nНе удалось загрузить файл правил прокладки трассы!",
     "Не удалось загрузить файл правил прокладки трассы.", false},
};

// The log is expected to write paths the Windows way: "Каталог изделий/Изделия.xml" becomes
// "Каталог изделий\Изделия.xml". Replacing bytes is enough in UTF-8, where no byte of a Cyrillic
// letter has the value of a slash.
std::string Backslashed(std::string path) {
    std::replace(path.begin(), path.end(), '/', '\\');
    return path;
}

// A session runs over the test's own copy of the data folder, with a file damaged or an option
// changed where the case needs it. ExpectedLoad works out from kRows what the session should log
// and print, and Check compares both with what it did.
class StartupLoad : public warmlinetest::PluginSession {
protected:
    void SetUp() override {
        PluginSession::SetUp();
        // With no option to skip or overwrite, copy throws if the folder already holds one of
        // these files.
        std::filesystem::copy(std::string(KEST_TEST_SCRIPTS) + "/data", data(),
                              std::filesystem::copy_options::recursive);
    }

    // The entries the load wrote, from the options on.
    std::vector<std::string> LoadEntries() const {
        // The first match of each marker is taken, so Log() has to give one session's entries: a
        // test that runs several sessions would otherwise compare the first one again.
        const std::vector<std::string> log = Log();
        const auto from = std::find(log.begin(), log.end(), "Dezudi.dll loaded.");
        const auto to = std::find(log.begin(), log.end(), "DBX Classes register.");
        EXPECT_TRUE(from != log.end() && to != log.end()) << Joined(log);
        // EXPECT_TRUE lets the function go on, and a marker not found must not reach from + 1. The
        // empty list then fails the comparison in Check too, since an expected log holds at least
        // the options entry.
        if (from == log.end() || to == log.end() || to < from) return {};
        return {from + 1, to};
    }

    // What the whole folder logs with the row `broken` (an index into kRows) failing: its
    // failure in place of its subject, the path after a stop row's, and nothing after it.
    // With the database read, row 2's failure comes after row 1.
    struct Expected {
        std::vector<std::string> log;
        std::vector<std::string> commandLine;
    };
    // With broken at -1 every file loads. With 16, the section templates, the log is the options
    // entry, the subjects of rows 0 to 15, the failures of 16 and of 17, which names 16's file in
    // after, then the subjects of 18 and 19; neither failure has a command line message. With 0 it
    // is the options entry, the failure and the path of Спецификация.xml.
    Expected ExpectedLoad(int broken, const char* options = "Option default restore.") const {
        Expected expected;
        expected.log.push_back(options);
        for (int i = 0; i < static_cast<int>(std::size(kRows)); ++i) {
            const Row& row = kRows[i];
            // The test of broken comes first, as kRows[-1] must not be read. The comparison is
            // with the broken row's file alone, so a failure passes on one step: a row that came
            // after a following row would still be expected to load.
            const bool follows =
                broken >= 0 && row.after != nullptr && std::string(row.after) == kRows[broken].file;
            if (i != broken && !follows && (row.needed || row.file != nullptr)) {
                expected.log.push_back(row.subject);
                continue;
            }
            if (row.commandLine != nullptr) expected.commandLine.push_back(row.commandLine);
            expected.log.push_back(row.failure);
            if (row.stop) {
                expected.log.push_back(DataText() + Backslashed(row.file));
                break;
            }
        }
        return expected;
    }

    // The result is an argument, so the session has ended before LoadEntries reads its log.
    // ASSERT_EQ leaves this function and not its caller, so DamageEachFile still puts its file
    // back after a failed run.
    void Check(const Expected& expected, const kest::testing::ProgramResult& result) const {
        ASSERT_EQ(result.exitCode, 0) << result.output << result.errors;
        EXPECT_EQ(Joined(LoadEntries()), Joined(expected.log)) << result.output;
        // The command line shows the failures in the order of the log.
        size_t at = 0;
        // Each search starts behind the last hit, so a message printed too early is not found. A
        // miss leaves the position as it was, and the later messages are still looked for.
        for (const std::string& message : expected.commandLine) {
            const size_t found = result.output.find(message, at);
            EXPECT_NE(found, std::string::npos) << message << "\n" << result.output;
            if (found != std::string::npos) at = found + message.size();
        }
        // The reverse check: the message of a row that was to load, or was never reached, must not
        // show. Each message begins with a line break, so it counts only at the start of a line.
        for (const Row& row : kRows) {
            if (row.commandLine == nullptr) continue;
            const bool shown = result.output.find(row.commandLine) != std::string::npos;
            const bool wanted = std::count(expected.commandLine.begin(), expected.commandLine.end(),
                                           row.commandLine) != 0;
            EXPECT_EQ(shown, wanted) << row.commandLine;
        }
    }

    // Each file in turn missing or no XML document; the options file is made anew each time.
    void DamageEachFile(bool missing) const {
        for (int i = 0; i < static_cast<int>(std::size(kRows)); ++i) {
            const Row& row = kRows[i];
            // Skips the catalogue, the one row not needed; its failure is brought about through
            // the database description in a test of its own.
            if (!row.needed) continue;
            SCOPED_TRACE(row.file);
            const std::filesystem::path file = data() / row.file;
            const std::string bytes = kest::testing::ReadBytes(file);
            if (missing)
                std::filesystem::remove(file);
            else
                kest::testing::WriteBytes(file, "<?xml version=\"1.0\"?>\n<broken");
            // The session before left an options file; with it in place this one would log "Option
            // loaded." where ExpectedLoad has "Option default restore.".
            std::filesystem::remove(data() / "Настройки.xml");
            Check(ExpectedLoad(i), Run());
            // Put back before the next row, so that one file at a time is damaged: with
            // Спецификация.xml still missing, the load would stop at row 0 each time.
            kest::testing::WriteBytes(file, bytes);
        }
    }
};

TEST_F(StartupLoad, TheWholeFolderLoadsEveryFileTheReadersKnow) { Check(ExpectedLoad(-1), Run()); }

TEST_F(StartupLoad, EachFileMissingFailsItsRowAndAStopRowEndsTheLoad) { DamageEachFile(true); }

TEST_F(StartupLoad, LayingRulesWithoutTheirRootElementFailTheirRow) {
    // Well-formed, unlike the text DamageEachFile writes: the row has to fail on what the document
    // holds, not on its syntax.
    kest::testing::WriteBytes(data() / "Правила прокладки.xml",
                              "<?xml version=\"1.0\"?>\n<rules><form/></rules>");
    Check(ExpectedLoad(static_cast<int>(std::size(kRows)) - 1), Run());
}

TEST_F(StartupLoad, EachFileMalformedFailsItsRowAndAStopRowEndsTheLoad) { DamageEachFile(false); }

// The first run leaves an options file for SetOptions to work on. The connection has no row in
// kRows, so the three entries are spelt out: the load passes row 0 and ends before the catalogue
// is logged.
TEST_F(StartupLoad, AnIncompleteConnectionStopsTheLoadAfterTheSpecificationSettings) {
    ASSERT_EQ(Run().exitCode, 0);
    SetOptions(
        {"db-opt/read-database=true", "db-opt/dsn=Каталог", "db-opt/trusted-connection=Yes"});
    const auto result = Run();
    ASSERT_EQ(result.exitCode, 0) << result.output << result.errors;
    EXPECT_EQ(Joined(LoadEntries()),
              Joined({"Option loaded.", kRows[0].subject, "Неверная строка подключения к БД!"}));
    EXPECT_NE(result.output.find("\nНе задано имя драйвера ODBC!"), std::string::npos)
        << result.output;
}

// The driver and the database are given here, so the load passes the connection and fails at row
// 1. Database.xml is the damaged file, yet the last entry logged is the row's own path, Каталог
// изделий\Изделия.xml; Database.xml is named in the box.
TEST_F(StartupLoad, AnUnreadableDatabaseDescriptionStopsTheLoadAtTheCatalogue) {
    ASSERT_EQ(Run().exitCode, 0);
    SetOptions({"db-opt/read-database=true", "db-opt/dsn=Каталог", "db-opt/trusted-connection=Yes",
                "db-opt/driver=SQLite3", "db-opt/database=x"});
    kest::testing::WriteBytes(data() / "Каталог изделий" / "Database.xml", "<device_columns");
    // The catalogue says so in a box of its own, shown while the plug-in loads.
    const auto result = Run();
    Check(ExpectedLoad(1, "Option loaded."), result);
    EXPECT_NE(result.output.find("Проверте формат данных в файле " + DataText() +
                                 "Каталог изделий\\Database.xml !"),
              std::string::npos)
        << result.output;
}

// The holders with files of their own take their paths before the options file is read.
TEST_F(StartupLoad, PathsOfTheHoldersWithTheirOwnFilesStayTheDefaultsAndTheRulesFollowTheOption) {
    ASSERT_EQ(Run().exitCode, 0);
    SetOptions({"intersect-opt/intersect-rules-path=" + DataText() + "Нет.xml",
                "collision-opt/min-dists-path=" + DataText() + "Нет.xml",
                "dist-conf-opt/dists-conf-path=" + DataText() + "Нет.xml"});
    // The three paths name a file that is not there, so an option that was followed would fail its
    // row and break the full list of subjects.
    Check(ExpectedLoad(-1, "Option loaded."), Run());
    // The composing rules are read from the option after the options file.
    SetOptions({"dev-opt/composing-rules=" + DataText() + "Нет.xml"});
    Check(ExpectedLoad(3, "Option loaded."), Run());
}

// The options are those of the unreadable description, with Database.xml left as it is. A complete
// connection adds no entry of its own: the catalogue's subject directly follows that of the
// specification settings.
TEST_F(StartupLoad, AWholeConnectionReadsTheCatalogueOnAsBefore) {
    ASSERT_EQ(Run().exitCode, 0);
    SetOptions({"db-opt/read-database=true", "db-opt/dsn=Каталог", "db-opt/trusted-connection=Yes",
                "db-opt/driver=SQLite3", "db-opt/database=x"});
    Check(ExpectedLoad(-1, "Option loaded."), Run());
}

}  // namespace
