/*
 * Names and renames stored projects and converts scales to and from the text of the scale list. A
 * project is identified by its template's name together with its own, so names have to differ only
 * among projects of one template.
 */
#include "warmline/trace-cuts/ProjectLibrary.h"

#include <algorithm>
#include <cwctype>
#include <set>

#include "common/text/NumberText.h"
#include "warmline/trace-cuts/TraceCutNumbers.h"

namespace wl {

namespace {

// Below it a scale factor or its inverse is taken as none.
constexpr double kLeastScale = 0.000001;

}  // namespace

CString NewProjectName(const CTraceCutProjectList& projects, const CString& templateName) {
    CTraceCutProjectList made;
    SelectTraceCutProjects(projects, templateName, made);
    std::set<int> taken;
    for (const CTraceCutProject& project : made.GetProjects()) {
        const CString& name = project.GetName();
        // Without an underscore ReverseFind gives -1, and the whole name is taken as the tail.
        const CString tail = name.Mid(name.ReverseFind(L'_') + 1);
        const std::wstring digits = tail.GetString();
        if (std::all_of(digits.begin(), digits.end(), [](wchar_t c) { return std::iswdigit(c); }))
            taken.insert(static_cast<int>(std::wcstol(digits.c_str(), nullptr, 10)));
    }
    int number = 1;
    // Relies on the set being in ascending order: with 1, 2 and 4 taken the number rises to 3 and
    // stays there; with 2 and 3 taken it stays 1.
    for (const int value : taken)
        if (number >= value) ++number;
    return Formatted(kNewProjectFormat, number);
}

bool RenameStoredProject(CTraceCutProjectList& projects, CTraceCutProject& edited,
                         const CString& newName) {
    // The stored project is found by the edited one's present name, so the edited copy must not be
    // renamed before this call.
    CTraceCutProject* stored =
        FindTraceCutProject(projects, edited.GetTemplateName(), edited.GetName());
    if (stored == nullptr) return false;
    // Comes before the clash test, which would otherwise find the project itself.
    if (newName == stored->GetName()) return true;
    // An empty name is the user clearing the box, which the editor lets stand.
    if (!newName.IsEmpty() &&
        FindTraceCutProject(projects, edited.GetTemplateName(), newName) != nullptr)
        return false;
    stored->SetName(newName);
    edited.SetName(newName);
    return true;
}

// The list shows the inverse of the scale: 0.01 is shown as 100, and a zero or negative scale as
// 1.
CString ScaleItemText(double scale) {
    return Formatted(L"%d", scale > kLeastScale ? static_cast<int>(1.0 / scale) : 1);
}

double ScaleOfItemText(const CString& text) {
    const double inverse = cmnCommonFuncs::string2double(text);
    // The text 100 gives 0.01; zero or a negative number counts as 1, which also avoids dividing
    // by zero.
    return 1.0 / (inverse < kLeastScale ? 1.0 : inverse);
}

}  // namespace wl
