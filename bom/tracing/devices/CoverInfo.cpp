/*
 * Reads an insulation cover's sizes and marks through its instructions, and accepts a parameter
 * map only with a GOST and a thickness.
 */
#include "bom/tracing/devices/CoverInfo.h"

#include "bom/tracing/KeyWords.h"

namespace tracing {

using K = DevicesKeyWords;

const CString CoverInfo::s_DevName = L"Изоляция";

bool CoverInfo::SetInfoMap(const ParamMap& info) {
    if (info.empty()) return false;
    SetParams(info);
    // Runs after SetParams because both reads go to the record's own map.
    if (GetGOST().IsEmpty() || GetParamStr(K::s_IsolationThikness).IsEmpty()) return false;
    // A name already given is kept, unlike in the base SetInfoMap, which overwrites it.
    if (Params().count(s_NameParam) == 0) EditParams().emplace(s_NameParam, s_DevName);
    return true;
}

double CoverInfo::GetLength() const { return GetParamDouble(K::s_LRect); }
double CoverInfo::GetWidth() const { return GetParamDouble(K::s_WRect); }
double CoverInfo::GetThickness() const { return GetParamDouble(K::s_IsolationThikness); }
double CoverInfo::GetCompressionK() const { return GetParamDouble(K::s_CompressionKoef); }
CString CoverInfo::GetCoverMark() const { return GetParamStr(K::s_Marking); }
CString CoverInfo::GetTypeStr() const { return GetParamStr(K::s_Type); }

}  // namespace tracing
