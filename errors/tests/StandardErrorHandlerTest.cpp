/*
 * Checks which message box the standard error handler shows for several kinds of error. A test
 * hands ShownBy a callback that reports one error to a fresh handler, and gets back the text of
 * the single box recorded. The record sits in the shared Interaction instance, so it is cleared
 * around each test and before each report. The last two tests concern MFC exceptions: the memory
 * exception's own message, and the caller's ownership of what it reports.
 */
#include <gtest/gtest.h>

#include <functional>
#include <new>
#include <stdexcept>
#include <string>

#include "errors/Mishap.h"
#include "platform/base/interaction/Interaction.h"
#include "platform/base/interaction/MessageBox.h"
#include "platform/base/system/Exception.h"
#include "platform/com/ComError.h"

namespace {

using platform::Interaction;

// An MFC exception with a message of its own, and one that tells when it dies.
class TextException : public CException {
public:
    explicit TextException(std::wstring text) : m_text(std::move(text)) {}
    BOOL GetErrorMessage(wchar_t* buffer, UINT maxLength, UINT* = nullptr) const override {
        return CopyMessage(m_text.c_str(), buffer, maxLength);
    }

private:
    std::wstring m_text;
};

class DeathProbe : public CException {
public:
    explicit DeathProbe(bool& destroyed) : m_destroyed(destroyed) {}
    ~DeathProbe() override { m_destroyed = true; }

private:
    bool& m_destroyed;
};

class StandardErrorHandler : public testing::Test {
protected:
    void SetUp() override { Interaction::instance().Reset(); }
    void TearDown() override { Interaction::instance().Reset(); }

    // The one box `report` showed; it must be a plain OK box with the application's caption.
    static std::wstring ShownBy(const std::function<void(Mishap::CErrorHandlerI&)>& report) {
        // The table test calls this once per row while SetUp runs once per test; without this
        // reset the second row would find two boxes.
        Interaction::instance().Reset();
        Mishap::CStandardErrorHandler handler;
        report(handler);
        const auto shown = Interaction::instance().ShownMessages();
        EXPECT_EQ(shown.size(), 1u);
        // EXPECT_EQ records a failure and goes on, and ASSERT_EQ cannot stand in a function that
        // returns a value, so this keeps shown[0] from reading an empty list.
        if (shown.size() != 1) return L"";
        EXPECT_EQ(shown[0].type, MB_OK);
        EXPECT_EQ(shown[0].caption, AfxGetAppName());
        return shown[0].text;
    }
};

struct Case {
    const char* name;
    std::function<void(Mishap::CErrorHandlerI&)> report;
    std::wstring text;
};

TEST_F(StandardErrorHandler, ShowsEachKindOfError) {
    const Case cases[] = {
        {"unknown error", [](Mishap::CErrorHandlerI& h) { h.Handle(); },
         L"Неожиданная ошибка. Обратитесь к разработчикам."},
        {"hardware exception",
         [](Mishap::CErrorHandlerI& h) {
             Mishap::CHardwareException error(0xC0000094);
             h.Handle(error);
         },
         L"Аппаратное исключение. Код: \"c0000094h\". Обратитесь к разработчикам."},
        {"access violation",
         [](Mishap::CErrorHandlerI& h) {
             Mishap::CAccessViolation error(nullptr);
             h.Handle(error);
         },
         L"Несанкционированный доступ по адресу <?>h. Обратитесь к разработчикам."},
        {"runtime error",
         [](Mishap::CErrorHandlerI& h) {
             Mishap::CRuntimeError error(L"Не удалось прочитать файл");
             h.Handle(error);
         },
         L"Не удалось прочитать файл"},
        {"com error with system text",
         [](Mishap::CErrorHandlerI& h) {
             _com_error error(E_FAIL);
             h.Handle(error);
         },
         L"Unspecified error"},
        {"com dispatch error",
         [](Mishap::CErrorHandlerI& h) {
             // The number shown is the code's offset from 0x80040200: 0x80040205 - 0x80040200 = 5.
             _com_error error(MakeHResult(0x80040205));
             h.Handle(error);
         },
         L"IDispatch error #5"},
        {"com error unknown",
         [](Mishap::CErrorHandlerI& h) {
             _com_error error(MakeHResult(0x80001234));
             h.Handle(error);
         },
         L"Unknown error 0x80001234"},
        {"out of memory",
         [](Mishap::CErrorHandlerI& h) {
             std::bad_alloc error;
             h.Handle(error);
         },
         L"std::bad_alloc"},
        {"standard exception in the ANSI code page",
         [](Mishap::CErrorHandlerI& h) {
             // Each escaped byte is one Cyrillic letter in the ANSI code page. The colon ends the
             // last escape, which would otherwise take in following hex digits.
             std::runtime_error error("\xCE\xF8\xE8\xE1\xEA\xE0: disk");
             h.Handle(error);
         },
         L"Ошибка: disk"},
        {"MFC exception with a message",
         [](Mishap::CErrorHandlerI& h) {
             TextException error(L"Нет доступа к файлу");
             h.Handle(&error);
         },
         L"Нет доступа к файлу"},
        {"MFC message cut to its buffer",
         [](Mishap::CErrorHandlerI& h) {
             // Of 300 letters 255 are shown: a buffer of 256 with one place for the closing null.
             TextException error(std::wstring(300, L'я'));
             h.Handle(&error);
         },
         std::wstring(255, L'я')},
        {"MFC exception without a message",
         [](Mishap::CErrorHandlerI& h) {
             // FALSE turns self-deletion off, since the object lives on the stack.
             CException error(FALSE);
             h.Handle(&error);
         },
         L""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ShownBy(c.report), c.text);
    }
}

TEST_F(StandardErrorHandler, MemoryExceptionShowsItsOwnMessage) {
    CMemoryException error(FALSE);
    wchar_t expected[256];
    // The expected text is asked of the exception itself, so the test is not tied to one wording.
    ASSERT_TRUE(error.GetErrorMessage(expected, 256));
    EXPECT_EQ(ShownBy([&](Mishap::CErrorHandlerI& h) { h.Handle(&error); }), expected);
}

TEST_F(StandardErrorHandler, LeavesMfcExceptionToTheCaller) {
    bool destroyed = false;
    auto* error = new DeathProbe(destroyed);
    EXPECT_EQ(ShownBy([&](Mishap::CErrorHandlerI& h) { h.Handle(error); }), L"");
    EXPECT_FALSE(destroyed);
    // The flag turning true here shows that the probe does report its death, which gives the
    // EXPECT_FALSE before it its meaning.
    error->Delete();
    EXPECT_TRUE(destroyed);
}

}  // namespace
