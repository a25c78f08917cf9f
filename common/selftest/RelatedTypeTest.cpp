/*
 * Chains the members' own iterators into one walk, holding a position in the member list and the
 * iterator of the member there. Until First is called, Current gives null and Next false.
 */
#include "common/selftest/RelatedTypeTest.h"

namespace kest {

CRelatedTypesTestIterator::CRelatedTypesTestIterator(const TypeTestList& members)
    : m_members(members), m_position(members.end()) {}

void CRelatedTypesTestIterator::Enter() {
    m_member = *m_position ? (*m_position)->CreateIterator() : nullptr;
}

void CRelatedTypesTestIterator::First() {
    m_position = m_members.begin();
    if (m_position == m_members.end()) return;
    Enter();
    if (m_member) m_member->First();
}

COperationTest* CRelatedTypesTestIterator::Current() const {
    return m_member ? m_member->Current() : nullptr;
}

// With members of two tests and one, Next after First returns true within the first member, true
// on entering the second, then false.
bool CRelatedTypesTestIterator::Next() {
    if (!m_member) return false;
    if (m_member->Next()) return true;
    // The position stays at the end once the walk is over, and incrementing it again would be
    // undefined.
    if (m_position == m_members.end()) return false;
    if (++m_position == m_members.end()) return false;
    Enter();
    if (!m_member) return false;
    m_member->First();
    return true;
}

void CRelatedTypeTest::AddTest(std::shared_ptr<CTypeTest> test) {
    m_members.push_back(std::move(test));
}

std::shared_ptr<COperationTestIterator> CRelatedTypeTest::CreateIterator() {
    return std::make_shared<CRelatedTypesTestIterator>(m_members);
}

}  // namespace kest
