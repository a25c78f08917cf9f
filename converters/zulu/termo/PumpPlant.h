#pragma once
// A pump plant of a heat-network calculation, object type 4: pumps in the supply and in the
// return pipe, each given its own way, with its head and number of pumps.

#include <utility>

#include "converters/zulu/termo/TermoObject.h"

namespace zuluRunner::termo {

class CPumpPlant : public CTermoObject<CPumpPlant> {
public:
    enum Regime : LONG { Working = 1 };
    enum Type : LONG {
        ByDefault = 0,
        ByCharacteristic = 1,
        ByPumpHead = 2,
        ByHeadAfterPump = 3,
        ByPressureAfterPump = 4
    };

    CPumpPlant();
    explicit CPumpPlant(const long& id);

    Regime GetRegime() { return static_cast<Regime>(m_Regime); }
    void SetRegime(Regime value) { m_Regime = value; }
    double GetH_geo() { return m_H_geo; }
    void SetH_geo(double value) { m_H_geo = value; }
    Type GetType_pod() { return static_cast<Type>(m_Type_pod); }
    void SetType_pod(Type value) { m_Type_pod = value; }
    double GetHpod() { return m_Hpod; }
    void SetHpod(double value) { m_Hpod = value; }
    Type GetType_obr() { return static_cast<Type>(m_Type_obr); }
    void SetType_obr(Type value) { m_Type_obr = value; }
    double GetHobr() { return m_Hobr; }
    void SetHobr(double value) { m_Hobr = value; }
    int GetNpod() { return m_Npod; }
    void SetNpod(int value) { m_Npod = value; }
    int GetNobr() { return m_Nobr; }
    void SetNobr(int value) { m_Nobr = value; }
    CString GetName() { return m_Name; }
    void SetName(CString value) { m_Name = std::move(value); }
    double GetHin_pod() { return m_Hin_pod; }
    double GetHin_obr() { return m_Hin_obr; }
    double GetHout_pod() { return m_Hout_pod; }
    double GetHout_obr() { return m_Hout_obr; }
    double GetGpod() { return m_Gpod; }
    double GetGobr() { return m_Gobr; }
    double GetTpod() { return m_Tpod; }
    double GetTobr() { return m_Tobr; }
    double GetPin_pod() { return m_Pin_pod; }
    double GetPout_pod() { return m_Pout_pod; }
    double GetPin_obr() { return m_Pin_obr; }
    double GetPout_obr() { return m_Pout_obr; }
    double GetHstat() { return m_Hstat; }
    double GetHstat_out() { return m_Hstat_out; }

    static const KindTables<CPumpPlant>& Tables();

private:
    int m_Regime = 0;
    double m_H_geo = 0.0;
    int m_Type_pod = 0;
    double m_Hpod = 0.0;
    int m_Type_obr = 0;
    double m_Hobr = 0.0;
    int m_Npod = 0;
    int m_Nobr = 0;
    CString m_Name;
    double m_Hin_pod = 0.0;
    double m_Hin_obr = 0.0;
    double m_Hout_pod = 0.0;
    double m_Hout_obr = 0.0;
    double m_Gpod = 0.0;
    double m_Gobr = 0.0;
    double m_Tpod = 0.0;
    double m_Tobr = 0.0;
    double m_Pin_pod = 0.0;
    double m_Pout_pod = 0.0;
    double m_Pin_obr = 0.0;
    double m_Pout_obr = 0.0;
    double m_Hstat = 0.0;
    double m_Hstat_out = 0.0;
};

}  // namespace zuluRunner::termo
