#pragma once
// A parameter map kept in the extended data of a drawing object: one text of "[key][value]"
// groups in key order, cut into pieces of one extended-data string each. The first piece
// goes under the given application, the next ones under "<application>_1", "_2" and so on.

#include "bom/shared/ParamMap.h"
#include "platform/base/strings/CString.h"
#include "platform/db/objects/Object.h"

// An empty key or value is written as one blank. Brackets and the escape character inside
// a key or value are written escaped, a form no older text holds.
CString MapToXdataText(const ParamMap& map);
// Runs of brackets split the text; a trailing key pairs with an empty value, a blank reads
// as empty and a later key overwrites an earlier one.
ParamMap XdataTextToMap(const CString& text);

// The text is filled also for a null object. The object is open for write; pieces left
// from a longer earlier map are removed, so a rewrite never reads back old pieces. False
// for a null object or at the first piece that cannot be written.
bool WriteMapToXdata(AcDbObject* object, const ParamMap& map, const CString& application,
                     CString& text);
// Joins the pieces up to the first missing one and decodes them; no piece at all gives an
// empty map. False only for a null object.
bool ReadMapFromXdata(const AcDbObject* object, ParamMap& map, const CString& application,
                      CString& text);
