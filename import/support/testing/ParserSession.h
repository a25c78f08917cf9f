#pragma once
// The system XML parser, served from the build in a registry of the test's own, and the
// text of the importer error a piece of work raises: for the tests of every importer.

#include <gtest/gtest.h>

#include <string>

#include "import/support/Errors.h"
#include "platform/msxml/XmlDom.h"
#include "platform/testing/ComServerRegistration.h"

namespace topotest {

// The text of the importer's error the work raises, or "(nothing raised)".
template <class Work>
std::wstring Raised(Work work) {
    try {
        work();
    } catch (const Support::CError& error) {
        return error.GetText().GetString();
    }
    return L"(nothing raised)";
}

class ParserRegistration {
public:
    ParserRegistration() { m_registry.RegisterBuilt(MSXML2::CLSID_DOMDocument, "MsXmlDom.so"); }

private:
    kest::testing::ComServerRegistry m_registry;
};

class ParserSession : public ::testing::Test {
private:
    ParserRegistration m_parser;
};

}  // namespace topotest
