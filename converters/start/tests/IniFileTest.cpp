/*
 * Checks how numbers become text and how an INI file is built in memory and written, down to the
 * exact bytes. The number tests compare DoubleToText and IntToText with a fixed table or with what
 * printf gives. The file tests add sections and keys and then compare GetBytes, or the file Save
 * leaves on disk, with Windows-1251 bytes and CRLF line ends. Others make a write fail and expect
 * false from Save or Finish, with an old file left as it was. The file size limit, the signal
 * handler and the locale belong to the whole process, so the tests that change them put them back
 * before checking results.
 */
#include <gtest/gtest.h>
#include <locale.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/resource.h>

#include <cmath>
#include <cstdio>
#include <cwchar>
#include <limits>
#include <random>
#include <string>

#include "StartTestSupport.h"
#include "converters/start/IniWriter.h"
#include "converters/start/NumberText.h"
#include "platform/base/files/FileAttributes.h"

namespace {

using kest::testing::ReadBytes;
using kest::testing::TempFolder;
using kest::testing::WriteBytes;

// Six decimals, rounded, with trailing zeros cut: 0.1234567 gives 0.123457. Magnitudes below 1e-9
// lose their sign and give 0, while -1e-7 is above that limit and keeps it, giving -0.
TEST(StartNumberText, Table) {
    const std::vector<std::pair<double, std::wstring>> cases{
        {1.5, L"1.5"},
        {2.0, L"2"},
        {100.0, L"100"},
        {0.5, L"0.5"},
        {-0.25, L"-0.25"},
        {0.1234567, L"0.123457"},
        {1e-9, L"0"},
        {-1e-7, L"-0"},
        {1234567.0, L"1234567"},
        {0.0, L"0"},
        {-0.0, L"0"},
        {5e-10, L"0"},
        {-5e-10, L"0"},
        {3.0, L"3"},
        {12.34, L"12.34"},
        {1e21, L"1000000000000000000000"},
    };
    for (const auto& [x, text] : cases) EXPECT_EQ(start::DoubleToText(x), text) << x;
}

// "%.6f" in the C locale, trailing zeros and the point cut.
std::wstring PrintfText(double x) {
    // Must come before formatting: -5e-10 would otherwise print as -0.000000 and end up as -0
    // instead of 0. It also takes the sign off -0.0.
    if (std::fabs(x) < 1e-9) return L"0";
    // The largest double has 309 digits before the point; with sign, point, six decimals and the
    // terminator that makes 318 characters.
    char buffer[400];
    std::snprintf(buffer, sizeof buffer, "%.6f", x);
    std::string text(buffer);
    for (char& c : text)
        if (c == ',') c = '.';
    // Infinity and NaN print without a point and pass through unchanged. Where there is a point,
    // the loop over zeros stops there at the latest, so 100.000000 becomes 100 and not 1.
    if (text.find('.') != std::string::npos) {
        while (text.back() == '0') text.pop_back();
        if (text.back() == '.') text.pop_back();
    }
    return std::wstring(text.begin(), text.end());
}

TEST(StartNumberText, RoundedAsPrintfRoundsThem) {
    std::vector<double> values;
    // The fixed seed gives the same values on each run with the same standard library, so a
    // failure can be repeated.
    std::mt19937_64 random(126);
    // The magnitudes run from 1e-10, below the limit for plain 0, to 1e16, where doubles no longer
    // have a fractional part.
    std::uniform_real_distribution<double> exponent(-10.0, 16.0);
    for (int i = 0; i < 100000; ++i) {
        const double magnitude = std::pow(10.0, exponent(random));
        values.push_back((i % 2 == 0 ? 1.0 : -1.0) * magnitude);
    }
    // Millionths that sit on a half, or a step beside it, and the short decimals of a model.
    for (long long k = 0; k < 20000; ++k) {
        // For k = 1 this is 7919.5 millionths, or 0.0079195, halfway between 0.007919 and
        // 0.007920. The nearest double lies slightly to one side, and printf rounds by that exact
        // binary value. The remainder keeps the ties below 100.
        const double tie = (static_cast<double>(k * 7919 % 100000000) + 0.5) * 1e-6;
        values.insert(values.end(), {tie, std::nextafter(tie, 0.0), std::nextafter(tie, 1e9),
                                     static_cast<double>(k) / 1000.0, k * 0.1 + 0.2});
    }
    for (const double limit : {8796093022208.0 / 1e6, 1e9, 2147483648.0})
        values.insert(values.end(), {limit, std::nextafter(limit, 0.0), -limit});
    // ASSERT ends the test at the first mismatch; with some 200,000 values EXPECT could flood the
    // log.
    for (const double x : values) ASSERT_EQ(start::DoubleToText(x), PrintfText(x)) << x;
}

// Whole values on each side of the integer widths, signed zeros, subnormals, the extremes and
// values a step off a whole number or off a rounding half at the last digit.
TEST(StartNumberText, EdgeValuesAsPrintfWritesThem) {
    using limits = std::numeric_limits<double>;
    // The limit in PrintfText is strict, so 1e-9 itself gets formatted and its negative comes out
    // as -0. NaN fails that comparison too and reaches printf.
    std::vector<double> values{0.0,
                               -0.0,
                               limits::denorm_min(),
                               -limits::denorm_min(),
                               limits::min(),
                               limits::max(),
                               -limits::max(),
                               limits::infinity(),
                               -limits::infinity(),
                               limits::quiet_NaN(),
                               1e-9,
                               -1e-9,
                               5e-7,
                               -5e-7,
                               1.0000005,
                               0.9999995,
                               2.0000015,
                               999999.9999995,
                               -4503599627370495.5,
                               123456789012.5,
                               1e300,
                               1e-300,
                               -2147483648.0,
                               2147483647.0,
                               9007199254740992.0,
                               9007199254740994.0,
                               4611686018427387904.0,
                               9223372036854775808.0,
                               -9223372036854775808.0,
                               18446744073709551616.0,
                               1e17,
                               1e18,
                               -1e18};
    // The distance to the neighbour grows with the value: 0.125 at 1e15, but 128 at 1e18, where
    // both neighbours are whole numbers too.
    for (const double whole : {1.0, 5.0, -7.0, 8796093.0, 1e15, 1e18, 9007199254740992.0}) {
        values.insert(values.end(),
                      {std::nextafter(whole, 0.0), std::nextafter(whole, limits::infinity()),
                       std::nextafter(-whole, 0.0), std::nextafter(-whole, -limits::infinity())});
    }
    for (const double x : values) EXPECT_EQ(start::DoubleToText(x), PrintfText(x)) << x;
}

// Every six-digit fraction a value written from its millionths may have, after whole parts of
// several lengths and both signs: its digits and the trailing zeros cut.
TEST(StartNumberText, EveryFractionOfMillionthsAsPrintfWritesIt) {
    for (int millionths = 1; millionths < 1000000; ++millionths) {
        const double x = 3.0 + millionths / 1e6;
        ASSERT_EQ(start::DoubleToText(x), PrintfText(x)) << millionths;
    }
    for (const double whole : {0.0, 7.0, 10.0, 99.0, 100.0, 12345.0, 8796092.0}) {
        // The last two fractions need more than six decimals: 7.0000004 rounds down to 7, and
        // 99.9999996 carries into the whole part and gives 100.
        for (const double fraction :
             {0.000001, 0.00001, 0.0001, 0.001,    0.01,      0.1,      0.5,
              0.25,     0.125,   0.0625, 0.015625, 0.123456,  0.999999, 0.100001,
              0.010203, 0.9,     0.09,   0.009,    0.0000004, 0.9999996}) {
            for (const double x : {whole + fraction, -(whole + fraction)})
                EXPECT_EQ(start::DoubleToText(x), PrintfText(x)) << x;
        }
    }
}

TEST(StartNumberText, IntegersAsPrintfWritesThem) {
    // The smallest int is spelled as a subtraction because 2147483648 does not fit an int before
    // the minus is applied.
    for (const int value : {0, 7, -1, 42, 100000, -2147483647 - 1, 2147483647}) {
        wchar_t expected[16];
        std::swprintf(expected, 16, L"%d", value);
        EXPECT_EQ(start::IntToText(value), expected) << value;
    }
}

TEST(StartIniFile, BytesOfSectionsAndKeys) {
    CIniFile file;
    EXPECT_EQ(file.GetBytes(), "");
    CIniFile::CIniSectionW* first = file.GetSection(L"Арматура");
    EXPECT_EQ(file.GetSection(L"Арматура"), first);
    // This call also creates the lower-case section, since names are compared by case. That is why
    // it appears in the expected bytes between the other two.
    EXPECT_NE(file.GetSection(L"арматура"), first);
    // AddKey does not look for an existing name: both keys stay, in the order they were added.
    first->AddKey(L"№узла")->SetValue(L"1");
    first->AddKey(L"№узла")->SetValue(L"2");
    first->AddKey(L"Empty");
    file.GetSection(L"Elastic bend");
    EXPECT_EQ(
        file.GetBytes(),
        "[\xC0\xF0\xEC\xE0\xF2\xF3\xF0\xE0]\r\n\xB9\xF3\xE7\xEB\xE0=1\r\n\xB9\xF3\xE7\xEB\xE0=2"
        "\r\nEmpty=\r\n[\xE0\xF0\xEC\xE0\xF2\xF3\xF0\xE0]\r\n[Elastic bend]\r\n");
}

// Lines that cross the writer's pieces, and a value longer than a piece, come out whole.
TEST(StartIniFile, LongValuesAndManyLinesComeOutWhole) {
    CIniFile file;
    CIniFile::CIniSectionW* section = file.GetSection(L"S");
    std::string expected = "[S]\r\n";
    for (int i = 0; i < 20000; ++i) {
        section->AddKey(L"k" + std::to_wstring(i))->SetValue(L"Ж" + std::to_wstring(i));
        // The letter Ж is the single byte C6 in the output. The literal ends right after the
        // escape, because a digit written directly behind it would be read as part of the hex
        // number.
        expected += "k" + std::to_string(i) + "=\xC6" + std::to_string(i) + "\r\n";
    }
    section->AddKey(L"long")->SetValue(std::wstring(300000, L'x'));
    expected += "long=" + std::string(300000, 'x') + "\r\n";
    // A key after the long value shows that the writer carries on properly once an oversized line
    // is out.
    section->AddKey(L"after")->SetValue(L"1");
    expected += "after=1\r\n";
    EXPECT_EQ(file.GetBytes(), expected);
}

TEST(StartIniFile, LineBreaksAndNulsInTextsBecomeBlanks) {
    CIniFile file;
    // The explicit length of 12 keeps the NUL and the x behind it, which a plain literal would cut
    // off. Replacement is one for one, so \r\n becomes two blanks and [Title] stays inside the
    // value instead of starting a section.
    file.GetSection(L"A\r\nB")->AddKey(L"N\n")->SetValue(std::wstring(L"1\r\n[Title]\0x", 12));
    EXPECT_EQ(file.GetBytes(), "[A  B]\r\nN =1  [Title] x\r\n");
}

TEST(StartIniFile, CharactersOutsideTheCodePageBecomeQuestionMarks) {
    CIniFile file;
    file.GetSection(L"S")->AddKey(L"K")->SetValue(L"a\u4e2db\u00e9c");
    EXPECT_EQ(file.GetBytes(), "[S]\r\nK=a?b?c\r\n");
}

// One section with one key.
struct OneKeyFile : CIniFile {
    OneKeyFile() { GetSection(L"S")->AddKey(L"K")->SetValue(L"v"); }
};

TEST(StartIniFile, SaveReplacesTheFileWhole) {
    TempFolder folder;
    // Longer than the ten bytes written next, so overwriting in place without truncation would
    // leave a visible tail.
    WriteBytes(folder / "a.ini", "old contents that are longer");
    const OneKeyFile file;
    EXPECT_TRUE(file.Save(folder.Wide("a.ini")));
    EXPECT_EQ(ReadBytes(folder / "a.ini"), "[S]\r\nK=v\r\n");
    // The path may also use backslashes as separators.
    EXPECT_TRUE(file.Save(folder.Wide("b.ini", L'\\')));
    EXPECT_EQ(ReadBytes(folder / "b.ini"), "[S]\r\nK=v\r\n");
}

TEST(StartIniFile, SaveIntoAMissingFolderFailsAndCreatesNothing) {
    TempFolder folder;
    EXPECT_FALSE(OneKeyFile().Save(folder.Wide("missing/a.ini")));
    EXPECT_FALSE(std::filesystem::exists(folder / "missing"));
}

// On Linux, /dev/full answers writes with a "no space left" error.
TEST(StartIniFile, SaveToAFullDeviceFails) { EXPECT_FALSE(OneKeyFile().Save(L"/dev/full")); }

TEST(StartIniWriter, AfterAFailedPieceNothingMoreIsWrittenAndFinishTells) {
    std::vector<std::size_t> pieces;
    CIniWriter writer([&](std::string_view piece) {
        pieces.push_back(piece.size());
        // The size is tested after the push: the first piece gives 1 < 2 and succeeds, the second
        // gives 2 < 2 and fails. A third entry would mean that the writer called again after a
        // failure.
        return pieces.size() < 2;
    });
    // Some megabytes, many pieces however large the writer's buffer.
    const std::wstring value(1000, L'x');
    for (int i = 0; i < 4000; ++i) writer.Add(L"Key", value);
    EXPECT_FALSE(writer.Finish());
    EXPECT_EQ(pieces.size(), 2u);
    // A repeated Finish must still report the failure and must not try the sink again.
    EXPECT_FALSE(writer.Finish());
    EXPECT_EQ(pieces.size(), 2u);
}

TEST(StartIniFile, AFailedWriteKeepsTheOldFile) {
    TempFolder folder;
    WriteBytes(folder / "a.ini", "old");
    CIniFile big;
    CIniFile::CIniSectionW* section = big.GetSection(L"S");
    // Each line takes 106 bytes, so the file needs about 212,000, far above the 4096 allowed
    // below.
    for (int i = 0; i < 2000; ++i) section->AddKey(L"Key")->SetValue(std::wstring(100, L'x'));
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    // Exceeding the limit raises SIGXFSZ, which ends the process by default. When it is ignored,
    // the write returns an error that Save can report.
    const auto previous = signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    // Lowering just the soft limit lets an unprivileged process raise it again afterwards.
    small.rlim_cur = 4096;
    setrlimit(RLIMIT_FSIZE, &small);
    // The result is kept and checked after the limit is restored, since the limit would also apply
    // to test output redirected to a file.
    const bool saved_ok = big.Save(folder.Wide("a.ini"));
    setrlimit(RLIMIT_FSIZE, &saved);
    signal(SIGXFSZ, previous);
    EXPECT_FALSE(saved_ok);
    EXPECT_EQ(ReadBytes(folder / "a.ini"), "old");
}

TEST(StartIniFile, AReadOnlyFileIsNotReplaced) {
    TempFolder folder;
    WriteBytes(folder / "a.ini", "old");
    // ASSERT, because without the attribute the refusal below would have nothing to show.
    ASSERT_TRUE(SetFileAttributesW(folder.Wide("a.ini").c_str(), FILE_ATTRIBUTE_READONLY));
    EXPECT_FALSE(OneKeyFile().Save(folder.Wide("a.ini")));
    EXPECT_EQ(ReadBytes(folder / "a.ini"), "old");
}

// A locale with a decimal comma, built for the test where the system has none.
TEST(StartIniFile, ADecimalCommaLocaleChangesNoByteAndStaysSet) {
    TempFolder folder;
    const auto built = kest::testing::RunProgram(
        {"localedef", "-i", "ru_RU", "-f", "UTF-8", (folder / "ru_RU.UTF-8").string()});
    if (!built.ran || built.exitCode != 0) GTEST_SKIP() << "localedef: " << built.errors;
    // glibc looks in LOCPATH for compiled locales, so the one just built is found without being
    // installed.
    setenv("LOCPATH", folder.Path().c_str(), 1);
    ASSERT_NE(setlocale(LC_ALL, "ru_RU.UTF-8"), nullptr);
    // A null argument only queries the locale. The name is copied because a later setlocale call
    // may overwrite the returned string.
    const std::string before = setlocale(LC_ALL, nullptr);
    CIniFile file;
    start::CStartTag key(L"p", L"d");
    key.AddVersionName(L"4.60", L"K");
    key.Set(1.5);
    // Turning 1.5 into text and writing the file both happen under the Russian locale, where
    // printf would give 1,5.
    key.Save(*file.GetSection(L"S"), start::CStartVersion(L"4.60"));
    const bool savedInLocale = file.Save(folder.Wide("a.ini"));
    const std::string after = setlocale(LC_ALL, nullptr);
    // Reset before the checks, so a failure does not leave the comma locale to later tests.
    setlocale(LC_ALL, "C");
    unsetenv("LOCPATH");
    EXPECT_TRUE(savedInLocale);
    EXPECT_EQ(after, before);
    EXPECT_EQ(ReadBytes(folder / "a.ini"), "[S]\r\nK=1.5\r\n");
}

}  // namespace
