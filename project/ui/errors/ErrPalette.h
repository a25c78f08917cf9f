#pragma once
// The palette of the errors the last command reported: a list of them, the description of
// the selected one below it, and on a double click the error's drawing made current with
// its entities highlighted and zoomed to.

#include <memory>

#include "plinth/palettes/ThemePalette.h"
#include "project/ui/errors/ErrorRecord.h"

struct NMHDR;

namespace kest::project {

struct ErrPaletteData;

class CErrPalette : public CThemePalette {
public:
    // The handler stays the caller's and must outlive the palette.
    explicit CErrPalette(Mishap::CErrorHandlerI& errorHandler);
    ~CErrPalette() override;

    int Create(CAdUiPaletteSet* paletteSet) override;
    BOOL GetMinimumSize(CSize& size) override;
    void ThemeModified(AdUiThemeElement element) override;

    void AddError(const errors& record);
    void Erase();
    bool IsErrors() const;
    // Errors only: warnings and notes are not counted.
    int CalcErrors() const;
    // Focuses and selects the first row.
    void Show();

    // The drawing's entities highlighted and the view zoomed to them, as a double click on
    // the record's row does.
    static void ShowRecord(const errors& record);

protected:
    afx_msg void OnSize(UINT type, int cx, int cy);
    afx_msg void OnListCtrlDblclk(NMHDR* notice, LRESULT* result);
    afx_msg void OnSortItem(NMHDR* notice, LRESULT* result);
    afx_msg void OnItemChanged(NMHDR* notice, LRESULT* result);
    afx_msg void OnRepListPaint(NMHDR* notice, LRESULT* result);
    DECLARE_MESSAGE_MAP()

private:
    static int CompareProc(LPARAM first, LPARAM second, LPARAM list);

    std::unique_ptr<ErrPaletteData> m_data;
};

}  // namespace kest::project
