#pragma once
// Fills one cellar section with the data of a profile: its head, then every data row, point
// rows as content records at stations and range rows through the section's inserters over
// the stretches between neighbouring stations. It keeps nothing between runs.

#include <utility>
#include <vector>

#include "dezudi/DezudiHost.h"
#include "dezudi/DezudiTypes.h"
#include "platform/base/strings/CString.h"

class CPart;

namespace dezudi {

// One value of a length-and-incline range; kind 2 marks an incline.
struct CellValue {
    int kind = 0;
    double value = 0.0;
    CString text;
};

class CPartFiller {
public:
    CPartFiller(IDezudiInterface* dataInterface, double scale, int templateVersion);

    // False for a null section, a head that cannot be filled or the first row that fails;
    // rows after a failure are not filled.
    bool UpdatePart(CPart* part);
    // The kinds placed at single stations.
    static bool IsPointObject(Type kind);

    // Number to text, trailing zeros of the fraction dropped when asked.
    static CString ConvertToStr(double value, int precision, double multiplicity, bool comma,
                                bool trim);
    // Drops repeated neighbours, then joins with nothing, a blank or a line feed.
    static CString MergeData(std::vector<CString>& texts, int separator);
    // The turn of the network as a text; empty for small and right angles.
    static void PathTurnDesc(double angle, CString& text);
    // Sorts and drops stations closer than 1e-6 to the last kept.
    static void ClearDublicates(std::vector<double>& stations);
    // Applies the template's rules for the place, or the built-in turn text before version 2.
    void ProcessExceptions(const CDataKeys& keys, const CString& place, double value,
                           CString& text) const;

private:
    using Range = std::pair<double, double>;
    using PointList = std::vector<std::pair<double, std::vector<CString>>>;
    using RangeList = std::vector<std::pair<Range, CString>>;
    using LIList = std::vector<std::pair<Range, std::pair<CellValue, CellValue>>>;

    bool FillHead(Type kind);
    bool FillPointObjects(const CDataKeys& keys);
    void TakePointData(const CDataKeys& keys, const std::vector<double>& stations,
                       PointList& points) const;
    static void InsertData(const CDataKeys& keys, double station, const std::vector<CString>& texts,
                           PointList& points);
    static void InsertData(double station, const CString& text, PointList& points);
    static void MergeByOrdinate(const CDataKeys& keys, PointList& points);
    static void PicketsDesc(std::vector<CString>& pointTexts, std::vector<CString>& valueTexts,
                            std::vector<double>& values);
    static void CorrectInclineStr(CString& text);
    static bool CheckAutoRotate(const CDataKeys& keys);
    bool UseDataKeysTextOptions() const;
    std::vector<double> CollectStations(const CDataKeys& keys, IDezudiSource& source) const;

    bool FillRangeObjects(const CDataKeys& keys);
    static void MakeRangeList(const std::vector<double>& stations, std::vector<Range>& ranges);
    // Kinds 5, 10 and 11: one inserter setting per kind after the common ones.
    bool FillSpanText(const CDataKeys& keys, const std::vector<Range>& ranges);
    bool FillGradLength(const CDataKeys& keys, const std::vector<Range>& ranges);
    void TakeDatas(const CDataKeys& keys, const std::vector<Range>& ranges, RangeList& list) const;
    void TakeLIDatas(const CDataKeys& keys, const std::vector<Range>& ranges, LIList& list);
    void MergeRanges(const CDataKeys& keys, RangeList& list) const;
    void MergeLIRanges(const CDataKeys& keys, LIList& list);
    static bool IsSimilarRange(const std::pair<Range, CString>& a,
                               const std::pair<Range, CString>& b);
    static bool IsSimilarLIRange(const CDataKeys& keys, const LIList::value_type& a,
                                 const LIList::value_type& b);
    CellValue TakeRangeValue(IDezudiData& data, const Range& range, int digits, double step) const;

    IDezudiInterface* dataInterface;
    CPart* part = nullptr;
    IDezudiData* firstData = nullptr;
    IDezudiData* secondData = nullptr;
    double scale;
    double multiplicity = 0.0;
    double secondMultiplicity = 0.0;
    int templateVersion;
    int precision = 0;
    int secondPrecision = 0;
    bool trimZeros = false;
};

}  // namespace dezudi
