/*
 * Turns one place's climate into its "city" text and back, and fixes both the written form of
 * numbers, winds and months and the reader's answer to missing, misplaced or unknown parts. Many
 * of the cases write the sample place, change one fragment of the text through Edited and read the
 * result, so that what differs comes from that one change. Plain values that cannot be understood
 * fall back to a default, while missing elements or attributes fail the read.
 */
#include <gtest/gtest.h>

#include <string>

#include "warmline/climate/ClimatXml.h"
#include "warmline/climate/tests/SampleClimat.h"

using namespace wl;

namespace {

// The city text of the place with one element's text replaced, `<key>old</key>` by `<key>new`.
CString Edited(const CClimatInfo& info, const std::wstring& from, const std::wstring& to) {
    std::wstring text = ClimatInfoToXml(info).GetString();
    const std::size_t at = text.find(from);
    // A missing fragment is recorded without stopping, because the fatal ASSERT form cannot be
    // used in a function that returns a value. The text then goes back unchanged.
    EXPECT_NE(at, std::wstring::npos) << from;
    // Only the first occurrence is replaced, so the fragment has to be specific enough to hit the
    // intended element.
    if (at != std::wstring::npos) text.replace(at, from.size(), to);
    return CString(text.c_str());
}

CClimatInfo Sample() { return CClimatInfo(L"Москва", climattest::Moscow()); }

}  // namespace

TEST(ClimatText, ANewRecordReadsBackAsItWasWritten) {
    const CClimatInfo info(L"Ивантеевка", CClimatData());
    const CString text = ClimatInfoToXml(info);
    // The text carries no XML declaration, since it is also placed inside the project's larger
    // text.
    EXPECT_EQ(std::wstring(text).find(L"<?xml"), std::wstring::npos);
    EXPECT_NE(std::wstring(text).find(L"<t>0,000</t>"), std::wstring::npos) << text;
    CClimatInfo read;
    // A new record already holds twelve months. Clearing them makes sure that the twelve counted
    // below came from the text.
    read.data.mouthClimat.clear();
    ASSERT_TRUE(ClimatInfoFromXml(text, read));
    EXPECT_EQ(read, info);
    EXPECT_TRUE(read.data.maxColdDayT.empty());
    EXPECT_TRUE(read.data.coldTemp.empty());
    EXPECT_EQ(read.data.mouthClimat.size(), 12u);
}

TEST(ClimatText, AFullRecordReadsBackAsItWasWritten) {
    CClimatInfo read;
    ASSERT_TRUE(ClimatInfoFromXml(ClimatInfoToXml(Sample()), read));
    EXPECT_EQ(read, Sample());
    EXPECT_DOUBLE_EQ(read.data.GetMidT(), 5.4);
    EXPECT_DOUBLE_EQ(FindProvValue(read.data.maxCold5DayT, 0.92), -28);
    // The list holds 0.92 and 0.98 only. A value between them is not interpolated but reads as 0.
    EXPECT_DOUBLE_EQ(FindProvValue(read.data.maxCold5DayT, 0.94), 0);
}

// Writing accepts an empty name and reading refuses it, so a successful write does not promise
// that the text can be read. Unclosed text and another element name are refused as well.
TEST(ClimatText, APlaceWithoutNameIsWrittenButNotReadBack) {
    const CString text = ClimatInfoToXml(CClimatInfo(L"", climattest::Moscow()));
    EXPECT_NE(std::wstring(text).find(L"<city"), std::wstring::npos);
    CClimatInfo read;
    EXPECT_FALSE(ClimatInfoFromXml(text, read));
    EXPECT_FALSE(ClimatInfoFromXml(L"<city name='x'>", read));
    EXPECT_FALSE(ClimatInfoFromXml(L"<town name='x'/>", read));
}

// Values that round to zero lose their minus sign: -0.0004 gives "0,000", not "-0,000". Thousands
// are not separated.
TEST(ClimatText, NumbersAreWrittenWithThreeDecimalsAndAComma) {
    const struct {
        double value;
        const wchar_t* text;
    } cases[] = {{-31, L"-31,000"}, {-0.0001, L"0,000"}, {-0.0004, L"0,000"},
                 {12.5, L"12,500"}, {0.98, L"0,980"},    {1234.5678, L"1234,568"}};
    for (const auto& c : cases) EXPECT_EQ(ClimatNumberText(c.value), c.text) << c.value;
}

TEST(ClimatText, NumberTextsReadWithCommaOrPointAndWithoutDigitsAsZero) {
    const struct {
        const wchar_t* text;
        double value;
    } cases[] = {{L"12,5\n", 12.5}, {L"12.5\n", 12.5}, {L" -3,25\t", -3.25},
                 {L"abc", 0},       {L"", 0},          {L"7 м", 7}};
    for (const auto& c : cases) {
        CClimatInfo read;
        // The sample's own -42 is not among the expected values, so an edit that had no effect
        // would be noticed.
        ASSERT_TRUE(ClimatInfoFromXml(Edited(Sample(), L"<min-t>-42,000</min-t>",
                                             std::wstring(L"<min-t>") + c.text + L"</min-t>"),
                                      read))
            << c.text;
        EXPECT_DOUBLE_EQ(read.data.minT, c.value) << c.text;
    }
}

TEST(ClimatText, WindDirectionsAreTheirLetters) {
    for (int code = 0; code < 8; ++code) {
        CClimatInfo info = Sample();
        info.data.coldWind = code;
        CClimatInfo read;
        ASSERT_TRUE(ClimatInfoFromXml(ClimatInfoToXml(info), read));
        EXPECT_EQ(read.data.coldWind, code);
    }
    EXPECT_EQ(ClimatWindName(4), L"Ю");
    // Codes outside 0 to 7 are written as С, the letter of code 0.
    EXPECT_EQ(ClimatWindName(9), L"С");
    EXPECT_EQ(ClimatWindName(-1), L"С");
    CClimatInfo read;
    ASSERT_TRUE(ClimatInfoFromXml(
        Edited(Sample(), L"<cold-wind>Ю</cold-wind>", L"<cold-wind>Штиль</cold-wind>"), read));
    // The sample holds 4 here, so 0 shows that the unknown word was read and took the default
    // without failing the record.
    EXPECT_EQ(read.data.coldWind, 0);
}

TEST(ClimatText, AMonthOfAnUnknownNameIsSkippedLeavingJanuary) {
    EXPECT_EQ(ClimatMonthName(2), L"март");
    // The index past December and the differently cased "Март" both fall back to January. The
    // caller cannot tell such a name from a real "янв" by the returned 0 alone.
    EXPECT_EQ(ClimatMonthName(12), L"янв");
    EXPECT_EQ(ClimatMonthFromName(L"дек"), 11);
    EXPECT_EQ(ClimatMonthFromName(L"Март"), 0);
    CClimatInfo read;
    ASSERT_TRUE(ClimatInfoFromXml(
        Edited(Sample(), L"<month name=\"март\">", L"<month name=\"Март\">"), read));
    // Eleven, although a new record starts with twelve: the reader drops the months it found in
    // the record before filling in those of the text.
    EXPECT_EQ(read.data.mouthClimat.size(), 11u);
    EXPECT_EQ(read.data.mouthClimat.count(2), 0u);
    // January keeps its own -10.2. Had the unknown month been stored under the fallback index,
    // March's -4.3 would stand here.
    EXPECT_DOUBLE_EQ(read.data.mouthClimat.at(0).t, -10.2);
}

TEST(ClimatText, FieldsOutOfOrderFailAtTheFirstOnePassed) {
    // "min-t" moved before the second list: the forward search has passed it.
    std::wstring text = ClimatInfoToXml(Sample()).GetString();
    const std::wstring minT = L"<min-t>-42,000</min-t>";
    text.erase(text.find(minT), minT.size());
    text.insert(text.find(L"<max-cold-5-day-t>"), minT);
    CClimatInfo read;
    EXPECT_FALSE(ClimatInfoFromXml(CString(text.c_str()), read));
    // Both lists that follow the moved element were still read before the search for "min-t" ran
    // to the end. A failed read thus leaves a partly filled record, with minT at its initial 0.
    EXPECT_EQ(read.data.maxCold5DayT, climattest::Moscow().maxCold5DayT);
    EXPECT_EQ(read.data.coldDayT, climattest::Moscow().coldDayT);
    EXPECT_DOUBLE_EQ(read.data.minT, 0);
}

TEST(ClimatText, ProvisionEntriesNeedBothTheirParts) {
    CClimatInfo read;
    // An entry without its attribute or without its text fails the whole read, unlike a plain
    // number field, where empty text gives 0.
    EXPECT_FALSE(
        ClimatInfoFromXml(Edited(Sample(), L"<mcd-item prov=\"0,940\">", L"<mcd-item>"), read));
    EXPECT_FALSE(ClimatInfoFromXml(Edited(Sample(), L"<mcd-item prov=\"0,940\">-14,000</mcd-item>",
                                          L"<mcd-item prov=\"0,940\"/>"),
                                   read));
    // The number of decimals does not matter: "0,94" finds the same entry as "0,940".
    ASSERT_TRUE(ClimatInfoFromXml(
        Edited(Sample(), L"<mcd-item prov=\"0,940\">", L"<mcd-item prov=\"0,94\">"), read));
    EXPECT_DOUBLE_EQ(FindProvValue(read.data.coldDayT, 0.94), -14);
}

TEST(ClimatText, PeriodsNeedTheirThresholdAndDuration) {
    CClimatInfo read;
    EXPECT_FALSE(ClimatInfoFromXml(Edited(Sample(), L"<period t-less=\"8\">", L"<period>"), read));
    EXPECT_FALSE(
        ClimatInfoFromXml(Edited(Sample(), L"<mid-t duration=\"214\">", L"<mid-t>"), read));
    // A repeated threshold keeps the later period.
    ASSERT_TRUE(ClimatInfoFromXml(
        Edited(Sample(), L"<period t-less=\"10\">", L"<period t-less=\"8\">"), read));
    // The thresholds become 0, 8 and 8, so two entries remain, and 231 is the duration of the
    // period that stood under 10.
    EXPECT_EQ(read.data.coldTemp.size(), 2u);
    EXPECT_EQ(read.data.coldTemp.at(8).duration, 231);
}

TEST(ClimatText, AReaderLeavesTheCursorAtItsLevelOnFailure) {
    std::wstring text = L"<r>";
    // February loses its temperature, so the reader fails several levels below the city.
    text += Edited(Sample(), L"<t>-9,200</t>", L"").GetString();
    text += L"<after/></r>";
    CMarkup xml(text.c_str());
    ASSERT_TRUE(xml.FindElem(L"r"));
    xml.IntoElem();
    ASSERT_TRUE(xml.FindElem(L"city"));
    xml.IntoElem();
    CClimatData data;
    EXPECT_FALSE(ReadClimat(xml, data));
    // One step out must be enough to return to the level of the city. If the failed reader had
    // left the cursor deeper, the sibling "after" would not be found.
    xml.OutOfElem();
    EXPECT_TRUE(xml.FindElem(L"after"));
}
