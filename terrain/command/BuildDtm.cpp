/*
 * Turns a keyword typed by the user into a set of points and draws a terrain model from them.
 * BuildDTMCommand asks for the word, GetSourceKind maps it to a number, and GetPointsByKeyword
 * uses that number to pick a function from a table. The chosen source fills both the points and
 * the layer name that the drawing step needs. GetDTMPoints offers a wider keyword list and stops
 * once the points are gathered.
 */
#include "terrain/command/BuildDtm.h"

#include "options/layers/LayerOptHolder.h"
#include "platform/ed/CommandLine.h"
#include "plinth/entities/Texts.h"
#include "plinth/interact/ValuePrompts.h"
#include "terrain/command/PointSources.h"
#include "terrain/language/DtmLanguage.h"
#include "terrain/points/CmrByPoints.h"

namespace dtm {

namespace {

using Source = bool (*)(CString&, AcArray<AcGePoint3d>&, const CEntOptItem&, const CEntOptItem&);

// Indexed by kind minus one, so the order must follow the words in GetSourceKind from text onward.
// Kind 0, the triangles, has no entry.
constexpr Source kSources[] = {&GetTextPntArray, &GetLinePntArray, &GetBlockPntArray,
                               &Get3DPointPntArray, &GetFilePntArray};

// The layer is made from the record's options only when it is that record's layer.
void CreateRecordLayer(const CString& layer, const CEntOptItem& record) {
    if (layer != record.layer) return;
    AcDbObjectId id;
    CLayerOptHolder::CreateLayer(record.layer, record.layerConfig, id);
}

}  // namespace

int GetSourceKind(const CString& keyword) {
    // A word's position is its kind: "line" sits at 2 and so runs kSources[1]. A word added or
    // moved here needs the same change in that table.
    const CString* words[] = {&languagePack::txtKwTriangles, &languagePack::txtKwText,
                              &languagePack::txtKwLine,      &languagePack::txtKwBlock,
                              &languagePack::txtKwPoint,     &languagePack::txtKwFile};
    for (int kind = 0; kind < static_cast<int>(std::size(words)); ++kind)
        if (keyword == *words[kind]) return kind;
    return -1;
}

int GetPointsByKeyword(const CString& keyword, const CEntOptItem& first, const CEntOptItem& second,
                       AcArray<AcGePoint3d>& points, CString& layer) {
    const int kind = GetSourceKind(keyword);
    // The source's own result is not passed on: the kind is returned even after a cancelled
    // review, so callers must look at `points` to learn whether any came.
    if (kind >= 1) kSources[kind - 1](layer, points, first, second);
    return kind;
}

int GetDTMPoints(const CEntOptItem& first, const CEntOptItem& second, AcArray<AcGePoint3d>& points,
                 CString& layer) {
    CString answer;
    if (!cmnAcadDB::GetKword(languagePack::txtSourceKeywordsTri, languagePack::txtSourcePromptTri,
                             answer)) {
        cmnAcadDB::PrintUserAbort();
        return -1;
    }
    return GetPointsByKeyword(answer, first, second, points, layer);
}

void BuildDTMCommand(const CEntOptItem& first, const CEntOptItem& second) {
    CString layer;
    AcArray<AcGePoint3d> points;
    CString answer;
    if (!cmnAcadDB::GetKword(languagePack::txtSourceKeywords, languagePack::txtSourcePrompt,
                             answer)) {
        cmnAcadDB::PrintUserAbort();
        return;
    }
    GetPointsByKeyword(answer, first, second, points, layer);
    // Covers a cancelled source, an unknown word and a review that kept no marks; no layer is
    // created for them.
    if (points.isEmpty()) return;
    CreateRecordLayer(layer, first);
    CreateRecordLayer(layer, second);
    if (!BuildCMRByPoints(layer, first, second, points, nullptr))
        acutPrintf(L"%s", languagePack::txtDtmFailed.GetString());
}

}  // namespace dtm
