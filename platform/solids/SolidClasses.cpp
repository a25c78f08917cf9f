#include "platform/solids/SolidClasses.h"

#include "platform/solids/Body.h"
#include "platform/solids/Solid3d.h"
#include "platform/solids/Surfaces.h"

namespace platform::solids {

void RegisterSolidClasses() {
    static const bool registered = [] {
        AcDb3dSolid::desc();
        AcDbBody::desc();
        // Kinds without a fixed type number in the drawing format are listed in a file's
        // class section.
        for (AcRxClass* listed :
             {AcDbSurface::desc(), AcDbExtrudedSurface::desc(), AcDbRevolvedSurface::desc()})
            listed->setListedInClassSection(true);
        return true;
    }();
    (void)registered;
}

// Every program that holds the modeler reads its kinds.
const bool kRegisteredOnLoad = (RegisterSolidClasses(), true);

}  // namespace platform::solids
