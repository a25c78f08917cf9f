/*
 * Gathers candidate marks from the drawing or from a file and lets the user filter them before
 * they become model points. The drawing sources for texts, polylines and points share
 * ReviewDrawingSource, which picks layers, collects marks and opens the review; blocks and files
 * skip the layer picking. Every path ends in ReviewFoundMarks, where the caller's layer and points
 * are written. A step that fails or is cancelled returns earlier, which leaves both unchanged.
 */
#include "terrain/command/PointSources.h"

#include <algorithm>
#include <memory>

#include "platform/base/interaction/FileDialog.h"
#include "platform/db/database/HostServices.h"
#include "platform/db/entities/Entity.h"
#include "platform/db/objects/ObjectPointer.h"
#include "platform/ed/CommandLine.h"
#include "platform/ui/acad/AcadFrame.h"
#include "plinth/entities/Texts.h"
#include "plinth/view/EntityPicking.h"
#include "plinth/view/Highlighting.h"
#include "terrain/dialogs/DtmResources.h"
#include "terrain/dialogs/FilterDlg.h"
#include "terrain/dialogs/SelectListDlg.h"
#include "terrain/dialogs/SurfaceImportDlg.h"
#include "terrain/language/DtmLanguage.h"
#include "terrain/sources/BlockMarks.h"
#include "terrain/sources/DrawingMarks.h"
#include "terrain/surface/FaceReading.h"

namespace dtm {

namespace {

// The file dialog's filter is not switched with the language.
constexpr const wchar_t* kSurfaceFiles = L"Файлы поверхностей (*.txt, *.csv)|*.txt; *.csv||";

bool Contains(const std::vector<CString>& names, const CString& name) {
    return std::any_of(names.begin(), names.end(),
                       [&name](const CString& each) { return each == name; });
}

// Every layer of the working drawing, sorted; none when its table cannot be read.
std::optional<std::vector<CString>> SortedLayerNames() {
    // Each record pairs something with a layer name in `second`; only the names are kept, and they
    // are sorted because the list dialog shows them as given.
    const auto records = LayerRecords(acdbHostApplicationServices()->workingDatabase());
    if (!records) return std::nullopt;
    std::vector<CString> names;
    for (const auto& record : *records) names.push_back(record.second);
    std::sort(names.begin(), names.end(),
              [](const CString& a, const CString& b) { return a.Compare(b) < 0; });
    return names;
}

// The marks of one drawing source: its layers picked, its objects collected, the review.
template <class Collect>
bool ReviewDrawingSource(const CString& prompt, const std::vector<CString>& types, Collect collect,
                         CString& layer, AcArray<AcGePoint3d>& points, const CEntOptItem& first,
                         const CEntOptItem& second) {
    // Works on local lists, and each stage runs only if the one before it succeeded. `collect`
    // takes the chosen layers, fills the marks and returns false to stop before the review opens.
    std::vector<CString> layers;
    if (!PickSourceLayers(prompt, types, layers)) return false;
    std::vector<FoundMark> marks;
    if (!collect(layers, marks)) return false;
    return ReviewFoundMarks(points, marks, layer, first, second);
}

}  // namespace

// Repeats single picks until one fails, then offers all layer names with the picked ones passed
// along. The user may therefore end up with layers other than those picked; `chosen` holds the
// dialog's answer, not the picks.
bool PickSourceLayers(const CString& prompt, const std::vector<CString>& types,
                      std::vector<CString>& chosen) {
    std::vector<CString> picked;
    // The picked layers' objects stay highlighted until the choice is made.
    std::vector<std::unique_ptr<cmnAcadDB::CHighliteEntity>> lit;
    for (;;) {
        AcDbObjectId id;
        // Any result but eOk ends the picking without discarding earlier picks; whether that
        // counts as a cancel is decided below by `picked` being empty.
        if (cmnAcadDB::selectEntity(prompt, id) != Acad::eOk) break;
        CString name;
        {
            // The inner scope closes the entity before its layer's objects are collected and
            // highlighted; the name is copied out first because it must outlast the open entity.
            const AcDbObjectPointer<AcDbEntity> entity(id, AcDb::kForRead);
            if (entity.openStatus() != Acad::eOk) break;
            name = entity->layer().constPtr();
        }
        // A repeated layer is reported and skipped, so the count shown to the user is of distinct
        // layers.
        if (Contains(picked, name)) {
            acutPrintf(languagePack::txtLayerTwice.GetString(), name.GetString());
            continue;
        }
        // The picked object only supplies a layer and may be of another type. A circle picked
        // while texts are wanted is accepted if its layer also holds texts, and refused if this
        // list is empty.
        const AcDbObjectIdArray objects = ObjectsOnLayers(types, {name});
        if (objects.isEmpty()) {
            acutPrintf(languagePack::txtLayerEmpty.GetString(), name.GetString());
            continue;
        }
        // Kept in `lit` rather than in a local, since the highlight has to last through the later
        // picks and the dialog.
        lit.push_back(std::make_unique<cmnAcadDB::CHighliteEntity>(objects));
        picked.push_back(name);
        acutPrintf(languagePack::txtLayersChosen.GetString(), static_cast<int>(picked.size()));
    }
    if (picked.empty()) {
        cmnAcadDB::PrintUserAbort();
        return false;
    }
    // Cleared only after something was picked, so a pick cancelled at once leaves the caller's
    // list alone.
    chosen.clear();
    const std::optional<std::vector<CString>> names = SortedLayerNames();
    if (!names) {
        acutPrintf(L"%s", languagePack::txtNoLayerList.GetString());
        return false;
    }
    const DtmResources resources;
    CSelectListDlg dialog(languagePack::txtChooseLayer, *names, picked, chosen, acedGetAcadFrame());
    // The dialog works directly on `chosen`, so whatever it wrote before a cancel is removed here.
    // An OK with nothing selected also gives false.
    if (dialog.DoModal() != IDOK) chosen.clear();
    return !chosen.empty();
}

bool ReviewFoundMarks(AcArray<AcGePoint3d>& points, std::vector<FoundMark>& marks, CString& layer,
                      const CEntOptItem& first, const CEntOptItem& second) {
    // The dialog writes its layer even on an OK it refuses; the caller's changes only on OK.
    CString chosen = layer;
    const DtmResources resources;
    CFilterDlg dialog(marks, chosen, first, second, acedGetAcadFrame());
    if (dialog.DoModal() != IDOK) {
        cmnAcadDB::PrintUserAbort();
        return false;
    }
    layer = chosen;
    // The points are replaced, not added to: 5 old points and 3 kept marks leave 3 points. When no
    // marks are kept the result is still true, with an empty array.
    points.setLogicalLength(0);
    for (const FoundMark& mark : marks) points.append(mark.point);
    return true;
}

bool GetTextPntArray(CString& layer, AcArray<AcGePoint3d>& points, const CEntOptItem& first,
                     const CEntOptItem& second) {
    // Unlike the polyline and point sources, this one wraps its collector to print a message when
    // the collector returns false.
    return ReviewDrawingSource(
        languagePack::txtAskTexts, {L"TEXT", L"MTEXT"},
        [](const std::vector<CString>& layers, std::vector<FoundMark>& marks) {
            if (CollectTextMarks(layers, marks)) return true;
            acutPrintf(L"%s", languagePack::txtNoMarkValues.GetString());
            return false;
        },
        layer, points, first, second);
}

bool GetLinePntArray(CString& layer, AcArray<AcGePoint3d>& points, const CEntOptItem& first,
                     const CEntOptItem& second) {
    return ReviewDrawingSource(languagePack::txtAskPolylines, {L"LWPOLYLINE", L"POLYLINE"},
                               &CollectLineMarks, layer, points, first, second);
}

bool Get3DPointPntArray(CString& layer, AcArray<AcGePoint3d>& points, const CEntOptItem& first,
                        const CEntOptItem& second) {
    return ReviewDrawingSource(languagePack::txtAskPoints, {L"POINT"}, &CollectPointMarks, layer,
                               points, first, second);
}

bool GetBlockPntArray(CString& layer, AcArray<AcGePoint3d>& points, const CEntOptItem& first,
                      const CEntOptItem& second) {
    // Has no layer prompt of its own: CollectBlockMarks receives only the list to fill.
    std::vector<FoundMark> marks;
    if (!CollectBlockMarks(marks)) return false;
    return ReviewFoundMarks(points, marks, layer, first, second);
}

bool GetFilePntArray(CString& layer, AcArray<AcGePoint3d>& points, const CEntOptItem& first,
                     const CEntOptItem& second) {
    CFileDialog choice(TRUE, L"txt, csv", nullptr, OFN_FILEMUSTEXIST, kSurfaceFiles, nullptr, 0,
                       TRUE);
    if (choice.DoModal() != IDOK) {
        cmnAcadDB::PrintUserAbort();
        return false;
    }
    // The import dialog fills this local array, so the caller's points are untouched until the
    // review is confirmed.
    AcArray<AcGePoint3d> read;
    {
        // The scope ends the import dialog and its resources object before ReviewFoundMarks
        // creates its own.
        const DtmResources resources;
        CSurfaceImportDlg import(choice.GetPathName(), read);
        if (import.DoModal() != IDOK) return false;
    }
    std::vector<FoundMark> marks;
    // Points from a file have no drawing object behind them, so each mark gets a null id and an
    // empty string beside its point.
    for (int index = 0; index < read.length(); ++index)
        marks.push_back({AcDbObjectId(), read[index], CString()});
    return ReviewFoundMarks(points, marks, layer, first, second);
}

}  // namespace dtm
