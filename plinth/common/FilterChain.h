#pragma once
// Selection filters as result-buffer chains: items of a group code and text, and groups of
// them between a logical operator's opening and closing ("<OR" ... "OR>").

#include <vector>

#include "platform/base/strings/CString.h"
#include "plinth/xdata/RbList.h"

class FilterChain {
public:
    void add(short type, const CString& text);
    // `kind` as the operator is to be written: "OR", "and", "NOT"...
    void open(const CString& kind);
    void close(const CString& kind);
    void addGroup(const CString& kind, short type, const std::vector<CString>& texts);

    const resbuf* chain() const { return m_items.data(); }
    // The chain for the caller to release.
    resbuf* release() { return m_items.orphanData(); }

private:
    ArxDbgRbList m_items;
};
