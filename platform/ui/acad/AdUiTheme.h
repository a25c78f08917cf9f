#pragma once
// The CAD program's colour themes: named sets of colours for the elements of its palettes,
// counted by their users and handed out by the theme manager. A change of a colour tells the
// theme's reactors.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/windows/WinTypes.h"

using AdUiThemeElement = int;

inline constexpr AdUiThemeElement kPaletteBackground = 0;
inline constexpr AdUiThemeElement kPaletteFontColor = 1;
inline constexpr AdUiThemeElement kControlBackground = 2;
inline constexpr AdUiThemeElement kControlText = 3;
inline constexpr AdUiThemeElement kControlLine = 4;
inline constexpr AdUiThemeElement kPaletteCaptionBackground = 5;

class CAdUiTheme;

class CAdUiThemeModifiedReactor {
public:
    virtual ~CAdUiThemeModifiedReactor() = default;
    virtual void ThemeModified(const CAdUiTheme* theme, AdUiThemeElement element) = 0;
};

class CAdUiTheme {
public:
    explicit CAdUiTheme(std::wstring name);
    CAdUiTheme(const CAdUiTheme&) = delete;
    CAdUiTheme& operator=(const CAdUiTheme&) = delete;

    const std::wstring& Name() const { return m_name; }
    // The element's colour; black for an element the theme does not colour.
    COLORREF GetColor(AdUiThemeElement element) const;
    // Changes the colour and tells every registered reactor.
    void SetColor(AdUiThemeElement element, COLORREF color);

    bool RegisterReactor(CAdUiThemeModifiedReactor* reactor);
    bool UnregisterReactor(CAdUiThemeModifiedReactor* reactor);
    int ReactorCount() const { return static_cast<int>(m_reactors.size()); }

    // The users' count; the manager deletes the theme when its last user releases it.
    void IncrementRefCount() { ++m_references; }
    int RefCount() const { return m_references; }

private:
    friend class CAdUiThemeManager;

    std::wstring m_name;
    std::map<AdUiThemeElement, COLORREF> m_colors;
    std::vector<CAdUiThemeModifiedReactor*> m_reactors;
    int m_references = 0;
};

class CAdUiThemeManager {
public:
    CAdUiThemeManager() = default;
    CAdUiThemeManager(const CAdUiThemeManager&) = delete;
    CAdUiThemeManager& operator=(const CAdUiThemeManager&) = delete;

    // The theme of the name with one more reference for the caller, made on first request.
    CAdUiTheme* GetTheme(const wchar_t* name);
    // Gives back one reference; false for a theme the manager does not hold.
    bool ReleaseTheme(CAdUiTheme* theme);
    // The live theme of the name, without taking a reference; null when none.
    CAdUiTheme* FindTheme(const wchar_t* name) const;

private:
    std::map<std::wstring, std::unique_ptr<CAdUiTheme>> m_themes;
};

// The program's theme manager; null while the program offers none.
CAdUiThemeManager* AdUiGetThemeManager();

namespace platform::ui {

// Tests take the manager away (and back) to see how callers cope without one.
void SetThemeManagerAvailable(bool available);

}  // namespace platform::ui
