#include "warmline/project/climate-ui/ClimatEditorDialog.h"

#include <utility>

#include "platform/base/system/MessageBoxStyles.h"
#include "platform/ui/dialogs/DataExchange.h"
#include "platform/ui/windows/MessageMap.h"
#include "warmline/project/climate-ui/ClimatIds.h"
#include "warmline/project/climate-ui/ClimatPages.h"

namespace wl {

namespace {

constexpr const wchar_t* kCaption = L"Строительная климатология";

constexpr UINT kNameBoxes[] = {IDC_CLIMAT_EDIT_DOCUMENT, IDC_CLIMAT_EDIT_COUNTRY,
                               IDC_CLIMAT_EDIT_REGION, IDC_CLIMAT_EDIT_PLACE};
constexpr const wchar_t* kMissingNames[] = {L"Укажите нормативный документ!", L"Укажите страну!",
                                            L"Укажите регион!", L"Укажите населенный пункт!"};
constexpr const wchar_t* kDefaultDocuments[] = {L"СНиП 2.01.01-82", L"СП 131.13330.2012",
                                                L"ДСТУ-Н Б В.1.1-27:2010"};
constexpr const wchar_t* kDefaultCountries[] = {
    L"Российская федерация", L"Украина", L"Белорусия",   L"Казахстан",
    L"Узбекистан",           L"Грузия",  L"Таджикистан", L"Туркменистан"};
// A document the list lacks offers the first four.
constexpr std::size_t kOfferedCountries = 4;

// Range checked by the data exchange, except the one field the form binds without it.
constexpr UINT kUncheckedField = IDC_CLIMAT_COLD_5DAY_92;

CString BoxText(const CComboBox& box) {
    CString text;
    box.GetWindowText(text);
    return text;
}

// The first item beginning with the name (letter case aside) selected, else the name added
// and selected.
void SelectOrAdd(CComboBox& box, const CString& name) {
    if (box.SelectString(-1, name) == CB_ERR) box.SetCurSel(box.AddString(name));
}

}  // namespace

BEGIN_MESSAGE_MAP(CClimatEditorDialog, CDialogEx)
ON_CONTROL(CBN_KILLFOCUS, IDC_CLIMAT_EDIT_DOCUMENT, RefreshPlace)
ON_CONTROL(CBN_KILLFOCUS, IDC_CLIMAT_EDIT_COUNTRY, RefreshPlace)
ON_CONTROL(CBN_KILLFOCUS, IDC_CLIMAT_EDIT_REGION, RefreshPlace)
ON_CONTROL(CBN_KILLFOCUS, IDC_CLIMAT_EDIT_PLACE, RefreshPlace)
ON_WM_ACTIVATE()
ON_BN_CLICKED(IDC_CLIMAT_EDIT_SAVE, OnSave)
END_MESSAGE_MAP()

CClimatEditorDialog::CClimatEditorDialog(std::vector<CClimatDocument>& climatList, CWnd* parent)
    : CDialogEx(IDD_CLIMAT_EDITOR, parent), m_climatList(climatList) {
    for (const ClimatPageFields* page : {&kColdPageFields, &kHotPageFields})
        m_fields.insert(m_fields.end(), page->numbers.begin(), page->numbers.end());
    const std::vector<ClimatNumberField> year = ClimatYearFields();
    m_fields.insert(m_fields.end(), year.begin(), year.end());
    for (std::size_t i = 0; i < m_fields.size(); ++i)
        m_edits.push_back(std::make_unique<kest::controls::CNumberEdit>());
}

CClimatEditorDialog::~CClimatEditorDialog() = default;

void CClimatEditorDialog::DoDataExchange(CDataExchange* exchange) {
    CDialogEx::DoDataExchange(exchange);
    for (std::size_t i = 0; i < m_names.size(); ++i)
        DDX_Control(exchange, static_cast<int>(kNameBoxes[i]), m_names[i]);
    for (std::size_t i = 0; i < m_fields.size(); ++i) {
        const int id = static_cast<int>(m_fields[i].control);
        if (m_fields[i].control == kUncheckedField)
            DDX_Control(exchange, id, *m_edits[i]);
        else
            DDX_NumEdit(exchange, id, *m_edits[i], true);
    }
    DDX_Control(exchange, static_cast<int>(kColdPageFields.windControl), m_coldWind);
    DDX_Control(exchange, static_cast<int>(kHotPageFields.windControl), m_hotWind);
}

BOOL CClimatEditorDialog::OnInitDialog() {
    CDialogEx::OnInitDialog();
    for (const wchar_t* name : kDefaultDocuments) m_names[0].AddString(name);
    for (const wchar_t* name : kDefaultCountries) m_names[1].AddString(name);
    for (CComboBox* wind : {&m_coldWind, &m_hotWind})
        for (const wchar_t* name : kClimatWindNames) wind->AddString(name);
    InitFields();
    return TRUE;
}

void CClimatEditorDialog::InitFields() {
    for (std::size_t i = 0; i < m_fields.size(); ++i) InitClimatEdit(*m_edits[i], m_fields[i].kind);
    m_coldWind.SetCurSel(0);
    m_hotWind.SetCurSel(0);
}

void CClimatEditorDialog::RefreshPlace() {
    std::array<CString, 4> names;
    for (std::size_t i = 0; i < names.size(); ++i) {
        names[i] = BoxText(m_names[i]);
        m_names[i].ResetContent();
    }
    for (const CClimatDocument& document : m_climatList) m_names[0].AddString(document.name);
    if (m_climatList.empty())
        for (const wchar_t* name : kDefaultDocuments) m_names[0].AddString(name);
    SelectOrAdd(m_names[0], names[0]);
    const CClimatDocument* document = FindClimatDocument(std::as_const(m_climatList), names[0]);
    // From the first level the list lacks, the names typed are only offered in their boxes.
    const auto offerRest = [&](std::size_t from) {
        for (std::size_t i = from; i < names.size(); ++i) SelectOrAdd(m_names[i], names[i]);
    };
    if (document == nullptr) {
        for (std::size_t i = 0; i < kOfferedCountries; ++i)
            m_names[1].AddString(kDefaultCountries[i]);
        offerRest(1);
        return;
    }
    for (const CString& name : ClimatNames(document->countries)) m_names[1].AddString(name);
    if (names[1].IsEmpty()) return;
    const auto country = document->countries.find(names[1]);
    if (country == document->countries.end()) return offerRest(1);
    m_names[1].SelectString(-1, names[1]);
    for (const CString& name : ClimatNames(country->second)) m_names[2].AddString(name);
    if (names[2].IsEmpty()) return;
    const auto region = country->second.find(names[2]);
    if (region == country->second.end()) return offerRest(2);
    m_names[2].SelectString(-1, names[2]);
    for (const CString& name : ClimatNames(region->second)) m_names[3].AddString(name);
    if (names[3].IsEmpty()) return InitFields();
    const auto place = region->second.find(names[3]);
    if (place == region->second.end()) return offerRest(3);
    m_names[3].SelectString(-1, names[3]);
    ShowPlace(place->second);
}

void CClimatEditorDialog::ShowPlace(const CClimatData& data) {
    for (std::size_t i = 0; i < m_fields.size(); ++i)
        m_edits[i]->SetValue(ReadClimatValue(data, m_fields[i].value));
    SelectClimatWind(m_coldWind, data.*kColdPageFields.wind);
    SelectClimatWind(m_hotWind, data.*kHotPageFields.wind);
}

bool CClimatEditorDialog::StoreValues(bool verbose) {
    std::array<CString, 4> names;
    for (std::size_t i = 0; i < names.size(); ++i) {
        names[i] = BoxText(m_names[i]);
        if (!names[i].IsEmpty()) continue;
        if (verbose) {
            MessageBox(kMissingNames[i], kCaption, MB_OK | MB_ICONWARNING);
            m_names[i].SetFocus();
        }
        return false;
    }
    CClimatDocument* document = FindClimatDocument(m_climatList, names[0]);
    if (document == nullptr) document = &m_climatList.emplace_back(CClimatDocument{names[0], {}});
    CClimatData& data =
        document->countries[names[1]][names[2]].try_emplace(names[3], CClimatData()).first->second;
    for (CClimatProvList CClimatData::*list :
         {&CClimatData::maxColdDayT, &CClimatData::maxCold5DayT, &CClimatData::coldDayT,
          &CClimatData::maxHotDayT})
        (data.*list).clear();
    for (std::size_t i = 0; i < m_fields.size(); ++i)
        WriteClimatValue(data, m_fields[i].value, m_edits[i]->GetNumValue());
    data.*kColdPageFields.wind = m_coldWind.GetCurSel();
    data.*kHotPageFields.wind = m_hotWind.GetCurSel();
    return true;
}

bool CClimatEditorDialog::AskToStore() {
    return MessageBox(L"Сохранить заданные значения?", kCaption, MB_YESNO | MB_ICONQUESTION) ==
           IDYES;
}

void CClimatEditorDialog::OnOK() {
    if (!UpdateData(TRUE)) return;
    if (AskToStore()) StoreValues(false);
    EndDialog(IDOK);
}

void CClimatEditorDialog::OnActivate(UINT state, CWnd* other, BOOL minimized) {
    CDialogEx::OnActivate(state, other, minimized);
    if (state == WA_INACTIVE) StoreValues(false);
}

void CClimatEditorDialog::OnSave() {
    if (!UpdateData(TRUE)) return;
    if (AskToStore()) StoreValues(true);
}

}  // namespace wl
