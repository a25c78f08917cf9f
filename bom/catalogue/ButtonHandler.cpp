#include "bom/catalogue/ButtonHandler.h"

#include "platform/base/interaction/MessageBox.h"
#include "platform/excel/ExcelServer.h"
#include "platform/ui/windows/Window.h"

namespace {

using platform::com::DispatchCall;
using platform::com::DispatchOf;

constexpr DISPID kClick = 1;

CString TextOf(const COleVariant& value) {
    COleVariant text(value);
    if (FAILED(text.ChangeType(VT_BSTR)) || text.bstrVal == nullptr) return CString();
    return CString(text.bstrVal);
}

COleVariant Get(IDispatch* object, const wchar_t* member, std::vector<COleVariant> arguments = {}) {
    return DispatchCall(object, DISPATCH_PROPERTYGET, member, std::move(arguments));
}

// The value text of one cell of the active sheet.
CString CellValue(IDispatch* application, long row, long column) {
    const COleVariant cells = Get(application, L"Cells");
    const COleVariant cell =
        Get(DispatchOf(cells), L"Item", {COleVariant(row), COleVariant(column)});
    return TextOf(Get(DispatchOf(cell), L"Value"));
}

struct Descriptor {
    long firstColumn = 0;
    long headerRow = 0;
    long lastColumn = 0;
};

// "A5:K5": the first column's letter, the header row, then the last column's letter.
bool ParseDescriptor(const CString& text, Descriptor& descriptor) {
    const int colon = text.Find(L':');
    if (colon <= 1 || colon + 1 >= text.GetLength()) return false;
    descriptor.firstColumn = static_cast<long>(text[0]) - 64;
    descriptor.headerRow = std::wcstol(text.Mid(1, colon - 1).GetString(), nullptr, 10);
    descriptor.lastColumn = static_cast<long>(text[colon + 1]) - 64;
    return true;
}

}  // namespace

CButtonHandler::CButtonHandler(IDispatch* application, bool severalRows, bool alertsOnQuit)
    : m_severalRows(severalRows), m_application(application), m_alertsOnQuit(alertsOnQuit) {}

CButtonHandler::~CButtonHandler() { Disconnect(); }

HRESULT CButtonHandler::QueryInterface(REFIID iid, void** object) {
    if (object == nullptr) return E_POINTER;
    *object = nullptr;
    if (iid != IID_IUnknown && iid != IID_IDispatch &&
        iid != platform::excel::IID_CommandBarButtonEvents)
        return E_NOINTERFACE;
    *object = static_cast<IDispatch*>(this);
    AddRef();
    return S_OK;
}

ULONG CButtonHandler::AddRef() { return static_cast<ULONG>(++m_references); }

ULONG CButtonHandler::Release() {
    const long left = --m_references;
    if (left == 0) delete this;
    return static_cast<ULONG>(left);
}

HRESULT CButtonHandler::GetTypeInfoCount(UINT* count) {
    if (count == nullptr) return E_POINTER;
    *count = 0;
    return S_OK;
}

HRESULT CButtonHandler::GetTypeInfo(UINT, LCID, ITypeInfo** info) {
    if (info == nullptr) return E_POINTER;
    *info = nullptr;
    return E_FAIL;
}

HRESULT CButtonHandler::GetIDsOfNames(REFIID iid, LPOLESTR* names, UINT count, LCID, DISPID* ids) {
    if (iid != IID_NULL) return DISP_E_UNKNOWNINTERFACE;
    if (names == nullptr || ids == nullptr) return E_POINTER;
    if (count != 1) return E_INVALIDARG;
    if (CString(names[0]) != L"Click") return DISP_E_UNKNOWNNAME;
    ids[0] = kClick;
    return S_OK;
}

HRESULT CButtonHandler::Invoke(DISPID member, REFIID iid, LCID, WORD, DISPPARAMS* parameters,
                               VARIANT*, EXCEPINFO*, UINT*) {
    m_choice.clear();
    if (iid != IID_NULL) return DISP_E_UNKNOWNINTERFACE;
    if (member != kClick) return DISP_E_MEMBERNOTFOUND;
    if (parameters == nullptr) return E_POINTER;
    if (parameters->cArgs != 2) return DISP_E_BADPARAMCOUNT;
    try {
        return (m_severalRows ? ReadChosenRows() : ReadChosenRow()) ? S_OK : S_FALSE;
    } catch (const _com_error& error) {
        return error.Error();
    }
}

void CButtonHandler::Connect(IDispatch* button) {
    IConnectionPointContainer* container = nullptr;
    if (button == nullptr || FAILED(button->QueryInterface(__uuidof(IConnectionPointContainer),
                                                           reinterpret_cast<void**>(&container))))
        return;
    IConnectionPoint* point = nullptr;
    if (SUCCEEDED(
            container->FindConnectionPoint(platform::excel::IID_CommandBarButtonEvents, &point))) {
        DWORD cookie = 0;
        if (SUCCEEDED(point->Advise(static_cast<IDispatch*>(this), &cookie))) {
            m_point = point;
            m_cookie = cookie;
        } else {
            point->Release();
        }
    }
    container->Release();
}

void CButtonHandler::Disconnect() {
    if (m_point == nullptr) return;
    IConnectionPoint* point = std::exchange(m_point, nullptr);
    point->Unadvise(m_cookie);
    point->Release();
}

bool CButtonHandler::ReadChosenRow() { return ReadChoice(1); }

bool CButtonHandler::ReadChosenRows() {
    const COleVariant selection = Get(m_application, L"Selection");
    const COleVariant rows = Get(DispatchOf(selection), L"Rows");
    COleVariant count = Get(DispatchOf(rows), L"Count");
    count.ChangeType(VT_I4);
    return ReadChoice(count.lVal);
}

bool CButtonHandler::ReadChoice(int rows) {
    const COleVariant active = Get(m_application, L"ActiveCell");
    COleVariant row = Get(DispatchOf(active), L"Row");
    row.ChangeType(VT_I4);
    const COleVariant cells = Get(m_application, L"Cells");
    const COleVariant first = Get(DispatchOf(cells), L"Item", {COleVariant(1L), COleVariant(1L)});
    const CString descriptorText = TextOf(Get(DispatchOf(first), L"Text"));
    if (descriptorText.IsEmpty()) return true;
    Descriptor descriptor;
    if (!ParseDescriptor(descriptorText, descriptor) || descriptor.headerRow >= row.lVal) {
        ShowChoiceMessage();
        return true;
    }
    std::size_t empty = 0;
    for (long column = descriptor.firstColumn; column <= descriptor.lastColumn; ++column) {
        const CString name = CellValue(m_application, descriptor.headerRow, column);
        CString value;
        if (m_severalRows) {
            for (long at = row.lVal; at < row.lVal + rows; ++at)
                value += CellValue(m_application, at, column) + L" ";
        } else {
            value = CellValue(m_application, row.lVal, column);
        }
        m_choice[name] = value;
    }
    for (const auto& [name, value] : m_choice) empty += value.IsEmpty() ? 1 : 0;
    if (m_choice.size() < 2 * empty) {
        m_choice.clear();
        ShowChoiceMessage();
        return true;
    }
    if (m_severalRows)
        DispatchCall(m_application, DISPATCH_PROPERTYPUT, L"DisplayAlerts",
                     {COleVariant(static_cast<short>(m_alertsOnQuit), VT_BOOL)});
    DispatchCall(m_application, DISPATCH_METHOD, L"Quit");
    return true;
}

void CButtonHandler::ShowChoiceMessage() const {
    const CString caption = TextOf(Get(m_application, L"Caption"));
    HWND owner = FindWindowW(nullptr, caption);
    if (owner == nullptr) return;
    MessageBoxW(owner, L"Не удалось определить параметры выбранного изделия!", L"Выбор изделия",
                MB_ICONINFORMATION | MB_OK);
}
