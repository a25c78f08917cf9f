/*
 * Checks the text in which a project keeps its soil depths and design climate: what is written,
 * what is read back, and how the climate is replaced while the soil stays. Depths use a decimal
 * point when written, unlike the climate's comma, and are read with either. Several cases read
 * into a record that already holds other values, to tell a value read as zero from one that was
 * left alone.
 */
#include <gtest/gtest.h>

#include <cwctype>

#include "platform/base/strings/Utf8.h"
#include "warmline/climate/ClimatXml.h"
#include "warmline/climate/ProjectData.h"
#include "warmline/climate/tests/SampleClimat.h"

using namespace wl;

namespace {

// The text without the layout between its tags.
std::wstring Squeezed(const CString& text) {
    std::wstring squeezed;
    // Set after a tag's closing bracket and kept while white space is skipped, so a whole run of
    // line breaks and indents disappears. Spaces inside a value stay once its first other
    // character has been seen: "<a> x y</a>" becomes "<a>x y</a>".
    bool betweenTags = false;
    for (const wchar_t ch : std::wstring(text.GetString())) {
        if (betweenTags && std::iswspace(ch)) continue;
        betweenTags = ch == L'>';
        squeezed += ch;
    }
    return squeezed;
}

}  // namespace

TEST(ProjectData, AnEmptyRecordWritesZeroDepthsAndANamelessPlace) {
    CProjectData data;
    CString text;
    ASSERT_TRUE(WriteProjectData(&data, text));
    const std::wstring written = Squeezed(text);
    // Found at position 0, so the text starts directly with the soil: there is no declaration and
    // no element around the two parts.
    EXPECT_EQ(written.find(L"<soil><freeze-depth>0.000</freeze-depth>"
                           L"<water-depth>0.000</water-depth></soil><climate><city name=\"\">"),
              0u)
        << platform::WideToUtf8(written);
    EXPECT_FALSE(WriteProjectData(nullptr, text));
    EXPECT_FALSE(ReadProjectData(nullptr, text));
}

TEST(ProjectData, DepthsAreWrittenWithAPointAndReadWithEither) {
    CProjectData data;
    data.freezeDepth = 1.8;
    data.waterDepth = -2.25;
    CString text;
    ASSERT_TRUE(WriteProjectData(&data, text));
    EXPECT_NE(std::wstring(text).find(L"<freeze-depth>1.800</freeze-depth>"), std::wstring::npos);
    const struct {
        const wchar_t* text;
        double freeze;
        double water;
    } cases[] = {
        {L"<soil><freeze-depth>1,8</freeze-depth><water-depth> 3.5 </water-depth></soil>", 1.8,
         3.5},
        {L"<soil><freeze-depth>глубоко</freeze-depth><water-depth>2м</water-depth></soil>", 0, 2},
        {L"<soil><water-depth>4</water-depth></soil>", 0, 4},
        // Onwards from the freezing depth only.
        {L"<soil><water-depth>4</water-depth><freeze-depth>1</freeze-depth></soil>", 1, 0},
        {L"", 0, 0},
    };
    for (const auto& c : cases) {
        CProjectData read;
        // Starting at 9 separates a missing depth, which is set to 0, from a field the reader
        // never touched.
        read.freezeDepth = read.waterDepth = 9;
        ASSERT_TRUE(ReadProjectData(&read, c.text)) << c.text;
        // Empty text succeeds without changing the record, so the zeros in its table row are not
        // compared. In the row with the order reversed, the freezing depth reads as 1 and the
        // search for the water level goes on from there, finding nothing and giving 0.
        if (std::wstring(c.text).empty()) {
            EXPECT_DOUBLE_EQ(read.freezeDepth, 9);  // nothing to read, nothing changed
            continue;
        }
        EXPECT_DOUBLE_EQ(read.freezeDepth, c.freeze) << c.text;
        EXPECT_DOUBLE_EQ(read.waterDepth, c.water) << c.text;
    }
}

TEST(ProjectData, TheWholeRecordReadsBack) {
    CProjectData data;
    data.freezeDepth = 1.6;
    data.waterDepth = 3;
    data.climate = CClimatInfo(L"Москва", climattest::Moscow());
    CString text;
    ASSERT_TRUE(WriteProjectData(&data, text));
    CProjectData read;
    ASSERT_TRUE(ReadProjectData(&read, text));
    EXPECT_DOUBLE_EQ(read.freezeDepth, 1.6);
    EXPECT_DOUBLE_EQ(read.waterDepth, 3);
    // Compares the place's name and all its climate values at once, so a field lost on the way
    // through the larger text would show.
    EXPECT_EQ(read.climate, data.climate);
}

TEST(ProjectData, ALoneCityWrittenBeforeReadsAsTheClimate) {
    CProjectData read;
    // The input is the bare city text, with neither soil nor a climate element around it, and it
    // must still count as a record.
    ASSERT_TRUE(
        ReadProjectData(&read, ClimatInfoToXml(CClimatInfo(L"Москва", climattest::Moscow()))));
    EXPECT_EQ(read.climate.name, L"Москва");
    EXPECT_DOUBLE_EQ(read.climate.data.GetMidT(), 5.4);
}

TEST(ProjectData, ReplacingTheClimateKeepsTheSoil) {
    CProjectData data;
    data.freezeDepth = 1.8;
    data.climate.name = L"Апрелевка";
    CString text;
    ASSERT_TRUE(WriteProjectData(&data, text));
    const CString replaced = WithProjectClimate(text, CClimatInfo(L"Москва", climattest::Moscow()));
    CProjectData read;
    ASSERT_TRUE(ReadProjectData(&read, replaced));
    // The depth comes from the old text, since only a climate was handed to the replacement.
    EXPECT_DOUBLE_EQ(read.freezeDepth, 1.8);
    EXPECT_EQ(read.climate.name, L"Москва");
    // From a lone city, or from nothing, the soil is written at zero.
    ASSERT_TRUE(ReadProjectData(&read, WithProjectClimate(L"", CClimatInfo(L"Минск", {}))));
    EXPECT_EQ(read.climate.name, L"Минск");
    // The record still held 1.8 from the read above, so this 0 was really written by the
    // replacement and read back.
    EXPECT_DOUBLE_EQ(read.freezeDepth, 0);
}
