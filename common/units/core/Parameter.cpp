#include "common/units/core/Parameter.h"

namespace kest {

CParameter::~CParameter() = default;
CUserType::~CUserType() = default;

}  // namespace kest
