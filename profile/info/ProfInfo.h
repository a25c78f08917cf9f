#pragma once
// One longitudinal profile as values: where its frame lies in the drawing, its scales and
// path, its ground lines in profile values and as drawn, pickets and additional data, with
// every conversion between drawing points and station and mark. With B the base point, b the
// base-line vector, o the ordinate vector, H and V the scales and h the horizon, the drawing
// point of station s and mark z is B + b · (s · H · 1000) + o · ((z − h) · V · 1000). The
// operations ending in Ucs take and give points of the current user coordinate system.

#include <array>
#include <map>
#include <vector>

#include "platform/base/strings/CString.h"
#include "platform/db/entities/BlockReference.h"
#include "platform/db/entities/Polyline.h"
#include "platform/db/entities/Xline.h"
#include "platform/ge/Matrix3d.h"
#include "platform/ge/Point2d.h"
#include "platform/ge/Vector2d.h"
#include "plinth/geometry2d/Polyline2d.h"

using ProfLineMap = std::map<CString, geometry::polyline2d>;

class CProfInfo {
public:
    CProfInfo();

    void SetBasePoint(const AcGePoint2d& point) { basePoint = point; }
    const AcGePoint2d& GetBasePoint() const { return basePoint; }
    AcGeVector2d GetBaseLineVec() const { return baseLineVec; }
    AcGeVector2d GetOrdinateVec() const { return ordinateVec; }
    void SetName(const CString& text) { name = text; }
    CString GetName() const { return name; }
    void SetGUID(const CString& text) { guid = text; }
    const CString& GetGUID() const { return guid; }
    void SetHorScale(const double& scale) { horScale = scale; }
    double GetHorScale() const { return horScale; }
    void SetVertScale(const double& scale) { vertScale = scale; }
    double GetVertScale() const { return vertScale; }
    void SetHorizon(const double& newHorizon, const double& newMaxMark);
    // Only lowers the horizon: a higher value is refused.
    bool SetHorizon(const double& newHorizon);
    double GetHorizon() const { return horizon; }
    double GetMaxMark() const { return maxMark; }
    void SetShowName(bool show) { showName = show; }
    bool GetShowName() const { return showName; }
    void SetShowRule(bool show) { showRule = show; }
    bool GetShowRule() const { return showRule; }
    void SetShowScale(bool show) { showScale = show; }
    bool GetShowScale() const { return showScale; }
    void SetShowHorizon(bool show) { showHorizon = show; }
    bool GetShowHorizon() const { return showHorizon; }
    void SetShowDezudiHead(bool show) { showDezudiHead = show; }
    bool GetShowDezudiHead() const { return showDezudiHead; }
    void SetShowDezudiUnion(bool show) { showDezudiUnion = show; }
    bool GetShowDezudiUnion() const { return showDezudiUnion; }
    void SetWaterLevel(const double& level) { waterLevel = level; }
    const double& GetWaterLevel() const { return waterLevel; }
    void SetFrozenDepth(double depth) { frozenDepth = depth; }
    double GetFrozenDepth() const { return frozenDepth; }
    void SetMissingMark(const CString& text) { missingMark = text; }
    void SetMissingEarth(const CString& text) { missingEarth = text; }
    void SetMeterShort(const CString& text) { meterShort = text; }
    void SetPathPntDist(const std::vector<double>& dists) { pathPntDist = dists; }
    const std::vector<double>& GetPathPntDist() const { return pathPntDist; }
    void SetAngleVec(const std::vector<double>& angles) { angleVec = angles; }
    const std::vector<double>& GetAngleVec() const { return angleVec; }
    void SetRedLineMap(const ProfLineMap& lines);
    const ProfLineMap& GetRedLineMap() const { return redLineMap; }
    void SetBlackLineMap(const ProfLineMap& lines);
    const ProfLineMap& GetBlackLineMap() const { return blackLineMap; }

    AcGePoint2d GetProfilePoint(const double& dist, const double& mark) const;
    AcGePoint2d GetProfilePointUcs(const double& dist, const double& mark) const;
    AcGePoint2d GetProfBaseLinePoint(const double& dist) const;
    AcGePoint2d GetProfBaseLinePointUcs(const double& dist) const;
    AcGePoint2d GetProfBaseLinePoint(const AcGePoint2d& point) const;
    AcGePoint2d GetProfBaseLinePointUcs(const AcGePoint2d& point) const;
    double GetProfOrdinate(const AcGePoint2d& point) const;
    double GetProfOrdinateUcs(const AcGePoint2d& point) const;
    bool GetProfOrdinate(const AcDbBlockReference* reference, double& dist) const;
    double GetProfMark(AcGePoint2d point) const;
    double GetProfMarkUcs(AcGePoint2d point) const;
    bool GetProfMark(const AcDbBlockReference* reference, double& mark) const;
    // The mark where the ordinate through the point first meets the polyline.
    bool GetProfMark(const AcDbPolyline* polyline, const AcGePoint2d& point, double& mark) const;
    bool GetProfMarkUcs(const AcDbPolyline* polyline, const AcGePoint2d& point, double& mark) const;
    bool GetProfMark(const AcDbPolyline* polyline, const double& dist, double& mark) const;
    double GetProfHorDistance(const AcGePoint2d& first, const AcGePoint2d& second) const;
    double GetProfHorDistanceUcs(const AcGePoint2d& first, const AcGePoint2d& second) const;
    double GetProfVertDistance(const AcGePoint2d& first, const AcGePoint2d& second) const;
    double GetProfVertDistanceUcs(const AcGePoint2d& first, const AcGePoint2d& second) const;
    double GetProfDistance(const AcGePoint2d& first, const AcGePoint2d& second) const;
    double GetProfDistanceUcs(const AcGePoint2d& first, const AcGePoint2d& second) const;
    double GetHorDistanceMeter(const double& drawn) const;
    double GetVertDistanceMeter(const double& drawn) const;
    double GetHorDistancePnt(const double& meters) const;
    double GetVertDistancePnt(const double& meters) const;
    AcGeMatrix3d GetUcs2ProfMatrix() const;
    CString GetScaleStr(const double& scale) const;

    bool GetRedProfPoint(const double& dist, AcGePoint2d& point) const;
    bool GetBlackProfPoint(const double& dist, AcGePoint2d& point) const;
    // Design line first, existing line otherwise; says on the command line when neither is.
    bool GetProfEarthPoint(const double& dist, AcGePoint2d& point) const;
    bool GetProfEarthPointUcs(const double& dist, AcGePoint2d& point) const;
    // Design line first, existing line otherwise, silently.
    bool GetProfEarthPoint(const AcGePoint2d& onOrdinate, AcGePoint2d& point) const;
    bool GetProfEarthPointUcs(const AcGePoint2d& onOrdinate, AcGePoint2d& point) const;
    // The higher of the two ground points; a tie gives the design point.
    bool GetProfUpEarthPoint(const double& dist, AcGePoint2d& point) const;
    bool GetProfLevelWcs(const AcGePoint2d& point, double& level) const;
    bool GetProfLevel(const double& dist, const double& mark, double& level) const;
    bool GetProfPntByLevelWcs(AcGePoint2d& point, const double& dist, const double& level) const;
    bool IsPointInProf(const AcGePoint2d& point) const;
    bool IsPointInProfUcs(const AcGePoint2d& point) const;
    bool IsPolylineInProf(const AcDbPolyline* polyline) const;
    bool IsPolylineInProf(const geometry::polyline2d& polyline) const;
    // The four corners of the frame: the base point first, then up, along and down.
    using Outline = std::array<AcGePoint2d, 4>;
    Outline GetOutline() const;
    // The box of the corners, widened on every side by `margin`.
    struct Box {
        AcGePoint2d low;
        AcGePoint2d high;
    };
    static Box BoxOf(const Outline& corners, double margin);
    // What the outline's tests take, a point on it too, lies strictly inside its box widened by
    // this: a search among boxes as wide misses nothing they take.
    static constexpr double kOutlineReach = 1e-5;
    // Appends the outline's corners.
    void GetProfPolygon(AcGePoint2dArray& points) const;

    double GetProfIncline(const AcGePoint2d& first, const AcGePoint2d& second) const;
    double GetProfInclineUcs(const AcGePoint2d& first, const AcGePoint2d& second) const;
    AcGePoint2d GetProfPntAtInclineWcs(const AcGePoint2d& point, double dist, double incline,
                                       bool back) const;
    // `through` holds a station in x and a mark in y.
    bool GetLineByInclineCrossPnt(AcGePoint2d& first, AcGePoint2d& second,
                                  const AcGePoint2d& through, const double& incline,
                                  const double& dist1, const double& dist2) const;
    // The part of a net line between two stations, raised by `offset` metres; a new entity
    // the caller owns, or null.
    AcDbPolyline* GetNetLine(const double& dist1, const double& dist2, bool underground,
                             const double& offset) const;
    bool GetNetLine(geometry::polyline2d& line, const double& dist1, const double& dist2,
                    bool underground, const double& offset) const;

    double GetProfLength() const;
    bool GetAngleAtDist(const double& dist, double& angle) const;
    void SetPicketData(int number, const double& plus, const std::vector<double>& lengths);
    void GetPicketData(int& number, double& plus, std::vector<double>& lengths) const;
    // The start as "number+plus", the lengths as texts with a point or a comma.
    bool SetPicketData(const CString& start, const std::vector<CString>& lengths);
    bool GetPicketData(int& number, double& plus, std::vector<CString>& lengths) const;
    bool GetPicket(double dist, int& number, double& plus) const;
    void SetAddData(const CString& key, const CString& value);
    bool GetAddData(const CString& key, CString& value) const;
    void CopyAddData(const CProfInfo& other);

    // A horizon under every vertex of both maps, lowered by the reserve and truncated toward
    // zero; with no vertex to go by the horizon stays as passed.
    static bool CalcHorizon(const ProfLineMap& red, const ProfLineMap& black, double& horizon,
                            const double& reserve);
    // The points along a path as a ground line in profile values under `name`.
    static void Dtm2Prof(const CString& name, const AcArray<AcGePoint3d>& points,
                         const double& scale, ProfLineMap& lines);

    AcGePoint2d basePoint;
    AcGeVector2d baseLineVec;
    AcGeVector2d ordinateVec;
    CString name;
    double horScale = 0.0;
    double vertScale = 0.0;
    double horizon = 0.0;
    double maxMark = 0.0;
    double length = -1.0;
    bool showName = true;
    bool showRule = true;
    bool showScale = true;
    bool showHorizon = true;
    bool showDezudiHead = true;
    bool showDezudiUnion = false;
    CString missingMark;
    CString missingEarth;
    CString meterShort;
    std::vector<double> pathPntDist;
    std::vector<double> angleVec;
    ProfLineMap redLineMap;
    ProfLineMap blackLineMap;
    ProfLineMap drawnRedLines;
    ProfLineMap drawnBlackLines;
    geometry::polyline2d overgroundNetLine;
    geometry::polyline2d undergroundNetLine;
    int picketNumber = 0;
    double picketPlus = 0.0;
    std::vector<double> picketLengths;
    double frozenDepth = 0.0;
    CString guid;
    std::map<CString, CString> addData;
    double waterLevel = 0.0;

private:
    bool CreateTmpLine(const AcGePoint2d& point, const AcGeVector2d& direction,
                       geometry::polyline2d& line) const;
    bool CreateOrdinateLine(const AcGePoint2d& point, geometry::polyline2d& line) const;
    void CreateOrdinateXLine(const AcGePoint2d& point, AcDbXline& line) const;
    double GetDistanceAtDirection(const AcGePoint2d& first, const AcGePoint2d& second,
                                  const AcGeVector2d& direction) const;
    bool GetProfLinePoint(const AcGePoint2d& onOrdinate, const ProfLineMap& lines,
                          AcGePoint2d& point) const;
    // Cuts the polyline to the stretch between two of its points, in its own direction.
    bool CutPolyline(AcDbPolyline* polyline, const AcGePoint2d& first,
                     const AcGePoint2d& second) const;
};
