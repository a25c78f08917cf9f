/*
 * Stores and restores a net in separate parts: section data and pipe lines as extended data, the
 * axis ends as graphics. The pipe lines travel as one text, built by FormatNetInfoVec and taken
 * apart by ParseNetInfoVec, so their format is settled there and not here. The property rows show
 * only the section number and the two axis ends.
 */
#include "warmline/scheme/net/SchNet.h"

#include "core/params/CoreMapAccess.h"
#include "options/records/EntOptItem.h"
#include "plinth/module/GeConversions.h"
#include "warmline/options/OptionVariables.h"

namespace wl::scheme {

void CSchNet::Data2Map(CoreMap& map, DataType part) const {
    map.clear();
    const SchNetData& info = GetInfo();
    if (part == eXData) {
        // FormatNetInfoVec appends to its text, so it has to start from an empty string.
        CString lines;
        FormatNetInfoVec(info.netInfoVec, lines);
        SetDataToCoreMap(map, L"sectNum", info.sectNum);
        SetDataToCoreMap(map, L"sectDir", info.sectDir);
        SetDataToCoreMap(map, L"netInfoVec", lines);
    } else if (part == eGrafix) {
        SetDataToCoreMap(map, L"startPt", kest::cad::ToAcGe(info.startPt));
        SetDataToCoreMap(map, L"endPt", kest::cad::ToAcGe(info.endPt));
    } else if (part == eLabel) {
        SetDataToCoreMap(map, L"ForWorking", CString());
    }
}

bool CSchNet::Map2Data(const CoreMap& map, DataType part) {
    SchNetData& info = GetInfo();
    if (part == eXData) {
        CString lines;
        if (!GetDataFromCoreMap(map, L"sectNum", info.sectNum) ||
            !GetDataFromCoreMap(map, L"sectDir", info.sectDir) ||
            !GetDataFromCoreMap(map, L"netInfoVec", lines))
            return false;
        // The parser's result is not passed on: a malformed entry ends the list, the pipe lines
        // before it are kept, and the net still loads.
        ParseNetInfoVec(lines, info.netInfoVec);
    } else if (part == eGrafix) {
        // Both ends are read into locals first, so a missing one leaves the axis in the record
        // unchanged.
        AcGePoint2d start, end;
        if (!GetDataFromCoreMap(map, L"startPt", start) || !GetDataFromCoreMap(map, L"endPt", end))
            return false;
        info.startPt = kest::cad::ToKest(start);
        info.endPt = kest::cad::ToKest(end);
    }
    return true;
}

const CEntOptItem& CSchNet::GetDefOptions() const {
    return OptionValue<CEntOptItem>(L"scheme", L"scheme-trace-line-opt");
}

void CSchNet::FillRows(plan::CPropertyRows& rows) const {
    const SchNetData& info = GetInfo();
    rows.Group(L"Общие")
        .Text(L"Разрез", info.sectNum, L"Номер разреза для участка сети.")
        .Group(L"Геометрия")
        .Point(L"Начало", kest::cad::ToAcGe(info.startPt), L"Начальная точка участка сети.")
        .Point(L"Конец", kest::cad::ToAcGe(info.endPt), L"Конечная точка участка сети.");
}

}  // namespace wl::scheme
