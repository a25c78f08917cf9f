#pragma once
// The test calculation's results, a modeless dialog with a tab of pipes and a tab of bends:
// each row an element with its ends and the results at them. A double click zooms the
// drawing to the element under the mouse. The pages keep copies of the records, so the
// dialog outlives the model it was made from; a closed dialog destroys and frees itself.

#include <memory>
#include <vector>

#include "converters/pxf/Bend.h"
#include "converters/pxf/Pipe.h"
#include "platform/ui/acad/AcUiTabDialog.h"
#include "platform/ui/windows/MessageMap.h"
#include "plinth/controls/UtlSortListCtrl.h"

namespace pxf {
class CPXFModel;
}

namespace wl {

// Sent by the CAD program to a modeless dialog that wants to keep the keyboard focus.
inline constexpr UINT WM_ACAD_KEEPFOCUS = WM_USER + 0x6D01;

class CPxfBaseTabDlg : public CAdUiTabChildDialog {
public:
    CPxfBaseTabDlg();
    ~CPxfBaseTabDlg() override;

    // Refills the list from the page's records.
    virtual void FillList() = 0;
    const CUtlSortListCtrl& GetList() const { return m_list; }

protected:
    void DoDataExchange(CDataExchange* exchange) override;
    BOOL OnInitDialog() override;
    // The columns, the ninth naming the size of the page's kind.
    virtual const wchar_t* SizeHeader() const = 0;
    template <class Record>
    void FillRows(const std::vector<Record>& records);
    template <class Record>
    void ZoomToHotRow();

    CUtlSortListCtrl m_list;
};

class CPxfPipeDlg : public CPxfBaseTabDlg {
public:
    explicit CPxfPipeDlg(const std::vector<pxf::CPipe>& pipes) : m_pipes(pipes) {}
    void FillList() override { FillRows(m_pipes); }

protected:
    const wchar_t* SizeHeader() const override { return L"Диаметр"; }
    afx_msg void OnListDblClk(NMHDR* header, LRESULT* result);
    DECLARE_MESSAGE_MAP()

private:
    std::vector<pxf::CPipe> m_pipes;
};

class CPxfBendDlg : public CPxfBaseTabDlg {
public:
    explicit CPxfBendDlg(const std::vector<pxf::CBend>& bends) : m_bends(bends) {}
    void FillList() override { FillRows(m_bends); }

protected:
    const wchar_t* SizeHeader() const override { return L"Радиус"; }
    afx_msg void OnListDblClk(NMHDR* header, LRESULT* result);
    DECLARE_MESSAGE_MAP()

private:
    std::vector<pxf::CBend> m_bends;
};

struct PxfTabEntry {
    std::unique_ptr<CAdUiTabChildDialog> page;
    UINT templateId;
    CString title;
};

class CPxfCalcDlg : public CAcUiTabMainDialog {
public:
    CPxfCalcDlg(const pxf::CPXFModel& model, CWnd* parent);
    ~CPxfCalcDlg() override;

    const std::vector<PxfTabEntry>& GetTabs() const { return m_tabs; }
    // From then on the window frees the dialog when it is destroyed.
    void FreeWithWindow() { m_freeWithWindow = true; }

protected:
    void DoDataExchange(CDataExchange* exchange) override;
    BOOL OnInitDialog() override;
    void OnCancel() override;
    void PostNcDestroy() override;
    afx_msg LRESULT OnAcadKeepFocus(WPARAM, LPARAM);
    DECLARE_MESSAGE_MAP()

private:
    const pxf::CPXFModel* m_model;
    CAdUiTab m_tab;
    std::vector<PxfTabEntry> m_tabs;
    bool m_freeWithWindow = false;
};

// Makes the modeless dialog over the model with the resources of `resources`; null when its
// window cannot be made.
CPxfCalcDlg* ShowPxfCalcDlg(const pxf::CPXFModel& model, HINSTANCE resources, CWnd* parent);

}  // namespace wl
