#pragma once
// A CAD call's status other than eOk ends the export run with the CAD's name for it.

#include "import/support/Errors.h"

namespace credo {

inline void CheckStatus(Acad::ErrorStatus status) {
    if (status != Acad::eOk) throw Support::CErrorStatus(status);
}

}  // namespace credo
