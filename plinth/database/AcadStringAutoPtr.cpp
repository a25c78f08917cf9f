/*
 * Binds the general pointer holder to acutDelBuffer, so a platform text buffer is released by its
 * matching routine; copying and assignment go to the base, which moves ownership instead of
 * duplicating the text.
 */
#include "plinth/database/AcadStringAutoPtr.h"

#include "platform/db/data/ResBuf.h"

namespace cmnSP {
namespace {

void FreeBuffer(wchar_t*& buffer) { acutDelBuffer(buffer); }

}  // namespace

CAcadStringAutoPtr::CAcadStringAutoPtr(wchar_t* buffer)
    : CCustomAutoPtr<wchar_t, AcadStringFree>(buffer, FreeBuffer) {}

CAcadStringAutoPtr::CAcadStringAutoPtr(CAcadStringAutoPtr& other)
    : CCustomAutoPtr<wchar_t, AcadStringFree>(other) {}

CAcadStringAutoPtr& CAcadStringAutoPtr::operator=(CAcadStringAutoPtr& other) {
    CCustomAutoPtr<wchar_t, AcadStringFree>::operator=(other);
    return *this;
}

}  // namespace cmnSP
