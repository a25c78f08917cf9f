#pragma once
// The choice of a cellar's template (selection mode) or the editing of the templates
// themselves (setup mode): templates of one source on the left, the current template's
// sections on the right. It edits copies of both holders and writes them back on OK only.

#include <array>

#include "dezudi/dialogs/TypeList.h"
#include "dezudi/templates/TemplateHolder.h"
#include "platform/ui/acad/AcUiDialog.h"
#include "platform/ui/acad/AdUiButtons.h"
#include "platform/ui/acad/AdUiListCtrl.h"

class CDezudiPropDlg : public CAcUiDialog {
public:
    CDezudiPropDlg(dezudi::CDezudiTemplateHolder& fileTemplates,
                   dezudi::CDezudiTemplateHolder& drawingTemplates, const CString& name,
                   CWnd* parent, bool setupMode, bool showUnion);

    // After OK: the current template (null when none), its name inside this dialog's copy
    // and whether the list showed the drawing's templates.
    const DezudiTmpl* GetChosenTemplate(const CString*& name, bool& fromDrawing);
    bool GetShowUnion() const { return m_showUnion == 1; }

protected:
    void DoDataExchange(CDataExchange* exchange) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

    afx_msg LRESULT OnTemplateSelected(WPARAM control, LPARAM);
    afx_msg LRESULT OnTemplateAdded(WPARAM control, LPARAM);
    afx_msg LRESULT OnTemplateRemoving(WPARAM control, LPARAM);
    afx_msg void OnTemplateDoubleClick() {}
    afx_msg void OnPartDoubleClick(NMHDR* notice, LRESULT* result);
    afx_msg void OnPartKeyDown(NMHDR* notice, LRESULT* result);
    afx_msg void OnPartCustomDraw(NMHDR* notice, LRESULT* result);
    afx_msg void OnAddPart();
    afx_msg void OnEditView();
    afx_msg void OnEditData();
    afx_msg void OnDeletePart();
    afx_msg void OnPartUp();
    afx_msg void OnPartDown();
    afx_msg void OnUnionProp();
    afx_msg void OnFromFile();
    afx_msg void OnFromDrawing();
    DECLARE_MESSAGE_MAP()

private:
    using Node = DezudiTmplTree::UTreeNode;

    dezudi::CDezudiTemplateHolderCopy& CurrentCopy();
    CString& LastName();
    DezudiTmpl* ResolveTemplate();
    void FillTemplateList();
    void SelectTemplate(const CString& name);
    void FillPartList();
    void SelectPart(int row);
    void EnablePartButtons(bool enable);
    int FirstSelectedPart() const;
    // The section style of the row, null for a row that holds no section.
    PartStyleInfo* PartStyle(int row) const;
    void MovePart(int step);
    bool AskYesNo(const CString& text);

    dezudi::CDezudiTemplateHolderCopy m_fileCopy;
    dezudi::CDezudiTemplateHolder& m_fileTemplates;
    dezudi::CDezudiTemplateHolderCopy m_drawingCopy;
    dezudi::CDezudiTemplateHolder& m_drawingTemplates;
    const CString& m_name;
    DezudiTmpl* m_current = nullptr;
    int m_showUnion = 0;
    CTypeList m_templateList;
    CAdUiListCtrl m_partList;
    std::array<CAdUiBitmapButton, 9> m_buttons;
    int m_minColumnWidth = 20;
    bool m_fromFile = true;
    bool m_fromDrawing = false;
    bool m_setupMode;
    bool m_initialUnion;
    CString m_lastFileName;
    CString m_lastDrawingName;
};
