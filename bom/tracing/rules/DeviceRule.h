#pragma once
// A tracing rule: under which conditions a device of a kind and standard document fits the
// network. Each field compares a value of the device side with one of the system side; an
// instruction may combine the fields' outcomes instead.

#include <cstdint>
#include <utility>
#include <vector>

#include "bom/shared/ParamMap.h"

namespace tracing {

struct Field {
    enum class Operator : std::int32_t {
        Equal = 0,
        More = 1,
        Less = 2,
        EquelMore = 3,
        EquelLess = 4,
        NotEuqal = 5
    };
    // Any other type compares as text.
    enum class Type : std::int32_t { Int = 0, Double = 1, String = 2 };

    // False when either side lacks its key.
    bool Apply(const ParamMap& device, const ParamMap& system) const;
    bool Operations(Operator op, const CString& a, const CString& b) const;
    // The device value a against the system value b, read by the field's type; reals agree
    // within 1e-6.
    bool Equal(const CString& a, const CString& b) const;
    bool More(const CString& a, const CString& b) const;
    bool Less(const CString& a, const CString& b) const;
    bool EquelMore(const CString& a, const CString& b) const;
    bool EquelLess(const CString& a, const CString& b) const;
    bool NotEuqal(const CString& a, const CString& b) const;

private:
    // -1, 0 or 1 as a is below, equal to or above b.
    int OrderValues(const CString& a, const CString& b) const;

public:
    // Fields are the same condition when they join the same two keys.
    bool operator==(const Field& other) const {
        return m_deviceField == other.m_deviceField && m_systemField == other.m_systemField;
    }

    CString m_name;
    CString m_deviceField;
    CString m_systemField;
    Operator m_operator = Operator::Equal;
    Type m_type = Type::String;
    bool m_or = false;
    bool m_ignore = false;
};

struct DeviceRule {
    // With an assembly instruction, its outcome; otherwise every plain field passes, or the
    // alternative fields are there and all pass. Ignored fields are skipped.
    bool CheckAssembly(const ParamMap& device, const ParamMap& system) const;
    // With a tracing instruction, its outcome; otherwise every field passes, flags aside.
    bool CheckTracing(const ParamMap& device, const ParamMap& system) const;
    // The instruction over one variable per field name, "1.0" or "0.0" by its outcome; true
    // when the result's leading integer is not 0.
    bool CheckByInstruction(const CString& instruction, const ParamMap& device,
                            const ParamMap& system) const;
    // The system-side values this rule needs, from a partner's data; the first value of a
    // key wins.
    void CollectPartnerValues(const DeviceRule& partner, const ParamMap& partnerData,
                              ParamMap& out) const;
    bool CheckAssemblyWith(const DeviceRule& partner, const ParamMap& ownData,
                           const ParamMap& partnerData) const;

    CString m_name;
    CString m_gost;
    CString m_assemblyInstruction;
    CString m_tracingInstruction;
    std::vector<Field> m_fields;
    std::vector<std::pair<CString, CString>> m_imports;  // (system key, device key)
    bool m_ignore = false;
};

using DeviceRules = std::vector<DeviceRule>;

}  // namespace tracing
