#include "dezudi/dialogs/PartViewPropDlg.h"

#include "dezudi/dialogs/LayerDefaults.h"
#include "dezudi/resource.h"
#include "options/editors/PropEditors.h"

namespace {

constexpr double kMinSize = 0.01;
constexpr double kMaxSize = 10000.0;

}  // namespace

BEGIN_MESSAGE_MAP(CPartViewPropDlg, CAcUiDialog)
ON_BN_CLICKED(IDC_PART_HEAD_BORDER, OnHeadBorder)
ON_BN_CLICKED(IDC_PART_HEAD_LINES, OnHeadLines)
ON_BN_CLICKED(IDC_PART_HEAD_TEXT, OnHeadText)
ON_BN_CLICKED(IDC_PART_WORK_BORDER, OnWorkBorder)
ON_BN_CLICKED(IDC_PART_WORK_LINES, OnWorkLines)
ON_BN_CLICKED(IDC_PART_WORK_TEXT, OnWorkText)
END_MESSAGE_MAP()

CPartViewPropDlg::CPartViewPropDlg(PartStyleInfo* style, CLayerOptMap* layers, CWnd* parent,
                                   int newPart)
    : CAcUiDialog(IDD_PART_VIEW_PROP, parent),
      m_style(style),
      m_layers(layers),
      m_newPart(newPart) {}

void CPartViewPropDlg::DoDataExchange(CDataExchange* exchange) {
    CAcUiDialog::DoDataExchange(exchange);
    DDX_Text(exchange, IDC_PART_TITLE, m_title);
    DDX_NumEdit(exchange, IDC_PART_HEIGHT, m_height, true);
    DDX_NumEdit(exchange, IDC_PART_HEAD_WIDTH, m_headWidth, true);
    DDX_NumEdit(exchange, IDC_PART_HEAD_DISTANCE, m_headDistance, true);
}

BOOL CPartViewPropDlg::OnInitDialog() {
    if (m_style == nullptr) {
        MessageBox(L"Не удалось выполнить настроку раздела", L"Внутреная ошибка", MB_OK);
        EndDialog(IDCANCEL);
        return TRUE;
    }
    m_edited = *m_style;
    CAcUiDialog::OnInitDialog();
    m_title = m_edited.title;
    for (kest::controls::CNumberEdit* edit : {&m_height, &m_headWidth, &m_headDistance})
        edit->SetRange(kMinSize, kMaxSize);
    if (m_newPart != 0) SetNewPartDefaults();
    m_height.SetValue(m_edited.part.height);
    m_headWidth.SetValue(m_edited.head.width);
    m_headDistance.SetValue(m_edited.part.headDistance);
    UpdateData(FALSE);
    return TRUE;
}

void CPartViewPropDlg::SetNewPartDefaults() {
    m_edited.part.height = 15.0;
    m_edited.head.width = 60.0;
    if (m_layers != nullptr)
        ApplyLayerDefaults(*m_layers, {&m_edited.head.border, &m_edited.work.border},
                           {&m_edited.headObject.lineOpt, &m_edited.headObject.textOpt,
                            &m_edited.workObject.lineOpt, &m_edited.workObject.textOpt});
    m_edited.part.headDistance = 10.0;
    m_edited.precision = 3;
}

void CPartViewPropDlg::EditLines(CPolyOptItem& options) {
    CPolyOptItem copy = options;
    CLayerOptMap none;
    if (ShowPolyPropEditor(copy, m_layers != nullptr ? *m_layers : none, this) == IDOK)
        options = copy;
}

void CPartViewPropDlg::EditText(CellObjectStyle& style) {
    CMTextOptItem copy = style.textOpt;
    int align = style.align;
    int position = style.position;
    CLayerOptMap none;
    if (ShowMTextAlignPropEditor(copy, m_layers != nullptr ? *m_layers : none, align, position,
                                 this) != IDOK)
        return;
    style.textOpt = copy;
    style.align = align;
    style.position = position;
}

void CPartViewPropDlg::OnHeadBorder() { EditLines(m_edited.head.border); }

void CPartViewPropDlg::OnHeadLines() { EditLines(m_edited.headObject.lineOpt); }

void CPartViewPropDlg::OnHeadText() { EditText(m_edited.headObject); }

void CPartViewPropDlg::OnWorkBorder() { EditLines(m_edited.work.border); }

void CPartViewPropDlg::OnWorkLines() { EditLines(m_edited.workObject.lineOpt); }

void CPartViewPropDlg::OnWorkText() {
    if (!m_edited.dataKeys.empty()) EditText(m_edited.dataKeys.front().style);
}

void CPartViewPropDlg::OnOK() {
    if (!UpdateData(TRUE)) return;
    if (m_title.IsEmpty()) {
        GetDlgItem(IDC_PART_TITLE)->SetFocus();
        return;
    }
    m_edited.title = m_title;
    struct Size {
        kest::controls::CNumberEdit& edit;
        double& value;
    };
    const Size sizes[] = {{m_height, m_edited.part.height},
                          {m_headWidth, m_edited.head.width},
                          {m_headDistance, m_edited.part.headDistance}};
    for (const Size& size : sizes) {
        double min = 0.0;
        double max = 0.0;
        size.edit.GetRange(min, max);
        const double value = size.edit.GetValue();
        if (value < min || value > max) {
            CString message;
            message.Format(L"Введите значение от %s до %s",
                           static_cast<const wchar_t*>(kest::controls::GetDoubleStr(min)),
                           static_cast<const wchar_t*>(kest::controls::GetDoubleStr(max)));
            MessageBox(message, nullptr, MB_OK);
            size.edit.SetFocus();
            return;
        }
        size.value = value;
    }
    *m_style = m_edited;
    EndDialog(IDOK);
}
