#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <sstream>
#include <vector>

#include "ProgramRunner.h"
#include "common/system/Guids.h"
#include "platform/base/strings/Utf8.h"

namespace {

using namespace cmnCommonFuncs;

std::string Narrow(const CString& text) { return platform::WideToUtf8(text.str()); }

std::string MemoryHex(const GUID& guid) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string hex;
    const auto* bytes = reinterpret_cast<const unsigned char*>(&guid);
    for (std::size_t i = 0; i < sizeof(GUID); ++i) {
        hex += kDigits[bytes[i] >> 4];
        hex += kDigits[bytes[i] & 0xF];
    }
    return hex;
}

TEST(Guids, TextFormsAgreeWithPythonsUuid) {
    std::vector<GUID> guids;
    std::string input;
    for (int i = 0; i < 20; ++i) {
        guids.push_back(generateGUIDStruct());
        input += Narrow(GuidToStr(guids.back())) + "\n";
    }
    // Python reads each text and answers its canonical form, its version and
    // its bytes in the little-endian field layout of the GUID record.
    const auto python = systest::RunProgram({"/usr/bin/python3", "-c",
                                             "import sys, uuid\n"
                                             "for line in sys.stdin:\n"
                                             "    u = uuid.UUID(line.strip())\n"
                                             "    print(u, u.version, u.bytes_le.hex())\n"},
                                            std::chrono::seconds(30), input);
    ASSERT_TRUE(python.ran && python.exitCode == 0) << python.output;
    std::istringstream answers(python.output);
    for (const GUID& guid : guids) {
        std::string canonical;
        int version = 0;
        std::string layout;
        answers >> canonical >> version >> layout;
        const std::string text = Narrow(GuidToStr(guid));
        EXPECT_EQ(text, "{" + canonical + "}");
        EXPECT_EQ(version, 4);
        EXPECT_EQ(layout, MemoryHex(guid));
    }
}

TEST(Guids, ShapesOfTheTwoTextForms) {
    const auto shape = [](const CString& text, bool upper) {
        if (text.GetLength() != 38 || text[0] != L'{' || text[37] != L'}') return false;
        for (int i = 1; i < 37; ++i) {
            const wchar_t ch = text[i];
            const bool dash = i == 9 || i == 14 || i == 19 || i == 24;
            const bool digit = (ch >= L'0' && ch <= L'9') ||
                               (upper ? ch >= L'A' && ch <= L'F' : ch >= L'a' && ch <= L'f');
            if (dash ? ch != L'-' : !digit) return false;
        }
        return true;
    };
    EXPECT_TRUE(shape(generateGUID(), true));
    EXPECT_TRUE(shape(GuidToStr(generateGUIDStruct()), false));
    EXPECT_NE(generateGUID(), generateGUID());
}

TEST(Guids, TextsReadBackWithTheBracesCompleted) {
    const GUID guid = generateGUIDStruct();
    const CString text = GuidToStr(guid);
    const CString bare = text.Mid(1, 36);
    for (const CString& form : {text, bare, L"{" + bare, bare + L"}"})
        EXPECT_TRUE(StrToGuid(form) == guid) << Narrow(form);
    CString upper = text;
    upper.MakeUpper();
    EXPECT_TRUE(StrToGuid(upper) == guid);
    EXPECT_TRUE(StrToGuid(L"not a guid") == GUID_NULL);
    EXPECT_TRUE(StrToGuid(L"") == GUID_NULL);
    EXPECT_TRUE(StrToGuid(L" " + text) == GUID_NULL);
}

TEST(Guids, NormalisingOnlyCompletesTheBraces) {
    const struct {
        const wchar_t* text;
        const wchar_t* normal;
    } cases[] = {
        {L"", L"{}"},          {L"abc}", L"{abc}"}, {L"{abc", L"{abc}"},    {L"a{b}", L"{a{b}"},
        {L"{a}b}", L"{a}b}}"}, {L"{x}", L"{x}"},    {L" {x} ", L"{ {x} }"},
    };
    for (const auto& c : cases) EXPECT_EQ(NormalizeGuidStr(c.text), c.normal) << c.text;
}

TEST(Guids, ComparerOrdersByTheBytesInMemory) {
    const CGUIDComparer less;
    GUID a = StrToGuid(L"{00000002-0000-0000-0000-000000000000}");
    GUID b = StrToGuid(L"{00000100-0000-0000-0000-000000000000}");
    // The first byte in memory is the lowest of Data1: 0x02 against 0x00.
    EXPECT_TRUE(less(b, a));
    EXPECT_FALSE(less(a, b));
    EXPECT_FALSE(less(a, a));
    GUID c = a;
    c.Data4[7] = 0x01;
    EXPECT_TRUE(less(a, c));
    EXPECT_FALSE(less(c, a));

    std::map<GUID, int, CGUIDComparer> keys;
    keys[a] = 1;
    keys[b] = 2;
    keys[StrToGuid(GuidToStr(a))] = 3;
    EXPECT_EQ(keys.size(), 2u);
    EXPECT_EQ(keys[a], 3);
}

}  // namespace
