// The property storage: its read order and cursor, deep copies, and the
// stream operators with their reading rules.

#include <gtest/gtest.h>

#include <climits>

#include "common/data/MemoryStorage.h"
#include "common/data/PropertyStreams.h"
#include "platform/base/strings/Utf8.h"

namespace {

using Serialization::CBasePropStorage;
using Serialization::CMemoryStorage;
using Serialization::CNamedValue;
using Serialization::CSerializeFormatError;
using Serialization::CSerializeOverflow;

// Reset puts the cursor on the single property; without it a read would find the end and give a
// default.
CMemoryStorage WithString(const CString& text) {
    CMemoryStorage storage;
    storage.WriteString(L"p", text);
    storage.Reset();
    return storage;
}

// Reading at the end is not an error. Each target is overwritten with its type's default, which is
// why the variables start with other values.
TEST(PropertyStorageTest, NewStorageIsAtItsEndAndReadsGiveDefaults) {
    CMemoryStorage storage;
    EXPECT_TRUE(storage.EndOfStorage());
    CString name = L"kept";
    EXPECT_FALSE(storage.PeekProp(&name));
    CString text = L"x";
    double real = 1.0;
    int number = 5;
    bool flag = true;
    storage >> text >> real >> number >> flag;
    EXPECT_EQ(text, L"");
    EXPECT_EQ(real, 0.0);
    EXPECT_EQ(number, 0);
    EXPECT_FALSE(flag);
}

// The double is written before the string, yet the string is read first: strings, then doubles,
// then hard pointer ids, whatever the order of writing. Code that reads with the operators has to
// follow this order.
TEST(PropertyStorageTest, ReadOrderIsByKindAndNeedsReset) {
    CMemoryStorage storage;
    const double length = 2.5;
    const CString name = L"Pipe";
    storage << CNamedValue<double>(L"Length", length) << CNamedValue<CString>(L"Name", name);
    storage.WriteHardPointerId(L"Owner", 42);

    CString text = L"unread";
    storage >> text;
    EXPECT_EQ(text, L"") << "still at the end until Reset";

    storage.Reset();
    CString peeked;
    ASSERT_TRUE(storage.PeekProp(&peeked));
    EXPECT_EQ(peeked, L"Name") << "strings come first";
    double real = 0.0;
    std::int64_t id = 0;
    storage >> text >> real;
    storage.ReadHardPointerId(&id);
    EXPECT_EQ(text, L"Pipe");
    EXPECT_EQ(real, 2.5);
    EXPECT_EQ(id, 42);
    EXPECT_TRUE(storage.EndOfStorage());
}

TEST(PropertyStorageTest, ReadingAnotherKindThanTheCurrentPropertyFails) {
    CMemoryStorage storage;
    storage.WriteString(L"Name", L"Pipe");
    storage.WriteDouble(L"Length", 2.5);
    storage.Reset();
    double real = 7.0;
    // A mismatch of kind throws and also moves the cursor to the end, past Length as well as Name.
    // Reading on therefore needs a Reset first.
    EXPECT_THROW(storage >> real, CSerializeFormatError);
    EXPECT_EQ(real, 7.0) << "no value is taken from the doubles";
    EXPECT_TRUE(storage.EndOfStorage());

    storage.Reset();
    // Skipping Name makes the double current, so now the text read is the one that mismatches.
    storage.SkipProp();
    CString text = L"kept";
    EXPECT_THROW(storage >> text, CSerializeFormatError);
    EXPECT_EQ(text, L"kept");
    storage.Reset();
    storage.SkipProp();
    int number = 3;
    // Integers are stored as decimal texts among the strings, so an int cannot be read from a
    // double even though both are numbers.
    EXPECT_THROW(storage >> number, CSerializeFormatError) << "an integer is a string property";
    EXPECT_EQ(number, 3);
}

struct IntegerCase {
    const wchar_t* text;
    // With kFormat the text is not an integer at all; with kOverflow it is one, but outside the
    // target's range. Each has its own exception type.
    enum { kValue, kFormat, kOverflow } outcome;
    // Used for kValue cases only; the others carry 0 as a filler. The type is wide enough for the
    // unsigned 32-bit maximum, 4294967295.
    long long value;
};

// Reads each text into a T and checks the value or the exception. The target starts at 9, a number
// that no case expects, so a failed read that wrote to it would be noticed.
template <class T>
void CheckIntegerCases(const char* type, std::initializer_list<IntegerCase> cases) {
    for (const IntegerCase& c : cases) {
        SCOPED_TRACE(std::string(type) + " from '" + platform::WideToUtf8(c.text) + "'");
        CMemoryStorage storage = WithString(c.text);
        T value = T(9);
        switch (c.outcome) {
            case IntegerCase::kValue:
                storage >> value;
                EXPECT_EQ(static_cast<long long>(value), c.value);
                break;
            case IntegerCase::kFormat:
                EXPECT_THROW(storage >> value, CSerializeFormatError);
                EXPECT_EQ(value, T(9));
                break;
            case IntegerCase::kOverflow:
                // The exception is caught by hand because its message has to be compared too: it
                // is the offending text itself.
                try {
                    storage >> value;
                    ADD_FAILURE() << "no overflow";
                } catch (const CSerializeOverflow& error) {
                    EXPECT_EQ(CString(error.GetMessageW()), CString(c.text));
                }
                EXPECT_EQ(value, T(9));
                break;
        }
        // This holds after a throw as well, so a caller that catches the error stands behind the
        // bad property and not on it.
        EXPECT_TRUE(storage.EndOfStorage()) << "the property is consumed";
    }
}

TEST(PropertyStorageTest, IntegerTextsReadWithinTheTargetsRange) {
    using C = IntegerCase;
    // One leading blank and a plus sign are accepted, while a trailing blank, trailing letters,
    // hexadecimal and a sign without digits are format errors. The text "-1" is a proper integer,
    // so for an unsigned target it counts as overflow and not as a format error.
    CheckIntegerCases<unsigned char>("unsigned char", {{L"255", C::kValue, 255},
                                                       {L" 12", C::kValue, 12},
                                                       {L"+7", C::kValue, 7},
                                                       {L"256", C::kOverflow, 0},
                                                       {L"-1", C::kOverflow, 0},
                                                       {L"12a", C::kFormat, 0},
                                                       {L"12 ", C::kFormat, 0},
                                                       {L"", C::kFormat, 0},
                                                       {L"-", C::kFormat, 0},
                                                       {L"0x10", C::kFormat, 0}});
    CheckIntegerCases<unsigned short>("unsigned short",
                                      {{L"65535", C::kValue, 65535}, {L"-1", C::kOverflow, 0}});
    CheckIntegerCases<short>("short", {{L"-32768", C::kValue, -32768},
                                       {L"32768", C::kOverflow, 0},
                                       {L"-32769", C::kOverflow, 0}});
    // The range is 16 bits, even where wchar_t itself is wider: 65535 is read and 65536 overflows.
    CheckIntegerCases<wchar_t>("wchar_t", {{L"1046", C::kValue, 1046},
                                           {L"65535", C::kValue, 65535},
                                           {L"65536", C::kOverflow, 0},
                                           {L"-1", C::kOverflow, 0}});
    // The last text does not fit 64 bits either, and must still be reported as overflow and not as
    // a format error.
    CheckIntegerCases<int>("int", {{L"-2147483648", C::kValue, INT_MIN},
                                   {L"2147483647", C::kValue, INT_MAX},
                                   {L"2147483648", C::kOverflow, 0},
                                   {L"99999999999999999999", C::kOverflow, 0}});
    // A long is held to the 32-bit range also where the type has 64 bits, so 2147483648 is
    // refused.
    CheckIntegerCases<long>(
        "long", {{L"-2147483648", C::kValue, INT_MIN}, {L"2147483648", C::kOverflow, 0}});
    // A minus sign alone does not rule a text out for unsigned targets: "-0" gives 0, and only a
    // value below zero overflows.
    CheckIntegerCases<unsigned int>("unsigned int", {{L"4294967295", C::kValue, 4294967295LL},
                                                     {L"4294967296", C::kOverflow, 0},
                                                     {L"-1", C::kOverflow, 0},
                                                     {L"-0", C::kValue, 0}});
    CheckIntegerCases<unsigned long>("unsigned long", {{L"4294967295", C::kValue, 4294967295LL},
                                                       {L"4294967296", C::kOverflow, 0}});
}

TEST(PropertyStorageTest, ScalarsRoundTripAsDecimalTexts) {
    CMemoryStorage storage;
    const bool flag = true;
    // A character is stored as its decimal code, here 1046, and not as the letter.
    const wchar_t letter = L'Ж';
    const unsigned char byte = 200;
    const short small = -300;
    const unsigned short wide = 60000;
    const int number = -2000000000;
    const unsigned int big = 4000000000u;
    const long longNumber = -5;
    const unsigned long longBig = 4294967295ul;
    storage << CNamedValue<bool>(L"flag", flag) << CNamedValue<wchar_t>(L"letter", letter)
            << CNamedValue<unsigned char>(L"byte", byte) << CNamedValue<short>(L"small", small)
            << CNamedValue<unsigned short>(L"wide", wide) << CNamedValue<int>(L"number", number)
            << CNamedValue<unsigned int>(L"big", big) << CNamedValue<long>(L"long", longNumber)
            << CNamedValue<unsigned long>(L"longBig", longBig);
    // Every scalar lands in the list of strings in the order of writing, so index i here matches
    // the i-th value above. True is stored as "1".
    const std::vector<CString> texts = {L"1",          L"1046",  L"200",
                                        L"-300",       L"60000", L"-2000000000",
                                        L"4000000000", L"-5",    L"4294967295"};
    // A fatal check, because the loop below indexes the stored list by the size of the expected
    // one.
    ASSERT_EQ(storage.GetStrings().size(), texts.size());
    for (std::size_t i = 0; i < texts.size(); ++i)
        EXPECT_EQ(storage.GetStrings()[i].second, texts[i]);

    storage.Reset();
    bool flagRead = false;
    wchar_t letterRead = 0;
    unsigned char byteRead = 0;
    short smallRead = 0;
    unsigned short wideRead = 0;
    int numberRead = 0;
    unsigned int bigRead = 0;
    long longRead = 0;
    unsigned long longBigRead = 0;
    // The values share one kind, so they come back in the order they were written.
    storage >> flagRead >> letterRead >> byteRead >> smallRead >> wideRead >> numberRead >>
        bigRead >> longRead >> longBigRead;
    EXPECT_TRUE(flagRead);
    EXPECT_EQ(letterRead, letter);
    EXPECT_EQ(byteRead, byte);
    EXPECT_EQ(smallRead, small);
    EXPECT_EQ(wideRead, wide);
    EXPECT_EQ(numberRead, number);
    EXPECT_EQ(bigRead, big);
    EXPECT_EQ(longRead, longNumber);
    EXPECT_EQ(longBigRead, longBig);
    EXPECT_TRUE(storage.EndOfStorage());
}

// The stored form holds 32 bits: a wider value is refused when it is written, as it would be
// when read, and nothing is stored for it.
TEST(PropertyStorageTest, LongsBeyondThirtyTwoBitsAreRefusedWhenWritten) {
    // The three values lie outside what 32 bits hold: the second is one below INT_MIN and the
    // third one above the unsigned maximum. The literals need a 64-bit long.
    const long tooBig = 5000000000L;
    const long tooSmall = -2147483649L;
    const unsigned long tooBigUnsigned = 4294967296UL;
    const long lowest = INT_MIN;
    CMemoryStorage storage;
    EXPECT_THROW(storage << CNamedValue<long>(L"big", tooBig), CSerializeOverflow);
    EXPECT_THROW(storage << CNamedValue<long>(L"small", tooSmall), CSerializeOverflow);
    EXPECT_THROW(storage << CNamedValue<unsigned long>(L"ubig", tooBigUnsigned),
                 CSerializeOverflow);
    // The check must come before anything is stored, or a refused write would leave a property
    // behind.
    EXPECT_TRUE(storage.GetStrings().empty());
    // The limit itself is still allowed: INT_MIN is written and read back.
    storage << CNamedValue<long>(L"lowest", lowest);
    storage.Reset();
    long back = 0;
    storage >> back;
    EXPECT_EQ(back, lowest);
}

// A boolean is read as a number from 0 to 255 in which anything but zero is true. So "2" gives
// true, while "256" overflows and leaves the flag as it was.
TEST(PropertyStorageTest, BooleansReadAsBytes) {
    for (const auto& [text, expected] : {std::pair{L"2", true}, {L"0", false}}) {
        CMemoryStorage storage = WithString(text);
        // Starting from the opposite value makes a read that leaves the flag alone fail the test.
        bool flag = !expected;
        storage >> flag;
        EXPECT_EQ(flag, expected) << platform::WideToUtf8(text);
    }
    CMemoryStorage storage = WithString(L"256");
    bool flag = true;
    EXPECT_THROW(storage >> flag, CSerializeOverflow);
    EXPECT_TRUE(flag);
}

TEST(PropertyStorageTest, NestedStoragesAreDeepCopiesAtTheirEnd) {
    CMemoryStorage support;
    support.WriteString(L"Kind", L"fixed");
    CMemoryStorage storage;
    storage.WriteStorage(L"Support", support);
    // The source is changed and then emptied after it was written. Reading "fixed" further down
    // shows that WriteStorage took its own copy at the time of the call.
    support.WriteString(L"Kind", L"sliding");
    support.Clear();

    storage.Reset();
    CMemoryStorage read;
    // This double would be read after the string Kind. Had ReadStorage kept it, the last end check
    // of this test would fail.
    read.WriteDouble(L"old", 1.0);
    storage.ReadStorage(&read);
    EXPECT_TRUE(storage.EndOfStorage());
    // A nested storage arrives with its cursor at the end, like a new one, and the outer cursor
    // has moved past it.
    EXPECT_TRUE(read.EndOfStorage()) << "the reader calls Reset first";
    read.Reset();
    CString kind;
    CString name;
    ASSERT_TRUE(read.PeekProp(&name));
    EXPECT_EQ(name, L"Kind");
    read >> kind;
    EXPECT_EQ(kind, L"fixed");
    EXPECT_TRUE(read.EndOfStorage()) << "what the target held before is gone";
}

// ReadUnknown passes the current property on, whatever its kind, so a reader can keep data that it
// does not understand. Each call moves one property and advances the cursor, which is what ends
// the loop.
TEST(PropertyStorageTest, ReadUnknownCarriesEveryKindIntoTheSink) {
    CMemoryStorage nested;
    nested.WriteDouble(L"x", 1.5);
    CMemoryStorage storage;
    storage.WriteString(L"s", L"text");
    storage.WriteDouble(L"d", 2.5);
    storage.WriteHardPointerId(L"h", -7);
    storage.WriteStorage(L"n", nested);

    CMemoryStorage sink;
    storage.Reset();
    while (!storage.EndOfStorage()) storage.ReadUnknown(&sink);
    // One call more than there are properties: at the end it must neither fail nor add anything,
    // as the counts below confirm.
    storage.ReadUnknown(&sink);
    ASSERT_EQ(sink.GetStrings().size(), 1u);
    ASSERT_EQ(sink.GetDoubles().size(), 1u);
    ASSERT_EQ(sink.GetHardPointerIds().size(), 1u);
    ASSERT_EQ(sink.GetNestedStorages().size(), 1u) << "nothing is written at the end";
    EXPECT_EQ(sink.GetHardPointerIds()[0], std::make_pair(CString(L"h"), std::int64_t{-7}));
    // The pointers differ while the content is equal, so the sink holds its own copy of the nested
    // storage and does not share it with the source.
    EXPECT_NE(sink.GetNestedStorages()[0].second, storage.GetNestedStorages()[0].second);
    EXPECT_EQ(sink.GetNestedStorages()[0].second->GetDoubles()[0].second, 1.5);
}

TEST(PropertyStorageTest, CopiesAreDeepAndSelfAssignmentChangesNothing) {
    CMemoryStorage nested;
    nested.WriteString(L"k", L"v");
    CMemoryStorage storage;
    storage.WriteString(L"a", L"1");
    storage.WriteStorage(L"n", nested);
    storage.Reset();

    CMemoryStorage copy(storage);
    // The cursor is not copied: the source was just reset to its first property, yet the copy
    // stands at its end and needs a Reset of its own.
    EXPECT_TRUE(copy.EndOfStorage());
    EXPECT_NE(copy.GetNestedStorages()[0].second, storage.GetNestedStorages()[0].second);

    CMemoryStorage& alias = storage;
    // An assignment that cleared its target before copying would lose everything here, since both
    // names mean one object.
    storage = alias;
    ASSERT_EQ(storage.GetStrings().size(), 1u);
    ASSERT_EQ(storage.GetNestedStorages().size(), 1u);

    // Merging appends to the very lists it reads from. Only the properties present at the start
    // may be taken, so one string becomes two and the merge ends.
    storage.MergeWith(alias);
    EXPECT_EQ(storage.GetStrings().size(), 2u) << "merging with itself doubles the properties";
    EXPECT_EQ(storage.GetNestedStorages().size(), 2u);
}

}  // namespace
