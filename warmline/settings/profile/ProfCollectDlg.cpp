#include "warmline/settings/profile/ProfCollectDlg.h"

#include <list>

#include "platform/ed/CommandLine.h"
#include "warmline/options/OptionVariables.h"
#include "warmline/options/holders/GroundHatchHolder.h"
#include "warmline/resource.h"

namespace options {
namespace {

constexpr const wchar_t* kIntersect = L"prof_intersect_opt";
constexpr const wchar_t* kConnect = L"prof-connect-opt";
constexpr const wchar_t* kBorehole = L"prof-borehole-opt";

constexpr NumberField kNumbers[] = {{IDC_PCOL_BOREHOLE_WIDTH, kBorehole, L"borehole-width"},
                                    {IDC_PCOL_MARK_DOWN, kBorehole, L"mark-down-offset"},
                                    {IDC_PCOL_MARK_UP, kBorehole, L"mark-up-offset"},
                                    {IDC_PCOL_RECT_LINE_OFFSET, kBorehole, L"rect-line-offset"}};

bool& IntersectMarkOption() {
    return wl::OptionValue<bool>(kIntersect, L"prof-intersect-mark-note-show");
}
bool& ConnectMarkOption() { return wl::OptionValue<bool>(kConnect, L"show-mark-note"); }

CHatchOptItem* Hatch(DWORD_PTR data) { return reinterpret_cast<CHatchOptItem*>(data); }

}  // namespace

void CGroundHatchList::OnAfterAddItem(int index) {
    const auto [place, inserted] = m_grounds.try_emplace(GetItemText(index), CHatchOptItem());
    if (inserted) SetItemData(index, reinterpret_cast<DWORD_PTR>(&place->second));
}

void CGroundHatchList::OnBrowse() {
    const int selected = GetSelItem();
    if (selected < 0) return;
    if (CHatchOptItem* hatch = Hatch(GetItemData(selected))) EditRecord(*hatch);
}

BOOL CGroundHatchList::RemoveItem(int index) {
    // By the value, not by the text: the entry may have been renamed in place.
    if (const CHatchOptItem* hatch = Hatch(GetItemData(index))) {
        for (auto ground = m_grounds.begin(); ground != m_grounds.end(); ++ground) {
            if (&ground->second != hatch) continue;
            m_grounds.erase(ground);
            break;
        }
    }
    return CVSListBox::RemoveItem(index);
}

GroundMap CGroundHatchList::Collect() const {
    GroundMap grounds;
    for (int index = 0; index < GetCount(); ++index)
        if (const CHatchOptItem* hatch = Hatch(GetItemData(index)))
            grounds[GetItemText(index)] = *hatch;
    return grounds;
}

COptProfCollectDlg::COptProfCollectDlg() : m_numbers(kNumbers), m_groundList(m_grounds) {}

void COptProfCollectDlg::DoDataExchange(CDataExchange* exchange) {
    COptionPage::DoDataExchange(exchange);
    DDX_Check(exchange, IDC_PCOL_INTERSECT_MARK, m_intersectMark);
    DDX_Check(exchange, IDC_PCOL_CONNECT_MARK, m_connectMark);
    m_numbers.Exchange(exchange);
    DDX_Control(exchange, IDC_PCOL_GROUNDS, m_groundList);
}

BOOL COptProfCollectDlg::OnInitDialog() {
    BindOption(IDC_PCOL_INTERSECT, kIntersect, L"prof-intersect-graphics-options");
    BindOption(IDC_PCOL_INTERSECT_CASE, kIntersect, L"prof-intersect-case-graphics-options");
    BindOption(IDC_PCOL_INTERSECT_LIGHT, kIntersect, L"prof-intersect-light-graphics-options");
    BindOption(IDC_PCOL_CONNECT, kConnect, L"ent-opt");
    BindOption(IDC_PCOL_BOREHOLE_LINES, kBorehole, L"rect-line-opt");
    BindOption(IDC_PCOL_BOREHOLE_NOTE, kBorehole, L"note-opt");
    BindOption(IDC_PCOL_ORDINATE_LINE, kIntersect, L"ordinate-line-opt");
    BindOption(IDC_PCOL_ORDINATE_TEXT, kIntersect, L"ordinate-text-opt");
    BindOption(IDC_PCOL_PUMP_PLANT, L"prof-pump-plant", L"pump-plant-opt");
    m_intersectMark = CheckState(IntersectMarkOption());
    m_connectMark = CheckState(ConnectMarkOption());
    const BOOL result = COptionPage::OnInitDialog();
    m_numbers.Show();
    FillGrounds();
    return result;
}

void COptProfCollectDlg::FillGrounds() {
    m_groundList.SetStandardButtons(AFX_VSLISTBOX_BTN_NEW | AFX_VSLISTBOX_BTN_DELETE);
    m_groundList.SetWindowText(L"Грунты");
    m_groundList.EnableBrowseButton();
    m_grounds.clear();
    if (wl::CGroundHatchHolder* holder = wl::CGroundHatchHolder::Instance()) {
        std::list<CString> names;
        holder->GetNames(names);
        for (const CString& name : names) {
            CHatchOptItem hatch;
            if (holder->Find(name, hatch)) m_grounds[name] = hatch;
        }
    }
    for (auto& [name, hatch] : m_grounds)
        m_groundList.AddItem(name, reinterpret_cast<DWORD_PTR>(&hatch));
}

void COptProfCollectDlg::OnMainDialogOK() {
    if (m_hWnd == nullptr || !UpdateData(TRUE)) return;
    StoreRecords();
    IntersectMarkOption() = IsChecked(m_intersectMark);
    ConnectMarkOption() = IsChecked(m_connectMark);
    m_numbers.Store();
    SaveGrounds();
}

void COptProfCollectDlg::SaveGrounds() const {
    const GroundMap grounds = m_groundList.Collect();
    wl::CGroundHatchHolder* holder = wl::CGroundHatchHolder::Instance();
    // A file that could not be read keeps its grounds: they never reached the list.
    if (holder == nullptr || !holder->MaySave()) return;
    holder->Assign(grounds);
    if (!holder->Save()) acutPrintf(L"\nНе удалось сохранить файл настройки грунтов!");
}

}  // namespace options
