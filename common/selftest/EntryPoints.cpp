#include "common/selftest/EntryPoints.h"

#include "common/selftest/FamilySuites.h"
#include "common/selftest/TypeTestRunner.h"

namespace kest {

void RunTestSuites(const CString& name, std::vector<std::shared_ptr<CTypeTest>> suites,
                   const CString& resultFile, CString& fileName, int& errors, int& warnings,
                   int& successes) {
    CTestSession session(std::make_shared<CCommonMessageCollector>(resultFile));
    // Without suites the one runner reports that there is nothing to test.
    if (suites.empty()) suites.push_back(nullptr);
    for (auto& suite : suites) session.AddTest(std::make_shared<CTypeTestRunner>(name, suite));
    session.RunAll();
    const bool saved = session.SaveResults();
    const CTestSummary summary = session.GetSummary();
    fileName = saved ? summary.fileName : CString();
    errors = summary.errorCount + (saved ? 0 : 1);
    warnings = summary.warningCount;
    successes = summary.successCount;
}

void RunFamilyTests(const CString& family, const CString& resultFile, CString& fileName,
                    int& errors, int& warnings, int& successes) {
    RunTestSuites(family, CreateFamilySuites(family), resultFile, fileName, errors, warnings,
                  successes);
}

#define KEST_DEFINE_ENTRY_POINT(Family)                                                            \
    void Test##Family(CString& fileName, int& errors, int& warnings, int& successes) {             \
        RunFamilyTests(L"" #Family, L"D:\\" #Family "TestResults.xml", fileName, errors, warnings, \
                       successes);                                                                 \
    }
KEST_TEST_ENTRY_POINTS(KEST_DEFINE_ENTRY_POINT)
#undef KEST_DEFINE_ENTRY_POINT

}  // namespace kest
