#pragma once
// The driver of a profile frame: it inserts the frame block and derives the profile's axes
// from it, and reads the frame's position, axes and name back before the graphic core reads
// the stored parts. The profile's own graphics are tied to the frame by marks in extended
// data; the drawing's object cache finds them by their graphic codes.

#include <map>
#include <memory>
#include <vector>

#include "core/drivers/KestDriver.h"
#include "dezudi/ObjectSelection.h"
#include "platform/db/entities/Polyline.h"
#include "platform/db/ids/ObjectId.h"
#include "profile/driver/FrameGraphics.h"
#include "profile/view/ProfView.h"

class CProfDriver : public CKestDriver {
public:
    using ObjectCache = std::map<int, AcDbObjectIdArray>;

    // Graphic codes of the profile's graphics, written under the view's application.
    static constexpr int kScaleRuleCode = 35;
    static constexpr int kOrdinateCode = 36;
    static constexpr int kRedLineCode = 37;
    static constexpr int kBlackLineCode = 38;

    // Load mode 1 finds the graphics by searching the whole drawing; any other mode takes
    // them from the cache, which the caller keeps alive as long as the driver.
    CProfDriver(int loadMode, const ObjectCache& objectCache);
    // Shares the driven object and the cache.
    CProfDriver(const CProfDriver& other);
    CProfDriver& operator=(const CProfDriver&) = delete;
    ~CProfDriver() override = default;

    bool Draw() override;
    bool Load() override;
    // Erases the graphics, the horizon note and the cellar, then the frame.
    bool Erase() override;
    // Draws the rule, the ground lines, the net lines, the levels and the cellar.
    bool SerializeGraphicStore(AcDbEntity* entity, CoreMap& map) override;
    // Reads the graphics back on a view's first load, then attaches the cellar.
    bool SerializeGraphicLoad(AcDbEntity* entity, CoreMap& map) override;

    static CString GetScaleStr(const double& scale);
    // The scale from a ratio text such as "1:500"; 0 for anything else.
    static double GetScaleDbl(const CString& text);

    // Puts the points into the drawn line of that name; false when there is none.
    bool UpdateGroundLines(const CString& name, AcGePoint2dArray points, bool red);
    // Appends the lines of the colour that belong to this frame, and rebuilds its maps.
    void LoadGroundLines(AcDbObjectIdArray& ids, bool red);
    bool DrawScaleLine(CProfView* view);
    bool LoadScaleLine();
    // Draw, update or erase the line; a level of 0 erases it.
    bool DrawWaterLevel();
    bool DrawFrozenDepth();
    // The depth of the line under the ground at station 0.
    bool LoadWaterLevel();
    bool LoadFrozenDepth();
    // Appends the ordinates lying in the profile as (station, 0) and keeps their entities.
    void LoadOrdinates(AcGePoint2dArray& stations);
    static void LoadOrdinateAdd(const AcDbObjectId& ordinateId, AcDbObjectId& textId,
                                AcDbObjectId& fatId);
    static void LoadNoteByLine(const AcDbObjectId& lineId, AcDbObjectId& noteId);

    // An ordinate: a thin line from the base line up to the point, a fat foot when the line
    // options carry a width, and a text along it when the text is not empty.
    static bool DrawOrdinate(const CProfView& view, const AcGePoint2d& point, const CString& text,
                             const CPolyOptItem& lineOpt, const CMTextOptItem& textOpt,
                             AcDbObjectId& ordinateId, AcDbObjectId& textId);
    static bool DrawOrdinate(const CProfView& view, const AcDbBlockReference* block,
                             const CString& text, const CPolyOptItem& lineOpt,
                             const CMTextOptItem& textOpt, AcDbObjectId& ordinateId,
                             AcDbObjectId& textId);
    // An empty text erases the ordinate's text.
    static bool MoveOrdinate(const CProfView& view, const AcGePoint2d& point, const CString& text,
                             const AcDbObjectId& ordinateId);
    // The fat line from the foot along the ordinate; the text point comes back at its middle.
    static bool MoveOrdinateFatLine(const CProfView& view, AcDbPolyline* fatLine,
                                    AcGePoint2d& textPoint, const AcGePoint2d& foot);
    static bool GetOrdinateText(const AcDbObjectId& ordinateId, CString& text);
    static void DeleteOrdinate(const AcDbObjectId& ordinateId);
    // A level line along the base line and a note pointing at it.
    static bool DrawNote(const CProfView& view, const AcGePoint2d& point, const CString& text,
                         AcDbObjectId& lineId, AcDbObjectId& noteId, ProfOpt::NoteAllign align);
    // Puts the level line back along the base line at the point; an empty text keeps the note's.
    static bool MoveNote(const CProfView& view, const AcGePoint2d& point, const CString& text,
                         const AcDbObjectId& lineId);
    static void DeleteNote(const AcDbObjectId& lineId);
    // An aligned dimension between two stations that measures in metres.
    static bool DrawDimLine(const CProfView& view, const double& station1, const double& station2,
                            AcDbObjectId& dimId);
    // A block at a station and level, turned with the profile's axes.
    static bool CreateBlockRef(const CProfView& view, const CString& templatePath,
                               const CString& blockName, const double& station, const double& level,
                               AcDbObjectId& blockId);
    // The cellar, when the view has one, set to the view's geometry and display switches and
    // stored under the view's handle.
    static bool StoreDezudi(CProfView& view);
    // A run of frames read from the cache takes the cellars' entities by their marks, and its
    // graphics from one filing of the cache's, read once for all of them.
    void BeginLoads() override;
    // Only the cellars' marks filed once, for a run of frames read and drawn again one after
    // the other: each draws only its own cellar, and the graphics it looks up while it draws
    // are searched as they stand. EndLoads ends it.
    void BeginCellarMarks();
    void EndLoads() override {
        cellarMarks.reset();
        frameGraphics.reset();
    }

protected:
    CProfView* View() const { return dynamic_cast<CProfView*>(GetObject()); }

    int loadMode;
    const ObjectCache* objectCache;
    bool readLegacyDezudi = true;
    std::map<CString, CString> legacyDezudiMap;
    // Only for a run of loads from the cache.
    std::unique_ptr<CCellarMarks> cellarMarks;
    std::unique_ptr<CFrameGraphics> frameGraphics;

private:
    bool GetTransform(AcDbBlockReference* frame, CProfView* view);
    bool DrawGroundLines(bool red);
    void CreatePolyline(ProfLineMap& drawn, const AcGePoint2dArray& points, const CString& name,
                        CProfView* view, const CPolyOptItem& options, const CString& application,
                        AcDbObjectId& id);
    void Prof2Plan(const ProfLineMap& drawn, ProfLineMap& profile) const;
    // The water level, or with `frozen` the frozen depth.
    bool DrawLevel(bool frozen);
    bool LoadLevel(bool frozen);
    // Writes a mark on the frame, through the frame the graphic core holds open when it does.
    bool MarkFrame(const CString& application, const AcDbHandle& handle);
    // Load mode 1 searches the drawing for entities with all the applications; any other
    // mode takes the cache's entities of the code.
    bool Candidates(const std::vector<CString>& types, const std::vector<CString>& applications,
                    int code, AcDbObjectIdArray& ids) const;
    // The same for graphics tied to the view's frame by its handle, and for those that may
    // lie in its outline: in a run of loads, only the run's filing of them.
    bool CandidatesOfFrame(const std::vector<CString>& types,
                           const std::vector<CString>& applications, int code,
                           const CProfView& view, AcDbObjectIdArray& ids) const;
    bool CandidatesInOutline(const std::vector<CString>& types,
                             const std::vector<CString>& applications, int code,
                             const CProfView& view, AcDbObjectIdArray& ids) const;
    void SplitNetLines(CProfView& view) const;
    void LoadDezudi(CProfView& view);
    bool ReadFrame(CProfView& view);

    // The frame as the graphic core holds it open while it stores the graphics.
    AcDbEntity* openFrame = nullptr;
};

// Replaces the target's vertices by the source's, without bulges or widths.
void CopyVertices(AcDbPolyline* target, const AcDbPolyline* source);

// Writes the graphic code as the integer item 7500 under the view's application.
bool MarkGraphicCode(const CProfView& view, const AcDbObjectId& id, int code);
// The same on an entity open for write.
bool MarkGraphicCode(const CProfView& view, AcDbEntity* entity, int code);
