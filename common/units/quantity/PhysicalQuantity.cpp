/*
 * Gives the abstract base its destructor and its one way of handing out an accessor.
 */
#include "common/units/quantity/PhysicalQuantity.h"

namespace kest {

CPhysicalQuantity::~CPhysicalQuantity() = default;

// The accessor's constructor is private with this class as its friend, so derived classes obtain
// one only through this call. The body stands here because the header merely forward-declares
// CPQAccessor ahead of the class.
CPQAccessor CPhysicalQuantity::GetAccessor() const { return CPQAccessor(); }

}  // namespace kest
