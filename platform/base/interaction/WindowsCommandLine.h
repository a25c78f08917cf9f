#pragma once
// Parameters of a Windows command line split into arguments as the C run time of a
// Windows program splits them: white space separates arguments outside quotes; 2n
// backslashes before a quote give n backslashes and the quote opens or closes quoting,
// 2n + 1 give n and a literal quote; a doubled quote inside quotes is a literal quote;
// other backslashes stand as they are. A quote left open runs to the end.

#include <string>
#include <string_view>
#include <vector>

namespace platform {

std::vector<std::wstring> SplitWindowsParameters(std::wstring_view parameters);

}  // namespace platform
