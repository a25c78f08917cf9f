#pragma once
// A property-grid row for an elevation mark: a real shown with two decimals and a decimal
// comma, and a mark below -19999, which no ground has, shown as undefined.

#include "platform/ui/controls/PropertyGrid.h"

inline constexpr double kLowestDefinedMark = -19999.0;
inline constexpr const wchar_t* kUndefinedMarkText = L"не определено";

class CMFCMarkProperty : public CMFCPropertyGridProperty {
public:
    CMFCMarkProperty(const CString& name, const CString& description, double value);

    CString FormatProperty() override;
    // Takes the number the edited text starts with (a comma read as a point) and tells the
    // grid when the value changed; a text without a number, the undefined text among them,
    // changes nothing.
    BOOL OnUpdateValue() override;
};
