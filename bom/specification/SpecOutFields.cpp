// The specification row's columns as the configuration record writes them.

#include "bom/specification/SpecConfig.h"
#include "bom/specification/SpecRecord.h"

namespace {

// The device parameter a "d" position template takes.
const CString kSpecPos = L"spec-pos";

}  // namespace

// Handles a template in three ways. An absent or empty one clears the position; "d" takes the
// device's position parameter, or leaves the row as it is when there is none; any other text
// changes nothing. The result is true in each case, so the position cannot stop the other columns.
bool CDeviceConfRecord::GetSpecOutPos(const ParamMap& values, spec::CRecord& record) const {
    const auto pattern = m_specFields.find(L"pos");
    if (pattern == m_specFields.end() || pattern->second.IsEmpty()) {
        record.SetPos(CString());
    } else if (pattern->second == L"d") {
        const auto position = values.find(kSpecPos);
        if (position != values.end()) record.SetPos(position->second);
    }
    return true;
}

// Shared path of the text columns: look up the template, fill it with the device's values, then
// hand the result to the given setter.
bool CDeviceConfRecord::WriteColumn(const wchar_t* column, const ParamMap& values,
                                    spec::CRecord& record,
                                    void (spec::CRecord::*store)(const CString&)) const {
    const auto found = m_specFields.find(column);
    // GetFormatStr works on this copy, so the configured template remains usable for the next
    // device. A column without a template starts from an empty text.
    CString text = found != m_specFields.end() ? found->second : CString();
    // The setter is not reached on failure, so the row keeps its former text for this column.
    if (!GetFormatStr(text, values)) return false;
    (record.*store)(text);
    return true;
}

bool CDeviceConfRecord::GetSpecOutName(const ParamMap& values, spec::CRecord& record) const {
    return WriteColumn(L"name", values, record, &spec::CRecord::SetName);
}

bool CDeviceConfRecord::GetSpecOutType(const ParamMap& values, spec::CRecord& record) const {
    return WriteColumn(L"type", values, record, &spec::CRecord::SetTypeStr);
}

bool CDeviceConfRecord::GetSpecOutCode(const ParamMap& values, spec::CRecord& record) const {
    return WriteColumn(L"code", values, record, &spec::CRecord::SetCode);
}

bool CDeviceConfRecord::GetSpecOutPlant(const ParamMap& values, spec::CRecord& record) const {
    return WriteColumn(L"plant", values, record, &spec::CRecord::SetPlant);
}

bool CDeviceConfRecord::GetSpecOutUnit(const ParamMap& values, spec::CRecord& record) const {
    return WriteColumn(L"unit", values, record, &spec::CRecord::SetUnit);
}

bool CDeviceConfRecord::GetSpecOutCount(const ParamMap& values, spec::CRecord& record) const {
    return WriteColumn(L"count", values, record, &spec::CRecord::SetCount);
}

bool CDeviceConfRecord::GetSpecOutMass(const ParamMap& values, spec::CRecord& record) const {
    return WriteColumn(L"mass", values, record, &spec::CRecord::SetMass);
}

// This column is stored through SetXData, unlike the others, whose setters resemble the column
// name.
bool CDeviceConfRecord::GetSpecOutComment(const ParamMap& values, spec::CRecord& record) const {
    return WriteColumn(L"comment", values, record, &spec::CRecord::SetXData);
}

bool CDeviceConfRecord::GetSpecOut(const ParamMap& values, spec::CRecord& record) const {
    using Column = bool (CDeviceConfRecord::*)(const ParamMap&, spec::CRecord&) const;
    // Stops at the first column that fails, without undoing earlier ones. If "plant" fails, the
    // position, name, type and code are already handled, while unit, count, mass and comment keep
    // their old values.
    for (const Column column :
         {&CDeviceConfRecord::GetSpecOutPos, &CDeviceConfRecord::GetSpecOutName,
          &CDeviceConfRecord::GetSpecOutType, &CDeviceConfRecord::GetSpecOutCode,
          &CDeviceConfRecord::GetSpecOutPlant, &CDeviceConfRecord::GetSpecOutUnit,
          &CDeviceConfRecord::GetSpecOutCount, &CDeviceConfRecord::GetSpecOutMass,
          &CDeviceConfRecord::GetSpecOutComment})
        if (!(this->*column)(values, record)) return false;
    return true;
}
