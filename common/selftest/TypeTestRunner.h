#pragma once
// The driver: a runnable test over a type test. It walks the type test's operation tests
// and calls each one's hooks, every one with a fresh default partner, handing every message
// to the collector. A run that calls no hook at all is an error: there was nothing to test.

#include "common/selftest/TestSession.h"

namespace kest {

class CTypeTestRunner : public CTestRuner {
public:
    // `name` names the error of a run without tests.
    CTypeTestRunner(const CString& name, std::shared_ptr<CTypeTest> test);
    void Run(std::shared_ptr<CMessageCollector> collector) override;

private:
    CString m_name;
};

}  // namespace kest
