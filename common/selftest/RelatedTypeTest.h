#pragma once
// The test of one quantity family: the type tests of its units, walked member after
// member as one sequence of operation tests.

#include <memory>
#include <vector>

#include "common/selftest/OperationTest.h"
#include "common/selftest/TestSession.h"

namespace kest {

using TypeTestList = std::vector<std::shared_ptr<CTypeTest>>;

class CRelatedTypesTestIterator : public COperationTestIterator {
public:
    explicit CRelatedTypesTestIterator(const TypeTestList& members);

    void First() override;
    COperationTest* Current() const override;
    // Also true when it has just entered the next member, even one without tests.
    bool Next() override;

private:
    void Enter();

    const TypeTestList& m_members;
    TypeTestList::const_iterator m_position;
    std::shared_ptr<COperationTestIterator> m_member;
};

class CRelatedTypeTest : public CTypeTest {
public:
    void AddTest(std::shared_ptr<CTypeTest> test);
    std::shared_ptr<COperationTestIterator> CreateIterator() override;

private:
    TypeTestList m_members;
};

}  // namespace kest
