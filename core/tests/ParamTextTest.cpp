/*
 * Fixes the text form of a parameter map: one XML element for each entry, with the key as its
 * name, the value's type number as an attribute and the value's text as its content. Writing is
 * compared with a golden file, with a Python reader and with elements built by hand; reading is
 * checked on the golden text, on a table of variants and against the full XML document parser.
 * Refused maps and broken texts have tests of their own, and the last test cuts a text into the
 * pieces in which it is stored. The golden file and SampleMap describe the same entries, so a
 * change to one needs the same change to the other.
 */
#include <gtest/gtest.h>

#include <climits>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "core/params/CoreMapAccess.h"
#include "core/tests/PythonOracle.h"
#include "core/xdata/ParamText.h"
#include "platform/base/strings/Utf8.h"
#include "platform/testing/FileBytes.h"
#include "platform/testing/TempFolder.h"
#include "platform/xml/XmlText.h"

namespace {

using namespace kest::core::text;

// Holds an integer, a real, strings and both kinds of point, along with the characters XML must
// escape, letters beyond ASCII and an empty string.
CoreMap SampleMap() {
    CoreMap map;
    SetDataToCoreMap(map, L"ins-type", 1);
    SetDataToCoreMap(map, L"Ordinate", 12.5);
    SetDataToCoreMap(map, L"a-text", L"Ду 100 & <тепло> \"кв\" 'ап'");
    SetDataToCoreMap(map, L"empty", L"");
    SetDataToCoreMap(map, L"p2", AcGePoint2d(1.5, -2));
    SetDataToCoreMap(map, L"p3", AcGePoint3d(1, 2, 3));
    return map;
}

std::string Golden() {
    // Read as bytes because the comparison takes in the \r\n behind each element, which reading in
    // text mode could change.
    return kest::testing::ReadBytes(std::string(KEST_TEST_DATA) + "/parameter-text.txt");
}

TEST(ParameterText, AMapIsWrittenAsTheGoldenText) {
    // The old content must be replaced; a writer that appended would leave "earlier" in front of
    // the golden text.
    CString text = L"earlier";
    MapToXMLStr(text, SampleMap());
    EXPECT_EQ(platform::WideToUtf8(text.str()), Golden());
}

TEST(ParameterText, AnIndependentXmlReaderFindsEveryEntryInAWrappingRoot) {
    // The script reads the golden file, not fresh output. Together with the test above, which ties
    // the writer to that file, it shows that another XML reader understands what is written.
    const std::string parsed = coretest::RunPython(
        "param_text_oracle.py", {std::string(KEST_TEST_DATA) + "/parameter-text.txt"});
    const CoreMap map = SampleMap();
    std::string expected;
    // One line for each entry in the map's own order: key, type number and text with tabs between,
    // so ins-type gives "ins-type", "1" and "1".
    for (const auto& [key, value] : map)
        expected += platform::WideToUtf8(key.str()) + "\t" +
                    std::to_string(static_cast<int>(value.GetType())) + "\t" +
                    platform::WideToUtf8(value.ToString().str()) + "\n";
    EXPECT_EQ(parsed, expected);
}

TEST(ParameterText, ReadingTheTextGivesBackEveryValue) {
    CoreMap map;
    // Reading must clear the map first: if this entry stayed, the map would have seven entries
    // against the sample's six.
    SetDataToCoreMap(map, L"stale", 3);
    ASSERT_TRUE(XMLStrToMap(platform::Utf8ToWide(Golden()), map));
    const CoreMap sample = SampleMap();
    ASSERT_EQ(map.size(), sample.size());
    for (const auto& [key, value] : sample) {
        SCOPED_TRACE(platform::WideToUtf8(key.str()));
        const CoreParam& read = map.at(key);
        // All getters are compared, not just the one that fits the type, so a value read back must
        // also convert to other types as the original does.
        EXPECT_EQ(read.GetType(), value.GetType());
        EXPECT_EQ(read.ToString(), value.ToString());
        EXPECT_EQ(read.GetStr(), value.GetStr());
        EXPECT_EQ(read.GetInt(), value.GetInt());
        EXPECT_EQ(read.GetDbl(), value.GetDbl());
        EXPECT_EQ(read.GetPoint3d(), value.GetPoint3d());
    }
}

// One text with a single resulting entry. The string, the real and the point are checked for every
// row, so a row also states what the getters of the other types give.
struct ReadCase {
    const char* what;
    const wchar_t* text;
    const wchar_t* key;
    CoreParam::Type type;
    const wchar_t* str;
    double real;
    AcGePoint3d point;
};

TEST(ParameterText, TheReaderToleratesWhatWritersVaryAndRefusesWrongShapes) {
    // A comma between digits is a decimal one and a comma before a blank separates, so "1,5, 2"
    // gives 1.5 and 2. A point with the wrong number of coordinates, or the unknown type 7,
    // becomes an empty string, whereas a missing or non-numeric type keeps the content as a
    // string: "5,5" stays as it is and still gives 5.5 as a real. For a repeated key the last
    // element wins.
    const std::vector<ReadCase> cases = {
        {"blanks and line breaks between elements, more attributes",
         L"  \n<b extra=\"x\" type=\"2\">1,25</b>\n\n",
         L"b",
         CoreParam::eDbl,
         L"1.2500000000",
         1.25,
         {}},
        {"a 2D point with a decimal comma",
         L"<a type=\"3\">1,5, 2</a>",
         L"a",
         CoreParam::ePoint2d,
         L"",
         0,
         {1.5, 2, 0}},
        {"a 3D point",
         L"<a type=\"4\">1 -2 3.5</a>",
         L"a",
         CoreParam::ePoint3d,
         L"",
         0,
         {1, -2, 3.5}},
        {"a 2D point of three numbers",
         L"<a type=\"3\">1 2 3</a>",
         L"a",
         CoreParam::eStr,
         L"",
         0,
         {}},
        {"a 3D point of two numbers", L"<a type=\"4\">1, 2</a>", L"a", CoreParam::eStr, L"", 0, {}},
        {"an unknown type", L"<a type=\"7\">x</a>", L"a", CoreParam::eStr, L"", 0, {}},
        {"no type", L"<a>5,5</a>", L"a", CoreParam::eStr, L"5,5", 5.5, {}},
        {"a type that is no number", L"<a type=\"x\">5</a>", L"a", CoreParam::eStr, L"5", 5, {}},
        {"an integer with a tail",
         L"<a type=\"1\">12abc</a>",
         L"a",
         CoreParam::eInt,
         L"12",
         12,
         {}},
        {"a tenth",
         L"<a type=\"2\">0.10000000000000</a>",
         L"a",
         CoreParam::eDbl,
         L"0.1000000000",
         0.1,
         {}},
        {"a repeated key",
         L"<a type=\"1\">1</a><a type=\"1\">2</a>",
         L"a",
         CoreParam::eInt,
         L"2",
         2,
         {}},
        {"an empty element", L"<a type=\"0\"/>\r\n", L"a", CoreParam::eStr, L"", 0, {}},
    };
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.what);
        CoreMap map;
        SetDataToCoreMap(map, L"earlier", 1);
        ASSERT_TRUE(XMLStrToMap(c.text, map));
        // Exactly one entry means that "earlier" has gone and that a repeated key did not add a
        // second.
        ASSERT_EQ(map.size(), 1u);
        const CoreParam& value = map.at(c.key);
        EXPECT_EQ(value.GetType(), c.type);
        EXPECT_EQ(value.GetStr(), c.str);
        // Compared exactly, without a tolerance: 0.10000000000000 must be read as the very double
        // that the literal 0.1 gives.
        EXPECT_EQ(value.GetDbl(), c.real);
        EXPECT_EQ(value.GetPoint3d(), c.point);
    }
}

// The writer's own form is read without a document; a comment before it makes the document
// read it: both give the same map, or both refuse the text.
TEST(ParameterText, TheWritersFormReadsAsTheDocumentReadsIt) {
    CString written;
    MapToXMLStr(written, SampleMap());
    // After the writer's own text come near misses: a doubled blank, a wrong closing tag, a tail
    // behind the last element, a control character, bare line breaks. Keys also come repeated and
    // out of order, and the last row breaks only at its third element, after two good ones.
    const std::vector<CString> texts = {
        written,
        platform::Utf8ToWide(Golden()),
        L"<a type=\"1\">1</a><a type=\"2\">2,5</a>",
        L"<a type=\"0\"></a>\r\n<b type=\"0\"/>",
        L"<a type=\"0\">x > y</a>",
        L"<a type=\"0\">&lt;&amp;</a>",
        L"<a type=\"0\"> x </a>",
        L"<a type=\"0\">one\r\ntwo</a>",
        L"<a type=\"0\">]]></a>",
        L"<a type=\"0\">\x01</a>",
        L"<ключ type=\"1\">3</ключ>",
        L"<a type=\"1\">1</a>tail",
        L"<a type=\"1\">1</b>",
        L"<a  type=\"1\">1</a>",
        L"<b type=\"1\">1</b><a type=\"1\">2</a><b type=\"0\">3</b><a type=\"2\">4</a>",
        L"<b type=\"1\">1</b><a type=\"1\">2</a><c type=\"1\">3</b>",
    };
    const auto same = [](const CoreMap& one, const CoreMap& other) {
        // With equal sizes, finding each entry of one map in the other is enough; the other can
        // then hold nothing extra.
        if (one.size() != other.size()) return false;
        for (const auto& [key, value] : one) {
            const auto found = other.find(key);
            if (found == other.end()) return false;
            const CoreParam& twin = found->second;
            if (value.GetType() != twin.GetType() || value.GetStr() != twin.GetStr() ||
                value.GetDbl() != twin.GetDbl() || !(value.GetPoint3d() == twin.GetPoint3d()))
                return false;
        }
        return true;
    };
    for (const CString& text : texts) {
        SCOPED_TRACE(platform::WideToUtf8(text.GetString()));
        CoreMap plain;
        CoreMap read;
        EXPECT_EQ(XMLStrToMap(text, plain), XMLStrToMap(CString(L"<!---->") + text, read));
        // Compared after a refusal as well, so a text that fails halfway may not leave entries
        // behind in just one of the maps.
        EXPECT_TRUE(same(plain, read));
    }
}

TEST(ParameterText, AnEmptyTextLeavesTheMapAndABrokenOneEmptiesIt) {
    CoreMap map;
    SetDataToCoreMap(map, L"kept", 1);
    // An empty text counts as success yet changes nothing, so true does not tell a caller that the
    // map was filled from the text.
    EXPECT_TRUE(XMLStrToMap(L"", map));
    EXPECT_EQ(map.size(), 1u);
    EXPECT_FALSE(XMLStrToMap(L"<a type=\"1\">1</b>", map));
    EXPECT_TRUE(map.empty());
}

TEST(ParameterText, OnlyMapsWithXmlNamesAndCharactersCanBeWritten) {
    CoreMap map = SampleMap();
    EXPECT_TRUE(CanWriteAsText(map));
    for (const wchar_t* key : {L"1st", L"two words", L"a<b", L""}) {
        // Each key goes into a fresh copy of a map known to be writable, so a refusal can come
        // only from that key.
        CoreMap bad = map;
        SetDataToCoreMap(bad, key, 1);
        EXPECT_FALSE(CanWriteAsText(bad)) << platform::WideToUtf8(key);
    }
    CoreMap control = map;
    // XML 1.0 has no way to write this control character, not even as a character reference, so it
    // is refused rather than escaped.
    SetDataToCoreMap(control, L"bell", L"a\x07");
    EXPECT_FALSE(CanWriteAsText(control));
}

// A key is taken exactly where it is an XML name: every ASCII character, and a few beyond, as
// the first, a middle and the last of a key.
TEST(ParameterText, AKeyIsTakenJustWhereItIsAnXmlName) {
    std::vector<wchar_t> letters;
    // Starts at 1 because the key is passed as a C string, which a zero character would cut short.
    for (wchar_t c = 1; c < 0x80; ++c) letters.push_back(c);
    // These need the different places in a key: 0xB7 and 0x300 may stand inside an XML name but
    // not begin one, while 0xD7 may not stand in one at all.
    for (const wchar_t c : {0xB7, 0xC0, 0xD7, 0x300, 0x37E, 0x416, 0x2040, 0xFFFE})
        letters.push_back(c);
    int taken = 0;
    for (const wchar_t c : letters) {
        for (const std::wstring& key :
             {std::wstring(1, c), std::wstring(L"a") + c, std::wstring(L"a") + c + L"b",
              std::wstring(1, c) + L"-x.1"}) {
            CoreMap map;
            SetDataToCoreMap(map, key.c_str(), 1);
            // The platform's own name check is the judge, and both the check alone and the write
            // must agree with it.
            const bool name = platform::xml::IsXmlName(key);
            EXPECT_EQ(CanWriteAsText(map), name) << static_cast<int>(c);
            CString text;
            EXPECT_EQ(WriteAsText(map, text), name) << static_cast<int>(c);
            taken += name ? 1 : 0;
        }
    }
    // Keeps the loop from passing with every key refused. The 52 ASCII letters in four forms
    // already give 208.
    EXPECT_GT(taken, 200);
}

// The store's one pass: the golden text for a map that can be written, nothing for one that
// cannot, whichever entry is the bad one.
TEST(ParameterText, WritingAsTextChecksAndWritesInOnePass) {
    CString text = L"earlier";
    ASSERT_TRUE(WriteAsText(SampleMap(), text));
    EXPECT_EQ(platform::WideToUtf8(text.str()), Golden());
    // Bad keys and bad values, under names from the start, the middle and the end of the alphabet,
    // so that the bad entry may also be met after good ones have been written.
    const struct {
        const wchar_t* key;
        const wchar_t* value;
    } bad[] = {{L"1st", L"x"}, {L"aa", L"a\x07"}, {L"zz", L"\xFFFE"}, {L"", L"x"}};
    for (const auto& entry : bad) {
        SCOPED_TRACE(platform::WideToUtf8(entry.key));
        CoreMap map = SampleMap();
        SetDataToCoreMap(map, entry.key, entry.value);
        text = L"earlier";
        EXPECT_FALSE(WriteAsText(map, text));
        // Neither the earlier text nor the part written before the bad entry may remain.
        EXPECT_TRUE(text.IsEmpty());
        EXPECT_FALSE(CanWriteAsText(map));
    }
}

// Numbers and points are written straight into the text: each element's content is the
// value's own text, an empty one closing the element at once.
TEST(ParameterText, EveryElementHoldsItsValuesText) {
    // Besides plain numbers come the limits of int, a negative zero, very small and very large
    // reals, NaN and infinity. The expected content is taken from ToString, so the test asks only
    // that the element agrees with it, not how NaN is spelled.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    std::vector<CoreParam> values;
    for (const int number : {0, 7, -1, 1000000, INT_MAX, INT_MIN}) values.emplace_back() = number;
    for (const double number : {0.0, -0.0, 1e-15, -2.5, 1e300, -1e300, nan, -inf})
        values.emplace_back() = number;
    for (const wchar_t* text : {L"", L"a", L"&&<<>>", L"1 < 2 & 3 > 2"})
        values.emplace_back() = text;
    values.emplace_back().SetValue(AcGePoint2d(nan, -0.0));
    values.emplace_back().SetValue(AcGePoint3d(inf, 1e300, -1.25));
    for (const CoreParam& value : values) {
        const std::wstring content = value.ToString().str();
        SCOPED_TRACE(platform::WideToUtf8(content));
        CoreMap map{{L"k", value}};
        std::wstring escaped;
        // Escaped here by hand, apart from the writer: only these three characters change, so "1 <
        // 2 & 3 > 2" becomes "1 &lt; 2 &amp; 3 &gt; 2".
        for (const wchar_t ch : content)
            escaped += ch == L'&'   ? L"&amp;"
                       : ch == L'<' ? L"&lt;"
                       : ch == L'>' ? L"&gt;"
                                    : std::wstring(1, ch);
        const std::wstring type = std::to_wstring(static_cast<int>(value.GetType()));
        // An empty string of type 0 must give <k type="0"/> and never an opening and a closing tag
        // with nothing between.
        const std::wstring element = content.empty()
                                         ? L"<k type=\"" + type + L"\"/>\r\n"
                                         : L"<k type=\"" + type + L"\">" + escaped + L"</k>\r\n";
        CString text;
        MapToXMLStr(text, map);
        EXPECT_EQ(text.str(), element);
        ASSERT_TRUE(WriteAsText(map, text));
        EXPECT_EQ(text.str(), element);
        EXPECT_TRUE(CanWriteAsText(map));
    }
}

// A text whose length is a multiple of 128 ends in an empty piece: 127 units give one piece, 128
// give two with the last one empty, and 300 give pieces of 128, 128 and 44.
TEST(ParameterPieces, TheTextIsCutInto128UnitPiecesBehindTheirCount) {
    for (const int length : {0, 1, 127, 128, 129, 255, 256, 300}) {
        SCOPED_TRACE(length);
        CString text;
        // One of the two letters takes more than one byte in UTF-8, so a cut measured in bytes
        // would not give these lengths.
        for (int i = 0; i < length; ++i) text.AppendChar(i % 2 == 0 ? L'ж' : L'q');
        // The pieces go behind what the vector already holds, which is why its size is count + 1
        // and the loop starts at 1.
        std::vector<CString> pieces{L"before"};
        const int count = TrimString(text, pieces);
        EXPECT_EQ(count, length / 128 + 1);
        // Must stop the test on a mismatch, since the loop indexes up to count.
        ASSERT_EQ(static_cast<int>(pieces.size()), count + 1);
        CString joined;
        for (int i = 1; i <= count; ++i) {
            EXPECT_LE(pieces[i].GetLength(), 128);
            if (i < count) {
                EXPECT_EQ(pieces[i].GetLength(), 128);
            }
            joined += pieces[i];
        }
        EXPECT_EQ(joined, text);
        EXPECT_EQ(pieces.back().GetLength(), length % 128);
    }
}

}  // namespace
