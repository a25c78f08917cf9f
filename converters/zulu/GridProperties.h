#pragma once
// The property-grid rows the calculation objects show their fields in: the typed rows of the
// controls library, made the way the objects make them.

#include <cstddef>
#include <memory>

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

// A real, typed with a decimal point or comma. A text that is no number is refused: the
// value stays and the row goes on editing the text.
class CRealProperty : public CMFCPropertyGridProperty {
public:
    CRealProperty(const CString& name, double value);
    BOOL TextToVar(const CString& text) override;
};

// The chosen value is the row's user data; the grid shows the choice's text.
using kest::controls::CMFCPropertyGridEnumProperty;

// A row showing `value` among `choices`, each with its `text` and `value`, in their order.
template <class Choices>
std::unique_ptr<CMFCPropertyGridEnumProperty> MakeChoiceRow(const CString& label,
                                                            const CString& description, long value,
                                                            const Choices& choices) {
    auto row = std::make_unique<CMFCPropertyGridEnumProperty>(label, description, value);
    for (const auto& choice : choices) row->AddEnumOption(choice.text, choice.value);
    return row;
}

// The group an object shows its rows in: the caption formatted with the id, the object type as
// its data.
std::unique_ptr<CMFCPropertyGridProperty> MakeKindGroup(const wchar_t* caption, long id,
                                                        long objType);

// The group at `index` when it is of `objType` and holds at least `rows` rows, else null: a
// group cut short by its caller is not read.
CMFCPropertyGridProperty* FindKindGroup(CMFCPropertyGridCtrl* grid, int index, long objType,
                                        std::size_t rows);

}  // namespace zuluRunner
