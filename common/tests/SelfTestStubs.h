#pragma once
// Operation tests for the framework's tests: each answers the hooks it is given with a
// success naming the partner it got, and records every call in a shared log.

#include <memory>
#include <string>
#include <vector>

#include "common/selftest/MethodsSetTest.h"
#include "common/selftest/OperationTest.h"
#include "common/selftest/RelatedTypeTest.h"

namespace kest::testing {

using CallLog = std::vector<std::wstring>;

class StubTest : public COperationTest {
public:
    StubTest(std::wstring name, std::vector<Hook> hooks, std::shared_ptr<CallLog> log,
             bool erring = false)
        : m_name(std::move(name)),
          m_hooks(std::move(hooks)),
          m_log(std::move(log)),
          m_erring(erring) {}

    CString GetTestName() const override { return m_name; }
    std::vector<Hook> Hooks() const override { return m_hooks; }

    std::shared_ptr<CMessage> Test() const override { return Answer(L"void", true); }
    // Each partner must come fresh; the test then spoils it for whoever would reuse it.
    std::shared_ptr<CMessage> Test(int& partner) const override {
        const bool fresh = partner == 0;
        partner = 5;
        return Answer(L"int", fresh);
    }
    std::shared_ptr<CMessage> Test(double& partner) const override {
        const bool fresh = partner == 0.0;
        partner = 5;
        return Answer(L"double", fresh);
    }
    std::shared_ptr<CMessage> Test(CMetr& partner) const override {
        const bool fresh = partner.GetRealParam() == 0.0;
        partner.SetRealParam(5);
        return Answer(L"CMetr", fresh);
    }

private:
    std::shared_ptr<CMessage> Answer(const std::wstring& partner, bool fresh) const {
        m_log->push_back(m_name + L":" + partner + (fresh ? L"" : L" (reused)"));
        if (m_erring) return std::make_shared<CCommonErrorMessage>(m_name, partner);
        return std::make_shared<CCommonSuccessMessage>(m_name, partner);
    }

    std::wstring m_name;
    std::vector<Hook> m_hooks;
    std::shared_ptr<CallLog> m_log;
    bool m_erring;
};

// A method set of stubs, one per entry of `hooks`.
inline std::shared_ptr<CTypeTest> StubSet(
    const std::vector<std::pair<std::wstring, std::vector<Hook>>>& tests,
    const std::shared_ptr<CallLog>& log) {
    auto set = std::make_shared<CMethodsSetTest<StubTest>>();
    for (const auto& [name, hooks] : tests) set->Add(std::make_shared<StubTest>(name, hooks, log));
    return set;
}

}  // namespace kest::testing
