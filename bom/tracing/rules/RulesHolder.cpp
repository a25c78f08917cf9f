/*
 * Reads filter rules from an XML file and picks out those that concern a given device. Load walks
 * the file with one forward-moving cursor and stores a rule only once its two devices and its
 * conditions are read; GetRules then hands out copies. A condition holds only an operator code and
 * type bits: CRule::GetOperation turns the code into a comparison, which takes the bits as its
 * type.
 */
#include "bom/tracing/rules/RulesHolder.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "bom/tracing/KeyWords.h"
#include "bom/tracing/RuleFileRoot.h"
#include "bom/tracing/rules/NameTable.h"
#include "platform/xml/CMarkup.h"

using tracing::RuleFileKeyWords;
using tracing::TracingKeyWords;

namespace {

// These words and codes are not those of kComparisonWords: "more-equal" is 1 here, while 1 means
// "more" there.
const std::pair<const wchar_t*, int> kOperators[] = {
    {L"equal", CExecudeOperation::Equal},
    {L"more-equal", CExecudeOperation::MoreEqual},
    {L"less-equal", CExecudeOperation::LessEqual},
    {L"more", CExecudeOperation::More},
    {L"less", CExecudeOperation::Less},
};

// Bits as Execude expects them, not the 0 to 2 of kValueTypeWords.
const std::pair<const wchar_t*, unsigned> kTypes[] = {
    {L"int", 1u},
    {L"double", 2u},
    {L"string", 4u},
};

bool ReadFilterDevice(CMarkup& document, CString& name, CString& doc) {
    // Each call takes the next device, so the first call yields the first device and the second
    // call its partner.
    if (!document.FindElem(TracingKeyWords::s_Device)) return false;
    name = document.GetAttrib(TracingKeyWords::s_Name);
    doc = document.GetAttrib(RuleFileKeyWords::s_Doc);
    return true;
}

CRuleCondition ReadCondition(CMarkup& document, const CString& firstDevice) {
    // Unknown texts get equal and no type, so such a condition never holds.
    CRuleCondition condition;
    condition.m_operator = tracing::LookupName(
        kOperators, document.GetAttrib(TracingKeyWords::s_Op), int{CExecudeOperation::Equal});
    condition.m_type = tracing::LookupName(kTypes, document.GetAttrib(TracingKeyWords::s_Type), 0u);
    document.IntoElem();
    while (document.FindElem(TracingKeyWords::s_Device)) {
        // The name alone decides the side; any name other than the first device's counts as the
        // second.
        auto& fields = document.GetAttrib(TracingKeyWords::s_Name) == firstDevice
                           ? condition.m_firstFields
                           : condition.m_secondFields;
        fields.push_back(document.GetAttrib(TracingKeyWords::s_Field));
    }
    document.OutOfElem();
    return condition;
}

bool Concerns(const CRule& rule, const CString& device, const CString& document) {
    return (rule.m_firstDevice == device && rule.m_firstDoc == document) ||
           (rule.m_secondDevice == device && rule.m_secondDoc == document);
}

}  // namespace

// The list does not own the comparisons, and copies of a rule share the same instances. Place and
// code differ: place 3 holds less, whose code is 4.
CRule::CRule()
    : m_operations{&ExecudeEqual(), &ExecudeMoreEqual(), &ExecudeLessEqual(), &ExecudeLess(),
                   &ExecudeMore()} {}

CExecudeOperation* CRule::GetOperation(int code) const {
    const auto found = std::find_if(m_operations.begin(), m_operations.end(),
                                    [&](CExecudeOperation* op) { return op->GetCode() == code; });
    return found == m_operations.end() ? nullptr : *found;
}

bool CRulesHolder::Load() {
    CMarkup document;
    if (!tracing::OpenWithRoot(document, m_path, RuleFileKeyWords::s_Rules)) {
        return false;
    }
    document.IntoElem();
    while (document.FindElem(RuleFileKeyWords::s_Rule)) {
        document.IntoElem();
        CRule rule;
        if (!document.FindElem(RuleFileKeyWords::s_Filter)) return false;
        document.IntoElem();
        if (!ReadFilterDevice(document, rule.m_firstDevice, rule.m_firstDoc) ||
            !ReadFilterDevice(document, rule.m_secondDevice, rule.m_secondDoc)) {
            return false;
        }
        // Back to the rule's level, where the conditions follow the filter as siblings.
        document.OutOfElem();
        while (document.FindElem(RuleFileKeyWords::s_Condition)) {
            rule.m_conditions.push_back(ReadCondition(document, rule.m_firstDevice));
        }
        m_rules.push_back(std::move(rule));
        document.OutOfElem();
    }
    return true;
}

bool CRulesHolder::GetRules(const CString& device, const CString& document,
                            std::vector<CRule>& out) const {
    out.clear();
    std::copy_if(m_rules.begin(), m_rules.end(), std::back_inserter(out),
                 [&](const CRule& rule) { return Concerns(rule, device, document); });
    return !out.empty();
}
