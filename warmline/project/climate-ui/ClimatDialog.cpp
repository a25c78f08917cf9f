#include "warmline/project/climate-ui/ClimatDialog.h"

#include <utility>

#include "common/text/NumberText.h"
#include "platform/ed/CommandLine.h"
#include "platform/ui/controls/ListCtrl.h"
#include "platform/ui/dialogs/DataExchange.h"
#include "platform/ui/windows/MessageMap.h"
#include "warmline/climate/ClimatFile.h"
#include "warmline/project/climate-ui/ClimatEditorDialog.h"
#include "warmline/project/climate-ui/ClimatIds.h"
#include "warmline/project/climate-ui/ClimatSelectDialog.h"

namespace wl {

namespace {

constexpr const wchar_t* kMonthColumns[] = {L"I",   L"II",   L"III", L"IV", L"V",  L"VI",
                                            L"VII", L"VIII", L"IX",  L"X",  L"XI", L"XII"};

template <class Map>
const typename Map::mapped_type* Find(const Map* map, const CString& name) {
    if (map == nullptr) return nullptr;
    const auto found = map->find(name);
    return found == map->end() ? nullptr : &found->second;
}

CString Decimal1(double value) { return cmnCommonFuncs::double2string(value, 1, 0, true, false); }

}  // namespace

void FillNameList(CListBox& list, const std::vector<CString>& names, const CString& filter) {
    list.ResetContent();
    CString lowered = filter;
    lowered.MakeLower();
    for (const CString& name : names) {
        CString copy = name;
        if (lowered.IsEmpty() || copy.MakeLower().Find(lowered) >= 0) list.AddString(name);
    }
}

BEGIN_MESSAGE_MAP(CClimatDialog, CDialogEx)
ON_WM_SYSCOMMAND()
ON_EN_CHANGE(IDC_CLIMAT_COUNTRY, OnCountryFilterChange)
ON_CONTROL(LBN_SELCHANGE, IDC_CLIMAT_COUNTRIES, OnCountrySelChange)
ON_EN_CHANGE(IDC_CLIMAT_REGION, OnRegionFilterChange)
ON_CONTROL(LBN_SELCHANGE, IDC_CLIMAT_REGIONS, OnRegionSelChange)
ON_EN_CHANGE(IDC_CLIMAT_PLACE, OnPlaceFilterChange)
ON_CONTROL(LBN_SELCHANGE, IDC_CLIMAT_PLACES, OnPlaceSelChange)
END_MESSAGE_MAP()

CClimatDialog::CClimatDialog(std::vector<CClimatDocument>& climatList, const CString& docName,
                             const CString& climatFile, CWnd* parent)
    : CDialogEx(IDD_CLIMAT, parent),
      m_climatList(climatList),
      m_docName(docName),
      m_climatFile(climatFile),
      m_cold(IDD_CLIMAT_COLD, kColdPageFields),
      m_hot(IDD_CLIMAT_HOT, kHotPageFields) {}

void CClimatDialog::DoDataExchange(CDataExchange* exchange) {
    CDialogEx::DoDataExchange(exchange);
    DDX_Control(exchange, IDC_CLIMAT_COUNTRY, m_country);
    DDX_Control(exchange, IDC_CLIMAT_REGION, m_region);
    DDX_Control(exchange, IDC_CLIMAT_PLACE, m_place);
    DDX_Control(exchange, IDC_CLIMAT_COUNTRIES, m_countries);
    DDX_Control(exchange, IDC_CLIMAT_REGIONS, m_regions);
    DDX_Control(exchange, IDC_CLIMAT_PLACES, m_places);
    DDX_Control(exchange, IDC_CLIMAT_MID_T, m_midT);
    DDX_Control(exchange, IDC_CLIMAT_MID_P, m_midP);
    DDX_Control(exchange, IDC_CLIMAT_MONTHS, m_months);
    DDX_Control(exchange, IDC_CLIMAT_TABS, m_tabs);
}

BOOL CClimatDialog::OnInitDialog() {
    CDialogEx::OnInitDialog();
    if (CMenu* menu = GetSystemMenu(FALSE)) {
        menu->AppendMenu(MF_SEPARATOR);
        menu->AppendMenu(MF_STRING, IDM_CLIMAT_DOCUMENT, L"Документ...");
        menu->AppendMenu(MF_STRING, IDM_CLIMAT_EDIT, L"Редактировать...");
    }
    FillNameList(m_countries, GetCountryNames(), CString());
    m_months.SetExtendedStyle(m_months.GetExtendedStyle() | LVS_EX_FULLROWSELECT |
                              LVS_EX_GRIDLINES);
    m_months.InsertColumn(0, L"Показатель", LVCFMT_LEFT, 150);
    CRect area;
    m_months.GetWindowRect(&area);
    const int width = (area.Width() - 165) / 12;
    for (int month = 0; month < 12; ++month)
        m_months.InsertColumn(month + 1, kMonthColumns[month], LVCFMT_RIGHT, width);
    m_months.InsertItem(0, L"Температура");
    m_months.InsertItem(1, L"Давление пара");
    m_cold.Create(IDD_CLIMAT_COLD, &m_tabs);
    m_hot.Create(IDD_CLIMAT_HOT, &m_tabs);
    m_tabs.AddPage(L"Характеристика холодного периода года", &m_cold);
    m_tabs.AddPage(L"Характеристика теплого периода года", &m_hot);
    m_tabs.SelectPage(0);
    return TRUE;
}

void CClimatDialog::OnOK() {
    CDialogEx::OnOK();
    m_countryName = Text(m_country);
    m_regionName = Text(m_region);
    m_placeName = Text(m_place);
}

void CClimatDialog::OnSysCommand(UINT id, LPARAM lParam) {
    if ((id & 0xFFF0) == IDM_CLIMAT_DOCUMENT)
        SelectDocument();
    else if ((id & 0xFFF0) == IDM_CLIMAT_EDIT)
        EditClimat();
    else
        CDialogEx::OnSysCommand(id, lParam);
}

CString CClimatDialog::Text(const CEdit& edit) const {
    CString text;
    edit.GetWindowText(text);
    return text;
}

const CClimatDocument* CClimatDialog::FindDocument() const {
    return FindClimatDocument(std::as_const(m_climatList), m_docName);
}

std::vector<CString> CClimatDialog::GetCountryNames() const {
    const CClimatDocument* document = FindDocument();
    return document != nullptr ? ClimatNames(document->countries) : std::vector<CString>{};
}

const CClimatRegions* CClimatDialog::FindCountry(const CString& country) const {
    const CClimatDocument* document = FindDocument();
    return document != nullptr ? Find(&document->countries, country) : nullptr;
}

const CClimatData* CClimatDialog::FindPlace(const CString& country, const CString& region,
                                            const CString& place) const {
    return Find(Find(FindCountry(country), region), place);
}

std::vector<CString> CClimatDialog::GetRegionNames() const {
    const CClimatRegions* regions = FindCountry(Text(m_country));
    return regions != nullptr ? ClimatNames(*regions) : std::vector<CString>{};
}

std::vector<CString> CClimatDialog::GetPlaceNames() const {
    const CClimatPlaces* places = Find(FindCountry(Text(m_country)), Text(m_region));
    return places != nullptr ? ClimatNames(*places) : std::vector<CString>{};
}

void CClimatDialog::ClearPages() {
    m_cold.Clear();
    m_hot.Clear();
}

void CClimatDialog::OnCountryFilterChange() {
    FillNameList(m_countries, GetCountryNames(), Text(m_country));
    ClearPages();
}

void CClimatDialog::OnCountrySelChange() {
    const int selected = m_countries.GetCurSel();
    if (selected < 0) return;
    CString name;
    m_countries.GetText(selected, name);
    m_country.SetWindowText(name);
    FillNameList(m_regions, GetRegionNames(), CString());
    ClearPages();
}

void CClimatDialog::OnRegionFilterChange() {
    FillNameList(m_regions, GetRegionNames(), Text(m_region));
    ClearPages();
}

void CClimatDialog::OnRegionSelChange() {
    const int selected = m_regions.GetCurSel();
    if (selected < 0) return;
    CString name;
    m_regions.GetText(selected, name);
    m_region.SetWindowText(name);
    FillNameList(m_places, GetPlaceNames(), CString());
    ClearPages();
}

void CClimatDialog::OnPlaceFilterChange() {
    FillNameList(m_places, GetPlaceNames(), Text(m_place));
    ShowPlaceClimat();
}

void CClimatDialog::OnPlaceSelChange() {
    const int selected = m_places.GetCurSel();
    if (selected < 0) return;
    CString name;
    m_places.GetText(selected, name);
    m_place.SetWindowText(name);
    ShowPlaceClimat();
}

void CClimatDialog::ShowPlaceClimat() {
    if (const CClimatData* data = FindPlace(Text(m_country), Text(m_region), Text(m_place)))
        ShowClimat(*data);
}

void CClimatDialog::ShowClimat(const CClimatData& data) {
    m_midT.SetWindowText(Decimal1(data.midT));
    m_midP.SetWindowText(Decimal1(data.midP));
    m_months.DeleteAllItems();
    m_months.InsertItem(0, L"Температура");
    m_months.InsertItem(1, L"Давление пара");
    int column = 1;
    for (const auto& [month, values] : data.mouthClimat) {
        if (column > 12) break;
        m_months.SetItemText(0, column, Decimal1(values.t));
        m_months.SetItemText(1, column, Decimal1(values.p));
        ++column;
    }
    m_cold.ShowClimat(data);
    m_hot.ShowClimat(data);
}

void CClimatDialog::SelectDocument() {
    std::vector<CString> names;
    for (const CClimatDocument& document : m_climatList) names.push_back(document.name);
    CClimatSelectDialog select(names, m_docName, this);
    if (select.DoModal() != IDOK) return;
    m_docName = select.GetChosenName();
    RefillCountries();
}

// The lists are not refilled: new names appear at the next filter or choice.
void CClimatDialog::EditClimat() {
    CClimatEditorDialog editor(m_climatList, this);
    if (editor.DoModal() != IDOK) return;
    if (!SaveClimatFile(m_climatList, m_climatFile))
        acutPrintf(L"\nНе удалось сохранить изменения в файле %s", m_climatFile.GetString());
}

void CClimatDialog::RefillCountries() {
    m_countries.ResetContent();
    m_regions.ResetContent();
    m_places.ResetContent();
    FillNameList(m_countries, GetCountryNames(), CString());
}

bool CClimatDialog::GetChosenClimat(CClimatInfo& info) const {
    const CClimatData* data = FindPlace(m_countryName, m_regionName, m_placeName);
    if (data == nullptr) return false;
    info = CClimatInfo(m_placeName, *data);
    return true;
}

}  // namespace wl
