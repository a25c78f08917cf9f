#pragma once
// The filter rules: each ties two devices, named by device and document, with conditions on
// their fields; the holder answers which rules concern a device.

#include <vector>

#include "bom/tracing/rules/ExecudeOperation.h"

struct CRuleCondition {
    int m_operator = CExecudeOperation::Equal;
    unsigned m_type = 0;  // no type bit: every comparison is false
    std::vector<CString> m_firstFields;
    std::vector<CString> m_secondFields;
};

struct CRule {
    CRule();
    // The comparison of that code; null for an unknown code.
    CExecudeOperation* GetOperation(int code) const;

    CString m_firstDevice;
    CString m_firstDoc;
    CString m_secondDevice;
    CString m_secondDoc;
    std::vector<CRuleCondition> m_conditions;
    // Equal, more-equal, less-equal, less, more: find one by its code, not its place.
    std::vector<CExecudeOperation*> m_operations;
};

class CRulesHolder {
public:
    // The caller keeps the path alive; each Load reads the file it names then.
    explicit CRulesHolder(const CString& path) : m_path(path) {}

    // Appends the rules of the file; false for a file that cannot be read, a root that is not
    // "rules" or a rule without its two filter devices, keeping the rules read before.
    bool Load();
    // The rules whose first or second device is that device and document, in holder order.
    bool GetRules(const CString& device, const CString& document, std::vector<CRule>& out) const;
    const std::vector<CRule>& GetAllRules() const { return m_rules; }

private:
    const CString& m_path;
    std::vector<CRule> m_rules;
};
