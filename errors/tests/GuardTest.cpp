/*
 * Exercises the guard against real faults and real invalid arguments. The first tests check which
 * exception arrives and what it says; the next check what is in force after guards nest, end or
 * are assigned. The last ones let a fault go untranslated, which kills the process, so they run in
 * a child process and check how it ended. Helpers with a translator and handler of their own make
 * restoration visible.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <csignal>
#include <string>
#include <thread>

#include "errors/Mishap.h"
#include "errors/tests/Faults.h"
#include "platform/base/strings/SecureString.h"

namespace {

using Mishap::CAccessViolation;
using Mishap::CAllowHardwareExceptions;
using Mishap::CHardwareException;
using Mishap::CInvalidCRuntimeParameter;

// What the test's own translator and handler throw, to tell them from the guard's.
struct OwnTranslation {
    unsigned int code;
};
struct OwnInvalidParameter {};

void OwnTranslator(unsigned int code, EXCEPTION_POINTERS*) { throw OwnTranslation{code}; }
void OwnHandler(const wchar_t*, const wchar_t*, const wchar_t*, unsigned int, std::uintptr_t) {
    throw OwnInvalidParameter{};
}

// Restores whatever translator and handler the test found.
class OwnTranslationInForce {
public:
    OwnTranslationInForce()
        : m_translator(_set_se_translator(OwnTranslator)),
          m_handler(_set_invalid_parameter_handler(OwnHandler)) {}
    ~OwnTranslationInForce() {
        _set_se_translator(m_translator);
        _set_invalid_parameter_handler(m_handler);
    }

private:
    _se_translator_function m_translator;
    _invalid_parameter_handler m_handler;
};

// Setting is the way used here to read the translator, so it is swapped out for null and put
// straight back. In between, the thread has none, so nothing that may fault belongs between the
// two calls.
_se_translator_function CurrentTranslator() {
    const _se_translator_function current = _set_se_translator(nullptr);
    _set_se_translator(current);
    return current;
}

void CopyTooLong() {
    wchar_t buffer[4];
    // The text needs nine wide characters with its terminator and the buffer has four, so the
    // function reports an invalid argument.
    wcscpy_s(buffer, L"too long");
}

TEST(Guard, NullReadArrivesAsAccessViolation) {
    CAllowHardwareExceptions guard;
    try {
        ReadThrough(NullPointer());
        FAIL() << "the read went through";
    } catch (const CHardwareException& error) {
        // The exception is caught by reference, so its thrown type is intact and can be told by
        // the cast.
        EXPECT_NE(dynamic_cast<const CAccessViolation*>(&error), nullptr);
        EXPECT_EQ(error._exception_code(), 0xC0000005u);
        const std::wstring message = error.GetMessageW();
        const std::wstring prefix = L"Несанкционированный доступ по адресу ";
        ASSERT_EQ(message.substr(0, prefix.size()), prefix);
        // The address differs between builds, so the test checks only the text around it and that
        // the placeholder for an unknown address is absent.
        EXPECT_EQ(message.find(L"<?>"), std::wstring::npos);
        EXPECT_EQ(message.substr(message.size() - 2), L"h.");
    }
}

TEST(Guard, IntegerDivisionByZeroArrivesAsHardwareException) {
    CAllowHardwareExceptions guard;
    try {
        Divide(7, 0);
        FAIL() << "the division went through";
    } catch (const CHardwareException& error) {
        // Only an access violation has a type of its own among the hardware faults; a division by
        // zero arrives as the base class with its code.
        EXPECT_EQ(dynamic_cast<const CAccessViolation*>(&error), nullptr);
        EXPECT_EQ(error._exception_code(), 0xC0000094u);
        EXPECT_EQ(std::wstring(error.GetMessageW()), L"Аппаратное исключение. Код: \"c0000094h\".");
    }
}

TEST(Guard, InvalidRuntimeArgumentArrivesAsInvalidParameter) {
    CAllowHardwareExceptions guard;
    try {
        CopyTooLong();
        FAIL() << "the copy went through";
    } catch (const CHardwareException& error) {
        EXPECT_NE(dynamic_cast<const CInvalidCRuntimeParameter*>(&error), nullptr);
        EXPECT_EQ(error._exception_code(), 0xC0000417u);
        EXPECT_EQ(std::wstring(error.GetMessageW()),
                  L"Неверный аргумент операции. Возможно, выполнена попытка обращения к элементу "
                  L"последовательности за ее пределами.");
    }
    // A null destination is a second way to be invalid, and it shows that the handler still works
    // after it has thrown once.
    EXPECT_THROW(wcscpy_s(nullptr, 4, L"x"), CInvalidCRuntimeParameter);
}

TEST(Guard, ErrorInterfaceHandlerDoesNotCatchHardwareExceptions) {
    CAllowHardwareExceptions guard;
    bool caughtAsError = false;
    bool caughtAsHardware = false;
    try {
        try {
            ReadThrough(NullPointer());
        } catch (const Mishap::CErrorI&) {
            // Reached only if the hardware exception were an ordinary error; it has to pass this
            // handler and arrive at the outer one.
            caughtAsError = true;
        }
    } catch (const CHardwareException&) {
        caughtAsHardware = true;
    }
    EXPECT_FALSE(caughtAsError);
    EXPECT_TRUE(caughtAsHardware);
}

// Leaving a fault by a throw must not spoil the next one. A signal left blocked after the first
// round, for instance, would make the second fault fatal. The two kinds alternate over three
// rounds.
TEST(Guard, FaultsRepeatUnderOneGuard) {
    CAllowHardwareExceptions guard;
    for (int i = 0; i < 3; ++i) {
        EXPECT_THROW(ReadThrough(NullPointer()), CAccessViolation);
        EXPECT_THROW(Divide(i, 0), CHardwareException);
    }
}

TEST(Guard, NestedGuardsRestoreWhatTheyReplaced) {
    // Gives the outer guard something recognisable to restore, which a null translator would not
    // be.
    const OwnTranslationInForce own;
    {
        CAllowHardwareExceptions outer;
        {
            CAllowHardwareExceptions inner;
            EXPECT_THROW(ReadThrough(NullPointer()), CAccessViolation);
        }
        // The inner guard has put back the outer guard's callbacks, so translation goes on.
        EXPECT_THROW(ReadThrough(NullPointer()), CAccessViolation);
        EXPECT_THROW(CopyTooLong(), CInvalidCRuntimeParameter);
    }
    EXPECT_EQ(CurrentTranslator(), &OwnTranslator);
    EXPECT_EQ(_get_invalid_parameter_handler(), &OwnHandler);
    try {
        // Comparing pointers is not enough: a real fault must now reach the test's own translator,
        // with its code unchanged.
        Divide(1, 0);
        FAIL() << "the division went through";
    } catch (const OwnTranslation& translation) {
        EXPECT_EQ(translation.code, 0xC0000094u);
    }
    EXPECT_THROW(CopyTooLong(), OwnInvalidParameter);
}

TEST(Guard, EndedGuardLeavesNothingInstalled) {
    // Read beforehand and not assumed to be null, so the test does not depend on what is installed
    // when it starts.
    const _se_translator_function translator = CurrentTranslator();
    const _invalid_parameter_handler handler = _get_invalid_parameter_handler();
    { CAllowHardwareExceptions guard; }
    EXPECT_EQ(CurrentTranslator(), translator);
    EXPECT_EQ(_get_invalid_parameter_handler(), handler);
}

TEST(Guard, AssignedGuardRestoresTheOtherGuardsValues) {
    const OwnTranslationInForce own;
    {
        CAllowHardwareExceptions first;
        CAllowHardwareExceptions second;
        // `second` had kept the callbacks installed by `first`; now it holds the test's own. It is
        // destroyed first and puts those back, then `first` puts back the same ones.
        second = first;
    }
    // Both restored what `first` replaced: the test's own translator and handler.
    EXPECT_EQ(CurrentTranslator(), &OwnTranslator);
    EXPECT_EQ(_get_invalid_parameter_handler(), &OwnHandler);
}

TEST(Guard, GuardOnAnotherThreadTranslatesThere) {
    bool translated = false;
    std::thread worker([&] {
        // The guard is made inside the thread, because the translator it sets counts for that
        // thread alone.
        CAllowHardwareExceptions guard;
        try {
            ReadThrough(NullPointer());
        } catch (const CAccessViolation&) {
            translated = true;
        }
    });
    worker.join();
    // The plain flag can be read here because join() has waited for the thread that writes it.
    EXPECT_TRUE(translated);
}

TEST(GuardDeathTest, FaultOutsideAnyGuardKeepsItsDefaultCourse) {
    { CAllowHardwareExceptions guard; }
    // With the guard ended, the signal takes its default action and kills the child; the test
    // process itself goes on.
    EXPECT_EXIT(ReadThrough(NullPointer()), testing::KilledBySignal(SIGSEGV), "");
    EXPECT_EXIT(Divide(1, 0), testing::KilledBySignal(SIGFPE), "");
}

TEST(GuardDeathTest, GuardCoversOnlyItsOwnThread) {
    // The guard belongs to the child's main thread, so the fault in the new thread finds no
    // translator and ends the whole child process.
    EXPECT_EXIT(
        {
            CAllowHardwareExceptions guard;
            std::thread([] { ReadThrough(NullPointer()); }).join();
        },
        testing::KilledBySignal(SIGSEGV), "");
}

// Tells the signal handler whether the guarded division was translated: exit code 42 means it was,
// 43 that the handler ran without that.
bool g_guardTranslated = false;

// Leaves at once, because returning from the handler would run the faulting division again.
void ExitWithMarker(int, siginfo_t*, void*) { _exit(g_guardTranslated ? 42 : 43); }

TEST(GuardDeathTest, FaultOutsideAGuardReachesTheHandlerInstalledBefore) {
    // A fresh process, so that the handler below is in place before the first guard.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The first division must be translated by the guard and set the flag. The second comes after
    // the guard has ended and must reach the handler installed at the start, which then exits with
    // 42.
    EXPECT_EXIT(
        {
            struct sigaction action {};
            action.sa_sigaction = ExitWithMarker;
            action.sa_flags = SA_SIGINFO;
            sigaction(SIGFPE, &action, nullptr);
            {
                CAllowHardwareExceptions guard;
                try {
                    Divide(1, 0);
                } catch (const CHardwareException&) {
                    g_guardTranslated = true;
                }
            }
            Divide(1, 0);
        },
        testing::ExitedWithCode(42), "");
}

}  // namespace
