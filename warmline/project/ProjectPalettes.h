#pragma once
// The project palette set's four tabs, the notebook's settings and the palette state kept in
// the options, and the records of the error palette.

#include "platform/base/strings/CString.h"
#include "project/ui/errors/ErrorRecord.h"
#include "project/ui/palettes/ProjectSettings.h"
#include "warmline/options/OptionVariables.h"

class AcDbObjectId;
class CAdUiPalette;

namespace Mishap {
class CErrorHandlerI;
}

namespace kest::project {
class CExplorerPalette;
class CProjPaletteSet;
}  // namespace kest::project

namespace wl {

// The tab names, which are also the names the palettes are found by, in tab order.
inline constexpr const wchar_t* kNotebookPalette = L"Навигатор";
inline constexpr const wchar_t* kNavigatorPalette = L"Объекты";
inline constexpr const wchar_t* kErrorPalette = L"Проверки";
inline constexpr const wchar_t* kCommandPalette = L"Команды";

// An option of the project group "project-opt", where the palette state and the notebook's
// settings are kept.
template <class T>
T& ProjectOption(const wchar_t* key) {
    return OptionValue<T>(L"project-opt", key);
}

// From the project options; the help files keep their defaults.
kest::project::ProjectSettings ExplorerSettings();
// An empty set gets its tabs, over "Проекты.xml" and "Команды.xml" of the data folder, and
// the stored tab is made active; a set that holds palettes is left as it is. The navigator's
// tab stands empty without its palette.
void FillPalettes(kest::project::CProjPaletteSet& set, Mishap::CErrorHandlerI& handler,
                  CAdUiPalette* navigator = nullptr);
kest::project::CExplorerPalette* FindNotebook(const kest::project::CProjPaletteSet& set);
// Visibility, roll-up and the active tab into the options.
void StorePaletteState(const kest::project::CProjPaletteSet& set);

// Kind 0 is an error, 2 a note, every other value a warning; the drawing is the working
// database's file.
kest::project::errors MakeErrorRecord(const CString& title, const CString& text, int kind);
// With the object's handle, or the extents to zoom to.
kest::project::errors MakeErrorRecord(const CString& title, const CString& text,
                                      const AcDbObjectId& id, int kind);
kest::project::errors MakeErrorRecord(const CString& title, const CString& text,
                                      const AcDbExtents& extents, int kind);
// Dropped without a set or an error palette.
void AddErrorRecord(kest::project::CProjPaletteSet* set, const kest::project::errors& record);
// The error tab made active and the set shown, when it lists errors.
void ShowErrorPalette(kest::project::CProjPaletteSet* set);

}  // namespace wl
