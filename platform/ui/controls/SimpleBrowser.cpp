#include "platform/ui/controls/SimpleBrowser.h"

BOOL SimpleBrowser::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return CWnd::Create(L"STATIC", nullptr, style, rect, parent, id);
}

void SimpleBrowser::Write(LPCWSTR html) { m_document = html != nullptr ? html : L""; }

void SimpleBrowser::Clear() { m_document.Empty(); }
