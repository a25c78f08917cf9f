#pragma once
// The operation tests of one unit, T being the unit's test class, handed out in the order
// they were added.

#include <memory>
#include <vector>

#include "common/selftest/OperationTest.h"
#include "common/selftest/TestSession.h"

namespace kest {

template <class T>
class CMethodsSetTestIterator : public COperationTestIterator {
public:
    using List = std::vector<std::shared_ptr<T>>;

    explicit CMethodsSetTestIterator(const List* list) : m_list(list), m_position(list->end()) {}

    void First() override { m_position = m_list->begin(); }
    // Before the first First the position counts as the end.
    COperationTest* Current() const override {
        return m_position == m_list->end() ? nullptr : m_position->get();
    }
    bool Next() override {
        if (m_position == m_list->end()) return false;
        ++m_position;
        return m_position != m_list->end();
    }

private:
    const List* m_list;
    typename List::const_iterator m_position;
};

template <class T>
class CMethodsSetTest : public CTypeTest {
public:
    void Add(std::shared_ptr<T> test) { m_tests.push_back(std::move(test)); }

    std::shared_ptr<COperationTestIterator> CreateIterator() override {
        return std::make_shared<CMethodsSetTestIterator<T>>(&m_tests);
    }

private:
    typename CMethodsSetTestIterator<T>::List m_tests;
};

}  // namespace kest
