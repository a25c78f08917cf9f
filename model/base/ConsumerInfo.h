#pragma once
// The building data of a consumer, from which its loads are worked out.

#include <string>

#include "model/base/DeepPtr.h"
#include "model/base/WaterConsumption.h"

namespace wl::BaseModel {

class CConsumerInfo {
public:
    static const int s_Version = 1;

    CConsumerInfo();
    CConsumerInfo(const CConsumerInfo& other);
    CConsumerInfo& operator=(const CConsumerInfo& other);
    ~CConsumerInfo();

    int GetYear() const;
    void SetYear(int year);
    const wchar_t* GetBuildingProject() const;
    void SetBuildingProject(const wchar_t* project);
    int GetFloors() const;
    void SetFloors(int floors);
    double GetSquare() const;  // area in plan, square metres
    void SetSquare(double square);
    int GetUsers() const;
    void SetUsers(int users);
    int GetDevices() const;
    void SetDevices(int devices);
    const std::wstring& GetType() const;  // the consumer kind of its water-use norm
    void SetType(const std::wstring& type);
    double GetK1() const;
    void SetK1(double k1);
    double GetK2() const;
    void SetK2(double k2);
    double GetQo() const;  // specific heat flow for heating, watts per square metre
    void SetQo(double qo);
    double GetQTOTum() const;
    void SetQTOTum(double value);
    double GetQHum() const;
    void SetQHum(double value);
    double GetQTOTu() const;
    void SetQTOTu(double value);
    double GetQHu() const;
    void SetQHu(double value);
    double GetQTOThru() const;
    void SetQTOThru(double value);
    double GetQHhru() const;
    void SetQHhru(double value);
    double GetQTOTo() const;
    void SetQTOTo(double value);
    double GetQTOTohr() const;
    void SetQTOTohr(double value);
    double GetQCoHo() const;
    void SetQCoHo(double value);
    double GetQCohrHohr() const;
    void SetQCohrHohr(double value);
    double GetPhotSec() const;
    void SetPhotSec(double value);
    double GetPhotHour() const;
    void SetPhotHouer(double value);

    // The kind and the ten water figures of the norm; nothing else changes.
    void SetWaterConsumption(const WaterConsumption& norm);

    friend bool operator==(const CConsumerInfo& a, const CConsumerInfo& b);

private:
    struct Data;
    DeepPtr<Data> m_Data;
};

}  // namespace wl::BaseModel
