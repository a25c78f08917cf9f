/*
 * Keeps a palette tied to one theme through a counted reference and a registered reactor. SetTheme
 * takes both and Detach gives both back, also on destruction. Notices run from the reactor to the
 * virtual ThemeModified, which does nothing here.
 */
#include "plinth/palettes/ThemePalette.h"

void CThemePaletteModReactor::ThemeModified(const CAdUiTheme* theme, AdUiThemeElement element) {
    if (theme != nullptr && m_palette != nullptr) m_palette->ThemeModified(element);
}

CThemePalette::CThemePalette() = default;

CThemePalette::CThemePalette(Mishap::CErrorHandlerI&) {}

CThemePalette::~CThemePalette() { Detach(); }

int CThemePalette::Create(CAdUiPaletteSet* paletteSet) {
    if (CAdUiPalette::Create(paletteSet) == 0) return 0;
    CAdUiThemeManager* manager = AdUiGetThemeManager();
    if (manager == nullptr) return 0;
    SetTheme(manager->GetTheme(L"PropertyPalette"));
    // Gives a derived palette its first colouring, since attaching a theme sends no notice by
    // itself.
    ThemeModified(-1);
    return 1;
}

CAdUiTheme* CThemePalette::SetTheme(CAdUiTheme* theme) {
    CAdUiTheme* const previous = m_theme;
    if (theme == nullptr) return previous;
    // Taken before the old one is given back: when both are the same theme, a release of
    // its last reference first would delete it.
    theme->IncrementRefCount();
    Detach();
    m_reactor = std::make_unique<CThemePaletteModReactor>(this);
    m_theme = theme;
    m_theme->RegisterReactor(m_reactor.get());
    return previous;
}

void CThemePalette::ThemeModified(AdUiThemeElement) {}

void CThemePalette::Detach() {
    if (!m_reactor) return;
    if (m_theme != nullptr) {
        // The reactor comes off first, because giving back the last reference would delete the
        // theme.
        m_theme->UnregisterReactor(m_reactor.get());
        if (CAdUiThemeManager* manager = AdUiGetThemeManager()) manager->ReleaseTheme(m_theme);
    }
    m_reactor.reset();
    m_theme = nullptr;
}
