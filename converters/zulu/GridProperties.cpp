#include "converters/zulu/GridProperties.h"

namespace zuluRunner {

CStringProperty::CStringProperty(const CString& name, const CString& description, CString* bound)
    : kest::controls::CStringProperty(name, description, bound != nullptr ? *bound : CString(),
                                      bound) {}

CIntegerProperty::CIntegerProperty(const CString& name, int value)
    : kest::controls::CIntegerProperty(name, name, value) {}

}  // namespace zuluRunner
