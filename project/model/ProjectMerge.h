#pragma once
// The three-way merge of a save: the changes this holder made since it last read the file
// (mine against base) are laid over the version now on disk.

#include "project/model/ProjectData.h"

namespace kest::project {

// The result is `disk`. An edit of either side is lost only where the other side removed
// that same item.
void MergeProjects(const ProjectData& mine, const ProjectData& base, ProjectData& disk);

}  // namespace kest::project
