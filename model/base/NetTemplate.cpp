#include "model/base/NetTemplate.h"

namespace wl::BaseModel {

CNetTemplate::CNetTemplate(const std::wstring& marking, const std::wstring& description,
                           const std::wstring& agent, double temperature, double pressure,
                           const NetFlags& flags)
    : m_Marking(marking),
      m_Description(description),
      m_Agent(agent),
      m_Temperature(temperature),
      m_Pressure(pressure),
      m_Flags(flags) {}

}  // namespace wl::BaseModel
