#pragma once
// The navigator palette "Объекты": three buttons (show, find, properties) over a tree of the
// drawing's objects and a grid of the selected item's rows, split by a coupled group control.
// A viewer: its rows are read-only and nothing goes back to the drawing.

#include <memory>

#include "platform/ui/acad/AdUiPalette.h"

class CMFCPropertyGridCtrl;
class CToolTipCtrl;

namespace wl {

class CDraftPaletteHolder;
class CDraftTree;
struct DraftPaletteParts;

inline constexpr UINT kNavigatorGroupId = 5100;
inline constexpr UINT kNavigatorGridId = 5101;
inline constexpr UINT kNavigatorTreeId = 5102;
inline constexpr UINT kFindObjectCommand = 5103;
inline constexpr UINT kShowObjectCommand = 5104;
inline constexpr UINT kObjectPropertiesCommand = 5105;

// Creatable by its class name, as the CAD program makes the palettes of a palette set.
class CDraftPalette : public CAdUiPalette {
    DECLARE_DYNCREATE(CDraftPalette)

public:
    CDraftPalette();
    ~CDraftPalette() override;
    CDraftPalette(const CDraftPalette&) = delete;
    CDraftPalette& operator=(const CDraftPalette&) = delete;

    int Create(CAdUiPaletteSet* paletteSet) override;
    BOOL OnSetActive() override;
    BOOL PreTranslateMessage(MSG* message) override;

    void SetHolder(CDraftPaletteHolder* holder) { m_holder = holder; }
    CDraftTree* GetTree() const;
    CMFCPropertyGridCtrl* GetGrid() const;
    const CToolTipCtrl& GetToolTips() const;

protected:
    afx_msg void OnSize(UINT type, int cx, int cy);
    afx_msg LRESULT OnTreeSelection(WPARAM, LPARAM);
    afx_msg LRESULT OnTreeMenu(WPARAM, LPARAM);
    afx_msg LRESULT OnTreeDoubleClick(WPARAM, LPARAM);
    afx_msg void OnFindObject();
    afx_msg void OnShowObject();
    afx_msg void OnObjectProperties();
    DECLARE_MESSAGE_MAP()

private:
    void CreateButtons();
    void CreatePanes();

    std::unique_ptr<DraftPaletteParts> m_parts;
    CDraftPaletteHolder* m_holder = nullptr;
};

}  // namespace wl
