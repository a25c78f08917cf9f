#pragma once
// The design heat flows of a consumer as the reports and the drawn table show them: the
// loads summed over its systems, each as megawatts with the gigacalories per hour after it.

#include <array>

#include "model/base/Consumer.h"
#include "platform/base/strings/CString.h"

namespace wl {

// Megawatts in a gigacalorie per hour.
inline constexpr double kMegawattsPerGcalHour = 1.163;

// "1,163000" `between` "1,000000)": `between` opens the parenthesis.
CString LoadText(double gcalPerHour, const wchar_t* between);

// Position on the general plan, description, then the heating, ventilation, hot-water,
// technology and total loads.
std::array<CString, 7> ConsumerTexts(const BaseModel::CConsumer& consumer, const wchar_t* between);

}  // namespace wl
