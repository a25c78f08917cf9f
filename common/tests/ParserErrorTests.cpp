/*
 * An error object built from a CMarkup document is checked to carry that document's error text, to
 * keep it through copy and assignment, and to be catchable as Mishap::CRuntimeError.
 */
#include <gtest/gtest.h>

#include <string>

#include "common/data/ParserError.h"

namespace {

using cmnCommonFuncs::CParserError;

// The document is destroyed on return, so callers read the message after its source has gone.
CParserError ErrorOf(const wchar_t* text) {
    CMarkup document;
    document.SetDoc(text);
    return CParserError(document);
}

TEST(ParserError, CarriesTheDocumentsErrorText) {
    EXPECT_STREQ(ErrorOf(L"<a/>").GetMessageW(), L"");
    const CParserError broken = ErrorOf(L"<a><b></a>");
    EXPECT_NE(std::wstring(broken.GetMessageW()), L"");
    CMarkup document;
    // Parsing the same text again supplies the expected message, which leaves the test independent
    // of its wording.
    document.SetDoc(L"<a><b></a>");
    EXPECT_EQ(std::wstring(broken.GetMessageW()), document.GetError().str());
}

TEST(ParserError, CopiesAndAssignsItsMessage) {
    const CParserError broken = ErrorOf(L"<a><b></a>");
    const CParserError copy(broken);
    EXPECT_STREQ(copy.GetMessageW(), broken.GetMessageW());
    CParserError assigned = ErrorOf(L"<a/>");
    // The target starts with the empty message of a well-formed document, so a skipped assignment
    // would show.
    assigned = broken;
    EXPECT_STREQ(assigned.GetMessageW(), broken.GetMessageW());
}

TEST(ParserError, IsCaughtAsARuntimeError) {
    try {
        throw ErrorOf(L"<a><b></a>");
    } catch (const Mishap::CRuntimeError& error) {
        EXPECT_NE(std::wstring(error.GetMessageW()), L"");
        return;
    }
    FAIL();
}

}  // namespace
