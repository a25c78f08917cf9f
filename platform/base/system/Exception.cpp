#include "platform/base/system/Exception.h"

#include <algorithm>
#include <array>
#include <cwchar>
#include <new>

namespace {

// Blocks handed out by CException::operator new whose constructor has not run
// yet; a constructor that finds its own address here was made by new. Plain storage with
// no destructor: a static object's destructor may throw at exit, after the thread's
// objects that have destructors are gone. Only nested news are pending at once.
constexpr std::size_t kPendingBlocks = 16;
thread_local std::array<const void*, kPendingBlocks> t_newBlocks{};
thread_local std::size_t t_pending = 0;

bool TakeNewBlock(const void* block) {
    const auto end = t_newBlocks.begin() + static_cast<std::ptrdiff_t>(t_pending);
    const auto found = std::find(t_newBlocks.begin(), end, block);
    if (found == end) return false;
    *found = t_newBlocks[--t_pending];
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

// A block past the pending room is not known as new: Delete() leaves it, as a local one.
void* CException::operator new(std::size_t size) {
    void* block = ::operator new(size);
    if (t_pending < kPendingBlocks) t_newBlocks[t_pending++] = block;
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
