#include "dezudi/dialogs/UnionPropDlg.h"

#include "dezudi/resource.h"
#include "options/editors/PropEditors.h"

namespace {

constexpr int kNameLength = 128;
constexpr int kWidthLength = 5;
constexpr double kMinWidth = 0.1;
constexpr double kMaxWidth = 1000.0;

}  // namespace

BEGIN_MESSAGE_MAP(CUnionPropDlg, CAcUiDialog)
ON_BN_CLICKED(IDC_UNION_BORDER, OnBorderOptions)
ON_BN_CLICKED(IDC_UNION_TEXT, OnTextOptions)
END_MESSAGE_MAP()

CUnionPropDlg::CUnionPropDlg(UnionStyleInfo* style, CLayerOptMap* layers, CString* name,
                             CWnd* parent)
    : CAcUiDialog(IDD_UNION_PROP, parent), m_style(style), m_layers(layers), m_name(name) {}

void CUnionPropDlg::DoDataExchange(CDataExchange* exchange) {
    CAcUiDialog::DoDataExchange(exchange);
    DDX_Text(exchange, IDC_UNION_NAME, *m_name);
    DDX_NumEdit(exchange, IDC_UNION_WIDTH, m_width, true);
    DDX_Control(exchange, IDC_UNION_BORDER, m_border);
    DDX_Control(exchange, IDC_UNION_TEXT, m_text);
}

BOOL CUnionPropDlg::OnInitDialog() {
    SetDialogName(L"Свойства объединения");
    CAcUiDialog::OnInitDialog();
    m_text.AutoLoad();
    m_border.AutoLoad();
    m_width.SetPrecision(1);
    m_width.SetRange(kMinWidth, kMaxWidth);
    m_width.SetValue(m_style->cell.width);
    m_width.NumberOnly(true);
    m_width.SetLimitText(kWidthLength);
    GetDlgItem(IDC_UNION_NAME)->SendMessage(EM_SETLIMITTEXT, kNameLength);
    return TRUE;
}

void CUnionPropDlg::OnBorderOptions() { ShowPolyPropEditor(m_style->cell.border, *m_layers); }

void CUnionPropDlg::OnTextOptions() {
    CMTextOptItem text = m_style->object.textOpt;
    int align = m_style->object.align;
    int position = m_style->object.position;
    if (ShowMTextAlignPropEditor(text, *m_layers, align, position, this) != IDOK) return;
    m_style->object.textOpt = text;
    m_style->object.align = align;
    m_style->object.position = position;
}

void CUnionPropDlg::OnOK() {
    CAcUiDialog::OnOK();
    m_style->name = *m_name;
    m_style->cell.width = m_width.GetValue();
}
