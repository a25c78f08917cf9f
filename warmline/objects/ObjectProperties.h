#pragma once
// The property command: the editor of the picked object, chosen by the object's class.

namespace wl {

// Takes the implied object, or asks for one when none or several are implied.
void EditObjectProperties();

}  // namespace wl
