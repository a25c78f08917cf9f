/*
 * Decides whether a device's parameter values meet the conditions of a request. AddFilter finds
 * the kind's name lookup by device type and stores the parameter's type with the condition;
 * CheckDeviceProps later uses that type to choose a text, integer or real comparison. Values stay
 * texts until then. A condition that has no meaning for its type counts as not met.
 */
#include "catalog/request/DeviceInfoRequest.h"

#include <algorithm>

#include "catalog/kinds/CasingKinds.h"
#include "catalog/kinds/PipeKinds.h"
#include "catalog/kinds/SupportInfo.h"
#include "catalog/kinds/WeightKinds.h"
#include "catalog/tree/DeviceGroup.h"
#include "common/text/Compare.h"
#include "common/text/ReadReal.h"
#include "common/units/basic/NumberRules.h"

namespace kest::devices {

namespace {

using ParamTypeLookup = bool (*)(const CString&, ParameterTypes&);

// By type number; adapters (2) take no filter.
const ParamTypeLookup kLookups[] = {
    &CPipeInfo::GetParamTypeByName,
    &CTapsInfo::GetParamTypeByName,
    nullptr,
    &CCaseInsulatorInfo::GetParamTypeByName,
    &CCaseIntertrumpeProtectorInfo::GetParamTypeByName,
    &CSupportInfo::GetParamTypeByName,
    &CAnchorInfo::GetParamTypeByName,
    &CCoveregeWeightInfo::GetParamTypeByName,
    &CFilledWeightInfo::GetParamTypeByName,
    &CRingWeightInfo::GetParamTypeByName,
    &CSaddleWeightInfo::GetParamTypeByName,
};

// With 11 entries, 0 to 10 are looked up, while -1 or 11 give null. Number 2 is in range but its
// entry is null as well, so callers have a single case to test.
ParamTypeLookup LookupOf(int deviceType) {
    if (deviceType < 0 || deviceType >= static_cast<int>(std::size(kLookups))) return nullptr;
    return kLookups[deviceType];
}

// Texts have no order here: CondLess and the other ordering conditions give false, and AddFilter
// does not refuse them beforehand.
bool CompareTexts(const CString& left, const CString& right, CDeviceParamCondition condition) {
    switch (condition) {
        case CondEqual:
            return left == right;
        case CondNotEqual:
            return left != right;
        default:
            return false;
    }
}

bool CompareIntegers(int left, int right, CDeviceParamCondition condition) {
    switch (condition) {
        case CondEqual:
            return left == right;
        case CondNotEqual:
            return left != right;
        case CondLess:
            return left < right;
        case CondLessOrEqual:
            return left <= right;
        case CondGreater:
            return left > right;
        case CondGreaterOrEqual:
            return left >= right;
    }
    return false;
}

bool CompareReals(double left, double right, CDeviceParamCondition condition) {
    using namespace cmnCommonFuncs;
    switch (condition) {
        case CondEqual:
            return isEqual(left, right);
        case CondNotEqual:
            return !isEqual(left, right);
        case CondLess:
            return isLess(left, right);
        case CondLessOrEqual:
            return isLessOrEqual(left, right);
        case CondGreater:
            return isGreater(left, right);
        case CondGreaterOrEqual:
            return isGreaterOrEqual(left, right);
    }
    return false;
}

double ReadReal(const CString& text) { return cmnCommonFuncs::ReadLeadingReal(text.str()); }

// The device's value is the left operand. For ptInteger, a value of 12 against a filter of 9 under
// CondGreater tests 12 > 9 and passes.
bool Passes(const CDeviceParamFilter& filter, const CString& value) {
    switch (filter.m_Type) {
        case ptText:
        case ptBoolean:
            return CompareTexts(value, filter.m_Value, filter.m_Condition);
        case ptInteger:
            return CompareIntegers(kest::ReadInt32(value), kest::ReadInt32(filter.m_Value),
                                   filter.m_Condition);
        case ptReal:
            return CompareReals(ReadReal(value), ReadReal(filter.m_Value), filter.m_Condition);
        // Choice parameters have no comparison, so a filter on one is not met whatever the value.
        case ptChoice:
            break;
    }
    return false;
}

}  // namespace

bool CDeviceInfoRequest::AddFilter(const CString& name, CDeviceParamCondition condition,
                                   const CString& value) {
    const ParamTypeLookup lookup = LookupOf(m_DeviceType);
    ParameterTypes type = ptText;
    // The null test has to come first, since there may be no function to call. On success the
    // lookup has put the parameter's type in place of ptText.
    if (lookup == nullptr || !lookup(name, type)) return false;
    // The braces follow the field order of CDeviceParamFilter. A second filter on the same name is
    // kept beside the first, so two conditions can form a range.
    m_Filters.push_back({name, condition, type, value});
    return true;
}

bool CDeviceInfoRequest::CheckDeviceProps(const std::map<CString, CString>& props) const {
    // With no filters all_of returns true and the device passes.
    return std::all_of(m_Filters.begin(), m_Filters.end(), [&props](const auto& filter) {
        const auto found = props.find(filter.m_Name);
        // A missing parameter fails the filter, even under CondNotEqual; the end() test also keeps
        // found from being dereferenced.
        return found != props.end() && Passes(filter, found->second);
    });
}

// Defined here because the header only forward-declares CDeviceGroup, and GetId() needs the full
// class.
bool CFindGroupById::operator()(const CDeviceGroup& group) const { return group.GetId() == m_Id; }

}  // namespace kest::devices
