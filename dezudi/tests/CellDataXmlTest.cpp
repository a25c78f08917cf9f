/*
 * Reads template rows from a hand-written XML fixture, and writes rows out and reads them again,
 * checking how the template version changes what is kept. LoadFixture places the document inside
 * the section before handing it to the loader. RoundTrip parses the written text in a second
 * document, so its result rests on that text alone.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "dezudi/templates/CellDataXml.h"
#include "platform/xml/CMarkup.h"

namespace {

using dezudi::CCellDataXml;

// The two ends of the double range stand for the open sides of an interval. lowest() is needed
// because min() is the smallest positive normal double, not the most negative one.
constexpr double kLowest = std::numeric_limits<double>::lowest();
constexpr double kHighest = std::numeric_limits<double>::max();

CString FixturePath() { return CString((std::string(KEST_TEST_DATA) + "/cell_data.xml").c_str()); }

// The rows of the fixture's section, read as a template of the version.
std::vector<CDataKeys> LoadFixture(int version, CString& message, bool& loaded) {
    CMarkup doc;
    EXPECT_TRUE(doc.Load(FixturePath())) << doc.GetError();
    EXPECT_TRUE(doc.FindElem(L"part"));
    doc.IntoElem();
    EXPECT_TRUE(doc.FindElem(L"title"));
    std::vector<CDataKeys> rows;
    // The rows are returned even when loading fails; the caller learns of the failure through
    // loaded and message.
    loaded = CCellDataXml::LoadCellData(doc, rows, message, version);
    return rows;
}

std::vector<CDataKeys> RoundTrip(const std::vector<CDataKeys>& rows, int version, CString& text) {
    CMarkup doc;
    doc.AddElem(L"part");
    doc.IntoElem();
    doc.AddElem(L"title", L"t");
    EXPECT_TRUE(CCellDataXml::SaveCellData(doc, rows, version));
    text = doc.GetDoc();
    CMarkup again(text);
    again.FindElem(L"part");
    again.IntoElem();
    std::vector<CDataKeys> read;
    CString message;
    EXPECT_TRUE(CCellDataXml::LoadCellData(again, read, message, version)) << message;
    return read;
}

TEST(CellDataXml, AHandWrittenRowReadsByItsFormsAndARowMissingARequiredChildFails) {
    CString message;
    bool loaded = true;
    const std::vector<CDataKeys> rows = LoadFixture(3, message, loaded);
    EXPECT_FALSE(loaded);
    EXPECT_EQ(message,
              L"\nSYS: Не удалось прочитать тег <cellar><part><cell_data><merge-by-up-data>");
    // The failing row ends the load, but the complete row read before it stays in the result.
    ASSERT_EQ(rows.size(), 1u);
    const CDataKeys& row = rows[0];
    // Source and key pairs keep the order of the file: S1 comes again after S2 and is not merged
    // with its first group.
    EXPECT_EQ(
        row.sources,
        (DataKeyList{{L"S1", L"a"}, {L"S1", L"b"}, {L"S2", L"c"}, {L"S1", L"d"}, {L"", L"e"}}));
    EXPECT_EQ(row.data, (DataKeyList{{L"Трасса", L"Отметка"}}));
    EXPECT_EQ(row.dataType, dezudi::TextWithLines);
    EXPECT_TRUE(row.mergeByData);
    EXPECT_FALSE(row.mergeByUpData);
    EXPECT_TRUE(row.showOnProf);
    EXPECT_FALSE(row.showOnTrans);
    EXPECT_EQ(row.separator, 2);
    EXPECT_EQ(row.style.position, 2);
    EXPECT_EQ(row.style.align, 1);
    ASSERT_EQ(row.exceptions.size(), 2u);
    const DataException& rule = row.exceptions[0];
    EXPECT_EQ(rule.place, L"Отметка");
    EXPECT_EQ(rule.convertTo, 1);
    EXPECT_EQ(rule.round, 0.0);
    // No threshold is a value of its own, distinct from the threshold of 0.0 that the second
    // exception has.
    EXPECT_EQ(rule.addText.value, DataExceptionText::kNoThreshold);
    EXPECT_EQ(rule.addText.conditionType, 0);
    EXPECT_EQ(rule.addText.prefixIf, L"(");
    EXPECT_EQ(rule.addText.postfixIf, L")");
    EXPECT_EQ(rule.missed,
              (std::vector<std::pair<double, double>>{{kLowest, 0.25}, {5.0, kHighest}}));
    EXPECT_EQ(row.exceptions[1].addText.value, 0.0);
    EXPECT_TRUE(row.exceptions[1].missed.empty());
    EXPECT_EQ(row.exceptions[1].round, 1.0);

    // The same file read as version 2 gives plain text where version 3 gives text with lines.
    EXPECT_EQ(LoadFixture(2, message, loaded)[0].dataType, dezudi::Text);
}

TEST(CellDataXml, RowsWrittenReadBackWithOpenSidesAndFineBounds) {
    CString message;
    bool loaded = false;
    std::vector<CDataKeys> rows = LoadFixture(3, message, loaded);
    rows[0].exceptions[1].addText.value = 0.0;
    // 0.125 needs three decimals, so a writer that rounded to two would change this bound.
    rows[0].exceptions[1].missed = {{0.125, 0.25}};
    rows[0].showOnTrans = true;
    rows[0].style.textOpt.height = 3.5;
    CString text;
    const std::vector<CDataKeys> read = RoundTrip(rows, 3, text);
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(read[0].sources, rows[0].sources);
    EXPECT_EQ(read[0].dataType, dezudi::TextWithLines);
    EXPECT_TRUE(read[0].showOnTrans);
    EXPECT_EQ(read[0].style.textOpt.height, 3.5);
    ASSERT_EQ(read[0].exceptions.size(), 2u);
    EXPECT_EQ(read[0].exceptions[0].missed, rows[0].exceptions[0].missed);
    EXPECT_EQ(read[0].exceptions[0].addText.value, DataExceptionText::kNoThreshold);
    EXPECT_EQ(read[0].exceptions[1].missed,
              (std::vector<std::pair<double, double>>{{0.125, 0.25}}));
    EXPECT_EQ(read[0].exceptions[1].addText.value, 0.0);
    const std::wstring doc(static_cast<const wchar_t*>(text));
    EXPECT_NE(doc.find(L"data_type=\"4\""), std::wstring::npos);
    // Bounds are written with ten decimals, 0.25 as 0.2500000000.
    EXPECT_NE(doc.find(L"min=\"\" max=\"0.2500000000\""), std::wstring::npos);
    EXPECT_NE(doc.find(L"value=\"0.0000000000\""), std::wstring::npos);
    EXPECT_NE(doc.find(L"<source name=\"\">"), std::wstring::npos);

    // Version 1 has neither exceptions nor a data type: both are left out on writing, and the row
    // reads back as plain text.
    const std::vector<CDataKeys> first = RoundTrip(rows, 1, text);
    EXPECT_TRUE(first[0].exceptions.empty());
    EXPECT_EQ(first[0].dataType, dezudi::Text);
    EXPECT_EQ(std::wstring(static_cast<const wchar_t*>(text)).find(L"data_type"),
              std::wstring::npos);
}

}  // namespace
