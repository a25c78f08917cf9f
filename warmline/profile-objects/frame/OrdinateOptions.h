#pragma once
// The line and text options a kind's ordinates are drawn with.

class CMTextOptItem;
class CPolyOptItem;

namespace wl::profile {

struct OrdinateOptions {
    const CPolyOptItem& line;
    const CMTextOptItem& text;
};

// "ordinate-line-opt" and "ordinate-text-opt" of the group. The variables live as long as the
// program, so a kind keeps what it found once and still draws with each later change.
OrdinateOptions FindOrdinateOptions(const wchar_t* group);

}  // namespace wl::profile
