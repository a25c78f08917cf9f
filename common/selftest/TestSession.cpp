#include "common/selftest/TestSession.h"

namespace kest {

CTestSession::CTestSession(std::shared_ptr<CMessageCollector> collector)
    : m_collector(std::move(collector)) {}

CTestSession::~CTestSession() {
    // The tests go first, from first to last, and the collector after them.
    for (auto& test : m_tests) test.reset();
    m_tests.clear();
}

void CTestSession::AddTest(std::shared_ptr<CTestRuner> test) { m_tests.push_back(std::move(test)); }

void CTestSession::RunAll() {
    for (const auto& test : m_tests)
        if (test) test->Run(m_collector);
}

bool CTestSession::SaveResults() { return m_collector->Save(); }

CTestSummary CTestSession::GetSummary() const {
    return {m_collector->GetFileName(), m_collector->GetErrorCount(),
            m_collector->GetWarningCount(), m_collector->GetSuccessCount()};
}

}  // namespace kest
