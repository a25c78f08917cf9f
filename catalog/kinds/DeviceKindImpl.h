#pragma once
// The definitions of the kind pattern; included by each kind's source, which
// instantiates it once for its kind.

#include <algorithm>

#include "catalog/kinds/DeviceKind.h"

namespace kest::devices::detail {

template <class K>
std::shared_ptr<CDeviceInfo> TDeviceKind<K>::GetDevicePtr() {
    return std::make_shared<K>();
}

template <class K>
std::list<CDeviceParameter>& TDeviceKind<K>::ParamList() {
    static std::list<CDeviceParameter> list;
    return list;
}

template <class K>
bool TDeviceKind<K>::GetParamTypeByName(const CString& name, ParameterTypes& type) {
    const std::list<CDeviceParameter>& list = ParamList();
    const auto found = std::find_if(list.begin(), list.end(), [&name](const auto& parameter) {
        return parameter.GetName() == name;
    });
    if (found == list.end()) return false;
    type = found->GetType();
    return true;
}

template <class K>
int TDeviceKind<K>::GetId() const {
    return K::sId;
}

template <class K>
const CString& TDeviceKind<K>::GetName() const {
    return K::sName;
}

template <class K>
void TDeviceKind<K>::GetBaseProps(std::list<CDeviceParameter>& props) {
    std::list<CDeviceParameter>& list = ParamList();
    if (list.empty()) {
        for (const ParamRow<K>& row : K::Spec().rows) {
            const CString description = *row.caption + row.captionSuffix;
            if (!row.options.empty()) {
                std::vector<CString> options;
                for (const CString* option : row.options) options.push_back(*option);
                SetParam(list, row.guid, row.key, description, row.obligation, row.type, options);
            } else {
                SetParam(list, row.guid, row.key, description, row.obligation, row.type,
                         row.dimension, row.unit);
            }
        }
    }
    props.insert(props.end(), list.begin(), list.end());
}

template <class K>
bool TDeviceKind<K>::SetInfoMap(const PropsMap& props) {
    const KindSpec<K>& spec = K::Spec();
    if (spec.storesMapFirst) StoreInfoMap(props);
    if (props.empty()) return false;
    K& self = static_cast<K&>(*this);
    CString text;
    const auto read = [&](const ParamRow<K>& row) {
        if (!GetPropByName(props, row.key, text)) return false;
        row.read(self, text);
        return true;
    };
    const bool complete =
        spec.readOrder.empty()
            ? std::all_of(spec.rows.begin(), spec.rows.end(), read)
            : std::all_of(spec.readOrder.begin(), spec.readOrder.end(), [&](int index) {
                  return read(spec.rows[static_cast<std::size_t>(index)]);
              });
    if (!complete) return false;
    StoreInfoMap(props);
    return true;
}

template <class K>
bool TDeviceKind<K>::operator==(const K& other) const {
    const K& self = static_cast<const K&>(*this);
    if (K::Spec().comparesBase && (&self == &other || !CDeviceInfo::operator==(other)))
        return &self == &other;
    return self.Fields() == other.Fields();
}

template <class K>
std::shared_ptr<CDeviceInfo> TPlainDeviceKind<K>::GetDevicePtr() {
    return std::make_shared<K>();
}

template <class K>
const CString& TPlainDeviceKind<K>::GetName() const {
    return K::sName;
}

template <class K>
bool TPlainDeviceKind<K>::SetInfoMap(const PropsMap& props) {
    if (props.empty()) return false;
    StoreInfoMap(props);
    return true;
}

}  // namespace kest::devices::detail
