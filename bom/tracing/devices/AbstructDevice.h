#pragma once
// The base of the tracing device records: a name and the parameters taken from the catalogue,
// texts under column names. Typed values are not read from the map: the bound calculation
// instructions give the expression of each quantity for the kind and GOST, evaluated over the
// map, so catalogues with their own column names serve alike.
// Copies of a record share one parameter map until one of them writes: the tracing hands each
// record to many edges, runs and export elements that only read it. Its name is shared alike.

#include <initializer_list>
#include <utility>

#include "bom/shared/DeviceInterfaces.h"
#include "bom/tracing/CalcParamHolder.h"
#include "bom/tracing/devices/SharedText.h"
#include "bom/tracing/devices/SharedValue.h"

namespace tracing {

class CAbstructDevice : public IDevice {
public:
    // The shared value of every parameter a device lacks.
    static const CString s_EptyVal;

    CAbstructDevice() = default;
    CAbstructDevice(const CAbstructDevice&) = default;
    CAbstructDevice& operator=(const CAbstructDevice&) = default;
    // Records are moved along the tracing's lists; a move leaves the parameters empty.
    // Copies share the parameters; the first write to one of them gives it its own map.
    CAbstructDevice(CAbstructDevice&&) noexcept = default;
    CAbstructDevice& operator=(CAbstructDevice&&) noexcept = default;
    virtual ~CAbstructDevice() = default;

    void GetInfoMap(ParamMap& info) const override;
    // False for an empty map, which leaves the parameters as they were; the map's "Name"
    // becomes the device's name.
    bool SetInfoMap(const ParamMap& info) override;
    CString GetName() const override { return m_name.Get(); }
    // The name as a text the record's copies share; it reads as GetName().
    virtual SharedText GetNameText() const { return m_name; }
    // The key the host's sink makes of the device; false without a sink or with an empty key.
    bool GetKey(CString& key) const override;

    // Whether the two are copies of one record, so that every parameter and quantity reads
    // alike in both: they share the parameters and have the same name.
    bool IsCopyOf(const CAbstructDevice& other) const {
        return m_params.SharesWith(other.m_params) && m_name == other.m_name;
    }

    void SetName(const CString& name);
    // The same, the record then sharing the given text.
    void ShareName(const SharedText& name);
    const CString& GetParam(const CString& key) const;
    CString GetGOST() const;
    // The quantity computed by its instruction; "" without instructions, without one for the
    // quantity, or when the instruction does not evaluate.
    CString GetParamStr(const CString& quantity) const;
    int GetParamInt(const CString& quantity) const;
    double GetParamDouble(const CString& quantity) const;

    // Reads quantities as GetParamStr and the others do, the record's instructions found once
    // for all of them. The record is to outlive it, unchanged.
    class Quantities {
    public:
        explicit Quantities(const CAbstructDevice& device);
        CString Str(const CString& quantity) const;
        int Int(const CString& quantity) const;
        double Double(const CString& quantity) const;

    private:
        // The instruction's value over the record's parameters; "" when it does not evaluate.
        CString Evaluate(const CString& instruction) const;

        const ParamMap& m_params;
        CCalcParamHolder::Instructions m_instructions;  // none without bound instructions
    };

protected:
    // The parameter that holds the device's name.
    static const CString s_NameParam;

    using QuantityValues = std::initializer_list<std::pair<const CString*, double>>;

    // Describes a device the catalogue does not offer: a non-standard GOST and each value
    // under the column the instructions name for its quantity. False without instructions.
    bool CreateNonStandard(QuantityValues values);
    // The parameters with the kind's name added.
    void GetNamedInfoMap(ParamMap& info) const;

    const ParamMap& Params() const;
    // The parameters to change, no longer shared with any copy. The reference is for the
    // write at hand: a copy made while it is held would share the changes.
    ParamMap& EditParams();
    void SetParams(ParamMap params);

private:
    // It tells records apart by the map they share.
    friend class NamedRecords;

    // The parameter that holds the name made to read as the name.
    void PutNameParam();

    SharedText m_name;
    SharedValue<ParamMap> m_params;  // none while empty
};

}  // namespace tracing
