#pragma once
// The cross-section editor: the laying type and a project of the library, the section's number
// and scale, its nets and the selected net's grid. It works on its own copy of the project;
// the library changes only when a project is made, renamed, chosen, saved or deleted.

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "controls/NumberEdit.h"
#include "platform/ui/acad/AcUiDialog.h"
#include "platform/ui/acad/AcUiTabDialog.h"
#include "platform/ui/acad/AdUiButtons.h"
#include "platform/ui/controls/ComboBox.h"
#include "warmline/trace-cuts/CutNetPropGrid.h"
#include "warmline/trace-cuts/CutPreview.h"
#include "warmline/trace-cuts/EditComboBox.h"
#include "warmline/trace-cuts/NetListControl.h"
#include "warmline/trace-cuts/ProjectPages.h"
#include "warmline/trace-cuts/TraceCutHolders.h"

class CDeviceConstructHolder;

namespace wl {

class CDistConfigHolder;

inline constexpr const wchar_t* kEditorBoxCaption = L"Конструктор сечений";
// The message a net list's neighbour asks its net's copy by (the high word of its wParam).
inline constexpr UINT kCopyNeighbourMessage = WM_USER + 103;
inline constexpr WORD kCopyNeighbourCode = 103;

// The nets of a drawn section the user picks in the drawing; none when no section is picked.
// The drawing's session gives it; without one the nets cannot be copied.
using SectionNetsPick = std::function<std::optional<std::vector<TraceCutNetProp>>()>;

struct TraceCutEditorSources {
    const std::vector<double>* scales;
    CCatalogue* catalogue;
    const CDeviceConstructHolder* constructions;
    const CDistConfigHolder* distances;
    const CTraceCutProjectHolder* templates;
    CTraceCutProjectList* projects;
    std::vector<CString> markings;
    SectionNetsPick pickSectionNets;
};

class CTraceCutEditorDlg : public CAcUiTabMainDialog, public INetGridOwner {
public:
    CTraceCutEditorDlg(TraceCutEditorSources sources, CWnd* parent = nullptr);

    // The project of a drawn section, edited instead of the library's first.
    void SetProject(const CTraceCutProject& project);
    // After OK, the stored project OK saved; null when the save did not store it.
    const CTraceCutProject* FindResultProject() const;

    bool UpdateProject(int netNumber, bool clearances) override;
    void RefreshTablePage(const CTraceCutTable& table) override;
    void FillNetList(int select) override;
    int SelectedNetRow() const override;
    void AfterNetChange(const CString& rowName) override;
    CCatalogue& Catalogue() override { return *m_sources.catalogue; }
    const CTraceCutProject& EditedProject() const override { return m_project; }
    CCutNetPropGid& NetGrid() override { return m_netGrid; }

    void RenameProject();

protected:
    void DoDataExchange(CDataExchange* exchange) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

    afx_msg void OnNewProject();
    afx_msg void OnSaveProject();
    afx_msg void OnDeleteProject();
    afx_msg void OnLayingChanged();
    afx_msg void OnProjectComboChanged();
    afx_msg void OnAddNet();
    afx_msg void OnNetUp();
    afx_msg void OnNetDown();
    afx_msg void OnDeleteNet();
    afx_msg void OnUpdateAll();
    afx_msg void OnCopyNumberFromText();
    afx_msg void OnViewDrawing();
    afx_msg void OnCopyNetsFromSection();
    afx_msg void OnNetSelected(NMHDR* header, LRESULT* result);
    afx_msg LRESULT OnCopyNeighbour(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    const CTraceCutTemplate* EditedTemplate() const;
    CString SelectedText(int comboId) const;
    void FillLayingCombo(const CString& name);
    void FillProjectCombo(const CString& name);
    void FillScaleCombo();
    void RefreshAll(bool reloadPreview);
    void LoadTemplatePreview();
    void SyncWithTemplate();
    bool CreateProject(const CString& templateName);
    void SelectInitialProject(const CString& templateName);
    void TakeTemplateLook(const CTraceCutTemplate& cutTemplate);
    void MoveSelectedNet(int direction);
    bool SaveProject();
    void Warn(const CString& text);
    void BuildPages();
    void RefreshMainTablePage();
    void CopyPagesBack();
    CProjectTableDlg* FindTablePage(const CString& title) const;

    // One tab's page: a table's (titled by the table) or the building devices'.
    struct Page {
        std::unique_ptr<CProjectTableDlg> table;
        std::unique_ptr<CProjectDevicesDlg> devices;
        CString title;
    };

    TraceCutEditorSources m_sources;
    CComboBox m_laying;
    CEditComboBox m_projectCombo;
    CComboBox m_scale;
    kest::controls::CNumberEdit m_number;
    CAdUiTab m_tabs;
    std::array<CAdUiBitmapButton, 12> m_buttons;
    CAcUiSelectButton m_view;
    CNetsListCtrl m_nets;
    CCutNetPropGid m_netGrid;
    CGsPreviewCtrlNotRoll m_preview;
    std::vector<Page> m_pages;
    CTraceCutProject m_project;
    bool m_busy = false;
    bool m_projectGiven = false;
};

}  // namespace wl
