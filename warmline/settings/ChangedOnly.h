#pragma once
// An option two pages of the options dialog show is written only by the page it was changed
// on: each page keeps what it read when it opened beside its working copy, so that a page
// left alone does not put back its old copy over the other page's edit.

#include <type_traits>

#include "controls/NumberEdit.h"
#include "options/records/EntOptItem.h"

namespace options {

// Records compare by their string form, the fields the options file keeps.
template <class T>
bool SameOptionValue(const T& first, const T& second) {
    if constexpr (std::is_base_of_v<CEntOptItem, T>)
        return first.ToString() == second.ToString();
    else
        return first == second;
}

// `stored` takes the page's working copy only when it differs from what the page read.
template <class T>
void StoreIfChanged(T& stored, const T& read, const T& edited) {
    if (!SameOptionValue(read, edited)) stored = edited;
}

// A number edit shows its value rounded: it counts as changed only when its text is, so that
// an untouched value keeps its decimals and the other page's edit stands. `shown` is the
// edit's text when the page opened.
inline void StoreIfEdited(double& stored, const CString& shown,
                          const kest::controls::CNumberEdit& edit) {
    CString text;
    edit.GetWindowText(text);
    if (text != shown) stored = edit.GetValue();
}

}  // namespace options
