#pragma once
// The CAD program's dockable palettes: a palette set is a docking window that holds
// palettes as tabs, each a child window of the set; the active tab's palette is the one
// shown.

#include <vector>

#include "platform/ui/acad/AdUiDockControlBar.h"

inline constexpr DWORD PSS_AUTO_ROLLUP = 0x0002;
inline constexpr DWORD PSS_PROPERTIES_MENU = 0x0004;
inline constexpr DWORD PSS_CLOSE_BUTTON = 0x0008;

class CAdUiPalette;

class CAdUiPaletteSet : public CAdUiDockControlBar {
    DECLARE_DYNAMIC(CAdUiPaletteSet)

public:
    CAdUiPaletteSet() = default;
    ~CAdUiPaletteSet() override;
    CAdUiPaletteSet(const CAdUiPaletteSet&) = delete;
    CAdUiPaletteSet& operator=(const CAdUiPaletteSet&) = delete;

    BOOL Create(LPCWSTR title, DWORD style, const RECT& rect, CWnd* parent,
                DWORD paletteSetStyle = PSS_AUTO_ROLLUP | PSS_PROPERTIES_MENU | PSS_CLOSE_BUTTON);
    DWORD GetPaletteSetStyle() const { return m_paletteSetStyle; }
    void SetPaletteSetStyle(DWORD style) { m_paletteSetStyle = style; }

    // The palette's tab index; a palette without its window is created in the set first.
    // -1 for a null palette, one already held, or one whose window cannot be made.
    int AddPalette(CAdUiPalette* palette);
    int InsertPalette(int index, CAdUiPalette* palette);
    int GetPaletteCount() const { return static_cast<int>(m_palettes.size()); }
    CAdUiPalette* GetPalette(int index) const;
    // The palette of the tab shown; null while the set holds none.
    CAdUiPalette* GetActivePalette() const { return m_activePalette; }

    // Shows the palette of the tab and hides the others; false for a tab the set lacks.
    BOOL SetActivePalette(int index);
    BOOL SetActivePalette(CAdUiPalette* palette);
    // -1 while the set holds no palette.
    int GetActivePaletteTabIndex() const { return IndexOf(m_activePalette); }

    // Whether the set rolls up to its caption when the mouse leaves it (PSS_AUTO_ROLLUP).
    BOOL SetAutoRollup(BOOL rollUp = TRUE);
    BOOL GetAutoRollup() const { return (m_paletteSetStyle & PSS_AUTO_ROLLUP) != 0; }
    // From 0 (clear) to 100 (opaque); other values are refused.
    BOOL SetOpacity(int opacity);
    int GetOpacity() const { return m_opacity; }

private:
    int IndexOf(const CAdUiPalette* palette) const;

    std::vector<CAdUiPalette*> m_palettes;
    DWORD m_paletteSetStyle = PSS_AUTO_ROLLUP | PSS_PROPERTIES_MENU | PSS_CLOSE_BUTTON;
    CAdUiPalette* m_activePalette = nullptr;
    // The palette whose window is being made inside InsertPalette.
    CAdUiPalette* m_creating = nullptr;
    int m_opacity = 100;
};

namespace platform::ui {

// The palette sets made and not yet destroyed, in the order they were made.
const std::vector<CAdUiPaletteSet*>& PaletteSets();

}  // namespace platform::ui

class CAdUiPalette : public CWnd {
    DECLARE_DYNAMIC(CAdUiPalette)

public:
    // The palette's window inside the set, which then holds it; 0 when the set has no
    // window or the palette has one already.
    virtual int Create(CAdUiPaletteSet* paletteSet);
    CAdUiPaletteSet* GetPaletteSet() const { return m_paletteSet; }
    // The tab's title.
    void SetName(const CString& name) { m_name = name; }
    CString GetName() const { return m_name; }
    // The smallest size the palette can work in; false when it has no such limit.
    virtual BOOL GetMinimumSize(CSize& size);
    // Called when its tab becomes the active one.
    virtual BOOL OnSetActive() { return TRUE; }

private:
    CAdUiPaletteSet* m_paletteSet = nullptr;
    CString m_name;
};
