// A drawing's strings come back from a save byte for byte in every version: before 2007 a
// character outside the code page is written as \U+ and its digits and a backslash that
// would start such an escape as one itself; from 2007 on the file is UTF-8 and every text
// stands in it as it is.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/base/strings/Utf8.h"
#include "platform/db/data/ResBuf.h"
#include "platform/db/database/Database.h"
#include "platform/db/database/imp/DatabaseHeader.h"
#include "platform/db/entities/Text.h"
#include "platform/db/objects/ObjectPointer.h"
#include "platform/db/tables/BlockTable.h"
#include "platform/db/tables/Dictionary.h"
#include "platform/db/tables/LayerTable.h"
#include "platform/db/tables/Xrecord.h"
#include "platform/db/testing/DbTestSupport.h"
#include "platform/db/testing/Json.h"
#include "platform/db/tests/SampleDrawing.h"
#include "platform/testing/FileBytes.h"

namespace {

// Each string strains the escaping differently. The first holds text that only looks like escapes,
// the second near misses such as a lower-case u, digits that are not hexadecimal and a final
// backslash, the third carets and doubled backslashes. The fourth mixes Cyrillic with a character
// outside the code page, and the last holds a real tab and newline, which matters because a DXF
// value ends with its line.
const wchar_t* const kStrings[] = {
    L"C:\\U+0436\\M+1A2B3",       L"\\U+005C and \\u+0436, \\U+ZZZZ, \\M+9A2B3, ending \\",
    L"a\\Pb ^ c^J ^^ \\\\U+0436", L"Сеть № 水 \\M+5B0A1",
    L"tab\there\nnext line",
};
// Carries a caret and a character outside the code page into a symbol name, which is looked up by
// name after reading.
const wchar_t* const kLayer = L"Сеть^水 № 1";
const wchar_t* const kApp = L"KEST_TEXTS";

// One save format to run the test with. Where holdsXrecords is false, the extended record is
// neither written nor expected back.
struct VersionCase {
    const char* name;
    AcDb::AcDbDwgVersion version;
    bool holdsXrecords;
};

// GoogleTest finds this by argument-dependent lookup and shows the case's name in its messages
// instead of the raw bytes of the struct.
void PrintTo(const VersionCase& c, std::ostream* out) { *out << c.name; }

// Copies the strings of one group code in chain order and leaves the chain as it is. A null chain
// gives an empty list. The code must be one whose value is a string, since rstring is read without
// a further check.
std::vector<std::wstring> Strings(const resbuf* chain, int code) {
    std::vector<std::wstring> strings;
    for (const resbuf* rb = chain; rb != nullptr; rb = rb->rbnext)
        if (rb->restype == code) strings.emplace_back(rb->resval.rstring);
    return strings;
}

class TextEscapes : public ::testing::TestWithParam<VersionCase> {
protected:
    // A text of each string in model space, each with the string in its extended data, and
    // an extended record of them all; the handles of the texts.
    std::vector<AcDbObjectId> fill(AcDbDatabase& database) {
        // ANSI_1251 has the Cyrillic letters and the numero sign but not 水, so saves before 2007
        // meet both directly encoded and escaped characters in one string.
        platform::db::DatabaseAccess::header(database).codePage = "ANSI_1251";
        // The application name has to be registered before setXData can accept data under it.
        dbtest::Register(database, kApp);
        AcDbLayerTable* layers = nullptr;
        EXPECT_EQ(database.getLayerTable(layers, AcDb::kForWrite), Acad::eOk);
        auto* layer = new AcDbLayerTableRecord;
        EXPECT_EQ(layer->setName(kLayer), Acad::eOk);
        EXPECT_EQ(layers->add(layer), Acad::eOk);
        layer->close();
        layers->close();
        std::vector<AcDbObjectId> texts;
        resbuf* all = nullptr;
        // tail is the address of the link to fill next: first all itself, then rbnext of the
        // newest node. The chain thus grows at its end and keeps the order of kStrings, which the
        // comparison after reading relies on.
        resbuf** tail = &all;
        for (const wchar_t* string : kStrings) {
            auto* text = new AcDbText(AcGePoint3d(0, 0, 0), string);
            // Extended data begins with the application name, and its string follows. The closing
            // 0 ends the argument list.
            ResBufChain xdata(
                acutBuildList(AcDb::kDxfRegAppName, kApp, AcDb::kDxfXdAsciiString, string, 0));
            EXPECT_EQ(text->setXData(xdata.get()), Acad::eOk);
            // The ids are gathered in the order of kStrings, so texts[i] belongs to kStrings[i]
            // when the drawing is read back.
            texts.push_back(dbtest::AddTo(database.modelSpaceId(), text));
            *tail = acutBuildList(1, string, 0);
            tail = &(*tail)->rbnext;
        }
        ResBufChain records(all);
        if (GetParam().holdsXrecords) {
            AcDbObjectPointer<AcDbDictionary> named(database.namedObjectsDictionaryId(),
                                                    AcDb::kForWrite);
            auto* record = new AcDbXrecord;
            EXPECT_EQ(record->setFromRbChain(*records), Acad::eOk);
            AcDbObjectId id;
            // setAt makes the record part of the database owned by the dictionary, so it is closed
            // afterwards and not deleted.
            EXPECT_EQ(named->setAt(L"KEST_TEXTS", record, id), Acad::eOk);
            record->close();
        }
        return texts;
    }

    dbtest::TempFolder folder;
};

TEST_P(TextEscapes, EveryStringComesBackAsItWasWrittenHereAndInEzdxf) {
    const auto file = folder / "texts.dxf";
    // Handles are kept because they are saved with the drawing, while an object id is good only in
    // the database that gave it.
    std::vector<AcDbHandle> texts;
    {
        // This scope ends the first database before the file is read, so what is checked below
        // comes from the file alone.
        AcDbDatabase database;
        for (const AcDbObjectId& id : fill(database)) texts.push_back(id.handle());
        ASSERT_EQ(database.saveAs(dbtest::Wide(file).c_str(), false, GetParam().version), Acad::eOk)
            << database.lastFileError();
    }
    AcDbDatabase back(false);
    ASSERT_EQ(back.readDwgFile(dbtest::Wide(file).c_str()), Acad::eOk) << back.lastFileError();
    EXPECT_FALSE(platform::db::FindRecord(&back, platform::db::TableKind::kLayer, kLayer).isNull());
    using dbtest::json::Text;
    std::vector<std::pair<std::string, std::string>> textChecks, xdataChecks;
    for (size_t i = 0; i < texts.size(); ++i) {
        AcDbObjectId id;
        // The false argument asks for an existing object only, so a text that came back under
        // another handle fails here.
        ASSERT_EQ(back.getAcDbObjectId(id, false, texts[i]), Acad::eOk);
        AcDbObjectPointer<AcDbText> text(id, AcDb::kForRead);
        ASSERT_EQ(text.openStatus(), Acad::eOk);
        EXPECT_STREQ(text->textStringConst(), kStrings[i]);
        ResBufChain data(text->xData(kApp));
        // The chain also holds the application name under its own code. Filtering by the string
        // code leaves exactly one entry, which must be this text's string.
        EXPECT_EQ(Strings(data.get(), AcDb::kDxfXdAsciiString),
                  std::vector<std::wstring>{kStrings[i]});
        // The handle as text is the key under which both the text and its extended data are listed
        // for the script.
        const std::string handle = platform::WideToUtf8(platform::db::HandleText(id.handle()));
        textChecks.emplace_back(handle, Text(kStrings[i]));
        xdataChecks.emplace_back(
            handle, dbtest::json::Object(
                        {{"app", Text(kApp)}, {"strings", "[" + Text(kStrings[i]) + "]"}}));
    }
    // What the script is to find, as JSON: layer names in a list, and texts and extended data
    // keyed by handle.
    std::vector<std::pair<std::string, std::string>> checks = {
        {"layers", "[" + Text(kLayer) + "]"},
        {"texts", dbtest::json::Object(textChecks)},
        {"xdata", dbtest::json::Object(xdataChecks)}};
    if (GetParam().holdsXrecords) {
        AcDbObjectPointer<AcDbDictionary> named(back.namedObjectsDictionaryId(), AcDb::kForRead);
        AcDbObjectId id;
        ASSERT_EQ(named->getAt(L"KEST_TEXTS", id), Acad::eOk);
        AcDbObjectPointer<AcDbXrecord> record(id, AcDb::kForRead);
        resbuf* chain = nullptr;
        ASSERT_EQ(record->rbChain(&chain), Acad::eOk);
        ResBufChain data(chain);
        // Both content and order are compared, so a lost, doubled or swapped string fails as well
        // as an altered one.
        EXPECT_EQ(Strings(data.get(), 1),
                  std::vector<std::wstring>(std::begin(kStrings), std::end(kStrings)));
        std::vector<std::string> strings;
        for (const wchar_t* string : kStrings) strings.push_back(Text(string));
        // Added only for versions that hold extended records, so the R12 expectations have no such
        // key.
        checks.emplace_back("xrecords",
                            dbtest::json::Object({{"KEST_TEXTS", dbtest::json::Array(strings)}}));
    }
    kest::testing::WriteBytes(folder / "checks.json", dbtest::json::Object(checks));
    // The second reading runs on the same saved file, and an exit code other than 0 fails the test
    // with the script's output shown.
    const dbtest::ProgramResult read =
        dbtest::RunScript("string_oracle.py", {file.string(), (folder / "checks.json").string()});
    EXPECT_EQ(read.exitCode, 0) << read.output << read.errors;
}

// Three versions lie before the change to UTF-8 and four from it on. The last argument names each
// instance after its version, and GoogleTest accepts only letters, digits and underscores there.
INSTANTIATE_TEST_SUITE_P(Versions, TextEscapes,
                         ::testing::Values(VersionCase{"R12", AcDb::kDHL_1009, false},
                                           VersionCase{"R2000", AcDb::kDHL_1015, true},
                                           VersionCase{"R2004", AcDb::kDHL_1800, true},
                                           VersionCase{"R2007", AcDb::kDHL_1021, true},
                                           VersionCase{"R2010", AcDb::kDHL_1024, true},
                                           VersionCase{"R2013", AcDb::kDHL_1027, true},
                                           VersionCase{"R2018", AcDb::kDHL_1032, true}),
                         [](const auto& c) { return std::string(c.param.name); });

// Before 2007 a file's \U+ escapes read as their characters, from 2007 on as they stand.
TEST(TextEscapes, AreReadOnlyInFilesBefore2007) {
    // Both cases read the same text bytes. In AC1015, \U+0436 becomes ж, \M+1A2B3 stays, and
    // \U+005C becomes a backslash before the plain characters U+0436. That result looks like an
    // escape but is not decoded a second time. In AC1032 nothing changes.
    const struct {
        const char* version;
        const wchar_t* read;
    } cases[] = {{"AC1015", L"C:ж\\M+1A2B3 \\U+0436"},
                 {"AC1032", L"C:\\U+0436\\M+1A2B3 \\U+005CU+0436"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.version);
        dbtest::TempFolder folder;
        const auto file = folder / "text.dxf";
        // A minimal DXF file, with the version as its only header variable and one TEXT on layer 0
        // at the origin with height 1. Only the version differs between the cases, so it alone
        // decides how the string is read.
        kest::testing::WriteBytes(
            file, std::string("0\nSECTION\n2\nHEADER\n9\n$ACADVER\n1\n") + c.version +
                      "\n0\nENDSEC\n0\nSECTION\n2\nENTITIES\n0\nTEXT\n8\n0\n10\n0\n20\n0\n30\n0\n"
                      "40\n1\n1\nC:\\U+0436\\M+1A2B3 \\U+005CU+0436\n0\nENDSEC\n0\nEOF\n");
        AcDbDatabase database(false);
        ASSERT_EQ(database.readDwgFile(dbtest::Wide(file).c_str()), Acad::eOk)
            << database.lastFileError();
        AcDbObjectPointer<AcDbBlockTableRecord> space(database.modelSpaceId(), AcDb::kForRead);
        // Stops the test before front() could be called on an empty list.
        ASSERT_EQ(space->entityIds().size(), 1u);
        AcDbObjectPointer<AcDbText> text(space->entityIds().front(), AcDb::kForRead);
        ASSERT_EQ(text.openStatus(), Acad::eOk);
        EXPECT_STREQ(text->textStringConst(), c.read);
    }
}

}  // namespace
