/*
 * Manages the palettes of a palette set: their order, which one is shown, and a process-wide list
 * of the sets created. InsertPalette and CAdUiPalette::Create call each other, because a palette
 * without a window makes it in the set and adds itself there; m_creating marks that nested call.
 * The active palette is held by pointer, so inserting another before it does not change which one
 * is active.
 */
#include "platform/ui/acad/AdUiPalette.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CAdUiPaletteSet, CAdUiDockControlBar)
IMPLEMENT_DYNAMIC(CAdUiPalette, CWnd)

namespace {

// A function-local static is built on first use, so the list is ready even for a set created
// during static initialisation.
std::vector<CAdUiPaletteSet*>& Sets() {
    static std::vector<CAdUiPaletteSet*> sets;
    return sets;
}

}  // namespace

namespace platform::ui {

const std::vector<CAdUiPaletteSet*>& PaletteSets() { return Sets(); }

}  // namespace platform::ui

// Removing the set keeps PaletteSets from handing out a dangling pointer; for a set that was never
// created this does nothing.
CAdUiPaletteSet::~CAdUiPaletteSet() { std::erase(Sets(), this); }

BOOL CAdUiPaletteSet::Create(LPCWSTR title, DWORD style, const RECT& rect, CWnd* parent,
                             DWORD paletteSetStyle) {
    m_paletteSetStyle = paletteSetStyle;
    if (!CAdUiDockControlBar::Create(title, style, rect, parent, 0)) return FALSE;
    // A set whose window is created a second time is still listed once.
    if (std::find(Sets().begin(), Sets().end(), this) == Sets().end()) Sets().push_back(this);
    return TRUE;
}

int CAdUiPaletteSet::AddPalette(CAdUiPalette* palette) {
    return InsertPalette(GetPaletteCount(), palette);
}

int CAdUiPaletteSet::InsertPalette(int index, CAdUiPalette* palette) {
    if (palette == nullptr) return -1;
    if (palette->m_hWnd == nullptr) {
        // The palette's Create makes its window in the set, which adds it at the end.
        // It is activated once it is whole, not while it makes its window.
        m_creating = palette;
        // With three palettes and index 1, the nested call appends the new one at 3; it is then
        // taken out and put back at 1 below.
        const bool created = palette->Create(this) != 0;
        m_creating = nullptr;
        const int held = IndexOf(palette);
        if (held >= 0) m_palettes.erase(m_palettes.begin() + held);
        // A palette whose Create failed, or did not add it to the set, is left out of the list.
        if (!created || held < 0) return -1;
    } else if (IndexOf(palette) >= 0) {
        return -1;
    }
    // An index out of range is moved to the nearest end rather than refused.
    const int at = std::clamp(index, 0, GetPaletteCount());
    m_palettes.insert(m_palettes.begin() + at, palette);
    // The first palette becomes active by itself. In the nested call it is still m_creating and is
    // passed over; the outer call has cleared that mark and activates it.
    if (m_activePalette == nullptr && palette != m_creating) SetActivePalette(at);
    return at;
}

CAdUiPalette* CAdUiPaletteSet::GetPalette(int index) const {
    return index >= 0 && index < GetPaletteCount() ? m_palettes[static_cast<size_t>(index)]
                                                   : nullptr;
}

BOOL CAdUiPaletteSet::SetActivePalette(int index) {
    if (GetPalette(index) == nullptr) return FALSE;
    const bool changes = m_activePalette != GetPalette(index);
    m_activePalette = GetPalette(index);
    for (int tab = 0; tab < GetPaletteCount(); ++tab)
        if (CAdUiPalette* palette = GetPalette(tab); palette->m_hWnd != nullptr)
            palette->ShowWindow(tab == index ? SW_SHOW : SW_HIDE);
    // The palette is told after the windows have been switched, and not when it was active
    // already.
    if (changes) m_activePalette->OnSetActive();
    return TRUE;
}

BOOL CAdUiPaletteSet::SetActivePalette(CAdUiPalette* palette) {
    // A null palette or one not in the set has index -1, which the other overload refuses.
    return SetActivePalette(IndexOf(palette));
}

BOOL CAdUiPaletteSet::SetAutoRollup(BOOL rollUp) {
    m_paletteSetStyle =
        rollUp ? m_paletteSetStyle | PSS_AUTO_ROLLUP : m_paletteSetStyle & ~PSS_AUTO_ROLLUP;
    return TRUE;
}

BOOL CAdUiPaletteSet::SetOpacity(int opacity) {
    if (opacity < 0 || opacity > 100) return FALSE;
    m_opacity = opacity;
    return TRUE;
}

int CAdUiPaletteSet::IndexOf(const CAdUiPalette* palette) const {
    const auto found = std::find(m_palettes.begin(), m_palettes.end(), palette);
    return found != m_palettes.end() ? static_cast<int>(found - m_palettes.begin()) : -1;
}

int CAdUiPalette::Create(CAdUiPaletteSet* paletteSet) {
    // The set's window must exist first, since it becomes the parent, and a palette that has a
    // window is refused.
    if (paletteSet == nullptr || paletteSet->m_hWnd == nullptr || m_hWnd != nullptr) return 0;
    CRect client;
    paletteSet->GetClientRect(&client);
    if (!CreateEx(0, AfxRegisterWndClass(0), L"", WS_CHILD | WS_VISIBLE, client, paletteSet, 0))
        return 0;
    // The set is stored before the palette is added, since adding may activate it and call
    // OnSetActive at once.
    m_paletteSet = paletteSet;
    paletteSet->AddPalette(this);
    return 1;
}

BOOL CAdUiPalette::GetMinimumSize(CSize&) { return FALSE; }
