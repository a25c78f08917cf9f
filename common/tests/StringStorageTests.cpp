// The string storage's XML text form: round trips, what an independent
// reader makes of it, and the texts it refuses.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "DataFileSupport.h"
#include "common/data/MemoryStorage.h"
#include "common/data/ParserError.h"
#include "common/data/SerializeErrors.h"
#include "common/data/StringStorage.h"
#include "platform/xml/CMarkup.h"

namespace {

using cmnCommonFuncs::CParserError;
using Serialization::CBasePropStorage;
using Serialization::CMemoryStorage;
using Serialization::CSerializeFormatError;
using Serialization::CStringStorage;

void ExpectSameStorage(const CBasePropStorage& a, const CBasePropStorage& b) {
    EXPECT_EQ(a.GetStrings(), b.GetStrings());
    ASSERT_EQ(a.GetDoubles().size(), b.GetDoubles().size());
    for (std::size_t i = 0; i < a.GetDoubles().size(); ++i) {
        EXPECT_EQ(a.GetDoubles()[i].first, b.GetDoubles()[i].first);
        const double x = a.GetDoubles()[i].second;
        const double y = b.GetDoubles()[i].second;
        EXPECT_TRUE(x == y || (std::isnan(x) && std::isnan(y))) << x << " became " << y;
    }
    ASSERT_EQ(a.GetNestedStorages().size(), b.GetNestedStorages().size());
    for (std::size_t i = 0; i < a.GetNestedStorages().size(); ++i) {
        EXPECT_EQ(a.GetNestedStorages()[i].first, b.GetNestedStorages()[i].first);
        ExpectSameStorage(*a.GetNestedStorages()[i].second, *b.GetNestedStorages()[i].second);
    }
}

// Runs xmllint over the text written to a file.
std::string Complaint(const CString& text) {
    datatest::TempFolder folder;
    const std::filesystem::path file = folder / "storage.xml";
    if (!CMarkup::WriteTextFile(datatest::Wide(file), text)) return "cannot write the file";
    return datatest::XmllintComplaint(file);
}

TEST(StringStorageTest, TheDocumentedExampleHasItsElementTree) {
    CStringStorage storage;
    storage.WriteString(L"Name", L"Pipe 1");
    storage.WriteDouble(L"Length", 2.5);
    CMemoryStorage support;
    support.WriteString(L"Kind", L"fixed");
    storage.WriteStorage(L"Support", support);
    const CString text = storage.GetData();
    EXPECT_EQ(Complaint(text), "");

    CMarkup markup(text);
    ASSERT_TRUE(markup.FindElem(L"storage"));
    ASSERT_TRUE(markup.IntoElem() && markup.FindElem(L"r") && markup.IntoElem());
    ASSERT_TRUE(markup.FindElem(L"s") && markup.IntoElem() && markup.FindElem(L"Name"));
    EXPECT_EQ(markup.GetData(), L"Pipe 1");
    ASSERT_TRUE(markup.OutOfElem() && markup.FindElem(L"d") && markup.IntoElem() &&
                markup.FindElem(L"Length"));
    EXPECT_EQ(markup.GetData(), L"2.5");
    ASSERT_TRUE(markup.OutOfElem() && markup.FindElem(L"n") && markup.IntoElem() &&
                markup.FindElem(L"Support") && markup.IntoElem() && markup.FindElem(L"r") &&
                markup.IntoElem() && markup.FindElem(L"s") && markup.IntoElem() &&
                markup.FindElem(L"Kind"));
    EXPECT_EQ(markup.GetData(), L"fixed");
}

TEST(StringStorageTest, RoundTripKeepsNamesValuesAndOrder) {
    CMemoryStorage inner;
    inner.WriteString(L"Deep", L"да");
    CMemoryStorage middle;
    middle.WriteDouble(L"m", -0.1);
    middle.WriteStorage(L"inner", inner);
    CStringStorage storage;
    storage.WriteDouble(L"Length", 0.1);
    storage.WriteDouble(L"Huge", 1.7976931348623157e308);
    storage.WriteDouble(L"Tiny", 4.9e-324);
    storage.WriteDouble(L"Inf", std::numeric_limits<double>::infinity());
    storage.WriteDouble(L"NaN", std::numeric_limits<double>::quiet_NaN());
    storage.WriteString(L"Name", L"Труба <1> & \"2\"");
    storage.WriteString(L"Name", L"  spaced  ");
    storage.WriteString(L"Empty", L"");
    storage.WriteStorage(L"Middle", middle);
    storage.WriteStorage(L"Empty", CMemoryStorage());

    const CString text = storage.GetData();
    EXPECT_EQ(Complaint(text), "") << datatest::Narrow(text);
    CStringStorage read(text);
    EXPECT_TRUE(read.EndOfStorage());
    ExpectSameStorage(storage, read);
    EXPECT_EQ(read.GetData(), text);

    read.Reset();
    CString first;
    ASSERT_TRUE(read.PeekProp(&first));
    EXPECT_EQ(first, L"Name");
}

TEST(StringStorageTest, EmptyStorageIsAnEmptyRoot) {
    const CString text = CStringStorage().GetData();
    EXPECT_EQ(Complaint(text), "");
    CMarkup markup(text);
    ASSERT_TRUE(markup.FindElem(L"storage") && markup.IntoElem() && markup.FindElem(L"r"));
    EXPECT_EQ(markup.GetElemContent(), L"");
    const CStringStorage read(text);
    EXPECT_TRUE(read.GetStrings().empty() && read.GetDoubles().empty() &&
                read.GetNestedStorages().empty());
}

TEST(StringStorageTest, GroupsReadInAnyOrderAndPassOverOtherElements) {
    const CStringStorage read(
        L"<storage><x/><r><d><a>1.5</a></d><i/><s><b>t</b></s><s><c>u</c></s></r><r/></storage>");
    ASSERT_EQ(read.GetStrings().size(), 2u);
    EXPECT_EQ(read.GetStrings()[1].second, L"u");
    ASSERT_EQ(read.GetDoubles().size(), 1u);
    EXPECT_EQ(read.GetDoubles()[0].second, 1.5);
}

TEST(StringStorageTest, TextsThatAreNotStoragesAreRefused) {
    struct Bad {
        const wchar_t* text;
        const char* kind;
        const wchar_t* message;
    };
    const Bad cases[] = {
        {L"<other/>", "parser", nullptr},
        {L"<storage><x/></storage>", "parser", nullptr},
        {L"<storage><r>", "parser", nullptr},
        {L"<storage><r><q/></r></storage>", "runtime",
         L"CStringStorageReader::GetTypeByTag: unsupported data type"},
        {L"<storage><r><i><x>1</x></i></r></storage>", "runtime",
         L"CStringStorageReader::ReadIds: Identifiers are not supports in string storages."},
        {L"<storage><r><d><x>2.5 </x></d></r></storage>", "format", L"2.5 "},
        {L"<storage><r><d><x/></d></r></storage>", "format", L""},
        {L"<storage><r><d><x>2,5</x></d></r></storage>", "format", L"2,5"},
        {L"<storage><r><s><x>&nbsp;</x></s></r></storage>", "parser", nullptr},
        {L"<storage><r><s><x>a\x01z</x></s></r></storage>", "parser", nullptr},
    };
    for (const Bad& bad : cases) {
        SCOPED_TRACE(datatest::Narrow(bad.text));
        try {
            CStringStorage storage{CString(bad.text)};
            ADD_FAILURE() << "accepted";
        } catch (const CParserError&) {
            EXPECT_STREQ(bad.kind, "parser");
        } catch (const CSerializeFormatError& error) {
            EXPECT_STREQ(bad.kind, "format");
            EXPECT_EQ(CString(error.GetMessageW()), CString(bad.message));
        } catch (const Mishap::CRuntimeError& error) {
            EXPECT_STREQ(bad.kind, "runtime");
            EXPECT_EQ(CString(error.GetMessageW()), CString(bad.message));
        }
    }
}

TEST(StringStorageTest, HardPointerIdsCannotBeWrittenAtAnyDepth) {
    CMemoryStorage nested;
    nested.WriteHardPointerId(L"owner", 1);
    CStringStorage storage;
    storage.WriteString(L"Name", L"x");
    storage.WriteStorage(L"Nested", nested);
    try {
        storage.GetData();
        ADD_FAILURE() << "written";
    } catch (const CParserError&) {
        ADD_FAILURE() << "the wrong error";
    } catch (const Mishap::CRuntimeError& error) {
        EXPECT_EQ(CString(error.GetMessageW()),
                  L"CStringStorageWriter::WriteHardPointerIds: Identifiers are not support in "
                  L"string storages.");
    }
    EXPECT_EQ(storage.GetStrings().size(), 1u);
}

TEST(StringStorageTest, NamesThatAreNotXmlNamesAreRefusedClearly) {
    for (const wchar_t* name : {L"two words", L"1st", L"", L"a<b"}) {
        CStringStorage storage;
        storage.WriteString(L"good", L"kept");
        CMemoryStorage nested;
        nested.WriteDouble(name, 1.0);
        storage.WriteStorage(L"n", nested);
        try {
            storage.GetData();
            ADD_FAILURE() << "written with '" << platform::WideToUtf8(name) << "'";
        } catch (const CParserError& error) {
            const CString message = error.GetMessageW();
            EXPECT_NE(message.Find(L"not a valid element name"), -1) << message;
        }
        EXPECT_EQ(storage.GetStrings().size(), 1u);
    }
}

// A text XML cannot hold is refused with the character named, not written into a text no
// reader takes.
TEST(StringStorageTest, TextsWithCharactersXmlDoesNotAllowAreRefused) {
    for (const wchar_t* text : {L"a\x01z", L"bell\x07", L"\xFFFE"}) {
        CStringStorage storage;
        storage.WriteString(L"ctl", text);
        try {
            storage.GetData();
            ADD_FAILURE() << "written";
        } catch (const CParserError& error) {
            const CString message = error.GetMessageW();
            EXPECT_NE(message.Find(L"cannot be written in XML"), -1) << message;
        }
    }
}

}  // namespace
