#pragma once
// A specification row: its texts, and the devices it counts, placed and added by hand, from
// which its quantity and unit mass come. Rows are told apart by name. A row in pieces ("шт.")
// counts devices; a row in any other unit adds up their lengths.

#include <map>
#include <memory>
#include <vector>

#include "bom/specification/SpecDevice.h"

namespace spec {

namespace SpecType {
enum Item { ItemRecord = 0, ItemGroup = 1, ItemSubPart = 2, ItemPart = 3 };
enum Column {
    ColPos = 0,
    ColName = 1,
    ColType = 2,
    ColCode = 3,
    ColPlant = 4,
    ColUnit = 5,
    ColCount = 6,
    ColMass = 7,
    ColBlank = 8,
    ColXData = 9
};
}  // namespace SpecType

using ColumnMap = std::map<SpecType::Column, CString>;

class CSpecItem {
public:
    virtual SpecType::Item GetType() const = 0;
    virtual bool GetRowMap(ColumnMap& columns) const = 0;

protected:
    CSpecItem() = default;
    CSpecItem(const CSpecItem&) = default;
    CSpecItem& operator=(const CSpecItem&) = default;
    ~CSpecItem() = default;
};

class CRecord : public CSpecItem {
public:
    enum Supplier { SupplierCustomer = 0, SupplierContractor = 1 };

    static const CString s_PiceUnit;
    static const CString s_MUnit;
    static const CString s_PercentUnit;

    CRecord() = default;
    CRecord(const CRecord&) = default;
    CRecord& operator=(const CRecord&) = default;
    ~CRecord() = default;

    SpecType::Item GetType() const override;
    // Columns 0 to 9, the name and not the name the user typed.
    bool GetRowMap(ColumnMap& columns) const override;

    bool IsGroup() const { return !m_groupRecords.empty(); }
    void Append(const std::shared_ptr<CRecord>& record) { m_groupRecords.push_back(record); }
    const std::vector<std::shared_ptr<CRecord>>& GetGroupRecords() const { return m_groupRecords; }

    bool operator==(const CRecord& other) const { return m_name == other.m_name; }
    bool operator==(const CString& name) const { return m_name == name; }
    bool operator==(int index) const { return m_index == index; }

    // Every device of the row takes the position as its specification number.
    void SetPos(const CString& pos);
    const CString& GetPos() const { return m_pos; }
    const CString& GetName() const { return m_name; }
    void SetName(const CString& name) { m_name = name; }
    const CString& GetNameByUser() const { return m_nameByUser; }
    void SetNameByUser(const CString& name) { m_nameByUser = name; }
    const CString& GetCurrentName() const;
    const CString& GetTypeStr() const { return m_type; }
    void SetTypeStr(const CString& type) { m_type = type; }
    const CString& GetCode() const { return m_code; }
    void SetCode(const CString& code) { m_code = code; }
    const CString& GetPlant() const { return m_plant; }
    void SetPlant(const CString& plant) { m_plant = plant; }
    const CString& GetUnit() const { return m_unit; }
    void SetUnit(const CString& unit) { m_unit = unit; }
    const CString& GetCount() const { return m_count; }
    const CString& GetMass() const { return m_mass; }
    void SetMass(const CString& mass) { m_mass = mass; }
    const CString& GetXData() const { return m_xdata; }
    void SetXData(const CString& xdata) { m_xdata = xdata; }
    const CString& GetSotckUnit() const { return m_stockUnit; }
    void SetStockUnit(const CString& unit) { m_stockUnit = unit; }
    const CString& GetStockCount() const { return m_stockCount; }
    void SetStockCount(const CString& count) { m_stockCount = count; }
    const CString& GetComment() const { return m_comment; }
    void SetComment(const CString& comment) { m_comment = comment; }
    const CString& GetSystem() const { return m_system; }
    void SetSystem(const CString& system) { m_system = system; }
    const CString& GetNet() const { return m_net; }
    void SetNet(const CString& net) { m_net = net; }
    const CString& GetNetDescription() const { return m_netDescription; }
    void SetNetDescription(const CString& description) { m_netDescription = description; }
    bool GetWork() const { return m_work; }
    void SetWork(bool work) { m_work = work; }
    Supplier GetSupplier() const { return static_cast<Supplier>(m_supplier); }
    void SetSupplier(Supplier supplier) { m_supplier = supplier; }
    int GetIndex() const { return m_index; }
    void SetIndex(int index) { m_index = index; }

    const std::vector<CSpecDevice>& GetDevices() const { return m_devices; }
    std::vector<CSpecDevice>& GetDevices4M() { return m_devices; }
    // Counts are not recomputed.
    void AppendSpecDevice(const CSpecDevice& device) { m_devices.push_back(device); }

    // Adds or removes devices added by hand until the quantity is the text; placed devices
    // stay, so the quantity never drops below theirs.
    void SetCount(const CString& count);
    void CalcDevices();
    void CalcDevicesWithStock();
    CString CalcTotalCount() const;
    // Metres, "%.2f".
    CString CalcTotalLen(const std::vector<CSpecDevice>& devices) const;
    // Millimetres; the row's own devices, only those added by hand when asked.
    double CalcTotalLen(const std::vector<CSpecDevice>& devices, bool onlyByHand) const;
    // The mass of one unit: the first device's.
    CString CalcTotalMass() const;
    // Pieces, or metres, added by hand.
    double CalcNullDevices() const;
    // Lengths rounded up to whole metres.
    CString GetCountForExel() const;

private:
    bool CountsPieces() const { return m_unit == s_PiceUnit; }
    double GetDifferanceInConunt(const CString& wanted);
    bool AddDevices(double quantity, const CSpecDevice& model);
    bool RemoveDevices(double quantity, double wanted);
    void RemoveNulIdDev(int count);

    std::vector<std::shared_ptr<CRecord>> m_groupRecords;
    std::vector<CSpecDevice> m_devices;
    CString m_pos;
    CString m_name;
    CString m_nameByUser;
    CString m_type;
    CString m_code;
    CString m_plant;
    CString m_unit;
    CString m_count = L"0";
    CString m_mass = L"0.00";
    CString m_blank;
    CString m_xdata;
    CString m_system;
    CString m_net;
    CString m_netDescription;
    CString m_stockUnit;
    CString m_stockCount = L"0.00";
    CString m_comment;
    bool m_work = false;
    int m_supplier = SupplierCustomer;
    int m_index = -1;
};

}  // namespace spec
