#pragma once
// The base of the transformers: each turns one content record of its kind into cell objects
// laid out in a cell's frame. Texts are laid out on scratch multiline texts that never
// enter a drawing, measured with the style's text options.

#include <vector>

#include "dezudi/layout/content/CellObjectInfo.h"
#include "dezudi/layout/content/ContentPoint.h"
#include "dezudi/layout/objects/CellObject.h"
#include "platform/base/strings/CString.h"
#include "platform/ge/Scale.h"

class AcDbMText;

class Controler {
public:
    Controler() = default;
    Controler(const Controler&) = delete;
    Controler& operator=(const Controler&) = delete;
    virtual ~Controler() = default;

    void SetContent(const CellObjectInfoPtr& content) { m_content = content; }
    // The style is kept by address until the next frame.
    void SetFrame(const CellObjectStyle& style, const AcGePoint2d& basePoint, const double& height,
                  const double& width, const AcGeVector2d& direction);
    void SetAction(const dezudi::Action& action) { m_action = action; }

    // False, and nothing appended, for a record of another kind.
    virtual bool Transform(CellObjectList& objects) = 0;

protected:
    const CellObjectInfoPtr& Content() const { return m_content; }

    // The drawing point s along the cell and d below its top edge.
    AcGePoint2d CellPosition(double s, double d) const;
    // The point moved by a length along the x direction turned by an angle in radians.
    AcGePoint2d Offset(const AcGePoint2d& point, double length, double angle) const;
    AcGePoint2d PointOf(const dezudi::Point& point) const;
    // A rotation against the x axis of the cell, radians, made one against the drawing's.
    double AngleOf(double angle) const;

    // Applies the style's text options and height and puts the text at the origin.
    bool Measure(AcDbMText& text, double& height, double& width) const;
    void MakeText(const AcDbMText& text, bool ownRotation, CellObjectList& objects) const;
    void MakeLine(const AcGePoint2d& from, const AcGePoint2d& to, CellObjectList& objects) const;
    void MakeBlockRef(const CString& name, const CString& path, const AcGePoint2d& position,
                      double angle, const AcGeScale2d& scale, CellObjectList& objects) const;
    void MakeNote(const std::vector<CString>& rows, const AcGePoint2d& anchor,
                  CellObjectList& objects) const;

    // The placements of texts: false when a step fails; the text keeps what was set.
    bool PlaceText(AcDbMText& text, const CString& contents, double s, int verticalMode,
                   double offset) const;
    bool PlaceLineText(AcDbMText& text, const CString& contents, double s, double gap,
                       double offset) const;
    bool PlaceSpanText(AcDbMText& text, const CString& contents, double offset, double s1,
                       double s2) const;
    // As PlaceSpanText, a unit below the top edge, flush with the lines.
    bool PlaceCrossSpanText(AcDbMText& text, const CString& contents, double offset, double s1,
                            double s2) const;
    bool PlaceHeadText(AcDbMText& text, const CString& contents, double offset) const;

    bool SetDirection(AcDbMText& text, const AcGeVector2d& direction) const;
    bool SetLocation(AcDbMText& text, const AcGePoint2d& point) const;

    int StyleVerticalMode() const;
    int StyleHorizontalMode() const;
    const CellObjectStyle& Style() const { return *m_style; }

    double m_height = 0.0;
    double m_width = 0.0;
    AcGeVector2d m_dirX;
    AcGeVector2d m_dirY;

private:
    CellObjectInfoPtr m_content;
    AcGePoint2d m_basePoint;
    const CellObjectStyle* m_style = nullptr;
    dezudi::Action m_action = dezudi::None;

    // Queues the action and gives the style.
    void Finish(const CCellObjectPtr& object, CellObjectList& objects) const;
};

// A transformer of one kind: checks the record's kind and hands it on as its own record.
template <dezudi::Type Kind, class Record>
class KindTransformer : public Controler {
public:
    bool Transform(CellObjectList& objects) override {
        if (!Content() || Content()->GetType() != Kind) return false;
        Draw(static_cast<const Record&>(*Content()), objects);
        return true;
    }

protected:
    virtual void Draw(const Record& record, CellObjectList& objects) = 0;
};

// One of three values by a mode: Left or Top, Center or Middle, Right or Bottom; an unknown
// mode takes the first.
double ByMode(int mode, double first, double middle, double last);
