#pragma once
// The CAD program's dockable palettes: a palette set is a window that holds palettes, each a
// child window of the set.

#include <vector>

#include "platform/ui/Wnd.h"

class CAdUiPalette;

class CAdUiPaletteSet : public CWnd {
    DECLARE_DYNAMIC(CAdUiPaletteSet)

public:
    BOOL Create(LPCWSTR title, DWORD style, const RECT& rect, CWnd* parent);
    // The palettes in the order they were added; false for one already held.
    BOOL AddPalette(CAdUiPalette* palette);
    int GetPaletteCount() const { return static_cast<int>(m_palettes.size()); }
    CAdUiPalette* GetPalette(int index) const;

private:
    std::vector<CAdUiPalette*> m_palettes;
};

class CAdUiPalette : public CWnd {
    DECLARE_DYNAMIC(CAdUiPalette)

public:
    // The palette's window inside the set; 0 when the set has no window.
    virtual int Create(CAdUiPaletteSet* paletteSet);
    CAdUiPaletteSet* GetPaletteSet() const { return m_paletteSet; }

private:
    CAdUiPaletteSet* m_paletteSet = nullptr;
};
