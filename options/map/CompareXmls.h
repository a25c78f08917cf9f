#pragma once
// What a user changed in the options: the groups and options of one options document
// whose values differ from another's.

class CMarkup;

namespace options {

// Each document must have the root "options" (false otherwise). Writes under the output's
// root every group of `current` with those of its options that `base` lacks or holds with
// other data; a group without such options is left out. Options are matched by element
// name and, where they have one, their "name" attribute (the layer table's entries).
bool CmpXmls(CMarkup& base, CMarkup& current, CMarkup& out);

}  // namespace options
