#pragma once
// The base of the dockable palettes: a palette that follows the program's "PropertyPalette"
// colour theme and tells the derived palette whenever that theme changes, so that it can
// recolour its own controls.

#include <memory>

#include "errors/Mishap.h"
#include "platform/ui/acad/AdUiPalette.h"
#include "platform/ui/acad/AdUiTheme.h"

class CThemePalette;

// Carries the theme's change notices to the palette.
class CThemePaletteModReactor : public CAdUiThemeModifiedReactor {
public:
    explicit CThemePaletteModReactor(CThemePalette* palette) : m_palette(palette) {}
    CThemePaletteModReactor(const CThemePaletteModReactor&) = default;
    CThemePaletteModReactor& operator=(const CThemePaletteModReactor&) = default;

    void ThemeModified(const CAdUiTheme* theme, AdUiThemeElement element) override;

private:
    CThemePalette* m_palette;
};

class CThemePalette : public CAdUiPalette {
public:
    CThemePalette();
    // The handler stays the caller's and must outlive the palette.
    explicit CThemePalette(Mishap::CErrorHandlerI& errorHandler);
    ~CThemePalette() override;
    CThemePalette(const CThemePalette&) = delete;
    CThemePalette& operator=(const CThemePalette&) = delete;

    // The palette window in the set, with the "PropertyPalette" theme attached; 1 on success.
    int Create(CAdUiPaletteSet* paletteSet) override;
    CAdUiTheme* GetTheme() const { return m_theme; }
    // Follows the new theme (a null one changes nothing); returns the previous theme.
    CAdUiTheme* SetTheme(CAdUiTheme* theme);
    // Where derived palettes apply the theme's colours; -1 stands for every element.
    virtual void ThemeModified(AdUiThemeElement element);

private:
    void Detach();

    std::unique_ptr<CThemePaletteModReactor> m_reactor;
    CAdUiTheme* m_theme = nullptr;
};
