#pragma once
// The climatology of a place as XML: the "climat" element of the climate file and the "city"
// text a project keeps. Every reader finds its element forward from the cursor's position
// among the current element's children, and leaves the cursor at that level on every path.

#include "platform/base/strings/CString.h"
#include "platform/xml/CMarkup.h"
#include "warmline/climate/ClimatData.h"

namespace wl {

// Adds elements at the cursor's position.
class CClimatXmlWriter {
public:
    explicit CClimatXmlWriter(CMarkup& xml) : m_xml(xml) {}

    void WriteProvList(const CClimatProvList& list, const wchar_t* key);
    void WritePeriods(const CClimatPeriods& periods, const wchar_t* key);
    void WriteMonths(const CClimatMonths& months, const wchar_t* key);
    void WriteClimat(const CClimatData& data);

private:
    CMarkup& m_xml;
};

// The "city" element of the place, named, holding its "climat".
void WriteClimatCity(CMarkup& xml, const CClimatInfo& info);
// A document of the "city" element alone, without a declaration.
CString ClimatInfoToXml(const CClimatInfo& info);

bool ReadClimatProvList(CMarkup& xml, CClimatProvList& list, const wchar_t* key);
bool ReadClimatPeriods(CMarkup& xml, CClimatPeriods& periods, const wchar_t* key);
// Months of names none of the twelve are skipped: the table lacks them.
bool ReadClimatMonths(CMarkup& xml, CClimatMonths& months, const wchar_t* key);
// False at the first field missing or malformed; the fields read before it keep their values.
bool ReadClimat(CMarkup& xml, CClimatData& data);
// False for text without a named "city" or with an incomplete "climat"; the info is then only
// partly read.
bool ClimatInfoFromXml(const CString& text, CClimatInfo& info);

// "-31,000": three decimals with a comma, no minus before a zero.
CString ClimatNumberText(double value);

}  // namespace wl
