#pragma once
// What creators and operations share: reading their parameters as expressions over the
// run's values, their required children and the graphic settings of a trailing "opt".

#include <array>
#include <initializer_list>
#include <utility>

#include "bom/construction/interpreter/ConstructSteps.h"
#include "platform/ge/ErrorStatus.h"
#include "platform/ge/Point2d.h"
#include "platform/ge/Vector3d.h"

class CDeviceOpt;

template <class Step>
class CStepReaders : public Step {
public:
    // An expression, or the bare name of a value; 0 when neither gives a number.
    double ReadReal(CMarkup& markup, const wchar_t* attribute) const;
    // The leading digits of the evaluated text; 0 when it does not evaluate.
    int ReadInt(CMarkup& markup, const wchar_t* attribute) const;
    CString ReadText(CMarkup& markup, const wchar_t* attribute) const;
    // x, y and z; an absent one is 0.
    void ReadVector(CMarkup& markup, AcGeVector3d& vector) const;
    AcGePoint2d ReadPoint2d(CMarkup& markup) const;
    AcGePoint3d ReadPoint3d(CMarkup& markup) const;
    void ReadPoint(CMarkup& markup, AcGePoint2d& point) const { point = ReadPoint2d(markup); }
    void ReadPoint(CMarkup& markup, AcGePoint3d& point) const { point = ReadPoint3d(markup); }

    // The child next after the last one found, or a missing-tag error naming it.
    static bool FindRequired(CMarkup& markup, const wchar_t* tag, CInstructionContext& context);
    // The required points, in the order given.
    template <class Point>
    bool ReadPoints(CMarkup& markup,
                    std::initializer_list<std::pair<const wchar_t*, Point*>> points,
                    CInstructionContext& context) const {
        for (const auto& [tag, point] : points) {
            if (!FindRequired(markup, tag, context)) return false;
            ReadPoint(markup, *point);
        }
        return true;
    }
    bool ReadPoints2d(CMarkup& markup,
                      std::initializer_list<std::pair<const wchar_t*, AcGePoint2d*>> points,
                      CInstructionContext& context) const {
        return ReadPoints(markup, points, context);
    }
    bool ReadPoints3d(CMarkup& markup,
                      std::initializer_list<std::pair<const wchar_t*, AcGePoint3d*>> points,
                      CInstructionContext& context) const {
        return ReadPoints(markup, points, context);
    }
    // "first-point", "second-point" and "third-point".
    template <class Point>
    bool ReadThreePoints(CMarkup& markup, std::array<Point, 3>& points,
                         CInstructionContext& context) const {
        return ReadPoints<Point>(markup,
                                 {{L"first-point", &points[0]},
                                  {L"second-point", &points[1]},
                                  {L"third-point", &points[2]}},
                                 context);
    }
    // The one attribute of a required child, by ReadReal.
    bool ReadScalar(CMarkup& markup, const wchar_t* tag, const wchar_t* attribute, double& value,
                    CInstructionContext& context) const;
    // The optional "normal"; `fallback` when it is absent.
    AcGeVector3d ReadNormal(CMarkup& markup, const AcGeVector3d& fallback) const;

    // Code 128 with the status unless it is eOk.
    static bool CheckStatus(Acad::ErrorStatus status, CInstructionContext& context);

    // The settings in force, changed by an "opt" that follows, put on the entity.
    bool ApplyOpt(CMarkup& markup, AcDbEntity* entity, CDeviceOpt& options,
                  const CString& defaultLayer, CInstructionContext& context) const;
    // The layer placeholder turned into the default layer, then the settings put on the
    // entity; code 0x800 when they cannot be.
    static bool ApplySettings(AcDbEntity* entity, CDeviceOpt& options, const CString& defaultLayer,
                              CInstructionContext& context);
    // The settings of the "opt" element the markup stands on; false for an empty layer.
    // Creators evaluate the names of line types, their files and materials; operations
    // take them as written.
    bool ReadOpt(CMarkup& markup, CDeviceOpt& options) const;

    // The layer the run's settings give, "0" without settings.
    static CString DeviceLayer(const CEntOptItem* settings);
    // A copy of the run's settings when they are a device's, else a default record.
    static CDeviceOpt SettingsCopy(const CEntOptItem* settings);

protected:
    ~CStepReaders() = default;

    // The evaluated text, or nothing when the expression fails.
    bool Evaluate(CMarkup& markup, const wchar_t* attribute, CString& text) const;

private:
    // A line type, line-type file or material name of "opt".
    CString ReadName(CMarkup& markup, const wchar_t* attribute) const;
};

extern template class CStepReaders<CEntityCreator>;
extern template class CStepReaders<CConstructOperation>;
