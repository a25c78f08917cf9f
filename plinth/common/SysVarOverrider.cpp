#include "plinth/common/SysVarOverrider.h"

#include "platform/ed/CommandLine.h"
#include "plinth/common/SystemVariables.h"

namespace {

void ReportNotSet(const CString& name) {
    acutPrintf(L"\n>>Не удалось установить значение %s", name.GetString());
}

void ReportNotRestored(const CString& name) {
    acutPrintf(L"\n>>Не удалось возобновить значение %s", name.GetString());
}

}  // namespace

CUtlSysVarOverrider::CUtlSysVarOverrider(const CString& name, int& value, Action action)
    : m_name(name), m_value(value) {
    if (cmnCommonFuncs::getSysVar(m_name, m_kept) != Acad::eOk) {
        ReportNotSet(m_name);
        return;
    }
    const int wanted = action != kAddBits ? value : (m_kept | value);
    if (wanted == m_kept) return;
    m_changed = cmnCommonFuncs::setSysVar(m_name, wanted);
    if (!m_changed) ReportNotSet(m_name);
}

CUtlSysVarOverrider::~CUtlSysVarOverrider() {
    if (cmnCommonFuncs::getSysVar(m_name, m_value) != Acad::eOk) ReportNotRestored(m_name);
    if (m_changed && !cmnCommonFuncs::setSysVar(m_name, m_kept)) ReportNotRestored(m_name);
}
