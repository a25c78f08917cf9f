#include "warmline/profile-trace/TraceHint.h"

#include "profile/info/ProfInfo.h"

namespace wl::profile {

namespace {

// The line of one end, or nothing where the ground line does not reach it.
CString DepthLine(const wchar_t* title, const kest::geometry::CPoint2d& end,
                  const CProfInfo& profile) {
    double level = 0;
    if (!profile.GetProfLevel(end.x, end.y, level)) return CString();
    CString line;
    line.Format(L"%s%.2f", title, -level);
    return line;
}

}  // namespace

CString TraceHintText(const CHeatMainSegment& segment, const CProfInfo& profile) {
    CString hint(L"Сегмент сети ");
    const CString start = DepthLine(L"Нач. загл.:\t", segment.GetProfStart(), profile);
    if (!start.IsEmpty()) hint += start + L"\n";
    hint += DepthLine(L"Кон. загл.:\t", segment.GetProfEnd(), profile);
    return hint;
}

}  // namespace wl::profile
