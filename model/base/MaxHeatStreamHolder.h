#pragma once
// The specific maximum heat flow for heating by building project type, number
// of storeys and outdoor temperature, read from the heat-stream file.

#include <map>
#include <string>

#include "model/base/DeepPtr.h"
#include "model/base/Orders.h"
#include "platform/base/strings/CString.h"

namespace wl::BaseModel {

class CMaxHeatStreamHolder {
public:
    // Outdoor temperature (degrees Celsius) to heat flow (watts per square metre).
    using TemperatureMap = std::map<int, double, more<int>>;
    // Least number of storeys of a row to its temperatures.
    using LevelMap = std::map<int, TemperatureMap, more<int>>;
    using Table = std::map<std::wstring, LevelMap>;

    CMaxHeatStreamHolder();
    CMaxHeatStreamHolder(const CMaxHeatStreamHolder& other);
    CMaxHeatStreamHolder& operator=(const CMaxHeatStreamHolder& other);
    ~CMaxHeatStreamHolder();

    // Replaces the table by that of the file. A file that cannot be read, is
    // not well-formed or is not a heat-stream file leaves the table as it was;
    // GetError tells why.
    bool Load(const wchar_t* path);
    const CString& GetError() const;

    // The value of the row of the greatest least number of storeys not above
    // `storeys` and of its greatest temperature not above `temperature`; 0 when
    // the project type is unknown or no row qualifies.
    double GetMaxHeatStream(int storeys, const wchar_t* projectType, int temperature) const;
    const Table& GetMaxHeatStreamTable() const;
    // The project type names in name order, ended by a null pointer; null
    // before a table is loaded.
    const wchar_t* const* GetProjects() const;

    void SetAmbientTemperature(const int* temperature);
    const int* GetAmbientTemperature() const;

private:
    struct Data;
    DeepPtr<Data> m_Data;
};

}  // namespace wl::BaseModel
