#pragma once
// The boundary data of a region or solid as a DXF file holds it: the modeler's SAT text in
// groups 1 (a line) and 3 (the rest of a long line), each character but the space coded as
// 159 minus its code. Moving it gives each body a transform record, or composes the one it
// has with the move, so that the rest of the data stays as it was read.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/db/entities/FacetedBody.h"
#include "platform/db/entities/imp/PlanSegment.h"
#include "platform/db/filing/DxfPair.h"
#include "platform/db/filing/Filer.h"
#include "platform/ge/Matrix3d.h"

namespace platform::db {

// The identity modeler data carries where it has none of its own.
inline constexpr std::string_view kNoModelerIdentity = "{00000000-0000-0000-0000-000000000000}";

// What stands in the modeler subclass of an entity whose data is in the binary store.
void WriteModelerStoreMark(AcDbDxfFiler* filer);

// The SAT text of the groups, one line each; empty when they hold none.
std::string ModelerText(const DxfPairs& groups);
// The groups hold SAT text in the modeler's subclass, as an entity of a kind the layer does not
// know keeps it.
bool HoldsModelerText(const DxfPairs& groups);
// The groups of SAT text, coded, its long lines continued in groups 3.
DxfPairs ModelerGroups(const std::string& text);
// A number as SAT text holds it: the shortest form that reads back the same.
std::string SatNumber(double value);
// The body of the groups' SAT text as plane polygons, when every face of it is a plane bounded
// by one loop of straight edges, as faceted bodies are written; none otherwise.
std::optional<FacetedBody> FacetsOfModelerData(const DxfPairs& groups);
// The same of SAT text itself.
std::optional<FacetedBody> FacetsOfModelerText(std::string text);
// A region's outline in its plane: the plane's normal, its elevation along it and the
// segments in the plane's own coordinates.
struct ModelerOutline {
    std::vector<PlanSegment> outline;
    AcGeVector3d normal;
    double elevation = 0.0;
};
// The outline of the groups' SAT text, when it is a body of one plane face bounded by one
// loop of straight edges and circular arcs in its plane, as regions are; none otherwise.
std::optional<ModelerOutline> OutlineOfModelerData(const DxfPairs& groups);
// The same of SAT text itself.
std::optional<ModelerOutline> OutlineOfModelerText(std::string text);
// The outline moved by the matrix, which must scale uniformly.
ModelerOutline MovedOutline(const ModelerOutline& shape, const AcGeMatrix3d& matrix);
// The groups read with their SAT text taken out, for a version that keeps the data in the
// file's store: after the modeler's version come no history and a null identity instead.
DxfPairs WithoutModelerText(const DxfPairs& read);
// Moves the SAT text of the groups by the matrix, which must scale uniformly. False with the
// reason in `why`, the groups untouched, when the text cannot follow.
bool TransformModelerData(DxfPairs& groups, const AcGeMatrix3d& matrix, std::wstring& why);

}  // namespace platform::db
