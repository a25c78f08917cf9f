#pragma once
// Runnable tests, type tests and the session that runs a list of runnable tests against
// one collector.

#include <memory>
#include <vector>

#include "common/selftest/MessageCollector.h"

namespace kest {

class COperationTestIterator;

// A test of one unit or of a family of units: it hands out its operation tests.
class CTypeTest {
public:
    virtual ~CTypeTest() = default;
    virtual std::shared_ptr<COperationTestIterator> CreateIterator() = 0;
};

// A test that can be run; every message it makes goes to the collector through AddTo.
class CTestRuner {
public:
    explicit CTestRuner(std::shared_ptr<CTypeTest> test) : m_test(std::move(test)) {}
    virtual ~CTestRuner() = default;
    virtual void Run(std::shared_ptr<CMessageCollector> collector) = 0;

protected:
    const std::shared_ptr<CTypeTest>& Test() const { return m_test; }

private:
    std::shared_ptr<CTypeTest> m_test;
};

struct CTestSummary {
    CString fileName;
    int errorCount = 0;
    int warningCount = 0;
    int successCount = 0;
};

class CTestSession {
public:
    // The collector must not be empty.
    explicit CTestSession(std::shared_ptr<CMessageCollector> collector);
    ~CTestSession();
    CTestSession(const CTestSession&) = delete;
    CTestSession& operator=(const CTestSession&) = delete;

    // An empty pointer is kept and skipped by RunAll.
    void AddTest(std::shared_ptr<CTestRuner> test);
    // The tests in the order of adding, each to its end.
    void RunAll();
    // False when the collector could not write its file.
    bool SaveResults();
    CTestSummary GetSummary() const;

private:
    std::shared_ptr<CMessageCollector> m_collector;
    std::vector<std::shared_ptr<CTestRuner>> m_tests;
};

}  // namespace kest
