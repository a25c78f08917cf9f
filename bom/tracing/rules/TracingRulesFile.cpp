/*
 * Parses the tracing rules file into device rules by pipe document and device-type tag. The
 * readers nest as the elements do: ReadTracingRules goes through the systems, ReadSystem through
 * the types, ReadDeviceType through the devices, with ReadDeviceBody and ReadField below. Each
 * inner reader enters its element and leaves it again before returning, so that its caller's loop
 * finds the next sibling.
 */
#include <utility>

#include "bom/tracing/KeyWords.h"
#include "bom/tracing/RuleFileRoot.h"
#include "bom/tracing/rules/NameTable.h"
#include "bom/tracing/rules/SystemRulesHolder.h"
#include "platform/xml/CMarkup.h"

namespace tracing {

namespace {

// Attributes by position up to the first without a name.
Field ReadField(CMarkup& document) {
    Field field;
    for (int at = 0;; ++at) {
        const CString name = document.GetAttribName(at);
        // Attributes left out keep the defaults of Field: equal, text, neither alternative nor
        // ignored.
        if (name.IsEmpty()) break;
        const CString value = document.GetAttrib(name);
        if (name == TracingKeyWords::s_Name) {
            field.m_name = value;
        } else if (name == TracingKeyWords::s_Op) {
            field.m_operator = static_cast<Field::Operator>(LookupName(kComparisonWords, value, 0));
        } else if (name == TracingKeyWords::s_Type) {
            field.m_type = static_cast<Field::Type>(LookupName(kValueTypeWords, value, 2));
        } else if (name == TracingKeyWords::s_Ignore) {
            field.m_ignore = value == TracingKeyWords::s_True;
        } else if (name == TracingKeyWords::s_Or) {
            field.m_or = value == TracingKeyWords::s_True;
        }
    }
    document.IntoElem();
    if (document.FindElem(TracingKeyWords::s_Device)) {
        field.m_deviceField = document.GetAttrib(TracingKeyWords::s_Field);
    }
    // Searched onward from the device element, so a system element written before it is not found.
    if (document.FindElem(TracingKeyWords::s_System)) {
        field.m_systemField = document.GetAttrib(TracingKeyWords::s_Field);
    }
    document.OutOfElem();
    return field;
}

// Reads the children of a "device" element that stands current.
void ReadDeviceBody(CMarkup& document, DeviceRule& rule) {
    document.IntoElem();
    // The search for imports runs to the last of them, so an assembly element standing before an
    // import is passed over. The order to keep is imports, assembly, tracing, fields.
    while (document.FindElem(TracingKeyWords::s_Import)) {
        rule.m_imports.emplace_back(document.GetAttrib(TracingKeyWords::s_System),
                                    document.GetAttrib(TracingKeyWords::s_Device));
    }
    if (document.FindElem(TracingKeyWords::s_Assembly)) {
        rule.m_assemblyInstruction = document.GetAttrib(TracingKeyWords::s_Instruction);
    }
    if (document.FindElem(TracingKeyWords::s_Tracing)) {
        rule.m_tracingInstruction = document.GetAttrib(TracingKeyWords::s_Instruction);
    }
    while (document.FindElem(TracingKeyWords::s_Field))
        rule.m_fields.push_back(ReadField(document));
    document.OutOfElem();
}

// The rules of a device-type element; none when a device lacks its name or document.
std::optional<DeviceRules> ReadDeviceType(CMarkup& document) {
    DeviceRules rules;
    document.IntoElem();
    while (document.FindElem(TracingKeyWords::s_Device)) {
        DeviceRule rule;
        rule.m_name = document.GetAttrib(TracingKeyWords::s_Name);
        rule.m_gost = document.GetAttrib(TracingKeyWords::s_Gost);
        if (rule.m_name.IsEmpty() || rule.m_gost.IsEmpty()) {
            // Leaves the type element first; otherwise ReadSystem would go on searching among the
            // devices instead of the types.
            document.OutOfElem();
            return std::nullopt;
        }
        const CString ignore = document.GetAttrib(TracingKeyWords::s_Ignore);
        // Wider than the flag of a field: any non-empty word but s_False sets it here, while a
        // field needs exactly s_True.
        rule.m_ignore = !ignore.IsEmpty() && ignore != TracingKeyWords::s_False;
        ReadDeviceBody(document, rule);
        rules.push_back(std::move(rule));
    }
    document.OutOfElem();
    return rules;
}

SystemRule ReadSystem(CMarkup& document) {
    SystemRule system;
    document.IntoElem();
    while (document.FindElem()) {
        const CString tag = document.GetTagName();
        // One incomplete device discards its whole type element and leaves the map as it was; a
        // repeated tag replaces the earlier list.
        if (auto rules = ReadDeviceType(document)) system[tag] = std::move(*rules);
    }
    document.OutOfElem();
    return system;
}

}  // namespace

bool ReadTracingRules(const CString& path, SystemRules& systems) {
    CMarkup document;
    if (!OpenWithRoot(document, path, TracingKeyWords::s_Tracing)) {
        return false;
    }
    SystemRules read;
    document.IntoElem();
    while (document.FindElem(TracingKeyWords::s_System)) {
        const CString pipe = document.GetAttrib(TracingKeyWords::s_Pipe);
        // When a pipe document is repeated, only its last system stays.
        read[pipe] = ReadSystem(document);
    }
    systems = std::move(read);
    return true;
}

}  // namespace tracing
