/*
 * Maps a row of the soils table to members and supplies the connect string and query a recordset
 * uses when opened without its own. The table name must be set and the database open before Open,
 * because GetDefaultSQL quotes the name through the driver.
 */
#include "converters/startui/soil/Grounds.h"

namespace start {

CGrounds::CGrounds(CDatabase* database) : CRecordset(database) { m_nDefaultType = dynaset; }

CString DefaultSoilsPath() { return L"C:\\Program Files\\START\\Base\\Grunt.mdb"; }

// For example, "a}b" becomes "{a}}b}": the doubled brace is read as text, the single one ends the
// value.
CString BraceQuoted(const CString& value) {
    std::wstring quoted = L"{";
    for (const wchar_t ch : value.str()) {
        if (ch == 0) return CString();
        quoted += ch;
        if (ch == L'}') quoted += ch;
    }
    return CString(quoted + L"}");
}

CString CGrounds::GetDefaultConnect() {
    return L"ODBC;DRIVER=MICROSOFT ACCESS DRIVER (*.mdb);DSN=MS Access Database;DBQ=" +
           BraceQuoted(DefaultSoilsPath()) + L";";
}

CString CGrounds::GetDefaultSQL() {
    return m_pDatabase != nullptr && m_pDatabase->IsOpen() ? m_pDatabase->QuoteName(m_strTableName)
                                                           : CString();
}

void CGrounds::DoFieldExchange(CFieldExchange* exchange) {
    // Must come before the RFX calls, which take the field type from it. The brackets let column
    // names hold spaces.
    exchange->SetFieldType(CFieldExchange::outputColumn);
    RFX_Text(exchange, L"[Code]", m_Code);
    RFX_Text(exchange, L"[Name]", m_Name);
    RFX_Text(exchange, L"[Description]", m_Description);
    RFX_Double(exchange, L"[Ung]", m_Ung);
    RFX_Double(exchange, L"[Poisson]", m_Poisson);
    RFX_Double(exchange, L"[Voids ratio]", m_VoidsRatio);
    RFX_Double(exchange, L"[Angle of internal friction]", m_AngleOfInternalFriction);
    RFX_Double(exchange, L"[Unit weight]", m_UnitWeight);
    RFX_Double(exchange, L"[Adhesion]", m_Adhesion);
    RFX_Double(exchange, L"[Load bearing capacity]", m_LoadBearingCapacity);
    RFX_Double(exchange, L"[Coef of Resistance long moving]", m_CoefOfResistanceLongMoving);
    RFX_Double(exchange, L"[Proportion of particles]", m_ProportionOfParticles);
    RFX_Text(exchange, L"[NameE]", m_NameE);
    RFX_Text(exchange, L"[DescriptionE]", m_DescriptionE);
}

}  // namespace start
