/*
 * Fills the caller's map with the devices allowed per pipe system and part kind, read from an XML
 * file. Load steps through the systems and, in each, through the parts of kParts; LoadDevice
 * appends the devices of one part. The cursor only moves forward among siblings, so elements are
 * found only in the order in which the code asks for them.
 */
#include "bom/tracing/rules/TraceOpHolder.h"

#include <utility>

#include "bom/tracing/KeyWords.h"
#include "bom/tracing/RuleFileRoot.h"
#include "bom/tracing/rules/NameTable.h"
#include "platform/xml/CMarkup.h"

using tracing::RuleFileKeyWords;
using tracing::TracingKeyWords;

namespace {

// The part elements of a system, in the only order in which they are read.
const std::pair<const CString*, Assortment::PartType> kParts[] = {
    {&RuleFileKeyWords::s_Cross, Assortment::Cross},
    {&TracingKeyWords::s_Tee, Assortment::Tee},
    {&TracingKeyWords::s_Branch, Assortment::Branch},
    {&TracingKeyWords::s_Line, Assortment::Line},
    {&TracingKeyWords::s_Trans, Assortment::Transition},
};

// The text of the next child of that tag, or empty when none follows.
CString ChildText(CMarkup& document, const CString& tag) {
    return document.FindElem(tag) ? document.GetData() : CString();
}

}  // namespace

bool CTraceOpHolder::Load(const CString& path) {
    CMarkup document;
    if (!tracing::OpenWithRoot(document, path, TracingKeyWords::s_Tracing)) {
        return false;
    }
    document.IntoElem();
    while (document.FindElem(TracingKeyWords::s_System)) {
        const CString pipe = document.GetAttrib(TracingKeyWords::s_Pipe);
        // Skipped before the cursor enters the system, so the loop goes on with the next sibling.
        if (pipe.IsEmpty()) continue;
        AssortmentsByPart parts;
        document.IntoElem();
        for (const auto& [tag, part] : kParts) {
            // With a tee before the cross, the search for the cross passes the tee, which is then
            // not found. A missing part leaves the cursor where it was and gets no entry in parts.
            if (!document.FindElem(*tag)) continue;
            document.IntoElem();
            LoadDevice(document, parts[part]);
            document.OutOfElem();
        }
        document.OutOfElem();
        // A pipe listed twice, or known from an earlier Load, ends up with the later system's
        // parts alone; nothing is merged.
        m_result[pipe] = std::move(parts);
    }
    return true;
}

bool CTraceOpHolder::LoadDevice(CMarkup& document, std::vector<Assortment>& devices) {
    while (document.FindElem(TracingKeyWords::s_Device)) {
        Assortment device;
        document.IntoElem();
        device.m_name = ChildText(document, TracingKeyWords::s_Name);
        while (document.FindElem(TracingKeyWords::s_Field)) {
            AssortmentField field;
            field.m_operator = GetOperation(document.GetAttrib(TracingKeyWords::s_Op));
            field.m_type = GetType(document.GetAttrib(TracingKeyWords::s_Type));
            document.IntoElem();
            field.m_local = ChildText(document, RuleFileKeyWords::s_Local);
            field.m_check = ChildText(document, RuleFileKeyWords::s_Check);
            document.OutOfElem();
            device.m_fields.push_back(std::move(field));
        }
        // Sought after the last field, so a document element placed before that field is missed
        // and the text stays empty.
        device.m_gost = ChildText(document, TracingKeyWords::s_Gost);
        document.OutOfElem();
        devices.push_back(std::move(device));
    }
    return true;
}

AssortmentField::Operator CTraceOpHolder::GetOperation(const CString& text) {
    // Missing and unknown words give equal, among them "more-equal", which belongs to the filter
    // rules.
    return static_cast<AssortmentField::Operator>(
        tracing::LookupName(tracing::kComparisonWords, text, int{AssortmentField::Equal}));
}

AssortmentField::Type CTraceOpHolder::GetType(const CString& text) {
    return static_cast<AssortmentField::Type>(
        tracing::LookupName(tracing::kValueTypeWords, text, int{AssortmentField::String}));
}
