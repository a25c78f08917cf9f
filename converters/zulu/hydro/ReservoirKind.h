/*
 * Joins a plain class holding the reservoir values with the CWaterKind rules that move them to the
 * record, the grid and the network. A concrete kind passes itself as the template argument and
 * supplies static `labels`; ReservoirTables turns these into the tables, which CWaterKind reaches
 * through Tables(). The rules find a value by its stem, so the stems in the grid and network rows
 * must match those of the fields.
 */
#pragma once
// The fields and tables the counter-reservoir and the water tower share: a numbered source
// that stores water between a lowest and a highest level. Only their names, captions and two
// labels differ.

#include "converters/zulu/hydro/WaterHeadFields.h"
#include "converters/zulu/hydro/WaterKind.h"
#include "converters/zulu/hydro/WaterModes.h"
#include "converters/zulu/hydro/WaterTables.h"

namespace zuluRunner::hydro {

// What tells one reservoir kind from the other.
struct ReservoirLabels {
    // Also picks the record keys: WaterRecordKeys gives the reservoir keys for types 2 and 3.
    long objType;
    // The default name, and with [%d] for the id the group caption.
    const wchar_t* name;
    const wchar_t* caption;
    // Grid captions of the Name and Adres rows.
    const wchar_t* nameRow;
    const wchar_t* addressRow;
};

class CReservoirFields : public CWaterHeadFields {
public:
    int GetNist() const { return m_Nist; }
    void SetNist(const int& value) { m_Nist = value; }
    CString GetName() const { return m_Name; }
    void SetName(const CString& value) { m_Name = value; }
    CString GetAdres() const { return m_Adres; }
    void SetAdres(const CString& value) { m_Adres = value; }
    double GetHgeo() const { return m_Hgeo; }
    void SetHgeo(const double& value) { m_Hgeo = value; }
    double GetH() const { return m_H; }
    void SetH(const double& value) { m_H = value; }
    double GetHmin() const { return m_Hmin; }
    void SetHmin(const double& value) { m_Hmin = value; }
    double GetHmax() const { return m_Hmax; }
    void SetHmax(const double& value) { m_Hmax = value; }
    double GetVzapas() const { return m_Vzapas; }
    void SetVzapas(const double& value) { m_Vzapas = value; }
    double GetGcon() const { return m_Gcon; }
    void SetGcon(const double& value) { m_Gcon = value; }

protected:
    // The kind's name, no source number, the address not given and every level 0.
    void SetReservoirDefaults(const CString& name);

    // Unlike the water source, the source number comes first, ahead of the name and address.
    template <class Kind>
    static WaterTables<Kind> ReservoirTables(const ReservoirLabels& labels) {
        using R = CReservoirFields;
        // The casts turn pointers to members of this base into pointers to members of Kind, so
        // that fields from different bases fit one table. Kind has to be a complete class derived
        // from this one when the function is instantiated.
        static const Field<Kind> ownFields[] = {
            {L"Nist", static_cast<int Kind::*>(&R::m_Nist)},
            {L"Name", static_cast<CString Kind::*>(&R::m_Name)},
            {L"Adres", static_cast<CString Kind::*>(&R::m_Adres)},
            {L"Hgeo", static_cast<double Kind::*>(&R::m_Hgeo)},
            {L"H", static_cast<double Kind::*>(&R::m_H)},
            {L"Hmin", static_cast<double Kind::*>(&R::m_Hmin)},
            {L"Hmax", static_cast<double Kind::*>(&R::m_Hmax)},
            {L"Vzapas", static_cast<double Kind::*>(&R::m_Vzapas)},
            {L"Gcon", static_cast<double Kind::*>(&R::m_Gcon)}};
        // No `ends` are given, so CreateObject passes only the id, type and mode, and no
        // `networkReads`, so Net2Data reads in the order of `network`. Grid2Data matches grid rows
        // by position: these 12 rows and the mode row make the 13 it asks FindKindGroup for.
        return {
            .objType = labels.objType,
            .caption = labels.caption,
            .modeRule = oneElseTwo,
            .modeDescription = L"Режим",
            .modeChoices = serviceChoices,
            .fields = Joined<Field<Kind>>({ownFields, HeadFields<Kind>()}),
            .grid = {{L"Номер источника", L"Nist", RowKind::Integer},
                     {labels.nameRow, L"Name"},
                     {labels.addressRow, L"Adres"},
                     {L"Геодезическая отметка, м", L"Hgeo"},
                     {L"Высота воды в резервуаре, м", L"H"},
                     {L"Отметка воды минимальная, м", L"Hmin"},
                     {L"Отметка воды максимальная, м", L"Hmax"},
                     {L"Объем запаса воды, м3", L"Vzapas"},
                     {L"Расход воды, л/с", L"G"},
                     {L"Конструкторский расход", L"Gcon"},
                     {L"Полный напор, м", L"Hin"},
                     {L"Напор, м", L"Pin"}},
            .network = {{L"Nist", L"Nist", VT_INT},
                        {L"Name", L"Name", VT_BSTR},
                        {L"Adres", L"Adres", VT_BSTR},
                        {L"H_geo", L"Hgeo", VT_R8},
                        {L"H", L"H", VT_R8},
                        {L"Hmin", L"Hmin", VT_R8},
                        {L"Hmax", L"Hmax", VT_R8},
                        {L"Vzapas", L"Vzapas", VT_R8},
                        {L"G", L"G", VT_R8},
                        {L"Gcon", L"Gcon", VT_R8},
                        {L"Hin", L"Hin", VT_R8},
                        {L"Pin", L"Pin", VT_R8}},
        };
    }

    // The source number, 0 while none is given.
    int m_Nist = 0;
    CString m_Name;
    CString m_Adres;
    double m_Hgeo = 0.0;
    // The height of water in the reservoir, in metres. The full head is m_Hin here, whereas in the
    // point kinds H is the full head.
    double m_H = 0.0;
    // The lowest and highest water marks, in metres.
    double m_Hmin = 0.0;
    double m_Hmax = 0.0;
    // The stored volume of water, in cubic metres.
    double m_Vzapas = 0.0;
    // The design flow; the flow through the object is m_G of the head fields.
    double m_Gcon = 0.0;
};

// A reservoir kind: `Kind::labels` are its ReservoirLabels.
template <class Kind>
class CReservoirKind : public CWaterKind<Kind>, public CReservoirFields {
public:
    // Mode 1 is "Включен" in serviceChoices and is a value oneElseTwo keeps. `this->` is needed
    // because m_Mode lives in a base that depends on Kind.
    void SetDefaultParametrs() {
        this->m_Mode = 1;
        SetReservoirDefaults(Kind::labels.name);
    }

protected:
    CReservoirKind() { SetDefaultParametrs(); }
    explicit CReservoirKind(const long& id) : CWaterKind<Kind>(id) { SetDefaultParametrs(); }

private:
    // Lets the rules in CWaterKind call the private Tables().
    friend class CWaterKind<Kind>;
    static const WaterTables<Kind>& Tables() {
        // Built once for each Kind, on first use, which is already in the CWaterKind constructor.
        // The rules keep references into it, so it has to outlive the call.
        static const WaterTables<Kind> tables = ReservoirTables<Kind>(Kind::labels);
        return tables;
    }
};

}  // namespace zuluRunner::hydro
