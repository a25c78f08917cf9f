#pragma once
// The pattern every device kind with parameters follows, written once: the
// kind K gives its name, type number, parameter rows and the members it
// compares; this template gives the rest.

#include <list>
#include <memory>
#include <vector>

#include "catalog/kinds/DeviceInfo.h"
#include "catalog/kinds/ParamRow.h"

namespace kest::devices::detail {

template <class K>
struct KindSpec {
    std::vector<ParamRow<K>> rows = {};  // the order of GetBaseProps
    std::vector<int> readOrder = {};     // row indices for SetInfoMap; empty: the rows' order
    bool storesMapFirst = false;         // the info map is taken before the reading
    bool comparesBase = true;            // operator== asks the base parts first
};

template <class K>
class TDeviceKind : public CDeviceInfo {
public:
    static std::shared_ptr<CDeviceInfo> GetDevicePtr();
    // The type of the kind's parameter with that property name; false until
    // the kind's list is built.
    static bool GetParamTypeByName(const CString& name, ParameterTypes& type);

    int GetId() const override;
    const CString& GetName() const override;
    void GetBaseProps(std::list<CDeviceParameter>& props) override;
    bool SetInfoMap(const PropsMap& props) override;

    bool operator==(const K& other) const;
    bool operator!=(const K& other) const { return !(*this == other); }

private:
    static std::list<CDeviceParameter>& ParamList();
};

// A kind without parameters of its own: type number 999, never registered.
template <class K>
class TPlainDeviceKind : public CDeviceInfo {
public:
    static std::shared_ptr<CDeviceInfo> GetDevicePtr();

    int GetId() const override { return 999; }
    const CString& GetName() const override;
    void GetBaseProps(std::list<CDeviceParameter>&) override {}
    bool SetInfoMap(const PropsMap& props) override;
};

}  // namespace kest::devices::detail
