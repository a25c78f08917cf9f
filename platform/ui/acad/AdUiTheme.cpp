#include "platform/ui/acad/AdUiTheme.h"

#include <algorithm>

#include "platform/ui/windows/Gdi.h"

namespace {

// The colours of the program's light palettes; the elements by number are those the
// palettes' trees, lists and property grids are coloured by, in the system's colours.
const std::map<AdUiThemeElement, COLORREF> kLightColours{
    {kPaletteBackground, RGB(245, 245, 245)}, {kPaletteFontColor, RGB(0, 0, 0)},
    {kControlBackground, RGB(255, 255, 255)}, {kControlText, RGB(0, 0, 0)},
    {kControlLine, RGB(160, 160, 160)},       {kPaletteCaptionBackground, RGB(220, 220, 220)},
    {13, GetSysColor(COLOR_WINDOWTEXT)},  // a grid's description text
    {14, GetSysColor(COLOR_BTNFACE)},     // and its background
    {40, GetSysColor(COLOR_BTNFACE)},     // a grid's group row
    {42, GetSysColor(COLOR_WINDOW)},      // a tree's, a list's or a grid's background
    {44, GetSysColor(COLOR_3DLIGHT)},     // a grid's lines
    {45, GetSysColor(COLOR_WINDOWTEXT)},  // a grid's group text
    {47, GetSysColor(COLOR_WINDOWTEXT)},  // the text on that background
    {50, GetSysColor(COLOR_GRAYTEXT)},    // a read-only row's text
    {65, GetSysColor(COLOR_3DSHADOW)}};   // a tree's or a list's lines

bool available = true;

}  // namespace

CAdUiTheme::CAdUiTheme(std::wstring name) : m_name(std::move(name)), m_colors(kLightColours) {}

COLORREF CAdUiTheme::GetColor(AdUiThemeElement element) const {
    const auto found = m_colors.find(element);
    return found != m_colors.end() ? found->second : RGB(0, 0, 0);
}

void CAdUiTheme::SetColor(AdUiThemeElement element, COLORREF color) {
    m_colors[element] = color;
    // A reactor may unregister itself while it is told.
    const std::vector<CAdUiThemeModifiedReactor*> reactors = m_reactors;
    for (CAdUiThemeModifiedReactor* reactor : reactors)
        if (std::find(m_reactors.begin(), m_reactors.end(), reactor) != m_reactors.end())
            reactor->ThemeModified(this, element);
}

bool CAdUiTheme::RegisterReactor(CAdUiThemeModifiedReactor* reactor) {
    if (reactor == nullptr ||
        std::find(m_reactors.begin(), m_reactors.end(), reactor) != m_reactors.end())
        return false;
    m_reactors.push_back(reactor);
    return true;
}

bool CAdUiTheme::UnregisterReactor(CAdUiThemeModifiedReactor* reactor) {
    return std::erase(m_reactors, reactor) > 0;
}

CAdUiTheme* CAdUiThemeManager::GetTheme(const wchar_t* name) {
    if (name == nullptr) return nullptr;
    auto& theme = m_themes[name];
    if (!theme) theme = std::make_unique<CAdUiTheme>(name);
    theme->IncrementRefCount();
    return theme.get();
}

bool CAdUiThemeManager::ReleaseTheme(CAdUiTheme* theme) {
    if (theme == nullptr) return false;
    const auto found = m_themes.find(theme->Name());
    if (found == m_themes.end() || found->second.get() != theme) return false;
    if (--theme->m_references <= 0) m_themes.erase(found);
    return true;
}

CAdUiTheme* CAdUiThemeManager::FindTheme(const wchar_t* name) const {
    if (name == nullptr) return nullptr;
    const auto found = m_themes.find(name);
    return found != m_themes.end() ? found->second.get() : nullptr;
}

CAdUiThemeManager* AdUiGetThemeManager() {
    static CAdUiThemeManager manager;
    return available ? &manager : nullptr;
}

namespace platform::ui {

void SetThemeManagerAvailable(bool on) { available = on; }

}  // namespace platform::ui
