/*
 * Converts a place's climatology to XML and back. Both directions walk kClimatFields and let
 * std::visit pick the handling by the type of the member pointer in each row, so writer and reader
 * agree on keys and order. Inside objects move the cursor into an element and restore it on
 * leaving the scope, which is what lets the readers return early from any depth. Reading stops at
 * the first gap and keeps what was stored before it.
 */
#include "warmline/climate/ClimatXml.h"

#include "common/text/NumberText.h"
#include "model/base/FileText.h"

namespace wl {

namespace {

using BaseModel::file::Inside;
using BaseModel::file::ReadInt;
using cmnCommonFuncs::string2double;

// Joins several lambdas into one visitor with an overload per field kind. A kind added to
// ClimatField without a lambda in both visits does not compile.
template <class... Handlers>
struct Overloaded : Handlers... {
    using Handlers::operator()...;
};

}  // namespace

CString ClimatNumberText(double value) {
    return cmnCommonFuncs::double2string(value, 3, 0, true, false);
}

void CClimatXmlWriter::WriteProvList(const CClimatProvList& list, const wchar_t* key) {
    m_xml.AddElem(key);
    const Inside inside(m_xml);
    for (const CClimatProvValue& entry : list) {
        // The value is the element's content and the provision its attribute: provision 0.92 with
        // value -31 becomes content -31,000 and prov 0,920.
        m_xml.AddElem(L"mcd-item", ClimatNumberText(entry.value));
        m_xml.AddAttrib(L"prov", ClimatNumberText(entry.prov));
    }
}

void CClimatXmlWriter::WritePeriods(const CClimatPeriods& periods, const wchar_t* key) {
    m_xml.AddElem(key);
    const Inside inside(m_xml);
    for (const auto& [threshold, period] : periods) {
        m_xml.AddElem(L"period");
        // Threshold and duration are integers and are written as such, without the three decimals
        // of the temperatures.
        m_xml.AddAttrib(L"t-less", threshold);
        const Inside inPeriod(m_xml);
        m_xml.AddElem(L"mid-t", ClimatNumberText(period.midT));
        // The attribute goes on the element added last, so the duration belongs to mid-t and not
        // to period; ReadClimatPeriods looks for it there.
        m_xml.AddAttrib(L"duration", period.duration);
    }
}

void CClimatXmlWriter::WriteMonths(const CClimatMonths& months, const wchar_t* key) {
    m_xml.AddElem(key);
    const Inside inside(m_xml);
    for (const auto& [index, month] : months) {
        m_xml.AddElem(L"month");
        // The month is stored by name, not by index. An index outside 0 to 11 would be written as
        // January.
        m_xml.AddAttrib(L"name", ClimatMonthName(index));
        const Inside inMonth(m_xml);
        m_xml.AddElem(L"t", ClimatNumberText(month.t));
        m_xml.AddElem(L"p", ClimatNumberText(month.p));
    }
}

// Every field is written, zeros and empty lists too, because ReadClimat fails at a missing
// element.
void CClimatXmlWriter::WriteClimat(const CClimatData& data) {
    m_xml.AddElem(L"climat");
    const Inside inside(m_xml);
    for (const ClimatFieldRow& row : kClimatFields) {
        std::visit(
            Overloaded{
                [&](double CClimatData::*number) {
                    m_xml.AddElem(row.key, ClimatNumberText(data.*number));
                },
                [&](int CClimatData::*wind) { m_xml.AddElem(row.key, ClimatWindName(data.*wind)); },
                [&](CClimatProvList CClimatData::*list) { WriteProvList(data.*list, row.key); },
                [&](CClimatPeriods CClimatData::*periods) { WritePeriods(data.*periods, row.key); },
                [&](CClimatMonths CClimatData::*months) { WriteMonths(data.*months, row.key); },
            },
            row.field);
    }
}

void WriteClimatCity(CMarkup& xml, const CClimatInfo& info) {
    xml.AddElem(L"city");
    xml.AddAttrib(L"name", info.name);
    const Inside inside(xml);
    CClimatXmlWriter(xml).WriteClimat(info.data);
}

// The text starts directly with the city element, so it can be placed inside another element, as
// WriteProjectData does.
CString ClimatInfoToXml(const CClimatInfo& info) {
    CMarkup xml;
    WriteClimatCity(xml, info);
    return xml.GetDoc();
}

bool ReadClimatProvList(CMarkup& xml, CClimatProvList& list, const wchar_t* key) {
    // The list is emptied before the search, so a missing element leaves it empty and not with its
    // old entries.
    list.clear();
    if (!xml.FindElem(key)) return false;
    const Inside inside(xml);
    while (xml.FindElem(L"mcd-item")) {
        const CString value = xml.GetData();
        const CString prov = xml.GetAttrib(L"prov");
        // An entry lacking either part ends the reading with false; the entries before it stay in
        // the list.
        if (value.IsEmpty() || prov.IsEmpty()) return false;
        list.push_back({string2double(prov), string2double(value)});
    }
    return true;
}

bool ReadClimatPeriods(CMarkup& xml, CClimatPeriods& periods, const wchar_t* key) {
    periods.clear();
    if (!xml.FindElem(key)) return false;
    const Inside inside(xml);
    while (xml.FindElem(L"period")) {
        const CString threshold = xml.GetAttrib(L"t-less");
        if (threshold.IsEmpty()) return false;
        const Inside inPeriod(xml);
        // The cursor must stand on mid-t before the duration is read, since the attribute is kept
        // there.
        if (!xml.FindElem(L"mid-t")) return false;
        const CString duration = xml.GetAttrib(L"duration");
        if (duration.IsEmpty()) return false;
        // Periods are keyed by threshold, so a later one with the same threshold replaces the
        // earlier.
        periods[ReadInt(threshold)] = {string2double(xml.GetData()), ReadInt(duration)};
    }
    return true;
}

bool ReadClimatMonths(CMarkup& xml, CClimatMonths& months, const wchar_t* key) {
    months.clear();
    if (!xml.FindElem(key)) return false;
    const Inside inside(xml);
    while (xml.FindElem(L"month")) {
        const CString name = xml.GetAttrib(L"name");
        if (name.IsEmpty()) return false;
        int index = 0;
        // The result is kept and not acted on yet: a month with an unknown name must still hold
        // both t and p, or the whole reading fails. Without the flag its index 0 would overwrite
        // January.
        const bool known = FindClimatMonth(name, index);
        const Inside inMonth(xml);
        CClimatMonth month;
        if (!xml.FindElem(L"t")) return false;
        month.t = string2double(xml.GetData());
        if (!xml.FindElem(L"p")) return false;
        month.p = string2double(xml.GetData());
        if (known) months[index] = month;
    }
    return true;
}

// Each search goes forward from the previous field, so an element standing earlier than its row in
// kClimatFields counts as missing. Numbers and wind codes not reached keep what the caller had in
// them, so pass a fresh record when old values must not mix in.
bool ReadClimat(CMarkup& xml, CClimatData& data) {
    if (!xml.FindElem(L"climat")) return false;
    const Inside inside(xml);
    for (const ClimatFieldRow& row : kClimatFields) {
        const bool read = std::visit(Overloaded{
                                         [&](double CClimatData::*number) {
                                             if (!xml.FindElem(row.key)) return false;
                                             data.*number = string2double(xml.GetData());
                                             return true;
                                         },
                                         [&](int CClimatData::*wind) {
                                             if (!xml.FindElem(row.key)) return false;
                                             // Unknown letters do not fail the reading; they give
                                             // code 0, north.
                                             data.*wind = ClimatWindFromName(xml.GetData());
                                             return true;
                                         },
                                         [&](CClimatProvList CClimatData::*list) {
                                             return ReadClimatProvList(xml, data.*list, row.key);
                                         },
                                         [&](CClimatPeriods CClimatData::*periods) {
                                             return ReadClimatPeriods(xml, data.*periods, row.key);
                                         },
                                         [&](CClimatMonths CClimatData::*months) {
                                             return ReadClimatMonths(xml, data.*months, row.key);
                                         },
                                     },
                                     row.field);
        if (!read) return false;
    }
    return true;
}

bool ClimatInfoFromXml(const CString& text, CClimatInfo& info) {
    CMarkup xml;
    if (!xml.SetDoc(text) || !xml.FindElem(L"city")) return false;
    const CString name = xml.GetAttrib(L"name");
    if (name.IsEmpty()) return false;
    // Set only after the city and its name are found, so text failing before this leaves the info
    // untouched; a failure later leaves the new name with a partly read record.
    info.name = name;
    const Inside inside(xml);
    return ReadClimat(xml, info.data);
}

}  // namespace wl
