#include "common/selftest/TypeTestRunner.h"

#include "common/selftest/OperationTest.h"

namespace kest {

CTypeTestRunner::CTypeTestRunner(const CString& name, std::shared_ptr<CTypeTest> test)
    : CTestRuner(std::move(test)), m_name(name) {}

void CTypeTestRunner::Run(std::shared_ptr<CMessageCollector> collector) {
    int calls = 0;
    if (const std::shared_ptr<COperationTestIterator> walk =
            Test() ? Test()->CreateIterator() : nullptr) {
        // A related-type walk may stand on a member without tests: Current is null there
        // while Next still goes on.
        walk->First();
        do {
            if (const COperationTest* test = walk->Current()) {
                for (const Hook hook : test->Hooks()) {
                    CallHook(*test, hook)->AddTo(collector);
                    ++calls;
                }
            }
        } while (walk->Next());
    }
    if (calls == 0)
        CCommonErrorMessage(m_name, L"Нет ни одного теста для выполнения").AddTo(collector);
}

}  // namespace kest
