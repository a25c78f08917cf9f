#pragma once
// Why a geometric construction could not be made.

namespace AcGe {

enum ErrorCondition { kOk = 0, kNonCoplanarGeometry, kDegenerateGeometry, kSingularPoint };

}  // namespace AcGe
