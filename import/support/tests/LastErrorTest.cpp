// Whatever an export's work throws ends as one line of text in the buffer.

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

#include "import/support/Errors.h"
#include "import/support/LastError.h"
#include "platform/base/system/Exception.h"
#include "platform/com/ComError.h"

namespace {

// One row of the table: a label for failure output, the work that throws, and the text expected in
// the buffer afterwards.
struct Caught {
    const char* kind;
    std::function<void()> work;
    std::wstring text;
};

// Expected when the thrown type is unknown; it has to come from the string table, not from the
// built-in English fallback.
const std::wstring kInternalError = L"Внутренняя ошибка приложения. Обратитесь к разработчикам.";

TEST(LastErrorTest, EachCaughtKindLeavesItsText) {
    // The rows cover the handlers of SetCaughtErrorMessage. The class-library exception is thrown
    // as a pointer, as its handler expects, and is deleted there. The dispatch row shows how its
    // number arises: 0x80040201 lies 1 above 0x80040200, where that range begins, hence "#1".
    // 0x80050000 lies outside the range and has no system text, so the code itself is printed.
    const Caught cases[] = {
        {"own error", [] { throw Support::CError(CString(L"Текст состояния")); },
         L"Текст состояния"},
        {"own error by id", [] { throw Support::CError(106, CString(L"code")); },
         L"XML элемент не содержит атрибут с названием \"code\"."},
        {"runtime exception", [] { throw std::runtime_error("bad locale name"); },
         L"bad locale name"},
        {"runtime exception in the ANSI code page",
         [] { throw std::length_error("\xE4\xEB\xE8\xED\xE0"); }, L"длина"},
        {"class-library exception", [] { throw new CMemoryException; }, L"Out of memory."},
        {"COM error the system knows", [] { throw _com_error(E_INVALIDARG); },
         L"The parameter is incorrect."},
        {"COM dispatch error", [] { throw _com_error(static_cast<HRESULT>(0x80040201)); },
         L"IDispatch error #1"},
        {"COM error unknown", [] { throw _com_error(static_cast<HRESULT>(0x80050000)); },
         L"Unknown error 0x80050000"},
        {"anything else", [] { throw 7; }, kInternalError},
    };
    for (const Caught& c : cases) {
        // A known text goes in first, so a handler that wrote nothing would show up as "before"
        // and not as the previous row's result.
        Support::SetLastErrorMessage(L"before");
        EXPECT_FALSE(Support::RunExport(c.work)) << c.kind;
        EXPECT_EQ(std::wstring(Support::GetLastErrorBuffer()), c.text) << c.kind;
    }
}

TEST(LastErrorTest, ASuccessLeavesTheLastFailuresText) {
    EXPECT_FALSE(Support::RunExport([] { throw Support::CError(CString(L"failed")); }));
    // A successful run does not touch the buffer, so callers must go by the returned bool and not
    // by whether the text is empty.
    EXPECT_TRUE(Support::RunExport([] {}));
    EXPECT_EQ(std::wstring(Support::GetLastErrorBuffer()), L"failed");
}

TEST(LastErrorTest, ALongTextKeepsItsFirst255Characters) {
    // 260 characters in all: the 255 kept are the 250 letters and "01234", so the cut falls inside
    // the digits and an error of one place would show.
    const std::wstring longText = std::wstring(250, L'ж') + L"0123456789";
    EXPECT_FALSE(Support::RunExport([&] { throw Support::CError(CString(longText.c_str())); }));
    EXPECT_EQ(std::wstring(Support::GetLastErrorBuffer()), longText.substr(0, 255));
    // The same limit for narrow text, which is converted in full, all 300 characters, before it is
    // cut.
    const std::string narrow(300, 'n');
    EXPECT_FALSE(Support::RunExport([&] { throw std::runtime_error(narrow); }));
    EXPECT_EQ(std::wstring(Support::GetLastErrorBuffer()), std::wstring(255, L'n'));
}

}  // namespace
