/*
 * Checks the exception record that a real fault hands to the structured-exception translator. A
 * translator that throws a copy of the record is put in force, a small function is made to fault,
 * and the copy is examined after the catch. Two further tests check that a raised signal is not
 * translated and that each thread has a translator of its own.
 */
#include <gtest/gtest.h>

#include <csignal>
#include <thread>

#include "errors/tests/Faults.h"
#include "platform/base/system/StructuredException.h"

namespace {

// The record the translator was given, carried out by the throw.
struct Translated {
    unsigned int code;
    EXCEPTION_RECORD record;
    bool hadContext;
};

// The record is copied because it is examined after the faulting call has been unwound; of the
// context only its presence is kept.
void RecordingTranslator(unsigned int code, EXCEPTION_POINTERS* pointers) {
    throw Translated{code, *pointers->ExceptionRecord, pointers->ContextRecord != nullptr};
}

class RecordingTranslatorInForce {
public:
    RecordingTranslatorInForce() : m_previous(_set_se_translator(RecordingTranslator)) {}
    ~RecordingTranslatorInForce() { _set_se_translator(m_previous); }

private:
    _se_translator_function m_previous;
};

// The translator is out of force again by the time the caller examines the result. If nothing
// faults, the test is marked as failed and a zeroed record is returned.
template <typename Fault>
Translated TranslationOf(Fault fault) {
    const RecordingTranslatorInForce translator;
    try {
        fault();
    } catch (const Translated& translated) {
        return translated;
    }
    ADD_FAILURE() << "no fault";
    return {};
}

// The faulting instruction lies inside the small function that faulted.
bool Inside(const void* address, const void* function) {
    const auto* at = static_cast<const char*>(address);
    const auto* start = static_cast<const char*>(function);
    // The range is half open: an address 63 bytes past the start counts as inside, one 64 bytes
    // past it does not.
    return at >= start && at < start + 64;
}

TEST(FaultSignal, ReadFaultIsDescribedAsAccessViolation) {
    const Translated t = TranslationOf([] { ReadThrough(NullPointer()); });
    EXPECT_EQ(t.code, EXCEPTION_ACCESS_VIOLATION);
    EXPECT_EQ(t.record.ExceptionCode, EXCEPTION_ACCESS_VIOLATION);
    EXPECT_TRUE(Inside(t.record.ExceptionAddress, reinterpret_cast<const void*>(&ReadThrough)));
    ASSERT_EQ(t.record.NumberParameters, 2u);
    EXPECT_EQ(t.record.ExceptionInformation[0], EXCEPTION_READ_FAULT);
    // The second parameter is the address that was accessed, here null, whereas ExceptionAddress
    // is that of the instruction.
    EXPECT_EQ(t.record.ExceptionInformation[1], 0u);
    EXPECT_TRUE(t.hadContext);
}

TEST(FaultSignal, WriteFaultNamesTheAccessedAddress) {
    const Translated t = TranslationOf([] { WriteThrough(NullPointer() + 4); });
    EXPECT_EQ(t.code, EXCEPTION_ACCESS_VIOLATION);
    EXPECT_TRUE(Inside(t.record.ExceptionAddress, reinterpret_cast<const void*>(&WriteThrough)));
#if defined(__x86_64__)
    EXPECT_EQ(t.record.ExceptionInformation[0], EXCEPTION_WRITE_FAULT);
#endif
    // The pointer moved by four ints, so with a 4-byte int the accessed address is 16, which
    // cannot be mistaken for an unset zero.
    EXPECT_EQ(t.record.ExceptionInformation[1], 4 * sizeof(int));
}

TEST(FaultSignal, IntegerDivisionByZeroHasItsOwnCode) {
    const Translated t = TranslationOf([] { Divide(5, 0); });
    EXPECT_EQ(t.code, EXCEPTION_INT_DIVIDE_BY_ZERO);
    EXPECT_TRUE(Inside(t.record.ExceptionAddress, reinterpret_cast<const void*>(&Divide)));
    // A division accesses no address, so there is nothing to pass on.
    EXPECT_EQ(t.record.NumberParameters, 0u);
}

TEST(FaultSignal, SentSignalIsNotTranslated) {
    // A signal from kill() is no fault of the running code: it keeps its previous course.
    const RecordingTranslatorInForce translator;
    // The signal is raised in a child process, which must die of it even though a translator is in
    // force there.
    EXPECT_EXIT(raise(SIGBUS), testing::KilledBySignal(SIGBUS), "");
}

TEST(FaultSignal, TranslatorIsPerThread) {
    const RecordingTranslatorInForce translator;
    // Starts out non-null, so that the null found later must have come from the new thread.
    _se_translator_function onOtherThread = RecordingTranslator;
    std::thread([&] { onOtherThread = _set_se_translator(nullptr); }).join();
    EXPECT_EQ(onOtherThread, nullptr);
    // Setting a translator returns the one it replaces, which shows that the other thread's call
    // changed nothing here.
    const _se_translator_function here = _set_se_translator(RecordingTranslator);
    EXPECT_EQ(here, &RecordingTranslator);
}

}  // namespace
