#pragma once
// The property-grid rows the calculation objects show their fields in: the typed rows of the
// controls library, made the way the objects make them.

#include "controls/ChoiceProperties.h"
#include "controls/ValueProperties.h"

namespace zuluRunner {

// Shows the bound text and writes each taken edit into it; with a null `bound` the row starts
// empty and keeps its text itself.
class CStringProperty : public kest::controls::CStringProperty {
public:
    CStringProperty(const CString& name, const CString& description, CString* bound);
};

// A 32-bit integer whose description is its name.
class CIntegerProperty : public kest::controls::CIntegerProperty {
public:
    CIntegerProperty(const CString& name, int value);
};

// The chosen value is the row's user data; the grid shows the choice's text.
using kest::controls::CMFCPropertyGridEnumProperty;

}  // namespace zuluRunner
