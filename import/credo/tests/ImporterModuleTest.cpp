// The importer as the host uses it, loaded from a folder of its own: its classifier file
// beside it or the built-in table, the texts of a broken file, its switch and its last error.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "import/contract/TopoExports.h"
#include "import/credo/tests/PipeDrawing.h"
#include "import/support/Messages.h"
#include "platform/base/files/File.h"
#include "platform/base/modules/LibraryLoader.h"
#include "platform/base/modules/LibrarySearch.h"
#include "platform/base/strings/Utf8.h"
#include "platform/rx/ApiVersion.h"

namespace {

// Names the code that a default pipe of the drawing is classified as, with a description the
// built-in table does not give it; a record's name thus tells which table was used.
const std::string kEntry = "<code name=\"Из файла\" type=\"emtLine\">Tk_7</code>";

std::string Classifier(const std::string& entries) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<classifier>" + entries + "</classifier>";
}

// The importer copied into a folder of the suite's own, so that its classifier file can be
// put beside it and taken away again.
class Importer {
public:
    // `folder` is made inside the suite's folder.
    explicit Importer(const std::string& folder = "") {
        const std::optional<std::filesystem::path> built =
            platform::FindLibraryFile(L"CredoImport.dll");
        EXPECT_TRUE(built);
        // An empty `folder` leaves the suite's folder itself, which already exists.
        std::filesystem::create_directories(m_folder / folder);
        m_file = m_folder / folder / "CredoImport.dll";
        std::filesystem::copy_file(*built, m_file);
        m_module = LoadLibraryW(platform::Utf8ToWide(m_file.string()).c_str());
        EXPECT_NE(m_module, nullptr);
        m_import = Export<VazizoVeruObjectsFunction>(kVazizoVeruObjects);
        m_lastError = Export<GetLastErrorMessageFunction>(kGetLastErrorMessage);
        m_allow = Export<AllowExportForCredoIIIFunction>(kAllowExportForCredoIII);
    }
    // The module is released in the body, before the members go, so its file is no longer loaded
    // when the temporary folder is destroyed.
    ~Importer() { FreeLibrary(m_module); }

    template <class Function>
    Function Export(const char* name) const {
        auto function = reinterpret_cast<Function>(GetProcAddress(m_module, name));
        EXPECT_NE(function, nullptr) << name;
        return function;
    }

    std::filesystem::path ClassifierFile() const {
        return m_file.parent_path() / "CredoClassifier.xml";
    }

    dbtest::TempFolder m_folder;
    std::filesystem::path m_file;
    HMODULE m_module = nullptr;
    VazizoVeruObjectsFunction m_import = nullptr;
    GetLastErrorMessageFunction m_lastError = nullptr;
    AllowExportForCredoIIIFunction m_allow = nullptr;
};

// One importer serves the whole suite, so its switch and last error carry over from test to test.
// The destructor takes away the classifier file and turns the switch on again, giving each test
// the same start in these two; the last error is not reset.
class ImporterModuleTest : public credotest::PipeDrawing {
protected:
    static void SetUpTestSuite() { s_importer = new Importer; }
    static void TearDownTestSuite() {
        delete s_importer;
        s_importer = nullptr;
    }
    ~ImporterModuleTest() override {
        // Removing a file that was not written is no error.
        std::filesystem::remove(s_importer->ClassifierFile());
        s_importer->m_allow(true);
    }

    static void WriteClassifier(const std::string& bytes) {
        // Binary mode keeps the bytes as given. The temporary stream closes at the end of the
        // statement, so the file is complete before the importer opens it.
        std::ofstream(s_importer->ClassifierFile(), std::ios::binary) << bytes;
    }
    // The run's result, and the last error after it.
    static bool Import(TopoObjectList& records) { return s_importer->m_import(&records); }
    // Copied into a string, so a later failure cannot change a text already taken.
    static std::wstring LastError() { return s_importer->m_lastError(); }

    static Importer* s_importer;
};

Importer* ImporterModuleTest::s_importer = nullptr;

TEST_F(ImporterModuleTest, ABrokenClassifierFileFailsWithTheTextOfWhatIsWrong) {
    // Without a candidate block the classifier would not be read, and a broken file would go
    // unnoticed.
    AddPipe(1);
    // Besides a byte order mark and an empty file, the rows show that type names are
    // case-sensitive, that codes are trimmed before they are compared for repeats, that an element
    // lacking its type is reported even after a comment node, and that a blank name counts as no
    // text.
    const struct {
        std::string file;
        const wchar_t* error;
    } cases[] = {
        {"\xEF\xBB\xBF" + Classifier(kEntry),
         L"Не удалось прочитать XML-описание классификатора CREDO. Возможно, описание содержит "
         L"недопустимые символы. Например, символ BOM в начале описания (представлен "
         L"последовательностью \"п»ї\" в UTF8 или символом с кодом 65279 в UTF16)."},
        {"", nullptr},
        {Classifier(""),
         L"Классификатор CREDO не содержит описание элемента \"//classifier/code\"."},
        {Classifier("<code name=\"Из файла\" type=\"EMTLINE\">Tk_7</code>"),
         L"Классификатор CREDO содержит некорректное описание типа топографического объекта: "
         L"\"EMTLINE\"."},
        {Classifier("<code name=\"А\" type=\"emtLine\">T122</code>"
                    "<code name=\"А\" type=\"emtLine\"> T122 </code>"),
         L"В классификаторе CREDO повторяется код топографического объекта \"T122\"."},
        {Classifier(kEntry + "<!-- между --><entry name=\"Б\">T122</entry>"),
         L"XML элемент не содержит атрибут с названием \"type\"."},
        {Classifier("<code name=\" \" type=\"emtLine\">Tk_7</code>"),
         L"XML элемент не содержит текстового значения. Описание элемента: \"name=\" \"\"."},
    };
    // A null error stands for the text of the first row: an empty file is reported just like one
    // with a byte order mark.
    const std::wstring notXml = cases[0].error;
    for (const auto& c : cases) {
        WriteClassifier(c.file);
        TopoObjectList records;
        EXPECT_FALSE(Import(records)) << c.file;
        EXPECT_EQ(LastError(), c.error != nullptr ? c.error : notXml) << c.file;
        // The classifier is read before the first record is built, so a broken one leaves the list
        // empty.
        EXPECT_TRUE(records.empty());
    }
}

TEST_F(ImporterModuleTest, AClassifierFileInAnotherEncodingIsRefusedWithItsNameAndLine) {
    AddPipe(1);
    const std::string path = s_importer->ClassifierFile().string();
    // The common beginning of the error text; the rows add the line number and the rest.
    const std::wstring refused = L"Файл классификатора CREDO \"" + platform::Utf8ToWide(path) +
                                 L"\" записан не в кодировке UTF-8: строка ";
    const struct {
        const char* encoding;
        const wchar_t* error;  // null: read, the record named from the file
    } cases[] = {
        {"cp1251", L"2 содержит байты, которые не образуют символ UTF-8."},
        {"koi8-r", L"2 содержит байты, которые не образуют символ UTF-8."},
        {"utf-16", L"1 содержит байты, которые не образуют символ UTF-8."},
        {"utf-8", nullptr},
    };
    for (const auto& c : cases) {
        const dbtest::ProgramResult written =
            dbtest::RunScript("write_classifier.py", {path, c.encoding});
        ASSERT_EQ(written.exitCode, 0) << written.errors;
        TopoObjectList records;
        // A null error means that the run must succeed.
        EXPECT_EQ(Import(records), c.error == nullptr) << c.encoding;
        if (c.error != nullptr) {
            EXPECT_EQ(LastError(), refused + c.error) << c.encoding;
            EXPECT_TRUE(records.empty()) << c.encoding;
            continue;
        }
        ASSERT_EQ(records.size(), 1u) << LastError();
        EXPECT_EQ(std::wstring(records[0].attributes.at(L"Наименование")), L"Из файла");
    }
}

TEST_F(ImporterModuleTest, TheFileBesideTheImporterIsTheWholeTableAndIsReadAtEachRun) {
    AddPipe(1);
    // Without a file the built-in name appears. Blanks around the type and the code are trimmed. A
    // file that lacks Tk_7 gives no record, so the built-in table does not fill its gaps; neither
    // does a Tk_7 that is a point, nor one nested in a group, as only direct children of the root
    // count.
    const struct {
        std::optional<std::string> file;
        std::optional<std::wstring> name;  // of the record; none: no record
    } cases[] = {
        {std::nullopt, L"Канализация производств._ливневая"},
        {Classifier(kEntry), L"Из файла"},
        {Classifier("<code name=\"Из файла\" type=\" emtLine \">  Tk_7\n</code>"), L"Из файла"},
        {Classifier("<code name=\"Газопровод\" type=\"emtLine\">Tk_13</code>"), std::nullopt},
        {Classifier("<code name=\"Колодец\" type=\"emtPoint\">Tk_7</code>"), std::nullopt},
        {Classifier("<group><code name=\"Вложен\" type=\"emtLine\">Tk_7</code></group>"
                    "<code name=\"Газопровод\" type=\"emtLine\">Tk_13</code>"),
         std::nullopt},
    };
    // The same loaded module serves all rows, so a name that changes with the file shows that no
    // table is kept between runs.
    for (const auto& c : cases) {
        if (c.file)
            WriteClassifier(*c.file);
        else
            std::filesystem::remove(s_importer->ClassifierFile());
        TopoObjectList records;
        // A run that finds no line still succeeds; only the number of records differs.
        ASSERT_TRUE(Import(records)) << LastError();
        ASSERT_EQ(records.size(), c.name ? 1u : 0u) << c.file.value_or("(built in)");
        if (c.name) {
            EXPECT_EQ(std::wstring(records[0].attributes.at(L"Наименование")), *c.name);
        }
    }
}

TEST_F(ImporterModuleTest, AFileLongerThanOneBlockIsReadWhole) {
    AddPipe(1);
    std::string entries;
    for (int i = 0; i < 400; ++i)
        entries += "<code name=\"Запись " + std::to_string(i) + "\" type=\"emtArea\">К" +
                   std::to_string(i) + "</code>\n";
    // The entry that matters comes last, so a file read only in part could not yield its name.
    const std::string file = Classifier(entries + kEntry);
    // The 400 entries take 22,980 bytes, well over the 12,288 required here.
    ASSERT_GT(file.size(), 3 * 4096u);
    WriteClassifier(file);
    TopoObjectList records;
    ASSERT_TRUE(Import(records)) << LastError();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(std::wstring(records[0].attributes.at(L"Наименование")), L"Из файла");
}

TEST_F(ImporterModuleTest, AClassifierFileHeldOpenElsewhereFailsWithTheFilesText) {
    AddPipe(1);
    WriteClassifier(Classifier(kEntry));
    const std::wstring path = platform::Utf8ToWide(s_importer->ClassifierFile().string());
    // Held until the test ends, so the importer meets a file that exists but cannot be opened.
    CFile held(path.c_str(), CFile::modeRead | CFile::shareExclusive);
    CFile second;
    CFileException refused;
    // A second attempt to open the file is refused in the same way, and its message becomes the
    // expected text instead of one written out here.
    ASSERT_FALSE(second.Open(path.c_str(), CFile::modeRead | CFile::shareExclusive, &refused));
    wchar_t expected[256] = {};
    refused.GetErrorMessage(expected, 256);
    TopoObjectList records;
    EXPECT_FALSE(Import(records));
    EXPECT_EQ(LastError(), expected);
    // Guards the comparison above, which two empty texts would also satisfy.
    EXPECT_NE(LastError(), L"");
}

TEST_F(ImporterModuleTest, WithoutCandidateBlocksTheClassifierIsNotRead) {
    // A pipe without attributes has no attribute definitions and so is no candidate.
    AddPipe(1, {});
    // Reading this text would fail the run, so a true result shows that the file was left alone.
    WriteClassifier("не XML");
    TopoObjectList records;
    EXPECT_TRUE(Import(records));
    EXPECT_TRUE(records.empty());
}

TEST_F(ImporterModuleTest, TheSwitchAndTheLastErrorOutliveTheRuns) {
    // The code attribute is the block's only one, and a single tag is fewer than any semantic set
    // has. The switch alone therefore decides whether the block is classified.
    SetAttribute(AddPipe(1, {L"Код объекта CREDO-III"}), 0, L"T122");
    EXPECT_FALSE(s_importer->m_import(nullptr));
    const std::wstring noList =
        L"Не задан вектор для приема экспортируемых топографических объектов.";
    EXPECT_EQ(LastError(), noList);
    TopoObjectList records;
    EXPECT_FALSE(s_importer->m_allow(false));
    EXPECT_TRUE(Import(records));
    EXPECT_TRUE(records.empty());
    // A successful run does not clear the text of an earlier failure.
    EXPECT_EQ(LastError(), noList);
    EXPECT_TRUE(s_importer->m_allow(true));
    EXPECT_TRUE(Import(records));
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(std::wstring(records[0].code), L"T122");
}

// Looks for the file's path among the mappings of this process, where a loaded library is listed.
bool IsMapped(const std::string& fileName) {
    std::ifstream maps("/proc/self/maps");
    std::stringstream text;
    text << maps.rdbuf();
    return text.str().find(fileName) != std::string::npos;
}

class UnloadedImporterTest : public credotest::PipeDrawing {};

TEST_F(UnloadedImporterTest, TheHostKeepsTheRecordsAfterTheImporterIsGone) {
    AddPipe(1);
    TopoObjectList records;
    // Declared outside the block because the importer, and its own copy of the path, are gone by
    // the time of the check.
    std::string file;
    {
        Importer importer;
        file = importer.m_file.string();
        // A newly loaded importer has an empty error text, not a null one.
        EXPECT_EQ(std::wstring(importer.m_lastError()), L"");
        EXPECT_TRUE(importer.m_import(&records));
        EXPECT_EQ(importer.Export<int (*)()>("acrxGetApiVersion")(), platform::rx::kApiVersion);
    }
    // Makes sure the module is really unmapped; otherwise the checks below would prove nothing
    // about records outliving it.
    EXPECT_FALSE(IsMapped(file));
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(std::wstring(records[0].code), L"Tk_7");
    EXPECT_EQ(std::wstring(records[0].attributes.at(L"Наименование")),
              L"Канализация производств._ливневая");
    EXPECT_EQ(records[0].points, (TopoPoints{{0, 1, 0}, {10, 1, 0}}));
    // Freeing the records must not depend on code of the unloaded importer either, so it is done
    // here in plain sight and not left to the end of the scope.
    records.clear();
}

class LongPathImporterTest : public credotest::PipeDrawing {};

TEST_F(LongPathImporterTest, AModulePathLongerThanItsBufferIsNoFolderToLookIn) {
    AddPipe(1);
    // The folder name of 250 characters, a separator and the 15 of the file name make 266, already
    // above 260 before the temporary folder's own path is added.
    Importer importer(std::string(250, 'x'));
    ASSERT_GT(importer.m_file.string().size(), 260u);
    TopoObjectList records;
    // The run fails and does not fall back on the built-in table, which serves only when the file
    // is known to be absent.
    EXPECT_FALSE(importer.m_import(&records));
    EXPECT_EQ(CString(importer.m_lastError()),
              Support::FormatSystemMessage(ERROR_INSUFFICIENT_BUFFER));
    // As an empty system message would also pass the comparison, the text is checked on its own.
    EXPECT_NE(std::wstring(importer.m_lastError()), L"");
}

}  // namespace
