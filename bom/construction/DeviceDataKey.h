#pragma once
// The parameter that marks a device keeping its data itself: such a device is neither
// registered in nor fetched from the drawing's device catalogue.

#include "platform/base/strings/CString.h"

CString GetFieldName();
