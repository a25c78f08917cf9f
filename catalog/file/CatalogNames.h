/*
 * Gives the catalog reader and writer one set of spellings, so that a changed text alters both at
 * once and files written with the old one are no longer matched there.
 */
#pragma once
// The element and attribute names of the catalog file.

namespace kest::devices::file {

inline constexpr const wchar_t* kDeclaration = L"<?xml version=\"1.0\" encoding=\"utf-8\" ?>\r\n";

inline constexpr const wchar_t* kRoot = L"tolmarch";
inline constexpr const wchar_t* kMaxId = L"max-id";
inline constexpr const wchar_t* kDeviceType = L"device-type";
inline constexpr const wchar_t* kDeviceGroups = L"device-groups";
inline constexpr const wchar_t* kDeviceGroup = L"device-group";
inline constexpr const wchar_t* kBaseProps = L"base-props";
inline constexpr const wchar_t* kProperty = L"property";
inline constexpr const wchar_t* kOption = L"option";
inline constexpr const wchar_t* kMinorProps = L"minor-props";
// One element per minor parameter: its name attribute carries what the parameter returns from
// GetGuid, its value attribute the value.
inline constexpr const wchar_t* kProps = L"props";
inline constexpr const wchar_t* kDeviceTables = L"device-tables";
inline constexpr const wchar_t* kDeviceTable = L"device-table";
inline constexpr const wchar_t* kImage = L"image";
inline constexpr const wchar_t* kSpecification = L"specification";
inline constexpr const wchar_t* kTable = L"table";
inline constexpr const wchar_t* kExcludedParams = L"excluded-params";
// Used in two places: below excluded-params it carries a guid alone, below a device a guid and a
// value.
inline constexpr const wchar_t* kParam = L"param";
inline constexpr const wchar_t* kDevices = L"devices";
inline constexpr const wchar_t* kDevice = L"device";

inline constexpr const wchar_t* kValue = L"value";
inline constexpr const wchar_t* kName = L"name";
inline constexpr const wchar_t* kId = L"id";
// Written as 1 on the groups directly below a device type and left off nested ones; the reader
// accepts no group at type level without it.
inline constexpr const wchar_t* kParentType = L"parentType";
inline constexpr const wchar_t* kShowBaseProps = L"show-base-props";
inline constexpr const wchar_t* kGuid = L"guid";
inline constexpr const wchar_t* kDescription = L"description";
inline constexpr const wchar_t* kType = L"type";
inline constexpr const wchar_t* kObligation = L"obligation";
inline constexpr const wchar_t* kDimension = L"dimension";
inline constexpr const wchar_t* kUnit = L"unit";

}  // namespace kest::devices::file
