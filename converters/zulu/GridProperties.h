#pragma once
// The property-grid rows of the calculation objects that behave beyond a plain value row:
// a row bound to the caller's text, an integer row, and a row of named choices standing
// for a long value.

#include <map>

#include "platform/ui/controls/PropertyGrid.h"

namespace zuluRunner {

// Shows the bound text and writes the edited text back into it when an edit is taken.
class CStringProperty : public CMFCPropertyGridProperty {
public:
    // With a null `bound` the row starts empty and is bound to nothing.
    CStringProperty(const CString& name, const CString& description, CString* bound);
    ~CStringProperty() override;

    void AllowAutoUpdateValue(bool allow) { m_autoUpdate = allow; }

    // Writing back here rather than when the edit window goes: a grid that is destroyed
    // mid-edit must not touch a text that may be gone by then.
    BOOL OnUpdateValue() override;

private:
    bool m_autoUpdate = true;
};

// A 32-bit integer whose description is its name.
class CIntegerProperty : public CMFCPropertyGridProperty {
public:
    CIntegerProperty(const CString& name, int value);
    ~CIntegerProperty() override;

    int GetInteger() const { return m_varValue.lVal; }
};

// The chosen value is the row's user data; the grid shows the choice's text.
class CMFCPropertyGridEnumProperty : public CMFCPropertyGridProperty {
public:
    CMFCPropertyGridEnumProperty(const CString& name, const CString& description, long value);
    ~CMFCPropertyGridEnumProperty() override;

    // The list shows each text once; a value keeps the first text given for it.
    void AddEnumOption(const CString& text, long value);

    // The text of the chosen value, empty when it has none.
    CString FormatProperty() override;
    // The highest value whose text is the edited text becomes the chosen value; a text of
    // no choice is taken and leaves the chosen value.
    BOOL OnUpdateValue() override;

private:
    std::map<long, CString> m_options;
};

}  // namespace zuluRunner
