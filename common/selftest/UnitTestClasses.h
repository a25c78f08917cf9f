#pragma once
// The test classes of every unit with a row: kest::CTest<Stem> and its twelve operation
// classes kest::CTest<Stem><Ending>, made by the pattern.

#include "common/selftest/UnitTestPattern.h"
#include "common/selftest/UnitTestTable.h"

namespace kest {

#define KEST_OPERATION_TEST_CLASS(Stem, Ending, Kind) \
    class CTest##Stem##Ending : public TOperationTest<CTest##Stem, pattern::Kind> {};

#define KEST_UNIT_TEST_CLASSES(UnitClass, Stem, NameText, Quantity) \
    class CTest##Stem : public TUnitTest<UnitClass> {               \
    public:                                                         \
        static CString Name() { return L"" NameText; }              \
        CString GetTestName() const override { return Name(); }     \
    };                                                              \
    KEST_UNIT_TEST_OPERATIONS(KEST_OPERATION_TEST_CLASS, Stem)
KEST_UNIT_TESTS(KEST_UNIT_TEST_CLASSES)
#undef KEST_UNIT_TEST_CLASSES
#undef KEST_OPERATION_TEST_CLASS

}  // namespace kest
