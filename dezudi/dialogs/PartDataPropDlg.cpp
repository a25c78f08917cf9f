#include "dezudi/dialogs/PartDataPropDlg.h"

#include <algorithm>
#include <functional>
#include <iterator>
#include <memory>

#include "common/text/NumberText.h"
#include "dezudi/fill/PartFiller.h"
#include "dezudi/resource.h"
#include "platform/ui/dialogs/DataExchange.h"

namespace {

constexpr dezudi::Type kPointTypes[] = {dezudi::Text, dezudi::LineWithText, dezudi::TextWithLines};
constexpr dezudi::Type kRangeTypes[] = {dezudi::LinesWithText, dezudi::GradLength};
constexpr int kGradLengthIndex = 1;
constexpr const wchar_t* kPrecisions[] = {L"0", L"0.0", L"0.00", L"0.000", L"0.0000", L"0.00000"};
constexpr double kSteps[][2] = {{1, 5},         {0.1, 0.5},       {0.01, 0.05},
                                {0.001, 0.005}, {0.0001, 0.0005}, {0.00001, 0.00005}};
constexpr const wchar_t* kSeparators[] = {L"Нет", L"Пробел", L"Перевод строки"};
constexpr int kPrecision2Default = 2;
constexpr int kButtonIds[] = {IDC_DATA_ADD_SOURCE, IDC_DATA_EDIT_SOURCE, IDC_DATA_DELETE_SOURCE,
                              IDC_DATA_ADD_DATA,   IDC_DATA_EDIT_DATA,   IDC_DATA_DELETE_DATA};

const CString kPointKey = L"Point";
const CString kRangeKey = L"Range";

int DisplayIndexOf(int type) {
    if (type == dezudi::LineWithText || type == dezudi::GradLength) return 1;
    return type == dezudi::TextWithLines ? 2 : 0;
}

int TypeOf(bool pointView, int index) {
    if (pointView) return index >= 0 && index < 3 ? kPointTypes[index] : dezudi::Text;
    return index >= 0 && index < 2 ? kRangeTypes[index] : dezudi::Text;
}

// The title on one line, without control characters.
CString OneLineTitle(const CString& title) {
    CString line;
    for (int index = 0; index < title.GetLength(); ++index) {
        const wchar_t ch = title[index];
        if (ch == L'\n')
            line += L' ';
        else if (ch >= 0x20 && ch != 0x7F)
            line += ch;
    }
    return line;
}

double StepOf(int precision, int entry, double kept) {
    if (precision < 0 || precision >= static_cast<int>(std::size(kSteps)) || entry < 0) return kept;
    return kSteps[precision][entry == 0 ? 0 : 1];
}

// Types without keys are left out.
DataOffer OfferOf(const std::vector<CString>& types,
                  const std::function<std::vector<CString>(const CString&)>& keysOf) {
    DataOffer offer;
    for (const CString& type : types) {
        std::vector<CString> keys = keysOf(type);
        if (!keys.empty()) offer.emplace_back(type, std::move(keys));
    }
    return offer;
}

std::unique_ptr<CAddPartDataDlg> SourceDialog(const DataOffer& offer, DataTypeKeys& result,
                                              bool source) {
    if (source)
        return std::make_unique<CAddPartDataDlg>(&offer, L"Источник информации", L"Сбор информации",
                                                 L"Объект:", L"Свойства", &result);
    return std::make_unique<CAddPartDataDlg>(&offer, L"Данные раздела", L"Данные", L"Объект:",
                                             L"Свойства", &result);
}

}  // namespace

BEGIN_MESSAGE_MAP(CPartDataPropDlg, CAcUiDialog)
ON_CONTROL(CBN_SELCHANGE, IDC_DATA_VIEW, OnViewChanged)
ON_CONTROL(CBN_SELCHANGE, IDC_DATA_DISPLAY, OnDisplayChanged)
ON_CONTROL(CBN_SELCHANGE, IDC_DATA_PRECISION, OnPrecisionChanged)
ON_CONTROL(CBN_SELCHANGE, IDC_DATA_PRECISION2, OnPrecision2Changed)
ON_BN_CLICKED(IDC_DATA_MERGE, OnMergeClicked)
ON_BN_CLICKED(IDC_DATA_ADD_SOURCE, OnAddSource)
ON_BN_CLICKED(IDC_DATA_EDIT_SOURCE, OnEditSource)
ON_BN_CLICKED(IDC_DATA_DELETE_SOURCE, OnDeleteSources)
ON_BN_CLICKED(IDC_DATA_ADD_DATA, OnAddData)
ON_BN_CLICKED(IDC_DATA_EDIT_DATA, OnEditData)
ON_BN_CLICKED(IDC_DATA_DELETE_DATA, OnDeleteData)
END_MESSAGE_MAP()

CPartDataPropDlg::CPartDataPropDlg(PartStyleInfo* style, dezudi::IDezudiInterface* data,
                                   CWnd* parent)
    : CAcUiDialog(IDD_PART_DATA_PROP, parent),
      m_style(style),
      m_data(data),
      m_sourceRows(m_sources),
      m_dataRows(m_dataList) {}

void CPartDataPropDlg::DoDataExchange(CDataExchange* exchange) {
    CAcUiDialog::DoDataExchange(exchange);
    DDX_Control(exchange, IDC_DATA_VIEW, m_view);
    DDX_Control(exchange, IDC_DATA_DISPLAY, m_display);
    DDX_Control(exchange, IDC_DATA_SEPARATOR, m_separator);
    DDX_Control(exchange, IDC_DATA_PRECISION, m_precision);
    DDX_Control(exchange, IDC_DATA_MULTIPLICITY, m_multiplicity);
    DDX_Control(exchange, IDC_DATA_PRECISION2, m_precision2);
    DDX_Control(exchange, IDC_DATA_MULTIPLICITY2, m_multiplicity2);
    DDX_Control(exchange, IDC_DATA_MERGE, m_merge);
    DDX_Control(exchange, IDC_DATA_MERGE_UP, m_mergeUp);
    DDX_Control(exchange, IDC_DATA_MERGE_DOWN, m_mergeDown);
    DDX_Control(exchange, IDC_DATA_LAST_DIGIT, m_lastDigit);
    DDX_Control(exchange, IDC_DATA_SOURCES, m_sources);
    DDX_Control(exchange, IDC_DATA_VALUES, m_dataList);
    for (size_t index = 0; index < m_buttons.size(); ++index)
        DDX_Control(exchange, kButtonIds[index], m_buttons[index]);
}

void CPartDataPropDlg::PrepareList(kest::controls::CSortListCtrl& list, const wchar_t* typeColumn) {
    CRect client;
    list.GetClientRect(&client);
    list.InsertColumn(0, typeColumn, LVCFMT_LEFT, client.Width() / 2);
    list.InsertColumn(1, L"Свойства", LVCFMT_LEFT, client.Width() / 2);
    list.SetMinColumnWidth(client.Width() / 4);
    list.SetExtendedStyle(list.GetExtendedStyle() | LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT);
}

BOOL CPartDataPropDlg::OnInitDialog() {
    CAcUiDialog::OnInitDialog();
    for (CAdUiBitmapButton& button : m_buttons) button.AutoLoad();
    SetWindowText(L"Свойства раздела подвала - " + OneLineTitle(m_style->title));
    if (m_style->dataKeys.empty()) m_style->dataKeys.emplace_back();
    PrepareList(m_sources, L"Объект");
    m_sourceRows.Fill(Keys().sources);
    PrepareList(m_dataList, L"Oбъект");
    m_dataRows.Fill(Keys().data);
    m_view.AddString(L"В точке");
    m_view.AddString(L"По участку");
    m_pointView = dezudi::CPartFiller::IsPointObject(static_cast<dezudi::Type>(Keys().dataType));
    m_view.SetCurSel(m_pointView ? 0 : 1);
    FillDisplays();
    m_display.SetCurSel(DisplayIndexOf(Keys().dataType));
    if (!m_pointView) {
        m_merge.SetCheck(Keys().mergeByData ? BST_CHECKED : BST_UNCHECKED);
        if (Keys().dataType == dezudi::GradLength) {
            m_mergeUp.SetCheck(Keys().mergeByUpData ? BST_CHECKED : BST_UNCHECKED);
            m_mergeDown.SetCheck(Keys().mergeByUpData ? BST_UNCHECKED : BST_CHECKED);
        }
    }
    ApplyDisplayRule();
    for (const wchar_t* separator : kSeparators) m_separator.AddString(separator);
    m_separator.SetCurSel(Keys().separator);
    for (CComboBox* list : {&m_precision, &m_precision2})
        for (const wchar_t* precision : kPrecisions) list->AddString(precision);
    m_precision.SetCurSel(m_style->precision);
    FillSteps(m_precision, m_multiplicity);
    SelectStep(m_multiplicity, m_style->multiplicity);
    m_precision2.SetCurSel(m_style->precision2 < 0 ? kPrecision2Default : m_style->precision2);
    FillSteps(m_precision2, m_multiplicity2);
    SelectStep(m_multiplicity2, m_style->multiplicity2);
    m_lastDigit.SetCheck(m_style->lastSignDigit ? BST_CHECKED : BST_UNCHECKED);
    return TRUE;
}

void CPartDataPropDlg::FillDisplays() {
    m_display.ResetContent();
    if (m_pointView)
        for (const dezudi::Type type : kPointTypes) m_display.AddString(dezudi::GetTypeStr(type));
    else
        for (const dezudi::Type type : kRangeTypes) m_display.AddString(dezudi::GetTypeStr(type));
}

void CPartDataPropDlg::EnableControl(int id, bool enable) {
    GetDlgItem(id)->EnableWindow(enable ? TRUE : FALSE);
}

void CPartDataPropDlg::ApplyDisplayRule() {
    const int index = m_display.GetCurSel();
    const bool gradLength = !m_pointView && index == kGradLengthIndex;
    for (const int id : {IDC_DATA_PRECISION2_LABEL, IDC_DATA_PRECISION2,
                         IDC_DATA_MULTIPLICITY2_LABEL, IDC_DATA_MULTIPLICITY2})
        EnableControl(id, gradLength);
    EnableControl(IDC_DATA_MERGE, !m_pointView);
    const bool radios = gradLength && m_merge.GetCheck() == BST_CHECKED;
    EnableControl(IDC_DATA_MERGE_UP, radios);
    EnableControl(IDC_DATA_MERGE_DOWN, radios);
    (m_pointView ? m_pointDisplay : m_rangeDisplay) = index;
}

void CPartDataPropDlg::OnDisplayChanged() { ApplyDisplayRule(); }

void CPartDataPropDlg::OnViewChanged() {
    const bool pointView = m_view.GetCurSel() == 0;
    // Choosing the view already shown keeps its rows.
    if (pointView == m_pointView) return;
    DataKeyList shown = m_dataRows.Pairs();
    if (!shown.empty()) m_remembered[m_pointView ? kPointKey : kRangeKey] = std::move(shown);
    (m_pointView ? m_pointDisplay : m_rangeDisplay) = m_display.GetCurSel();
    m_pointView = pointView;
    FillDisplays();
    m_display.SetCurSel(m_pointView ? m_pointDisplay : m_rangeDisplay);
    ApplyDisplayRule();
    m_dataRows.Fill(m_remembered[m_pointView ? kPointKey : kRangeKey]);
}

void CPartDataPropDlg::FillSteps(CComboBox& precision, CComboBox& steps) {
    steps.ResetContent();
    const int index = precision.GetCurSel();
    if (index < 0) return;
    for (const double step : kSteps[index])
        steps.AddString(cmnCommonFuncs::double2string(step, index, 0.0, true, false));
    steps.SetCurSel(0);
}

void CPartDataPropDlg::SelectStep(CComboBox& steps, double multiplicity) {
    if (steps.GetCount() == 0) return;
    CString first;
    steps.GetLBText(0, first);
    const double value = cmnCommonFuncs::string2double(cmnCommonFuncs::CorrectDataStr(first));
    steps.SetCurSel(multiplicity == value ? 0 : 1);
}

void CPartDataPropDlg::OnPrecisionChanged() { FillSteps(m_precision, m_multiplicity); }

void CPartDataPropDlg::OnPrecision2Changed() { FillSteps(m_precision2, m_multiplicity2); }

void CPartDataPropDlg::OnMergeClicked() {
    const bool checked = m_merge.GetCheck() == BST_CHECKED;
    const bool radios = checked && m_display.GetCurSel() == kGradLengthIndex;
    EnableControl(IDC_DATA_MERGE_UP, radios);
    EnableControl(IDC_DATA_MERGE_DOWN, radios);
    if (!checked) return;
    m_mergeUp.SetCheck(Keys().mergeByUpData ? BST_CHECKED : BST_UNCHECKED);
    m_mergeDown.SetCheck(Keys().mergeByUpData ? BST_UNCHECKED : BST_CHECKED);
}

DataOffer CPartDataPropDlg::SourceOffer() {
    return OfferOf(m_data->GetObjectTypes(),
                   [this](const CString& type) { return m_data->GetPositionKeys(type); });
}

DataOffer CPartDataPropDlg::DataOfferOfView() {
    if (m_pointView)
        return OfferOf(m_data->GetValueObjectTypes(),
                       [this](const CString& type) { return m_data->GetValueKeys(type); });
    return OfferOf(m_data->GetValueObjectTypes(),
                   [this](const CString& type) { return m_data->GetRangeKeys(type); });
}

void CPartDataPropDlg::AddRow(CKeyRows& rows, bool source) {
    const DataOffer offer = source ? SourceOffer() : DataOfferOfView();
    DataTypeKeys result;
    if (SourceDialog(offer, result, source)->DoModal() == IDOK)
        rows.Append(result.first, result.second);
}

void CPartDataPropDlg::EditRow(kest::controls::CSortListCtrl& list, CKeyRows& rows, bool source) {
    const int row = list.GetNextItem(-1, LVNI_SELECTED);
    if (row < 0) return;
    const DataOffer offer = source ? SourceOffer() : DataOfferOfView();
    DataTypeKeys result{list.GetItemText(row, 0), rows.KeysOf(row)};
    if (SourceDialog(offer, result, source)->DoModal() == IDOK)
        rows.Replace(row, result.first, result.second);
}

void CPartDataPropDlg::DeleteRows(kest::controls::CSortListCtrl& list) {
    list.SetFocus();
    std::vector<int> selected;
    for (int row = list.GetNextItem(-1, LVNI_SELECTED); row >= 0;
         row = list.GetNextItem(row, LVNI_SELECTED))
        selected.push_back(row);
    for (auto row = selected.rbegin(); row != selected.rend(); ++row) list.DeleteItem(*row);
}

void CPartDataPropDlg::OnAddSource() { AddRow(m_sourceRows, true); }

void CPartDataPropDlg::OnEditSource() { EditRow(m_sources, m_sourceRows, true); }

void CPartDataPropDlg::OnDeleteSources() { DeleteRows(m_sources); }

void CPartDataPropDlg::OnAddData() { AddRow(m_dataRows, false); }

void CPartDataPropDlg::OnEditData() { EditRow(m_dataList, m_dataRows, false); }

void CPartDataPropDlg::OnDeleteData() { DeleteRows(m_dataList); }

void CPartDataPropDlg::OnOK() {
    const int display = m_display.GetCurSel();
    Keys().dataType = TypeOf(m_pointView, display);
    m_style->headType = Keys().dataType == dezudi::GradLength && m_style->title.Find(L'/') >= 0
                            ? dezudi::HeadGradLength
                            : dezudi::Head;
    Keys().sources = m_sourceRows.Pairs();
    if (Keys().sources.empty()) return;
    Keys().data = m_dataRows.Pairs();
    if (Keys().data.empty()) return;
    Keys().mergeByData = !m_pointView && m_merge.GetCheck() == BST_CHECKED;
    if (Keys().mergeByData && display == kGradLengthIndex)
        Keys().mergeByUpData = m_mergeUp.GetCheck() == BST_CHECKED;
    // Without a choice the row keeps its separator.
    if (m_separator.GetCurSel() >= 0) Keys().separator = m_separator.GetCurSel();
    m_style->precision = std::max(m_precision.GetCurSel(), 0);
    m_style->precision2 = std::max(m_precision2.GetCurSel(), 0);
    m_style->multiplicity =
        StepOf(m_precision.GetCurSel(), m_multiplicity.GetCurSel(), m_style->multiplicity);
    m_style->multiplicity2 =
        StepOf(m_precision2.GetCurSel(), m_multiplicity2.GetCurSel(), m_style->multiplicity2);
    m_style->lastSignDigit = m_lastDigit.GetCheck() == BST_CHECKED;
    CAcUiDialog::OnOK();
}
