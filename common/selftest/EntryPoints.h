#pragma once
// The exported test entry points, one per quantity family: each runs its family's tests,
// writes the family's result file on drive D and returns the file name and the counts.
// When the file cannot be written the name comes back empty and one more error is counted.

#include <memory>
#include <vector>

#include "common/selftest/TestSession.h"
#include "platform/base/strings/CString.h"

// entry point without its Test prefix, in the order of the table of families
#define KEST_TEST_ENTRY_POINTS(ENTRY) \
    ENTRY(Length)                     \
    ENTRY(Density)                    \
    ENTRY(Force)                      \
    ENTRY(Mass)                       \
    ENTRY(PlaneAngle)                 \
    ENTRY(Pressure)                   \
    ENTRY(Time)                       \
    ENTRY(Volume)                     \
    ENTRY(AngularCompliance)          \
    ENTRY(Area)                       \
    ENTRY(LinearCompliance)           \
    ENTRY(UnitWeight)                 \
    ENTRY(Torque)                     \
    ENTRY(Power)

namespace kest {

#define KEST_DECLARE_ENTRY_POINT(Family) \
    void Test##Family(CString& fileName, int& errors, int& warnings, int& successes);
KEST_TEST_ENTRY_POINTS(KEST_DECLARE_ENTRY_POINT)
#undef KEST_DECLARE_ENTRY_POINT

// What every entry point does, for the family and result file given.
void RunFamilyTests(const CString& family, const CString& resultFile, CString& fileName,
                    int& errors, int& warnings, int& successes);

// Runs the suites, each through the driver, writes the result file and gives the counts;
// no suite at all is an error named `name`.
void RunTestSuites(const CString& name, std::vector<std::shared_ptr<CTypeTest>> suites,
                   const CString& resultFile, CString& fileName, int& errors, int& warnings,
                   int& successes);

}  // namespace kest
