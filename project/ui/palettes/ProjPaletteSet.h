#pragma once
// The one docking window of the project interface: the notebook, the error palette and the
// host's palettes as named tabs, and the error descriptions through which error codes
// become rows of the error palette.

#include <map>
#include <memory>
#include <vector>

#include "errors/Mishap.h"
#include "platform/db/ids/ObjectId.h"
#include "platform/ge/Extents.h"
#include "platform/ui/acad/AdUiPalette.h"
#include "project/ui/errors/ErrorList.h"

namespace kest::project {

class CErrPalette;
struct errors;

class CProjPaletteSet : public CAdUiPaletteSet {
public:
    // Visible only with `visible` 1. The set owns the palettes it is given (a refused one is
    // deleted at once) and the error palette it makes; the handler stays the caller's and
    // must outlive the set.
    CProjPaletteSet(Mishap::CErrorHandlerI& errorHandler, int visible);
    ~CProjPaletteSet() override;

    void Show();
    bool IsPaletteVisible() const { return m_paletteVisible; }
    // False for a null palette, an empty name or one already taken.
    bool AddPalette(const CString& name, CAdUiPalette* palette);
    // By its exact name, or null.
    CAdUiPalette* GetPalette(const CString& name) const;
    bool ActivatePalette(const CString& name);
    // Made once; later calls change nothing. The error palette is not among the named ones.
    bool AddErrorPalette(const CString& name);
    CErrPalette* GetErrorPallet() const { return m_errorPalette; }

    // A row for the described code in the error palette, which becomes the active tab;
    // codes without a description add nothing.
    void RegisterError(int code);
    void RegisterError(int code, const CString& text);
    void RegisterError(int code, const CString& text, const AcDbObjectId& id);
    void RegisterError(int code, const CString& text, const AcDbExtents& extents);
    void ClearErrors();
    int CalcErrors() const;
    bool LoadErrorFile(const CString& path);
    bool SaveErrorFile(const CString& path);
    CErrorList* GetErrorList();

    void firstDocumentCreated();
    void lastDocumentDestroyed();

    bool OnClosing() override;
    void GetMinimumSize(CSize& size) override;
    void GetMaximumSize(CSize& size) override;
    CSize CalcFixedLayout(BOOL stretch, BOOL horizontal) override;

protected:
    afx_msg int OnCreate(LPCREATESTRUCT create);
    DECLARE_MESSAGE_MAP()

private:
    bool GetError(int code, errors& record) const;
    // Adds the record made for the code after `complete` filled in the rest.
    template <class Complete>
    void Register(int code, Complete complete);

    bool m_paletteVisible;
    std::map<CString, CAdUiPalette*> m_palettes;
    // Destroyed before the set's own window.
    std::vector<std::unique_ptr<CAdUiPalette>> m_owned;
    CErrPalette* m_errorPalette = nullptr;
    CErrorList m_errorList;
    Mishap::CErrorHandlerI* m_errorHandler;
};

}  // namespace kest::project
