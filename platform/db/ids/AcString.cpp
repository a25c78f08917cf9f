#include "platform/db/ids/AcString.h"

AcString::AcString(const AcDbHandle& handle) : m_text(platform::db::HandleText(handle)) {}

AcDbHandle AcString::asAcDbHandle(int flags) const {
    AcDbHandle handle;
    if (platform::db::ParseHandle(m_text, handle)) return handle;
    return (flags & kParseMinus1) != 0 ? AcDbHandle(~Adesk::UInt64{0}) : AcDbHandle();
}
