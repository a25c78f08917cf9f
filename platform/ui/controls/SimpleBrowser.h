#pragma once
// A pane that shows an HTML document written into it. Nothing is rendered headless: the
// pane keeps the document last written, which replaces the whole content.

#include "platform/base/strings/CString.h"
#include "platform/ui/windows/Wnd.h"

class SimpleBrowser : public CWnd {
public:
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
    void Write(LPCWSTR html);
    void Clear();
    const CString& Document() const { return m_document; }

private:
    CString m_document;
};
