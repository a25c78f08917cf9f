/*
 * Checks the code and the exact text of each error type, and the string table those texts come
 * from. Expected messages are spelled out in full, so a change to a resource text or to a format
 * must be repeated here. The remaining tests cover null texts, ownership of messages by copies,
 * and the separation of hardware exceptions from the ordinary error interface.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <type_traits>

#include "errors/Mishap.h"
#include "platform/base/modules/Resources.h"
#include "platform/base/strings/CString.h"

namespace {

using Mishap::CAccessViolation;
using Mishap::CHardwareException;
using Mishap::CInvalidCRuntimeParameter;

// Serves as a whole message when a detail is missing, as the start of a longer one when all are
// given, and as the expected text 102.
const std::wstring kInvalidArgument =
    L"Неверный аргумент операции. Возможно, выполнена попытка обращения к элементу "
    L"последовательности за ее пределами.";

// `make` returns the base class by value, so a derived exception is sliced on the way out. Code
// and text are stored in the base and survive this; the derived type does not, and is not checked
// through this table.
struct HardwareCase {
    const char* name;
    std::function<CHardwareException()> make;
    unsigned int code;
    std::wstring text;
};

// The record and the pointers are static so that the returned address stays valid after the call.
// Each call overwrites the previous result, so only one may be in use at a time.
EXCEPTION_POINTERS* PointersAt(void* address) {
    static EXCEPTION_RECORD record;
    static EXCEPTION_POINTERS pointers;
    record = EXCEPTION_RECORD{};
    record.ExceptionCode = EXCEPTION_ACCESS_VIOLATION;
    record.ExceptionAddress = address;
    pointers = EXCEPTION_POINTERS{&record, nullptr};
    return &pointers;
}

TEST(ErrorTexts, HardwareExceptionsCarryCodeAndText) {
    // Static storage lets the lambda in the table name it without a capture. Its record pointer is
    // null, a different case from a null `pointers`.
    static EXCEPTION_POINTERS withoutRecord{};
    const HardwareCase cases[] = {
        {"code in lower-case hex", [] { return CHardwareException(0xC0000094); }, 0xC0000094,
         L"Аппаратное исключение. Код: \"c0000094h\"."},
        {"no leading zeros", [] { return CHardwareException(0x1F); }, 0x1F,
         L"Аппаратное исключение. Код: \"1fh\"."},
        {"no pointers", [] { return CAccessViolation(nullptr); }, 0xC0000005,
         L"Несанкционированный доступ по адресу <?>h."},
        {"pointers without record", [] { return CAccessViolation(&withoutRecord); }, 0xC0000005,
         L"Несанкционированный доступ по адресу <?>h."},
        {"faulting address",
         [] { return CAccessViolation(PointersAt(reinterpret_cast<void*>(0x401a2c))); }, 0xC0000005,
         L"Несанкционированный доступ по адресу 401a2ch."},
        {"no details", [] { return CInvalidCRuntimeParameter(nullptr, nullptr, nullptr, 0); },
         0xC0000417, kInvalidArgument},
        {"file missing",
         [] { return CInvalidCRuntimeParameter(L"size > 0", L"wcscpy_s", nullptr, 12); },
         0xC0000417, kInvalidArgument},
        {"expression missing",
         [] { return CInvalidCRuntimeParameter(nullptr, L"wcscpy_s", L"tcscpy_s.inl", 12); },
         0xC0000417, kInvalidArgument},
        {"all details",
         [] { return CInvalidCRuntimeParameter(L"size > 0", L"wcscpy_s", L"tcscpy_s.inl", 12); },
         0xC0000417,
         kInvalidArgument +
             L"\nExpression: \"size > 0\"\nFunction: \"wcscpy_s\"\nFile: \"tcscpy_s.inl\"\nLine: "
             L"12."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const CHardwareException error = c.make();
        EXPECT_EQ(error._exception_code(), c.code);
        // Building a std::wstring makes this compare characters; two raw pointers would be
        // compared as addresses.
        EXPECT_EQ(std::wstring(error.GetMessageW()), c.text);
    }
}

TEST(ErrorTexts, RuntimeErrorTreatsNullAsEmpty) {
    Mishap::CRuntimeError error(nullptr);
    // Stops the test here on null, because the next line would build a string from the pointer.
    ASSERT_NE(error.GetMessageW(), nullptr);
    EXPECT_EQ(std::wstring(error.GetMessageW()), L"");

    error.SetMessage(L"Файл не найден");
    EXPECT_EQ(std::wstring(error.GetMessageW()), L"Файл не найден");
    // Null must also clear a text that was set before, not leave the old one standing.
    error.SetMessage(nullptr);
    ASSERT_NE(error.GetMessageW(), nullptr);
    EXPECT_EQ(std::wstring(error.GetMessageW()), L"");
}

TEST(ErrorTexts, CopiesOwnTheirMessages) {
    const Mishap::CRuntimeError original(L"первый");
    Mishap::CRuntimeError copy(original);
    copy.SetMessage(L"второй");
    EXPECT_EQ(std::wstring(original.GetMessageW()), L"первый");
    // Different addresses show that the copy has a buffer of its own.
    EXPECT_NE(original.GetMessageW(), copy.GetMessageW());

    Mishap::CRuntimeError assigned(nullptr);
    assigned = copy;
    EXPECT_EQ(std::wstring(assigned.GetMessageW()), L"второй");
    // `assigned` is not read after this, as a moved-from string has no specified content.
    Mishap::CRuntimeError moved(std::move(assigned));
    EXPECT_EQ(std::wstring(moved.GetMessageW()), L"второй");

    CAccessViolation violation(nullptr);
    CAccessViolation violationCopy(violation);
    EXPECT_NE(violation.GetMessageW(), violationCopy.GetMessageW());
    // One side is a std::wstring, so the contents are compared here, while the line above compares
    // addresses.
    EXPECT_EQ(std::wstring(violation.GetMessageW()), violationCopy.GetMessageW());
}

// The error is thrown by value and caught by reference to its abstract base, so the virtual call
// still reaches the stored message.
TEST(ErrorTexts, ThrownRuntimeErrorIsCaughtAsErrorInterface) {
    try {
        throw Mishap::CRuntimeError(L"сбой разбора");
    } catch (const Mishap::CErrorI& error) {
        EXPECT_EQ(std::wstring(error.GetMessageW()), L"сбой разбора");
    }
}

TEST(ErrorTexts, HardwareExceptionsAreNoErrorInterface) {
    // These are settled at compile time: a change of base class breaks the build, not the test
    // run.
    static_assert(!std::is_base_of_v<Mishap::CErrorI, CHardwareException>);
    static_assert(std::is_base_of_v<CHardwareException, CAccessViolation>);
    static_assert(std::is_base_of_v<CHardwareException, CInvalidCRuntimeParameter>);
    static_assert(std::is_base_of_v<Mishap::CErrorI, Mishap::CRuntimeError>);
}

// The ids are written as numbers, so a renumbering in the resource header shows up here. The %s
// places are still unfilled in the raw texts.
TEST(ErrorTexts, StringTableJoinsResourceChain) {
    const struct {
        UINT id;
        const wchar_t* text;
    } table[] = {
        {101, L"Несанкционированный доступ по адресу %sh."},
        {102, kInvalidArgument.c_str()},
        {103, L"Аппаратное исключение. Код: \"%sh\"."},
        {104, L"Обратитесь к разработчикам."},
        {105, L"Неожиданная ошибка."},
    };
    for (const auto& entry : table) {
        SCOPED_TRACE(entry.id);
        CString text;
        // No module is named in the call, so the text must be found through the resource chain.
        ASSERT_TRUE(text.LoadString(entry.id));
        EXPECT_EQ(text, entry.text);
    }
}

}  // namespace
