/*
 * Creates the set's and palettes' windows and links them: the set lists its palettes by plain
 * pointer, without deleting them, and each palette points back.
 */
#include "platform/ui/AdUiPalette.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CAdUiPaletteSet, CWnd)
IMPLEMENT_DYNAMIC(CAdUiPalette, CWnd)

BOOL CAdUiPaletteSet::Create(LPCWSTR title, DWORD style, const RECT& rect, CWnd* parent) {
    return CreateEx(0, AfxRegisterWndClass(0), title, style, rect, parent, 0);
}

BOOL CAdUiPaletteSet::AddPalette(CAdUiPalette* palette) {
    if (palette == nullptr ||
        std::find(m_palettes.begin(), m_palettes.end(), palette) != m_palettes.end())
        return FALSE;
    m_palettes.push_back(palette);
    return TRUE;
}

CAdUiPalette* CAdUiPaletteSet::GetPalette(int index) const {
    return index >= 0 && index < GetPaletteCount() ? m_palettes[static_cast<size_t>(index)]
                                                   : nullptr;
}

int CAdUiPalette::Create(CAdUiPaletteSet* paletteSet) {
    // The set's window must exist first, and a palette is created only once.
    if (paletteSet == nullptr || paletteSet->m_hWnd == nullptr || m_hWnd != nullptr) return 0;
    CRect client;
    paletteSet->GetClientRect(&client);
    if (!CreateEx(0, AfxRegisterWndClass(0), L"", WS_CHILD | WS_VISIBLE, client, paletteSet, 0))
        return 0;
    m_paletteSet = paletteSet;
    // The refusal of a palette already held is ignored, so one added before Create is not listed
    // twice.
    paletteSet->AddPalette(this);
    return 1;
}
