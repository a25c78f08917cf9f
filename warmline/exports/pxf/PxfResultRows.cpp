/*
 * Formats calculated pipes and bends as rows of text and makes the headers to match. Both record
 * types share one row template and differ only in the value of the ninth column. Headers and rows
 * are built separately, so a column added or moved in one must change in the other and in
 * kPxfResultColumns.
 */
#include "warmline/exports/pxf/PxfResultRows.h"

#include <array>
#include <string>

#include "common/text/NumberText.h"
#include "converters/pxf/Bend.h"
#include "converters/pxf/Pipe.h"
#include "warmline/exports/pxf/PxfRecords.h"

namespace wl {

namespace {

// Parallel to kResultNames: entry n here is the value under name n there.
constexpr std::array<double pxf::NodeParams::*, 14> kResults = {
    &pxf::NodeParams::Fx,         &pxf::NodeParams::Fy,        &pxf::NodeParams::Fz,
    &pxf::NodeParams::Mx,         &pxf::NodeParams::My,        &pxf::NodeParams::Mz,
    &pxf::NodeParams::dx,         &pxf::NodeParams::dy,        &pxf::NodeParams::dz,
    &pxf::NodeParams::phiDx,      &pxf::NodeParams::phiDy,     &pxf::NodeParams::phiDz,
    &pxf::NodeParams::SigmaEquiv, &pxf::NodeParams::SigmaAllow};

constexpr std::array<const wchar_t*, 14> kResultNames = {
    L"Fx", L"Fy", L"Fz",    L"Mx",    L"My",    L"Mz",           L"dx",
    L"dy", L"dz", L"phiDx", L"phiDy", L"phiDz", L"Sigma%d экв.", L"Sigma%d доп."};

CString Real(double value) { return cmnCommonFuncs::double2string(value, 4, 0.0, true, false); }

CString Whole(int value) { return CString(std::to_wstring(value)); }

// Puts the end's number in place of %d, or after the name when there is none: for end 2, "Fx"
// gives "Fx2" and "Sigma%d доп." gives "Sigma2 доп.".
CString ResultName(const wchar_t* name, int end) {
    std::wstring text = name;
    const std::size_t mark = text.find(L"%d");
    if (mark == std::wstring::npos) return CString(text + std::to_wstring(end));
    return CString(text.replace(mark, 2, std::to_wstring(end)));
}

template <class Record>
std::vector<CString> Row(const Record& record, double size, double scale) {
    std::vector<CString> row;
    // Two ends of 4 columns, the size, the network and two sets of 14 results: 8 + 2 + 28 = 38.
    row.reserve(kPxfResultColumns);
    const auto end = [&row, scale](int node, const AcGePoint3d& point) {
        row.push_back(Whole(node));
        for (const double value : {point.x, point.y, point.z}) row.push_back(Real(value));
    };
    // DrawingPoint divides by the scale, so it must not be 0.
    end(record.GetNodeNum1(), DrawingPoint(record.GetEndpoint1_X(), record.GetEndpoint1_Y(),
                                           record.GetEndpoint1_Z(), scale));
    end(record.GetNodeNum2(), DrawingPoint(record.GetEndpoint2_X(), record.GetEndpoint2_Y(),
                                           record.GetEndpoint2_Z(), scale));
    row.push_back(Real(size));
    row.push_back(CString(record.GetMarking()));
    for (const pxf::NodeParams& end : {record.GetNodeParams1(), record.GetNodeParams2()})
        for (const auto value : kResults) row.push_back(Real(end.*value));
    return row;
}

}  // namespace

std::vector<CString> PxfResultHeaders(const wchar_t* sizeHeader) {
    std::vector<CString> headers = {L"№1", L"X1", L"Y1", L"Z1",      L"№2",
                                    L"X2", L"Y2", L"Z2", sizeHeader, L"Сеть"};
    for (const int end : {1, 2})
        for (const wchar_t* name : kResultNames) headers.push_back(ResultName(name, end));
    return headers;
}

std::vector<CString> PxfResultRow(const pxf::CPipe& pipe, double scale) {
    return Row(pipe, pipe.GetNominalSize(), scale);
}

std::vector<CString> PxfResultRow(const pxf::CBend& bend, double scale) {
    // The radius is shown as the record holds it, not divided by the scale as the ends are.
    return Row(bend, bend.GetRadius(), scale);
}

}  // namespace wl
