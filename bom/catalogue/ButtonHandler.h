#pragma once
// The sink of the choice button's click in the spreadsheet program: it reads the row under
// the cursor (or the selected rows) by the table's descriptor in cell A1 and, when the
// choice is good, quits the program so that the reader's wait ends.

#include <map>

#include "bom/catalogue/ExcelApplication.h"
#include "platform/base/strings/CString.h"

class CButtonHandler final : public IDispatch {
public:
    CButtonHandler(IDispatch* application, bool severalRows, bool alertsOnQuit);

    HRESULT QueryInterface(REFIID iid, void** object) override;
    ULONG AddRef() override;
    // The last release disconnects and deletes the handler.
    ULONG Release() override;
    HRESULT GetTypeInfoCount(UINT* count) override;
    HRESULT GetTypeInfo(UINT index, LCID locale, ITypeInfo** info) override;
    HRESULT GetIDsOfNames(REFIID iid, LPOLESTR* names, UINT count, LCID locale,
                          DISPID* ids) override;
    HRESULT Invoke(DISPID member, REFIID iid, LCID locale, WORD flags, DISPPARAMS* parameters,
                   VARIANT* result, EXCEPINFO* exception, UINT* argumentError) override;

    // Listens to the button's clicks; a button that offers none leaves it unconnected.
    void Connect(IDispatch* button);
    void Disconnect();
    std::map<CString, CString> GetChoice() const { return m_choice; }

private:
    ~CButtonHandler();
    bool ReadChosenRow();
    bool ReadChosenRows();
    // The chosen cells by header; false (with the message shown) when the choice fails.
    bool ReadChoice(int rows);
    void ShowChoiceMessage() const;

    bool m_severalRows;
    long m_references = 0;
    IDispatchPtr m_application;
    IConnectionPoint* m_point = nullptr;
    DWORD m_cookie = 0;
    std::map<CString, CString> m_choice;
    bool m_alertsOnQuit;
};
