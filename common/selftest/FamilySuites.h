#pragma once
// The suites of a quantity family, as its entry point runs them.

#include <memory>
#include <vector>

#include "common/selftest/TestSession.h"

namespace kest {

// The family's related-type test and the test of its units' Setter, CloneMethod and
// CopyMethod classes; empty for a family whose units have no tests. `family` is the name
// of the entry point without Test ("Length").
std::vector<std::shared_ptr<CTypeTest>> CreateFamilySuites(const CString& family);

}  // namespace kest
