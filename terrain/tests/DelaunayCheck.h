#pragma once
// Whether triangles are the Delaunay triangulation of their vertices, asked with exact
// predicates alone: every triangle of three vertices off one line; no side used twice in one
// direction; the unshared sides the hull's, one ring with no vertex beyond or on the open
// side, so the triangles tile the hull; 2n - 2 - h triangles for n vertices, h on the hull,
// so none is left out; every shared side locally Delaunay, so no circle holds a vertex.

#include <string>

#include "terrain/delaunay/Delaunay.h"

// Empty when they are; else the first fault found.
std::string DelaunayFault(const vertexSet& vertices, const triangleSet& triangles);
