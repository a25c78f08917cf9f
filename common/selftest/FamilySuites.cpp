#include "common/selftest/FamilySuites.h"

namespace kest {

std::vector<std::shared_ptr<CTypeTest>> CreateFamilySuites(const CString& /*family*/) { return {}; }

}  // namespace kest
