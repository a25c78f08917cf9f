#pragma once
// The triangulation as a plain sweep computes it, for comparison: the vertices in x order,
// each one retiring the work triangles whose widened circle lies left of it and taking the
// ones whose circle holds it, joined by sides to one that holds it, by walks over the whole
// work set.

#include "terrain/delaunay/Delaunay.h"

void PlainSweep(const vertexSet& vertices, triangleSet& output);
