/*
 * Checks whether a device fits a system, or another device, by the fields of its rule. Each field
 * compares one device value with one system value, and the rule joins the outcomes either by fixed
 * grouping or by an instruction, an expression over the field names. For a pair of devices, the
 * partner's data is first rewritten into a system map, and the ordinary assembly check then runs
 * on it.
 */
#include "bom/tracing/rules/DeviceRule.h"

#include <algorithm>

#include "bom/construction/Expression.h"
#include "bom/tracing/rules/TypedOrder.h"
#include "common/text/NumberText.h"

namespace tracing {

namespace {

constexpr double kTolerance = 1e-6;

// The pointer leads into the map, so it must not outlive the map or the entry.
const CString* Find(const ParamMap& map, const CString& key) {
    const auto found = map.find(key);
    return found == map.end() ? nullptr : &found->second;
}

// A field that passes every field before it in its group.
template <class Pick>
bool GroupPasses(const std::vector<Field>& fields, const ParamMap& device, const ParamMap& system,
                 Pick pick) {
    // A group without fields passes, which callers have to allow for.
    return std::all_of(fields.begin(), fields.end(), [&](const Field& field) {
        return !pick(field) || field.Apply(device, system);
    });
}

const Field* FirstBySystemField(const DeviceRule& rule, const CString& systemField) {
    const auto found =
        std::find_if(rule.m_fields.begin(), rule.m_fields.end(),
                     [&](const Field& field) { return field.m_systemField == systemField; });
    return found == rule.m_fields.end() ? nullptr : &*found;
}

// The partner's value for the key a partner field names by its system field, or, with no
// such field and `direct`, the partner's own value under that key.
const CString* PartnerValue(const DeviceRule& partner, const ParamMap& partnerData,
                            const CString& systemField, bool direct) {
    if (const Field* field = FirstBySystemField(partner, systemField)) {
        return Find(partnerData, field->m_deviceField);
    }
    return direct ? Find(partnerData, systemField) : nullptr;
}

}  // namespace

// The device's value is the left operand: More holds when the device's value is greater than the
// system's. A value missing on either side fails the field whatever its operator.
bool Field::Apply(const ParamMap& device, const ParamMap& system) const {
    const CString* a = Find(device, m_deviceField);
    const CString* b = Find(system, m_systemField);
    return a != nullptr && b != nullptr && Operations(m_operator, *a, *b);
}

bool Field::Operations(Operator op, const CString& a, const CString& b) const {
    switch (op) {
        case Operator::Equal:
            return Equal(a, b);
        case Operator::More:
            return More(a, b);
        case Operator::Less:
            return Less(a, b);
        case Operator::EquelMore:
            return EquelMore(a, b);
        case Operator::EquelLess:
            return EquelLess(a, b);
        case Operator::NotEuqal:
            return NotEuqal(a, b);
    }
    return false;
}

int Field::OrderValues(const CString& a, const CString& b) const {
    switch (m_type) {
        case Type::Int:
            return Order(ReadInteger(a), ReadInteger(b));
        case Type::Double: {
            // All six operators share this tolerance: 57.0000004 against 57 gives 0, so Equal,
            // EquelMore and EquelLess hold and More does not.
            const double difference =
                cmnCommonFuncs::string2double(a) - cmnCommonFuncs::string2double(b);
            return difference > kTolerance ? 1 : (-difference > kTolerance ? -1 : 0);
        }
        // Any type other than the two above is ordered as text.
        default:
            return OrderTexts(a, b);
    }
}

bool Field::Equal(const CString& a, const CString& b) const { return OrderValues(a, b) == 0; }
bool Field::More(const CString& a, const CString& b) const { return OrderValues(a, b) > 0; }
bool Field::Less(const CString& a, const CString& b) const { return OrderValues(a, b) < 0; }
bool Field::EquelMore(const CString& a, const CString& b) const { return OrderValues(a, b) >= 0; }
bool Field::EquelLess(const CString& a, const CString& b) const { return OrderValues(a, b) <= 0; }
bool Field::NotEuqal(const CString& a, const CString& b) const { return OrderValues(a, b) != 0; }

// An instruction, when present, replaces the grouping altogether. Otherwise the fields not ignored
// form two groups, and the rule holds when either passes as a whole: with plain fields A and B and
// m_or fields C and D, that is (A and B) or (C and D).
bool DeviceRule::CheckAssembly(const ParamMap& device, const ParamMap& system) const {
    if (!m_assemblyInstruction.IsEmpty()) {
        return CheckByInstruction(m_assemblyInstruction, device, system);
    }
    const bool plainPasses = GroupPasses(m_fields, device, system, [](const Field& field) {
        return !field.m_ignore && !field.m_or;
    });
    // Without this test an empty m_or group would pass and let through a device whose plain fields
    // failed.
    const bool hasAlternatives = std::any_of(m_fields.begin(), m_fields.end(),
                                             [](const Field& f) { return !f.m_ignore && f.m_or; });
    return plainPasses ||
           (hasAlternatives && GroupPasses(m_fields, device, system, [](const Field& field) {
                return !field.m_ignore && field.m_or;
            }));
}

bool DeviceRule::CheckTracing(const ParamMap& device, const ParamMap& system) const {
    if (!m_tracingInstruction.IsEmpty()) {
        return CheckByInstruction(m_tracingInstruction, device, system);
    }
    // Unlike the assembly check, this one gives m_ignore and m_or no say: every field must pass.
    return GroupPasses(m_fields, device, system, [](const Field&) { return true; });
}

bool DeviceRule::CheckByInstruction(const CString& instruction, const ParamMap& device,
                                    const ParamMap& system) const {
    ParamMap outcomes;
    for (const Field& field : m_fields) {
        // Ignored fields are entered too, so an instruction may name them. When two fields share a
        // name, the later outcome stands.
        outcomes[field.m_name] = field.Apply(device, system) ? L"1.0" : L"0.0";
    }
    // ParseExpression works on a copy, which is then read as the result, so the rule's own
    // instruction stays as it was. A false return fails the check, as does a result of zero.
    CString result = instruction;
    return ParseExpression(outcomes, result) && ReadInteger(result) != 0;
}

// Looks for each field's value in three steps: under the field's own device key, then through the
// partner's field with the same system key, then through an import. For example, if this rule
// pairs A with S, the partner pairs B with S and its data holds only B = 57, then out receives A =
// 57 and S = 57.
void DeviceRule::CollectPartnerValues(const DeviceRule& partner, const ParamMap& partnerData,
                                      ParamMap& out) const {
    for (const Field& field : m_fields) {
        const CString* value = Find(partnerData, field.m_deviceField);
        // Once the partner has a field with this system key, the imports are not tried, even if
        // that field yields no value.
        if (value == nullptr && FirstBySystemField(partner, field.m_systemField) != nullptr) {
            value = PartnerValue(partner, partnerData, field.m_systemField, false);
        } else if (value == nullptr) {
            // An import is found by its second part, this rule's device key; its first part is the
            // key looked up on the partner's side.
            const auto import =
                std::find_if(m_imports.begin(), m_imports.end(),
                             [&](const auto& pair) { return pair.second == field.m_deviceField; });
            if (import != m_imports.end()) {
                value = PartnerValue(partner, partnerData, import->first, true);
            }
        }
        if (value == nullptr) continue;
        // emplace keeps an entry already there, so when fields share a key the earlier field's
        // value wins.
        out.emplace(field.m_deviceField, *value);
        out.emplace(field.m_systemField, *value);
    }
}

bool DeviceRule::CheckAssemblyWith(const DeviceRule& partner, const ParamMap& ownData,
                                   const ParamMap& partnerData) const {
    // The partner stands in for the system. A key it supplies nothing for stays absent, and a
    // field that reads that key fails. The partner's rule serves only to find values; its own
    // conditions are not checked here.
    ParamMap system;
    CollectPartnerValues(partner, partnerData, system);
    return CheckAssembly(ownData, system);
}

}  // namespace tracing
