#include "model/base/SystemTemplate.h"

namespace wl::BaseModel {

CSystemTemplate::CSystemTemplate(const std::wstring& name, int num, bool closed,
                                 const std::vector<std::wstring>& nets)
    : m_Name(name), m_Num(num), m_Closed(closed), m_Nets(nets) {}

}  // namespace wl::BaseModel
