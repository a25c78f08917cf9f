#pragma once
// Queries on placed devices: the parameters of one, and those of every device of a drawing.

#include <vector>

#include "bom/shared/ParamMap.h"

class AcDbDatabase;
class AcDbObject;

// All parameters of the device on the open object: its base parameters with its own
// written over them. False without the host's sink, silently, or with the message why.
bool GetDevPrp(const AcDbObject* object, ParamMap& parameters);
// The parameters of every device of the drawing's model space that is not a view, each
// with the device's name under the name key; when a device's parameters already hold the
// key, the first free key of the key and a number from 0 takes its place, for this and the
// following devices. False without a database, a sink or model space.
bool GetParentDevices(CString& nameKey, std::vector<ParamMap>& devices, AcDbDatabase* database);
