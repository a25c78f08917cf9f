#pragma once
// The integer row of the START grid: a text that is not a whole number is refused, as a
// list-only row refuses free text, and the row keeps its value.

#include "controls/ValueProperties.h"

namespace start {

class CWholeNumberRow : public kest::controls::CIntegerProperty {
public:
    CWholeNumberRow(const CString& name, const CString& description, int& bound);

    BOOL OnUpdateValue() override;
};

}  // namespace start
