/*
 * Tests the DXF text layer from both ends: the filer that turns code and text pairs into typed
 * items and back, and the functions below it that split lines, decode strings and convert numbers.
 * Filer tests use a fixture with a database, needed to resolve handles to objects, while tests of
 * the plain functions run without one. Several of those functions have a quick way for common
 * input and a longer one for the rest, so the cases crowd around the border between them and
 * compare the result with a slower or standard conversion.
 */
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "platform/base/strings/Utf8.h"
#include "platform/db/dxf/imp/CodePageText.h"
#include "platform/db/filing/DxfPairFiler.h"
#include "platform/db/tests/SampleDrawing.h"

namespace {

using platform::db::DxfPair;
using platform::db::DxfPairFiler;
using platform::db::DxfPairs;

class DxfFiler : public dbtest::DrawingTest {};

TEST_F(DxfFiler, ReadsEachGroupAsItsKindAndPushesTheLastOneBack) {
    const DxfPairs pairs = {{100, "AcDbThing"}, {10, "1.5"}, {20, "2.5"},    {30, "3.5"},
                            {11, "4"},          {21, "5"},   {280, "2"},     {1, "abc^J^ d"},
                            {320, "1F"},        {330, "1"},  {310, "00FF10"}};
    DxfPairFiler filer(db.get(), pairs.data(), pairs.data() + pairs.size(), nullptr);
    // Asking for the wrong subclass must not use up the marker, or the next question would fail.
    // The right name does consume it, so the first item read is the point.
    EXPECT_FALSE(filer.atSubclassData(L"AcDbOther"));
    EXPECT_TRUE(filer.atSubclassData(L"AcDbThing"));
    resbuf item;
    ASSERT_EQ(filer.readResBuf(&item), Acad::eOk);
    EXPECT_EQ(item.restype, 10);
    // Groups 10, 20 and 30 arrive as a single item under the code 10.
    EXPECT_EQ(item.resval.rpoint[2], 3.5);
    ASSERT_EQ(filer.readResBuf(&item), Acad::eOk);
    EXPECT_EQ(item.restype, 11);
    EXPECT_EQ(item.resval.rpoint[1], 5.0);
    // No group 31 follows, so the Z of this point is 0 and not the 3.5 left in the item by the
    // previous point.
    EXPECT_EQ(item.resval.rpoint[2], 0.0);
    // The whole point goes back, both of its pairs, and the next read returns it again under code
    // 11.
    filer.pushBackItem();
    ASSERT_EQ(filer.readResBuf(&item), Acad::eOk);
    EXPECT_EQ(item.restype, 11);
    ASSERT_EQ(filer.readResBuf(&item), Acad::eOk);
    EXPECT_EQ(item.resval.rint, 2);
    ASSERT_EQ(filer.readResBuf(&item), Acad::eOk);
    // In the file ^J stands for a line feed and a caret followed by a blank for the caret itself.
    EXPECT_STREQ(item.resval.rstring, L"abc\n^d");
    ASSERT_EQ(filer.readResBuf(&item), Acad::eOk);
    // A 320 handle stays text, while the 330 after it is resolved to an object of the database,
    // here the named objects dictionary with handle 1.
    EXPECT_STREQ(item.resval.rstring, L"1F");
    ASSERT_EQ(filer.readResBuf(&item), Acad::eOk);
    EXPECT_EQ(platform::db::NameToId(item.resval.rlname), db->namedObjectsDictionaryId());
    ASSERT_EQ(filer.readResBuf(&item), Acad::eOk);
    ASSERT_EQ(item.resval.rbinary.clen, 3);
    // Six hex digits give three bytes. The cast is needed because plain char may be signed, and
    // 0xFF would then compare as -1.
    EXPECT_EQ(static_cast<unsigned char>(item.resval.rbinary.buf[1]), 0xFF);
    EXPECT_TRUE(filer.atEndOfObject());
    EXPECT_EQ(filer.readResBuf(&item), Acad::eEndOfObject);
}

TEST_F(DxfFiler, RecordsAnErrorWithItsStatusAndMessage) {
    const DxfPairs pairs = {{40, "not a number"}};
    DxfPairFiler filer(db.get(), pairs.data(), pairs.data() + 1, nullptr);
    resbuf item;
    EXPECT_EQ(filer.readResBuf(&item), Acad::eInvalidResBuf);
    EXPECT_EQ(filer.filerStatus(), Acad::eInvalidResBuf);
    // The status sticks after a failed read, so it is cleared before the next error is set.
    filer.resetFilerStatus();
    // The status passed in is also returned, so a reader can record the error and return it in one
    // statement. The message is formatted like printf, with 10 put in place of %d.
    EXPECT_EQ(filer.setError(Acad::eInvalidDxfCode, L"nError: expected group code %d", 10),
              Acad::eInvalidDxfCode);
    EXPECT_EQ(filer.filerStatus(), Acad::eInvalidDxfCode);
    EXPECT_STREQ(filer.errorMessage(), L"nError: expected group code 10");
}

TEST_F(DxfFiler, WritesPointsAsThreeGroupsAndBytesInChunksOf127) {
    DxfPairFiler filer(db.get());
    filer.writePoint3d(AcDb::kDxfXCoord, AcGePoint3d(1, 2.5, -3), kDfltPrec);
    filer.writeAngle(AcDb::kDxfAngle, std::numbers::pi / 2, kDfltPrec);
    filer.writeString(AcDb::kDxfText, L"a^b\tc");
    // 300 bytes split into 127, 127 and 46. At two hex digits a byte that makes texts of 254, 254
    // and 92 characters.
    const std::string bytes(300, '\x01');
    filer.writeBytes(AcDb::kDxfBinaryChunk, bytes.data(), bytes.size());
    const DxfPairs& out = filer.pairs();
    // Three groups for the point, one for the angle, one for the string and three for the bytes.
    ASSERT_EQ(out.size(), 8u);
    EXPECT_EQ(out[0].code, 10);
    EXPECT_EQ(out[1].code, 20);
    EXPECT_EQ(out[1].text, "2.5");
    EXPECT_EQ(out[2].text, "-3.0");
    EXPECT_EQ(out[3].text, "90.0");
    EXPECT_EQ(out[4].text, "a^ b^Ic");
    EXPECT_EQ(out[5].text.size(), 254u);
    EXPECT_EQ(out[7].text.size(), 2u * (300 - 254));
}

TEST(DxfText, PairsReadBackAsTheyWereWrittenWithEitherLineEnd) {
    const platform::db::DxfPairs pairs = {{0, "SECTION"}, {2, "HEADER"}, {9, "$ACADVER"},
                                          {1, "AC1032"},  {0, "ENDSEC"}, {0, "EOF"}};
    std::string text = platform::db::WriteDxfPairs(pairs);
    platform::db::DxfPairs back;
    std::wstring error;
    ASSERT_TRUE(platform::db::ReadDxfPairs(text, back, error));
    ASSERT_EQ(back.size(), pairs.size());
    EXPECT_EQ(back[3].text, "AC1032");
    // Dropping the carriage returns leaves the same pairs with bare line feeds.
    std::erase(text, '\r');
    back.clear();
    ASSERT_TRUE(platform::db::ReadDxfPairs(text, back, error));
    EXPECT_EQ(back.size(), pairs.size());
    back.clear();
    // The third line should hold a group code but is no number, so the whole read fails and gives
    // a reason.
    EXPECT_FALSE(platform::db::ReadDxfPairs("  0\nSECTION\nnot a code\nx\n", back, error));
    EXPECT_FALSE(error.empty());
}

// A file's text is the same as a name where it decodes to that name: plain ASCII is compared
// in one pass, and carets, UTF-8 and a NUL take the long way, wherever they stand.
TEST(DxfText, TextsAreTheSameAsANameWhereTheyDecodeToIt) {
    struct Case {
        std::string text;
        std::wstring name;
        bool same;
    };
    // The names differ from the text at the first letter, the last letter or in length, so a
    // comparison that stops early or skips an end is caught. The strings with a NUL carry an
    // explicit length, since a plain literal would be cut at it; such a text equals the name
    // before the NUL.
    const std::vector<Case> cases = {
        {"", L"", true},
        {"", L"A", false},
        {"A", L"", false},
        {"AcDbEntity", L"AcDbEntity", true},
        {"AcDbEntity", L"AcDbEntityX", false},
        {"AcDbEntityX", L"AcDbEntity", false},
        {"AcDbEntitx", L"AcDbEntity", false},
        {"BcDbEntity", L"AcDbEntity", false},
        {"Tab^I", L"Tab\t", true},
        {"Tab^I", L"Tab^I", false},
        {"Tub^I", L"Tab\t", false},
        {"^ caret", L"^caret", true},
        {"\xD0\xA1\xD0\xB5\xD1\x82\xD1\x8C_1", L"\u0421\u0435\u0442\u044C_1", true},
        {"Net\xD0\xA1", L"Net\u0421", true},
        {"Nat\xD0\xA1", L"Net\u0421", false},
        {"Net\xD0\xA1", L"Net", false},
        {std::string("ab\0cd", 5), L"ab", true},
        {std::string("ab\0cd", 5), L"ab cd", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(platform::db::SameDxfText(c.text, c.name), c.same) << c.text;
        // The quick comparison must agree with decoding the text in full and comparing, whatever
        // the table says.
        EXPECT_EQ(platform::db::SameDxfText(c.text, c.name),
                  platform::db::DecodeDxfText(c.text) == c.name)
            << c.text;
    }
}

// Short plain texts are written by a quicker way than the rest: both give the file's form,
// and each reads back as the text it was.
TEST(DxfText, TextsAreWrittenWithCaretsForControlCharactersAndAsUtf8) {
    // Lengths 64 and 65 are tried side by side, and the caret is placed as the 64th character,
    // where a check that stops one short would miss it.
    const std::wstring plain64(64, L'x');
    const std::wstring caretAtEnd = std::wstring(63, L'x') + L'^';
    const struct {
        std::wstring text;
        std::string file;
    } cases[] = {
        {L"", ""},
        {L"Layer 0", "Layer 0"},
        {L" !~", " !~"},
        {L"a^b", "a^ b"},
        {L"tab\there", "tab^Ihere"},
        {L"line\r\n", "line^M^J"},
        {L"Слой 1", "\xD0\xA1\xD0\xBB\xD0\xBE\xD0\xB9 1"},
        {L"\x7F", "\x7F"},
        {plain64, std::string(64, 'x')},
        {plain64 + L'y', std::string(64, 'x') + 'y'},
        {caretAtEnd, std::string(63, 'x') + "^ "},
    };
    for (const auto& c : cases) {
        // The leading sign shows that the function appends and keeps what the string already held.
        std::string out = "=";
        platform::db::AppendEncodedDxfText(c.text, out);
        EXPECT_EQ(out, "=" + c.file) << platform::WideToUtf8(c.text);
        EXPECT_EQ(platform::db::DecodeDxfText(c.file), c.text) << c.file;
    }
}

// Blanks and digits are read at once; every other form goes the long way and reads the same.
TEST(DxfText, IntegersAreReadInEveryFormWritersPutThem) {
    // The cases run from nine digits to ten, and up to 9223372036854775807, the largest 64-bit
    // value; one more is refused rather than wrapped. A real form such as 1.0 counts as 1, but
    // blanks alone or a blank between digits do not make a number.
    const struct {
        std::string_view text;
        bool read;
        long long value;
    } cases[] = {
        {"  0", true, 0},
        {"70", true, 70},
        {"999999999", true, 999999999},
        {"  1234567890", true, 1234567890},
        {"-5", true, -5},
        {"+5", true, 5},
        {"\t3", true, 3},
        {" 7 ", true, 7},
        {"1.0", true, 1},
        {"9223372036854775807", true, 9223372036854775807LL},
        {"9223372036854775808", false, 0},
        {"", false, 0},
        {"   ", false, 0},
        {"12a", false, 0},
        {"1 2", false, 0},
    };
    for (const auto& c : cases) {
        // On a refusal the output is not compared, so callers should rely on the returned flag
        // alone.
        long long value = -1;
        EXPECT_EQ(platform::db::ParseInteger(c.text, value), c.read) << c.text;
        if (c.read) {
            EXPECT_EQ(value, c.value) << c.text;
        }
    }
}

TEST(DxfText, GroupCodesStandRightAlignedInThreePlacesWithTheirLineEnd) {
    // Three places are a minimum width: 5 is padded to two blanks and a digit, while 1000 takes
    // four places and is not cut. A minus sign counts as a place, so -1 gets one blank.
    const struct {
        int code;
        std::string_view lineEnd;
        std::string line;
    } cases[] = {
        {0, "\r\n", "  0\r\n"}, {5, "\n", "  5\n"},       {10, "\r\n", " 10\r\n"},
        {100, "\n", "100\n"},   {999, "\r\n", "999\r\n"}, {1000, "\r\n", "1000\r\n"},
        {1071, "\n", "1071\n"}, {-1, "\n", " -1\n"},
    };
    for (const auto& c : cases) {
        std::string text = "x";
        platform::db::AppendDxfCode(c.code, text, c.lineEnd);
        EXPECT_EQ(text, "x" + c.line) << c.code;
    }
}

// Line ends are looked for several bytes at a time: every place of the end in such a step,
// bytes one bit away from a line feed, and a last line without its end.
TEST(DxfText, EachValueEndsAtItsOwnLineFeedWhereverItFalls) {
    platform::db::DxfPairs pairs = {{0, "SECTION"}};
    const std::string filler = "a\x0b\x8a\t\x0e\x8b\x09z";
    // Lengths 0 to 20 shift the following line ends through every position of a multi-byte step.
    // The value is raw bytes, as the pair layer does no caret encoding of its own.
    for (size_t length = 0; length <= 20; ++length) {
        std::string value;
        for (size_t i = 0; i < length; ++i) value += filler[i % filler.size()];
        pairs.push_back({1, value});
    }
    pairs.push_back({0, "EOF"});
    for (const bool crLf : {true, false}) {
        std::string text = platform::db::WriteDxfPairs(pairs);
        if (!crLf) std::erase(text, '\r');
        for (const bool cutShort : {false, true}) {
            // Removes just the final line end, two bytes with a carriage return and one without,
            // so EOF is the last thing in the text.
            const std::string read = cutShort ? text.substr(0, text.size() - (crLf ? 2 : 1)) : text;
            platform::db::DxfPairs back;
            std::wstring error;
            ASSERT_TRUE(platform::db::ReadDxfPairs(read, back, error)) << error;
            ASSERT_EQ(back.size(), pairs.size());
            for (size_t i = 0; i < pairs.size(); ++i) {
                EXPECT_EQ(back[i].code, pairs[i].code) << i;
                EXPECT_EQ(back[i].text, pairs[i].text) << i;
                EXPECT_EQ(back[i].line, 2 * i + 1) << i;
            }
        }
    }
}

TEST(DxfText, BinaryFilesAndImpossibleCodesAreRefusedSayingWhy) {
    platform::db::DxfPairs back;
    std::wstring error;
    // The explicit length keeps the NUL bytes, at which a plain literal would end.
    const std::string binary("AutoCAD Binary DXF\r\n\x1a\0\0\0SECTION\0", 30);
    EXPECT_FALSE(platform::db::ReadDxfPairs(binary, back, error));
    EXPECT_NE(error.find(L"binary DXF"), std::wstring::npos) << error;
    EXPECT_FALSE(platform::db::ReadDxfPairs("  0\nSECTION\n99999\nx\n", back, error));
    EXPECT_EQ(error.rfind(L"line 3:", 0), 0u) << error;
}

TEST(DxfText, OldFilesSpellCharactersOutsideTheirCodePageAsUnicodeEscapes) {
    // The escapes are replaced in place and the letters already in UTF-8 pass through. An escape
    // without four hex digits stays as it was written.
    std::string text = "\\U+0421\\U+0435ть \\U+ZZZZ";
    platform::db::DecodeCodePageEscapes(text);
    EXPECT_EQ(platform::Utf8ToWide(text), L"Сеть \\U+ZZZZ");
    // The pair layer itself takes a backslash as it stands, as later files keep it.
    EXPECT_EQ(platform::db::DecodeDxfText("\\U+0421"), L"\\U+0421");
}

TEST(DxfText, ATextEndsAtItsFirstNulAsItIsWrittenBack) {
    using namespace std::string_literals;
    // The s suffix keeps embedded NULs in the strings. A NUL spelled with a caret, ^@, ends the
    // text just as a raw one does, so A^@B gives A.
    const std::pair<std::string, std::wstring> cases[] = {
        {"DICTIONARYVAR\0\0\0"s, L"DICTIONARYVAR"},
        {"A^@B"s, L"A"},
        {"\xD0\xA1\0x"s, L"С"},
        {"^@"s, L""},
        {"A^ B"s, L"A^B"},
    };
    for (const auto& [text, decoded] : cases)
        EXPECT_EQ(platform::db::DecodeDxfText(text), decoded) << text;
}

TEST_F(DxfFiler, APointMayLeaveOutItsYButNotItsX) {
    struct PointCase {
        DxfPairs pairs;
        double x, y, z;
        // The code of the group read after the point.
        int next;
    };
    // A missing Y or Z reads as 0, and Z may follow X directly. Order still matters: in the last
    // case 23 comes after 33, so it is no longer part of the point and is read next as a group of
    // its own.
    const PointCase cases[] = {
        {{{13, "1"}, {23, "2"}, {33, "3"}, {1, "a"}}, 1, 2, 3, 1},
        {{{13, "1"}, {33, "3"}, {1, "a"}}, 1, 0, 3, 1},
        {{{13, "1"}, {23, "2"}, {1, "a"}}, 1, 2, 0, 1},
        {{{13, "1"}, {1, "a"}}, 1, 0, 0, 1},
        {{{13, "1"}, {33, "3"}, {23, "2"}}, 1, 0, 3, 23},
    };
    for (const PointCase& c : cases) {
        DxfPairFiler filer(db.get(), c.pairs.data(), c.pairs.data() + c.pairs.size(), nullptr);
        resbuf item;
        ASSERT_EQ(filer.readResBuf(&item), Acad::eOk);
        EXPECT_EQ(item.restype, 13);
        EXPECT_EQ(item.resval.rpoint[0], c.x);
        EXPECT_EQ(item.resval.rpoint[1], c.y);
        EXPECT_EQ(item.resval.rpoint[2], c.z);
        ASSERT_EQ(filer.readResBuf(&item), Acad::eOk);
        EXPECT_EQ(item.restype, c.next);
    }
}

struct IntegerCase {
    int code;
    const char* text;
    bool readable;
};

TEST_F(DxfFiler, IntegersOutsideTheirGroupsRangeAreReadErrorsNamingTheLine) {
    // Both the signed and the unsigned spelling of a width are accepted: group 70 takes 65535 but
    // not 65536 or -32769, and group 90 takes 4294967295 but not one more. Real forms pass when
    // their value fits, so 9.2e18 is fine for the 64-bit group 160 and 1e+20 is not.
    const IntegerCase cases[] = {
        {70, "32767", true},          {70, "65535", true},        {70, "65536", false},
        {70, "-32769", false},        {70, "1e+20", false},       {90, "4294967295", true},
        {90, "4294967296", false},    {90, "-2147483649", false}, {160, "1e+20", false},
        {160, "9.2e18", true},        {160, "nan", false},        {70, "3.0", true},
        {1071, "-2147483649", false},
    };
    for (const IntegerCase& c : cases) {
        // The third member is the line of the pair in its file, which the error message must begin
        // with.
        DxfPairs pairs = {{c.code, c.text, 41}};
        DxfPairFiler filer(db.get(), pairs.data(), pairs.data() + pairs.size(), nullptr);
        resbuf item;
        EXPECT_EQ(filer.readItem(&item) == Acad::eOk, c.readable) << c.code << " " << c.text;
        if (!c.readable) {
            EXPECT_EQ(std::wstring(filer.errorMessage()).rfind(L"line 41:", 0), 0u)
                << filer.errorMessage();
        }
    }
}

// A drawing holds finite numbers only: the C library's spellings of the others are no reals
// of the file. A point checks every axis and is named by the line it starts on.
struct RealCase {
    DxfPairs pairs;
    // The text that the message must quote, which for a point is that of the failing axis.
    const char* bad;
};

TEST_F(DxfFiler, RealsThatAreNoFiniteNumberAreReadErrorsNamingTheLine) {
    const std::vector<RealCase> cases = {
        {{{40, "nan", 41}}, "nan"},
        {{{40, "-inf", 41}}, "-inf"},
        {{{1040, "infinity", 41}}, "infinity"},
        {{{50, "1e400", 41}}, "1e400"},
        {{{10, "NAN", 41}, {20, "0", 42}, {30, "0", 43}}, "NAN"},
        {{{10, "0", 41}, {20, "0", 42}, {30, "inf", 43}}, "inf"},
    };
    for (const RealCase& c : cases) {
        DxfPairFiler filer(db.get(), c.pairs.data(), c.pairs.data() + c.pairs.size(), nullptr);
        resbuf item;
        EXPECT_NE(filer.readItem(&item), Acad::eOk) << c.bad;
        const std::wstring message = filer.errorMessage();
        EXPECT_EQ(message.rfind(L"line 41:", 0), 0u) << message;
        EXPECT_NE(message.find(L"\"" + platform::Utf8ToWide(c.bad) + L"\""), std::wstring::npos)
            << message;
    }
}

// Whatever way a group is written, a real group whose text is no finite number is noted:
// the first one since the watch began, for every kind of real code, texts never.
TEST_F(DxfFiler, TheFirstRealWrittenAsNoFiniteNumberIsNoted) {
    struct WrittenCase {
        const char* what;
        std::function<void(DxfPairFiler&)> write;
        // The group code that should be noted, or nothing when all the reals were finite.
        std::optional<int> noted;
    };
    const double infinity = std::numeric_limits<double>::infinity();
    // An angle of 1e308 radians is finite but overflows once multiplied into degrees, so the check
    // has to look at the value as written. The infinity after it under code 40 must not replace
    // the 50 already noted. A point's Z is noted under its own code, 31 for a point at 11, and a
    // nan in text group 1 is plain text.
    const WrittenCase cases[] = {
        {"finite reals and a point",
         [](DxfPairFiler& filer) {
             filer.writeDouble(AcDb::kDxfReal, 1.5, kDfltPrec);
             filer.writePoint3d(AcDb::kDxfXCoord, {1, -0.0, 5e-324}, kDfltPrec);
             filer.writePair(1040, "2.25");
         },
         std::nullopt},
        {"an overflowing angle",
         [&](DxfPairFiler& filer) {
             filer.writeAngle(AcDb::kDxfAngle, 1e308, kDfltPrec);
             filer.writeDouble(AcDb::kDxfReal, infinity, kDfltPrec);
         },
         50},
        {"the z of a point",
         [&](DxfPairFiler& filer) {
             filer.writePoint3d(static_cast<AcDb::DxfCode>(11), {0, 0, std::nan("")}, kDfltPrec);
         },
         31},
        {"a kept text", [](DxfPairFiler& filer) { filer.writePair(1020, "1e999"); }, 1020},
        {"a text group", [](DxfPairFiler& filer) { filer.writePair(1, "nan"); }, std::nullopt},
    };
    for (const WrittenCase& c : cases) {
        std::string text;
        DxfPairFiler filer(db.get(), text);
        // Written before the watch starts, so it must not be noted; without this line a filer that
        // always watched would pass too.
        filer.writeDouble(AcDb::kDxfReal, infinity, kDfltPrec);
        filer.watchReals();
        c.write(filer);
        EXPECT_EQ(filer.firstNonFiniteReal(), c.noted) << c.what;
    }
}

TEST(DxfText, RealsAreWrittenShortestAndReadBackExactly) {
    // 1/3 needs all its digits to come back exactly and 5e-324 is the smallest positive double, so
    // the comparison below allows no tolerance.
    for (const double value : {0.1, 1.0 / 3.0, -2.0, 1e20, 123456.789, 5e-324}) {
        double back = 0.0;
        ASSERT_TRUE(platform::db::ParseReal(platform::db::FormatReal(value), back));
        EXPECT_EQ(back, value);
    }
    // A whole number keeps a decimal point, so it is still seen as a real.
    EXPECT_EQ(platform::db::FormatReal(2.0), "2.0");
}

// Reals are read as the C library reads them, blanks and a leading '+' aside: plain decimals,
// which take a shorter way, and every other form alike.
TEST(DxfText, RealsAreReadAsTheCLibraryReadsThem) {
    // The list straddles the limits of a short way: 15 digits against 16, many leading zeros, and
    // 9007199254740993, which is 2^53 + 1 and has no exact double, so the rounding must match too.
    std::vector<std::string> texts = {"0",
                                      "-0",
                                      "-0.0",
                                      "0.1",
                                      "  4312345.5",
                                      "+6543210.125\t",
                                      "1.",
                                      ".5",
                                      "-.25",
                                      "123456789012345",
                                      "1234567890123456",
                                      "0.000000000000001",
                                      "9007199254740993",
                                      "1e5",
                                      "-2.5E-3",
                                      "1.7976931348623157e308",
                                      "5e-324",
                                      "00000000000000001.5",
                                      "0.30000000000000004",
                                      "1234567890123456789012345678901234567890.5"};
    std::mt19937_64 random(26);
    std::uniform_int_distribution<long long> mantissas(-999999999999999, 999999999999999);
    std::uniform_int_distribution<int> places(0, 15);
    for (int i = 0; i < 2000; ++i) {
        std::string digits = std::to_string(std::llabs(mantissas(random)));
        const int point = places(random);
        // The point is counted from the right: 12345 with 2 places becomes 123.45, and with 0
        // places it ends in a bare point. Numbers too short for the drawn places stay whole.
        if (point < static_cast<int>(digits.size())) digits.insert(digits.size() - point, ".");
        texts.push_back((i % 2 == 0 ? "-" : "") + digits);
    }
    for (const std::string& text : texts) {
        double parsed = 0.0;
        ASSERT_TRUE(platform::db::ParseReal(text, parsed)) << text;
        const double expected = std::strtod(text.c_str(), nullptr);
        EXPECT_EQ(parsed, expected) << text;
        // Equality treats -0.0 and 0.0 as the same, so the sign is compared on its own.
        EXPECT_EQ(std::signbit(parsed), std::signbit(expected)) << text;
    }
    double ignored = 0.0;
    // The C library would read a leading part of several of these, such as 1.2 of 1.2.3; here the
    // whole text must be a number.
    for (const char* bad : {"", "-", ".", "-.", "1.2.3", "1.-5", "1,5", "--1", "1e", "0x10", "12a",
                            "nan", "-inf", "1e400"})
        EXPECT_FALSE(platform::db::ParseReal(bad, ignored)) << bad;
}

// The shortest form as the standard library gives it, with a decimal point where it has none.
std::string ShortestReal(double value) {
    char buffer[64];
    // to_chars writes no terminating NUL, so the string is bounded by the end pointer it returns.
    std::string text(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
    // Exponent forms such as 1e+20 stay as they are; the n catches both nan and inf.
    if (text.find_first_of(".eEn") == std::string::npos) text += ".0";
    return text;
}

TEST(DxfText, RealsOfFewDecimalPlacesAreWrittenAsTheShortestFormIs) {
    std::vector<double> values = {0.0,     -0.0,     1e6,       -1e6,
                                  1e-4,    0.005,    0.0125,    123.0,
                                  1e14,    999999.5, 4312345.5, 6543210.125,
                                  -0.4142, 0.25,     1e15,      123456789012345.0,
                                  1.5e-6,  1e-7,     0.1 + 0.2, 9007199254740993.0,
                                  2.5e-5,  100.0};
    // Decimals of every few places at every magnitude the fast form takes, and beside them.
    std::mt19937_64 random(26);
    for (int i = 0; i < 200000; ++i) {
        const int places = static_cast<int>(random() % 9);
        // The remainder is cast to int before 8 is taken off, since the unsigned type would wrap
        // below zero. The scale then runs from 1e-8 to 1e8.
        const double scale = std::pow(10.0, static_cast<int>(random() % 17) - 8);
        const auto digits = static_cast<double>(random() % 100000000);
        const double value = (random() % 2 != 0 ? -1 : 1) * digits * scale / std::pow(10.0, places);
        values.push_back(value);
        // The next double up usually needs up to 17 digits, so a writer that rounds to few places
        // would be caught giving the neighbour's text.
        values.push_back(std::nextafter(value, 1e300));
    }
    // Where a scaled value's rounding meets ties: quarters and halves up to 2^53, and the
    // neighbours of the powers of two there.
    for (int power = 40; power <= 53; ++power) {
        const double two = std::ldexp(1.0, power);
        // Covers 16 either side of the power in quarters. Near 2^53 doubles lie 1 or 2 apart, so
        // many of these sums round to the same value, which does no harm.
        for (int step = -64; step <= 64; ++step) values.push_back(two + step * 0.25);
        for (const double next : {std::nextafter(two, 0.0), std::nextafter(two, 1e300)})
            for (const double place : {1.0, 1e-1, 1e-3, 1e-6}) values.push_back(next * place);
    }
    // Beyond the fast form's range: 1e15 to 1e17, the smallest normal and denormals.
    for (int i = 0; i < 20000; ++i) {
        const double value = std::pow(10.0, 15.0 + static_cast<double>(random() % 20000) / 1e4);
        values.push_back(value);
        values.push_back(std::nearbyint(value));
        // A 52-bit whole number times 2^-1074 is a denormal; the added 0 to 59 in the exponent
        // carries the values up into the smallest normal numbers.
        values.push_back(std::ldexp(static_cast<double>(random() >> 12), -1074 + i % 60));
    }
    for (const double value : {2.2250738585072014e-308, 5e-324, -5e-324, 1e-6, 0.5, 1.5, 2.5})
        values.push_back(value);
    // The texts themselves are compared, so -0.0 must keep its sign. The first mismatch ends the
    // test, as one fault could otherwise be reported many thousands of times.
    for (const double value : values)
        ASSERT_EQ(platform::db::FormatReal(value), ShortestReal(value)) << value;
}

}  // namespace
