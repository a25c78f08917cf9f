#pragma once
// Room taken in huge pages where the system offers them: filling fresh memory then costs a
// page fault per 2 MB instead of per 4 kB, which for a file read into memory is most of the
// time.

#include <cstddef>
#include <string>

namespace platform {

// Makes room in `text` for `size` characters, advising huge pages for a large size. A text
// with room enough is left as it is, so that writing over it clears nothing first; a text
// given more room is emptied.
void ReserveInHugePages(std::string& text, std::size_t size);

}  // namespace platform
