/*
 * Checks that GUIDs are written, parsed and created as COM does it. One known value and its text
 * serve as the reference for both directions, and new GUIDs are judged by their fixed bits and by
 * being different.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/base/system/Guid.h"
#include "platform/base/system/HResult.h"
#include "platform/base/system/SystemMemory.h"

namespace {

// The last eight bytes are printed in order, the first two of them as the fourth group.
constexpr GUID kKnown = {
    0x01234567, 0x89AB, 0xCDEF, {0x10, 0x32, 0x54, 0x76, 0x98, 0xBA, 0xDC, 0xFE}};
constexpr const wchar_t* kKnownText = L"{01234567-89AB-CDEF-1032-547698BADCFE}";

TEST(GuidTest, TextFormIsTheRegistrysAndReadsBack) {
    LPOLESTR text = nullptr;
    ASSERT_EQ(StringFromCLSID(kKnown, &text), S_OK);
    EXPECT_EQ(std::wstring(text), kKnownText);
    // StringFromCLSID allocates the text and the caller must free it.
    CoTaskMemFree(text);

    wchar_t buffer[39];
    // 38 characters and the terminator need 39; with room for 38 the call returns 0.
    EXPECT_EQ(StringFromGUID2(kKnown, buffer, 39), 39);
    EXPECT_EQ(std::wstring(buffer), kKnownText);
    EXPECT_EQ(StringFromGUID2(kKnown, buffer, 38), 0);

    const wchar_t* forms[] = {kKnownText, L"{01234567-89ab-cdef-1032-547698badcfe}"};
    for (const wchar_t* form : forms) {
        CLSID read{};
        EXPECT_EQ(CLSIDFromString(form, &read), S_OK) << form;
        EXPECT_TRUE(IsEqualGUID(read, kKnown)) << form;
    }
}

TEST(GuidTest, OtherTextsAreNoGuid) {
    const wchar_t* texts[] = {
        L"01234567-89AB-CDEF-1032-547698BADCFE",
        L"{01234567-89AB-CDEF-1032-547698BADCFE",
        L"{01234567-89AB-CDEF-1032-547698BADCFG}",
        L"{0123456789AB-CDEF-1032-547698BADCFE-}",
        L"{01234567-89AB-CDEF-1032-547698BADCFE} ",
        L"not a guid",
        L"",
    };
    for (const wchar_t* text : texts) {
        // Starts as a real value so that the check proves a failed parse clears it.
        CLSID read = kKnown;
        EXPECT_EQ(CLSIDFromString(text, &read), CO_E_CLASSSTRING) << text;
        EXPECT_TRUE(read == GUID_NULL) << text;
    }
    CLSID read = kKnown;
    // Null is no error, unlike the empty string: it gives the null GUID.
    EXPECT_EQ(CLSIDFromString(nullptr, &read), S_OK);
    EXPECT_TRUE(read == GUID_NULL);
}

TEST(GuidTest, NewGuidsAreRandomVersionFour) {
    GUID first{};
    GUID second{};
    ASSERT_EQ(CoCreateGuid(&first), S_OK);
    ASSERT_EQ(CoCreateGuid(&second), S_OK);
    EXPECT_FALSE(first == second);
    // The top four bits hold the version, and the top two bits of Data4[0] must be 10, the
    // standard variant.
    EXPECT_EQ(first.Data3 >> 12, 4);
    EXPECT_EQ(first.Data4[0] & 0xC0, 0x80);
}

}  // namespace
