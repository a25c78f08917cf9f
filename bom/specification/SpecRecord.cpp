/*
 * Works out a specification row's quantity and unit mass from its devices, and turns a wanted
 * quantity back into devices. CalcDevices rewrites the count and mass texts from the device list.
 * SetCount goes the other way: it takes the difference between the wanted and the counted
 * quantity, adds or removes devices added by hand, and counts again. The count therefore shows
 * what the devices give, which may differ from what was asked. Device lengths are in millimetres,
 * the row's quantities in metres.
 */
#include "bom/specification/SpecRecord.h"

#include <algorithm>
#include <cmath>

#include "bom/construction/device/Armature.h"
#include "bom/tracing/KeyWords.h"
#include "bom/tracing/devices/AbstructDevice.h"
#include "common/text/NumberText.h"

namespace spec {

// Units are compared as exact text, the full stop included; a row whose unit differs from this one
// at all is handled by length in SetCount.
const CString CRecord::s_PiceUnit = L"шт.";
const CString CRecord::s_MUnit = L"м.";
const CString CRecord::s_PercentUnit = L"%";

namespace {

// Smaller quantities count as nothing, so a rounding remainder does not become an extra piece.
constexpr double kTolerance = 1e-6;
// The own parameter that holds the length of one piece added by hand.
const CString kPieceLength = L"L, мм";

using cmnCommonFuncs::string2double;

CString WithComma(double value, int decimals) {
    return cmnCommonFuncs::double2string(value, decimals, 0.0, true, false);
}

CString Formatted(const wchar_t* format, double value) {
    CString text;
    text.Format(format, value);
    return text;
}

bool ByHand(const CSpecDevice& device) { return device.GetDraftDeviceId().isNull(); }

void ChangeParam(CArmature& device, const CString& name, const CString& value) {
    ParamMap params = device.GetParamMap();
    params[name] = value;
    device.SetParamMap(params);
}

// The standard length of a piece, in metres, from the device's base parameters.
double StandardLength(const CArmature& device) {
    tracing::CAbstructDevice calculated;
    calculated.SetName(device.GetName());
    ParamMap info;
    device.GetInfoMap(info);
    calculated.SetInfoMap(info);
    return calculated.GetParamDouble(tracing::DevicesKeyWords::s_L) / 1000.0;
}

}  // namespace

SpecType::Item CRecord::GetType() const {
    return IsGroup() ? SpecType::ItemGroup : SpecType::ItemRecord;
}

bool CRecord::GetRowMap(ColumnMap& columns) const {
    columns.clear();
    // The texts stand in the order of SpecType::Column, whose values index them below.
    const CString* texts[] = {&m_pos,  &m_name,  &m_type, &m_code,  &m_plant,
                              &m_unit, &m_count, &m_mass, &m_blank, &m_xdata};
    for (int column = SpecType::ColPos; column <= SpecType::ColXData; ++column)
        columns[static_cast<SpecType::Column>(column)] = *texts[column];
    return true;
}

void CRecord::SetPos(const CString& pos) {
    m_pos = pos;
    for (CSpecDevice& device : m_devices) device.SetSpecNum(pos);
}

const CString& CRecord::GetCurrentName() const {
    return m_nameByUser.IsEmpty() ? m_name : m_nameByUser;
}

void CRecord::CalcDevices() {
    // A row in a unit other than these two keeps the count text it has.
    if (CountsPieces()) m_count = CalcTotalCount();
    if (m_unit == s_MUnit) m_count = CalcTotalLen(m_devices);
    m_mass = CalcTotalMass();
}

// The stock goes through SetCount and so becomes devices added by hand. With 10 pieces and 20
// percent, 10 * 20 / 100 + 10 asks for 12, and two devices are added. A second call would add
// stock on top of stock.
void CRecord::CalcDevicesWithStock() {
    const double stock = string2double(m_stockCount);
    const double count = string2double(m_count);
    if (m_stockUnit == s_PercentUnit)
        SetCount(WithComma(count * stock / 100.0 + count, 2));
    else
        SetCount(WithComma(count + stock, 0));
}

CString CRecord::CalcTotalCount() const {
    CString text;
    text.Format(L"%d", static_cast<int>(m_devices.size()));
    return text;
}

CString CRecord::CalcTotalLen(const std::vector<CSpecDevice>& devices) const {
    return Formatted(L"%.2f", CalcTotalLen(devices, false) / 1000.0);
}

double CRecord::CalcTotalLen(const std::vector<CSpecDevice>&, bool onlyByHand) const {
    double length = 0.0;
    for (const CSpecDevice& device : m_devices)
        if (!onlyByHand || ByHand(device))
            length += device.GetDraftDeviceParamDouble(tracing::DevicesKeyWords::s_LR);
    return length;
}

CString CRecord::CalcTotalMass() const {
    if (m_devices.empty()) return L"0.0";
    return Formatted(L"%.2f",
                     m_devices.front().GetDraftDeviceParamDouble(tracing::DevicesKeyWords::s_M));
}

double CRecord::CalcNullDevices() const {
    if (!CountsPieces()) return CalcTotalLen(m_devices, true) / 1000.0;
    return static_cast<double>(std::count_if(m_devices.begin(), m_devices.end(), ByHand));
}

CString CRecord::GetCountForExel() const {
    if (CountsPieces()) return m_count;
    // 12.30 metres are given as 13.00, while the row's own count stays 12.30.
    return Formatted(L"%.2f", std::ceil(string2double(m_count)));
}

double CRecord::GetDifferanceInConunt(const CString& wanted) {
    CalcDevices();
    return string2double(wanted) - string2double(m_count);
}

void CRecord::SetCount(const CString& count) {
    const double difference = GetDifferanceInConunt(count);
    // Without a device there is no model to copy, so the row stays empty whatever is asked.
    if (m_devices.empty()) return;
    if (difference < 0.0) {
        RemoveDevices(-difference, string2double(count));
    } else {
        const CSpecDevice model = m_devices.front();
        AddDevices(difference, model);
    }
    CalcDevices();
}

// With a standard length of 6 metres, 15 metres make 2.5 pieces: two of 6000 mm and one of 0.5 * 6
// * 1000 = 3000 mm. A row in lengths gets nothing when the standard length is missing.
bool CRecord::AddDevices(double quantity, const CSpecDevice& model) {
    if (quantity < kTolerance) return false;
    CSpecDevice piece = model;
    piece.SetDraftDeviceIdNULL();
    if (CountsPieces()) {
        m_devices.insert(m_devices.end(), static_cast<std::size_t>(quantity), piece);
        return true;
    }
    const double length = StandardLength(piece.GetDraftDevice());
    if (length < kTolerance) return false;
    const double pieces = quantity / length;
    const double whole = std::floor(pieces);
    ChangeParam(piece.GetDraftDevice4M(), kPieceLength, WithComma(length * 1000.0, 2));
    m_devices.insert(m_devices.end(), static_cast<std::size_t>(whole), piece);
    if (pieces - whole > kTolerance) {
        ChangeParam(piece.GetDraftDevice4M(), kPieceLength,
                    WithComma((pieces - whole) * length * 1000.0, 2));
        m_devices.push_back(piece);
    }
    return true;
}

bool CRecord::RemoveDevices(double quantity, double wanted) {
    if (quantity < kTolerance) return false;
    if (m_devices.empty()) return true;
    // Copied before anything is erased, since the first device may itself be one added by hand.
    const CSpecDevice model = m_devices.front();
    if (CountsPieces()) {
        RemoveNulIdDev(static_cast<int>(quantity));
        return true;
    }
    // Lengths are not trimmed but rebuilt. With 10 metres placed, two 6 metre pieces by hand and
    // 18 wanted, both pieces go and the missing 8 metres are added as 6 and 2.
    RemoveNulIdDev(static_cast<int>(std::count_if(m_devices.begin(), m_devices.end(), ByHand)));
    const double rest = wanted - CalcTotalLen(m_devices, false) / 1000.0;
    if (rest >= kTolerance) AddDevices(rest, model);
    return true;
}

void CRecord::RemoveNulIdDev(int count) {
    // Erasing invalidates the iterators, so each pass searches afresh; it stops early once only
    // placed devices are left.
    for (int removed = 0; removed < count; ++removed) {
        const auto found = std::find_if(m_devices.begin(), m_devices.end(), ByHand);
        if (found == m_devices.end()) return;
        m_devices.erase(found);
    }
}

}  // namespace spec
