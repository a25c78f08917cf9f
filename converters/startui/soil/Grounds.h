#pragma once
// One record of the START soils table, read through ODBC.

#include <map>

#include "platform/odbc/Database.h"
#include "platform/odbc/Recordset.h"

namespace start {

// From the soil's description to its code, in plain code-unit order.
using SoilList = std::map<CString, CString>;

class CGrounds : public CRecordset {
public:
    explicit CGrounds(CDatabase* database);

    CString m_Code;
    CString m_Name;
    CString m_Description;
    double m_Ung = 0.0;
    double m_Poisson = 0.0;
    double m_VoidsRatio = 0.0;
    double m_AngleOfInternalFriction = 0.0;
    double m_UnitWeight = 0.0;
    double m_Adhesion = 0.0;
    double m_LoadBearingCapacity = 0.0;
    double m_CoefOfResistanceLongMoving = 0.0;
    double m_ProportionOfParticles = 0.0;
    CString m_NameE;
    CString m_DescriptionE;

    // The table to read; quoted as the driver quotes identifiers.
    CString m_strTableName;

    // The START installation's soils file, its path a value in braces.
    CString GetDefaultConnect() override;
    CString GetDefaultSQL() override;
    void DoFieldExchange(CFieldExchange* exchange) override;
};

// The soils file of a START installation: "Base\Grunt.mdb" in its folder.
CString DefaultSoilsPath();

// `value` as an ODBC connect-string value in braces, each "}" doubled; empty for a value
// holding a NUL, which no connect string can carry.
CString BraceQuoted(const CString& value);

}  // namespace start
