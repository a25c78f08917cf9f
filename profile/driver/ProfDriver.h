#pragma once
// The driver of a profile frame: it inserts the frame block and derives the profile's axes
// from it, and reads the frame's position, axes and name back before the graphic core reads
// the stored parts. The profile's own graphics are tied to the frame by marks in extended
// data; the drawing's object cache finds them by their graphic codes.

#include <map>

#include "core/drivers/KestDriver.h"
#include "platform/db/ids/ObjectId.h"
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

    static CString GetScaleStr(const double& scale);
    // The scale from a ratio text such as "1:500"; 0 for anything else.
    static double GetScaleDbl(const CString& text);

protected:
    CProfView* View() const { return dynamic_cast<CProfView*>(GetObject()); }

    int loadMode;
    const ObjectCache* objectCache;
    bool readLegacyDezudi = true;
    std::map<CString, CString> legacyDezudiMap;

private:
    bool GetTransform(AcDbBlockReference* frame, CProfView* view);
};

// Writes the graphic code as the integer item 7500 under the view's application.
bool MarkGraphicCode(const CProfView& view, const AcDbObjectId& id, int code);
