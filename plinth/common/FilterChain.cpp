#include "plinth/common/FilterChain.h"

namespace {

constexpr short kOperator = -4;

}  // namespace

void FilterChain::add(short type, const CString& text) {
    resbuf* item = acutNewRb(type);
    acutNewString(text.GetString(), item->resval.rstring);
    m_items.addTail(item);
}

void FilterChain::addGroup(const CString& kind, short type, const std::vector<CString>& texts) {
    add(kOperator, L"<" + kind);
    for (const CString& text : texts) add(type, text);
    add(kOperator, kind + L">");
}
