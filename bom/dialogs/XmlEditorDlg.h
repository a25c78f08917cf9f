#pragma once
// The editor of the device construction file: its devices, GOST variants and views as a
// tree, each editable as its markup, with prepared fragments to insert, sample values from
// the catalogue and a trial drawing of the view. It works on a copy of the holder's devices
// and hands it back only on OK.

#include "bom/catalogue/Catalogue.h"
#include "bom/construction/ConstructRecords.h"
#include "bom/dialogs/XmlEditApply.h"
#include "bom/dialogs/XmlSnippets.h"
#include "options/records/DeviceOpt.h"
#include "platform/ui/acad/AcUiDialog.h"
#include "platform/ui/acad/AdUiButtons.h"
#include "platform/ui/controls/ComboBox.h"
#include "platform/ui/controls/Edit.h"
#include "platform/ui/controls/TreeCtrl.h"
#include "plinth/controls/UtlSortListCtrl.h"

class CXmlEditorDlg : public CAcUiDialog {
public:
    CXmlEditorDlg(CCatalogue& catalogue, CDeviceConstructHolder& holder,
                  const CString& snippetsPath, const CDeviceOpt& options, CWnd* parent = nullptr);

protected:
    void DoDataExchange(CDataExchange* exchange) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    afx_msg void OnLookAtDrawing();
    afx_msg void OnChooseValues();
    afx_msg void OnSave();
    afx_msg void OnNewDevice();
    afx_msg void OnAddGost();
    afx_msg void OnAddView();
    afx_msg void OnToDraft();
    afx_msg void OnDelete();
    afx_msg void OnPrimitiveChosen();
    afx_msg void OnOperationChosen();
    afx_msg void OnTreeDoubleClick(NMHDR* header, LRESULT* result);
    DECLARE_MESSAGE_MAP()

private:
    void ReadSnippets();
    void InsertTemplate(CComboBox& list, const std::map<CString, CString>& templates);
    void BuildTree();
    void SelectRemembered(HTREEITEM root);
    void OpenItem(HTREEITEM item);
    // Applies the editor's text; on failure the warning, with nothing changed.
    bool ApplyText();
    void DeleteDevice(HTREEITEM item);
    void DeleteVariant(HTREEITEM item);
    void DeleteView(HTREEITEM item);
    std::vector<cdProduct>* FindDevice(HTREEITEM item);
    ParamMap SampleValues() const;
    int Warn(LPCWSTR text, UINT buttons = MB_OK);

    spec::dialogs::EditedItem m_item;
    CCatalogue& m_catalogue;
    CDeviceConstructHolder& m_holder;
    CString m_snippetsPath;
    // A copy: callers may hand a temporary.
    const CDeviceOpt m_options;
    spec::dialogs::XmlSnippets m_snippets;
    DeviceInstructMap m_devices;
    CAdUiBitmapButton m_newDeviceButton;
    CAdUiBitmapButton m_addGostButton;
    CAdUiBitmapButton m_addViewButton;
    CAdUiBitmapButton m_toDraftButton;
    CAdUiBitmapButton m_saveButton;
    CAdUiBitmapButton m_deleteButton;
    CAcUiSelectButton m_drawingButton;
    CTreeCtrl m_tree;
    CComboBox m_primitives;
    CComboBox m_operations;
    CEdit m_text;
    CUtlSortListCtrl m_values;
};
