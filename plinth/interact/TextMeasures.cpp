#include "plinth/interact/TextMeasures.h"

#include <memory>

#include "platform/ed/SystemVariables.h"

namespace cmnAcadDB {

namespace {

template <class TextKind>
bool UnrotatedWidth(const TextKind& text, double& length) {
    const std::unique_ptr<AcDbObject> clone(text.clone());
    TextKind* copy = TextKind::cast(clone.get());
    AcDbExtents extents;
    if (copy == nullptr || copy->setRotation(0.0) != Acad::eOk ||
        copy->getGeomExtents(extents) != Acad::eOk)
        return false;
    length = extents.maxPoint().x - extents.minPoint().x;
    return true;
}

}  // namespace

bool GetTextLength(AcDbText* text, double& length) {
    length = 0.0;
    return text != nullptr && UnrotatedWidth(*text, length);
}

bool GetTextLength(AcDbMText* text, double& length) {
    return text != nullptr && UnrotatedWidth(*text, length);
}

bool FromPixelsToAcadUnits(const double& pixels, double& size) {
    resbuf viewSize{};
    resbuf screenSize{};
    if (acedGetVar(L"VIEWSIZE", &viewSize) != RTNORM ||
        acedGetVar(L"SCREENSIZE", &screenSize) != RTNORM)
        return false;
    size = pixels * viewSize.resval.rreal / screenSize.resval.rpoint[1];
    return size > 0.0;
}

}  // namespace cmnAcadDB
