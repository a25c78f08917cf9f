#include "platform/base/system/Exception.h"

#include <algorithm>
#include <cwchar>
#include <new>
#include <vector>

namespace {

// Blocks handed out by CException::operator new whose constructor has not run
// yet; a constructor that finds its own address here was made by new.
thread_local std::vector<const void*> t_newBlocks;

bool TakeNewBlock(const void* block) {
    const auto found = std::find(t_newBlocks.begin(), t_newBlocks.end(), block);
    if (found == t_newBlocks.end()) return false;
    t_newBlocks.erase(found);
    return true;
}

}  // namespace

IMPLEMENT_DYNAMIC(CException, CObject)
IMPLEMENT_DYNAMIC(CMemoryException, CException)

CException::CException(BOOL autoDelete)
    : m_bAutoDelete(autoDelete), m_madeByNew(TakeNewBlock(this)) {}

CException::CException(const CException& other)
    : m_bAutoDelete(other.m_bAutoDelete), m_madeByNew(TakeNewBlock(this)) {}

CException& CException::operator=(const CException& other) {
    m_bAutoDelete = other.m_bAutoDelete;
    return *this;
}

void* CException::operator new(std::size_t size) {
    void* block = ::operator new(size);
    try {
        t_newBlocks.push_back(block);
    } catch (...) {
        ::operator delete(block);
        throw;
    }
    return block;
}

void CException::operator delete(void* block) noexcept {
    TakeNewBlock(block);
    ::operator delete(block);
}

BOOL CException::CopyMessage(const wchar_t* text, wchar_t* buffer, UINT maxLength) {
    if (buffer == nullptr || maxLength == 0) return FALSE;
    const std::size_t count = std::min<std::size_t>(std::wcslen(text), maxLength - 1);
    std::wmemcpy(buffer, text, count);
    buffer[count] = 0;
    return TRUE;
}

BOOL CException::GetErrorMessage(wchar_t* buffer, UINT maxLength, UINT* helpContext) const {
    if (helpContext != nullptr) *helpContext = 0;
    if (buffer != nullptr && maxLength > 0) buffer[0] = 0;
    return FALSE;
}

void CException::Delete() {
    if (m_bAutoDelete && m_madeByNew) delete this;
}

BOOL CMemoryException::GetErrorMessage(wchar_t* buffer, UINT maxLength, UINT* helpContext) const {
    if (helpContext != nullptr) *helpContext = 0;
    return CopyMessage(L"Out of memory.", buffer, maxLength);
}

void AfxThrowMemoryException() { throw new CMemoryException(); }
