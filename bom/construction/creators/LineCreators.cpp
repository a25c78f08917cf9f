#include "bom/construction/creators/CurveCreators.h"
#include "platform/db/entities/Line.h"
#include "platform/db/entities/Polyline.h"

namespace {

CCreatePline g_pline;
CCreateLine g_line;
const CStepRegistration<CEntityCreator> g_registrations[] = {
    {ConstructCreators(), L"pline", g_pline},
    {ConstructCreators(), L"line", g_line},
};

}  // namespace

bool CCreatePline::Create(CMarkup& markup, std::unique_ptr<AcDbEntity>& entity,
                          const CEntOptItem* settings, CInstructionContext& context) {
    if (!FindRequired(markup, L"vertexes", context)) return false;
    auto polyline = std::make_unique<AcDbPolyline>();
    markup.IntoElem();
    bool added = true;
    for (unsigned int index = 0; added && markup.FindElem(L"point"); ++index) {
        added = CheckStatus(
            polyline->addVertexAt(index, ReadPoint2d(markup), ReadReal(markup, L"bulge"),
                                  ReadReal(markup, L"swidth"), ReadReal(markup, L"ewidth")),
            context);
    }
    markup.OutOfElem();
    if (!added) return false;
    if (polyline->numVerts() == 0)
        return context.SetTagError(L"point", construct_error::kTagNotFound);
    if (markup.FindElem(L"is-closed") && !CheckStatus(polyline->setClosed(true), context)) {
        return false;
    }
    if (markup.FindElem(L"level")) polyline->setElevation(ReadReal(markup, L"l"));
    if (markup.FindElem(L"height") &&
        !CheckStatus(polyline->setThickness(ReadReal(markup, L"h")), context)) {
        return false;
    }
    if (markup.FindElem(L"gwidth") &&
        !CheckStatus(polyline->setConstantWidth(ReadReal(markup, L"gw")), context)) {
        return false;
    }
    return Finish(markup, std::move(polyline), entity, settings, context);
}

bool CCreateLine::Create(CMarkup& markup, std::unique_ptr<AcDbEntity>& entity,
                         const CEntOptItem* settings, CInstructionContext& context) {
    const AcGeVector3d normal = ReadNormal(markup, AcGeVector3d::kZAxis);
    AcGePoint3d start;
    AcGePoint3d end;
    if (!ReadPoints3d(markup, {{L"start", &start}, {L"end", &end}}, context)) return false;
    auto line = std::make_unique<AcDbLine>();
    if (!CheckStatus(line->setStartPoint(start), context) ||
        !CheckStatus(line->setEndPoint(end), context) ||
        !CheckStatus(line->setNormal(normal), context)) {
        return false;
    }
    if (markup.FindElem(L"thickness") &&
        !CheckStatus(line->setThickness(ReadReal(markup, L"t")), context)) {
        return false;
    }
    return Finish(markup, std::move(line), entity, settings, context);
}
