#pragma once
// A catalogue entry from which nets are made; its heat carrier is given by name.

#include <string>

#include "model/base/NetFlags.h"

namespace wl::BaseModel {

class CNetTemplate {
public:
    static const int s_Version = 1;

    CNetTemplate() = default;
    CNetTemplate(const std::wstring& marking, const std::wstring& description,
                 const std::wstring& agent, double temperature, double pressure,
                 const NetFlags& flags);

    const std::wstring& GetMarking() const { return m_Marking; }
    void SetMarking(const std::wstring& marking) { m_Marking = marking; }
    const std::wstring& GetDesctiption() const { return m_Description; }
    void SetDesctiption(const std::wstring& description) { m_Description = description; }
    // The name of the heat carrier, a template of the substances file.
    const std::wstring& GetAgent() const { return m_Agent; }
    void SetAgent(const std::wstring& agent) { m_Agent = agent; }
    double ProjectionTemperature() const { return m_Temperature; }  // degrees Celsius
    void SetProjectionTemperature(double temperature) { m_Temperature = temperature; }
    double ProjectionPressure() const { return m_Pressure; }  // megapascals
    void SetProjectionPressure(double pressure) { m_Pressure = pressure; }
    const NetFlags& GetFlags() const { return m_Flags; }
    void SetFlags(const NetFlags& flags) { m_Flags = flags; }

    bool operator==(const CNetTemplate&) const = default;

private:
    std::wstring m_Marking;
    std::wstring m_Description;
    std::wstring m_Agent;
    double m_Temperature = 0;
    double m_Pressure = 0;
    NetFlags m_Flags;
};

}  // namespace wl::BaseModel
