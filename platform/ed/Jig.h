#pragma once
// The editor's drag sequence. drag() asks the jig's sampler for the cursor again and again;
// after each sample that moved something it lets update() change the entity and shows what
// entity() gives, until the user picks, types a keyword or a value, presses Enter or
// cancels. Scripts drive it with the prompt answers: "~x,y[,z]" moves the cursor there
// (a sample, nothing picked), "x,y[,z]" picks a point, a keyword or a value is typed, ""
// is Enter and "^C" cancels. Typed points are in the current UCS; the jig gets them in
// world coordinates.

#include <string>

#include "platform/db/data/ResBuf.h"
#include "platform/db/ids/ObjectId.h"
#include "platform/db/ids/RxObject.h"
#include "platform/ge/Array.h"
#include "platform/ge/Point3d.h"

class AcDbEntity;
class AcDbDimData;
using AcDbDimDataPtrArray = AcArray<AcDbDimData*>;

class AcEdJig : public AcRxObject {
public:
    enum UserInputControls {
        kGovernedByOrthoMode = 0x000001,
        kNullResponseAccepted = 0x000002,
        kDontEchoCancelForCtrlC = 0x000004,
        kDontUpdateLastPoint = 0x000008,
        kNoDwgLimitsChecking = 0x000010,
        kNoZeroResponseAccepted = 0x000020,
        kNoNegativeResponseAccepted = 0x000040,
        kAccept3dCoordinates = 0x000080,
        kAcceptMouseUpAsPoint = 0x000100,
        kAnyBlankTerminatesInput = 0x000200,
        kInitialBlankTerminatesInput = 0x000400,
        kAcceptOtherInputString = 0x000800,
        kGovernedByUCSDetect = 0x001000,
        kNoOrthoZ = 0x002000,
    };

    enum DragStatus {
        kModeless = -17,
        kNoChange = -6,
        kCancel = -4,
        kOther = -3,
        kNull = -1,
        kNormal = 0,
        kKW1 = 1,
        kKW2,
        kKW3,
        kKW4,
        kKW5,
        kKW6,
        kKW7,
        kKW8,
        kKW9,
    };

    AcEdJig() = default;
    ~AcEdJig() override = default;

    // Runs the drag until a final input and returns the sampler's status for it; the acquire
    // functions give kNormal for a pick, kKW1.. for the keywords in list order, kNull for
    // Enter, kOther for other text and kCancel for a cancel or the end of the input. A pick
    // the sampler calls kNoChange (the cursor was already there) still ends with kNormal.
    DragStatus drag();

    virtual DragStatus sampler();
    virtual Adesk::Boolean update();
    virtual AcDbEntity* entity() const;
    virtual AcDbDimDataPtrArray* dimData(const double dimScale);
    virtual Acad::ErrorStatus setDimValue(const AcDbDimData* dimData, const double dimValue);

    // Adds the entity to the current space of the working database and closes it.
    AcDbObjectId append();

    // Null until a prompt is set.
    const ACHAR* dispPrompt() const;
    void setDispPrompt(const ACHAR* format, ...);
    // The keywords as acedInitGet takes them.
    const ACHAR* keywordList() const { return m_keywords.c_str(); }
    void setKeywordList(const ACHAR* keywords);
    UserInputControls userInputControls() const { return m_controls; }
    void setUserInputControls(UserInputControls controls);

    // Points in world coordinates; with a base point the rubber band runs from it.
    DragStatus acquirePoint(AcGePoint3d& point);
    DragStatus acquirePoint(AcGePoint3d& point, const AcGePoint3d& basePoint);
    // Radians: a typed number is read in degrees, a point gives the angle to it from the
    // base point (the last point picked without one).
    DragStatus acquireAngle(double& angle);
    DragStatus acquireAngle(double& angle, const AcGePoint3d& basePoint);
    // The text the last sample was answered with when it was no point, else the next answer.
    DragStatus acquireString(ACHAR (&text)[2049]);

    // The rubber band's base of the last point acquired with one (tests read it).
    bool hasRubberBand() const { return m_rubberBand; }
    const AcGePoint3d& rubberBandBase() const { return m_base; }

private:
    // One answer read as the acquire functions read it.
    struct Sample {
        DragStatus status = kCancel;
        bool moved = false;  // the cursor only moved
        bool hasPoint = false;
        AcGePoint3d point;  // world coordinates
        std::wstring text;  // a keyword or other input
    };
    // Points (with cursor moves), numbers, or any text when neither is wanted.
    Sample nextSample(bool wantPoint, bool wantNumber = false);

    std::wstring m_prompt;
    bool m_hasPrompt = false;
    std::wstring m_keywords;
    UserInputControls m_controls = static_cast<UserInputControls>(0);
    bool m_lastMoved = false;
    DragStatus m_lastAcquired = kCancel;
    std::wstring m_pendingText;
    bool m_rubberBand = false;
    AcGePoint3d m_base;
    AcGePoint3d m_lastPick;
};
