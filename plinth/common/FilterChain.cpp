#include "plinth/common/FilterChain.h"

namespace {

constexpr short kOperator = -4;

}  // namespace

void FilterChain::add(short type, const CString& text) {
    resbuf* item = acutNewRb(type);
    acutNewString(text.GetString(), item->resval.rstring);
    m_items.addTail(item);
}

void FilterChain::open(const CString& kind) { add(kOperator, L"<" + kind); }

void FilterChain::close(const CString& kind) { add(kOperator, kind + L">"); }

void FilterChain::addGroup(const CString& kind, short type, const std::vector<CString>& texts) {
    open(kind);
    for (const CString& text : texts) add(type, text);
    close(kind);
}
