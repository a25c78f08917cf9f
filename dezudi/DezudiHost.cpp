/*
 * Default answers for hosts that do not override these two operations; GetRangeData leaves its
 * outputs untouched.
 */
#include "dezudi/DezudiHost.h"

namespace dezudi {

bool IDezudiData::GetRangeData(double, double, int&, double&, CString&, CString&) { return false; }

bool IDezudiInterface::UseDataKeysTextOptions() { return false; }

}  // namespace dezudi
