#pragma once
// The system XML parser, served from the build in a registry of the test's own.

#include <gtest/gtest.h>

#include <string>

#include "import/support/Errors.h"
#include "platform/msxml/XmlDom.h"
#include "platform/testing/ComServerRegistration.h"

namespace topotest {

class ParserSession : public ::testing::Test {
protected:
    ParserSession() { m_registry.RegisterBuilt(MSXML2::CLSID_DOMDocument, "MsXmlDom.so"); }

    // The text of the importer's error the work raises, or "(nothing raised)".
    template <class Work>
    static std::wstring Raised(Work work) {
        try {
            work();
        } catch (const Support::CError& error) {
            return error.GetText().GetString();
        }
        return L"(nothing raised)";
    }

private:
    kest::testing::ComServerRegistry m_registry;
};

}  // namespace topotest
