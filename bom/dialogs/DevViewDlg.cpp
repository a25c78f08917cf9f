#include "bom/dialogs/DevViewDlg.h"

#include <algorithm>
#include <cwchar>
#include <limits>

#include "bom/dialogs/DrawingGlance.h"
#include "bom/dialogs/SelectedText.h"
#include "bom/resource.h"
#include "platform/db/entities/BlockReference.h"
#include "platform/db/objects/ObjectPointer.h"
#include "platform/ed/CommandLine.h"
#include "platform/ui/acad/DwgPreview.h"
#include "platform/ui/dialogs/DataExchange.h"
#include "plinth/view/EntityPicking.h"
#include "plinth/xdata/EntityMarks.h"

namespace {

using spec::dialogs::SelectedText;

constexpr const wchar_t* kScaleData = L"Масштаб";
constexpr const wchar_t* kNotADevice = L"\nУказанный объект не является изделием!";
constexpr double kSmallestScale = 0.000001;

// The denominator shown for a scale; scales too small to invert show as 1.
CString ScaleText(double scale) {
    CString text;
    text.Format(L"%d", scale > kSmallestScale ? static_cast<int>(1.0 / scale) : 1);
    return text;
}

// The integer a scale text begins with, as the denominator of the scale; 0 when none.
int LeadingInteger(const CString& text) {
    const long value = std::wcstol(text.GetString(), nullptr, 10);
    return value > 0 && value <= std::numeric_limits<int>::max() ? static_cast<int>(value) : 0;
}

}  // namespace

BEGIN_MESSAGE_MAP(CDevViewDlg, CAcUiDialog)
ON_WM_PAINT()
ON_CONTROL(LBN_SELCHANGE, IDC_VIEW_NAMES, OnViewChanged)
ON_BN_CLICKED(IDC_VIEW_DRAWING, OnLookAtDrawing)
END_MESSAGE_MAP()

CDevViewDlg::CDevViewDlg(const std::vector<double>& scales, bool applyScale,
                         const std::vector<cdView>* views, const CDeviceOpt& options,
                         CLayerOptMap* layers, CWnd* parent)
    : CAcUiDialog(IDD_DEV_VIEW, parent),
      m_views(views),
      m_options(options),
      m_layers(layers != nullptr ? layers : &m_noLayers),
      m_scales(scales),
      m_applyScale(applyScale),
      m_grid(m_options, *m_layers) {
    // Without a scale to offer the drawing is made full size.
    if (m_scales.empty()) m_scales.push_back(1.0);
}

bool CDevViewDlg::GetSelectedView(cdView& view, CDeviceOpt& options) const {
    const cdView* found = FindView(m_viewName);
    if (found == nullptr) return false;
    view = *found;
    options = m_options;
    return true;
}

const cdView* CDevViewDlg::FindView(const CString& name) const {
    if (m_views == nullptr || name.IsEmpty()) return nullptr;
    const auto found = std::find_if(m_views->begin(), m_views->end(),
                                    [&](const cdView& view) { return view.name == name; });
    return found != m_views->end() ? &*found : nullptr;
}

void CDevViewDlg::DoDataExchange(CDataExchange* exchange) {
    CAcUiDialog::DoDataExchange(exchange);
    DDX_Control(exchange, IDC_VIEW_NAMES, m_viewList);
    DDX_Control(exchange, IDC_VIEW_DRAWING, m_drawingButton);
    DDX_Control(exchange, IDC_VIEW_SCALES, m_scaleList);
}

BOOL CDevViewDlg::OnInitDialog() {
    CAcUiDialog::OnInitDialog();
    m_drawingButton.AutoLoad();
    FillViews();
    if (m_applyScale) PutRememberedScaleFirst();
    FillScales();
    if (!m_applyScale) m_scaleList.EnableWindow(FALSE);
    CreateGrid();
    return TRUE;
}

void CDevViewDlg::FillViews() {
    m_viewList.ResetContent();
    if (m_views != nullptr) {
        for (const cdView& view : *m_views) m_viewList.AddString(view.name);
    }
    if (m_viewList.GetCount() > 0) m_viewList.SetCurSel(0);
}

void CDevViewDlg::PutRememberedScaleFirst() {
    CString remembered;
    if (!GetDialogData(kScaleData, remembered)) return;
    const int denominator = LeadingInteger(remembered);
    if (denominator <= 0) return;
    const double scale = 1.0 / denominator;
    if (const auto same = std::find(m_scales.begin(), m_scales.end(), scale);
        same != m_scales.end())
        m_scales.erase(same);
    m_scales.insert(m_scales.begin(), scale);
}

void CDevViewDlg::FillScales() {
    m_scaleList.ResetContent();
    for (const double scale : m_scales) m_scaleList.AddString(ScaleText(scale));
    m_scaleList.SelectString(-1, ScaleText(m_scales.front()));
}

void CDevViewDlg::CreateGrid() {
    CRect place;
    GetDlgItem(IDC_VIEW_GRID_PLACE)->GetWindowRect(&place);
    ScreenToClient(&place);
    m_grid.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP, place, this, kGridId);
    m_grid.FillProp(m_options);
    m_grid.EnableHeaderCtrl(FALSE, L"Property", L"Value");
    m_grid.SetVSDotNetLook(TRUE);
}

void CDevViewDlg::OnPaint() {
    CAcUiDialog::OnPaint();
    ShowPreview();
}

void CDevViewDlg::OnViewChanged() { ShowPreview(); }

void CDevViewDlg::ShowPreview() {
    const cdView* view = FindView(SelectedText(m_viewList));
    CWnd* frame = GetDlgItem(IDC_VIEW_PREVIEW);
    if (view == nullptr || frame == nullptr) return;
    acdbDisplayPreviewFromDwg(view->iconPath, frame->GetSafeHwnd());
    frame->UpdateWindow();
}

BOOL CDevViewDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (LOWORD(wParam) == kGridId && HIWORD(wParam) == kTakeFromObjectCode) {
        BeginEditorCommand();
        TakeOptionsFromDrawing();
        CompleteEditorCommand();
    }
    return CAcUiDialog::OnCommand(wParam, lParam);
}

void CDevViewDlg::TakeOptionsFromDrawing() {
    for (;;) {
        AcDbObjectId picked;
        if (cmnAcadDB::selectEntity(L"\nУкажите изделие:", picked) != Acad::eOk || picked.isNull())
            return;
        if (!utlXData::checkEntity(picked, L"GOST")) {
            acutPrintf(kNotADevice);
            return;
        }
        const AcDbObjectPointer<AcDbBlockReference> device(picked, AcDb::kForRead);
        if (device.openStatus() != Acad::eOk) {
            acutPrintf(kNotADevice);
            continue;
        }
        m_options.LoadByObject(device.object());
        m_grid.FillProp(m_options);
        return;
    }
}

void CDevViewDlg::OnOK() {
    const int selected = m_viewList.GetCurSel();
    if (selected == LB_ERR) {
        CAcUiDialog::OnOK();
        return;
    }
    m_viewList.GetText(selected, m_viewName);
    m_grid.GetPropW();
    const CString scaleText = SelectedText(m_scaleList);
    if (const int denominator = LeadingInteger(scaleText); denominator > 0)
        m_scale = 1.0 / denominator;
    if (m_applyScale) SetDialogData(kScaleData, scaleText);
    CAcUiDialog::OnOK();
}

void CDevViewDlg::OnLookAtDrawing() { spec::dialogs::GlanceAtDrawing(*this); }
