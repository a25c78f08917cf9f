#pragma once
// The options file: the declaration line, the root "options", one element per option
// group in key order and the layer table last.

#include <map>

#include "options/layers/LayerOptConfig.h"
#include "options/map/OptionMap.h"

class CMarkup;

namespace options {

// The first option holding a real that cannot be saved (an infinity or NaN), as
// group/key[/field]; empty when there is none.
CString NonFiniteOption(const std::map<CString, COptionMap>& groups);
// The document of the groups' present values and the layers.
CMarkup OptionsDocument(const std::map<CString, COptionMap>& groups, CLayerOptMap& layers);
// Saves through a temporary file, so a failed write leaves the old file whole. A real that
// has no text to read back (an infinity or NaN) is refused before anything is written;
// `error`, when given, then names its option.
bool SaveOptionsFile(const CString& path, const std::map<CString, COptionMap>& groups,
                     CLayerOptMap& layers, CString* error = nullptr);
// Gives every bound variable the value its group's element holds; a group or option the
// document lacks keeps its values. False for a document without the root "options".
bool ReadOptionsDocument(CMarkup& document, const std::map<CString, COptionMap>& groups,
                         CLayerOptMap& layers);
// False for a file that cannot be read or is not an options file; nothing is changed then.
bool LoadOptionsFile(const CString& path, const std::map<CString, COptionMap>& groups,
                     CLayerOptMap& layers);

}  // namespace options
