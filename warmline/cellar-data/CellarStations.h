#pragma once
// Where the objects of one type lie along a profile: the stations a cellar section's
// position key stands its cells at, appended unsorted.

#include <vector>

#include "platform/base/strings/CString.h"

namespace wl::profile {
class CProfObject;
}

namespace wl {

using StationCollector = void (*)(profile::CProfObject* frame, const CString& key,
                                  std::vector<double>& stations);

// 0, the whole pickets with the key "Целые пикеты", then the length; a profile without
// pickets gives 0 alone for that key.
void ProfileStations(profile::CProfObject* frame, const CString& key,
                     std::vector<double>& stations);
// The two ends of every trace.
void TraceStations(profile::CProfObject* frame, const CString& key, std::vector<double>& stations);
// The start of every vertical trace.
void DropStations(profile::CProfObject* frame, const CString& key, std::vector<double>& stations);
void SourceStations(profile::CProfObject* frame, const CString& key, std::vector<double>& stations);
void ConsumerStations(profile::CProfObject* frame, const CString& key,
                      std::vector<double>& stations);
void WellStations(profile::CProfObject* frame, const CString& key, std::vector<double>& stations);
void IntersectStations(profile::CProfObject* frame, const CString& key,
                       std::vector<double>& stations);
void CharPntStations(profile::CProfObject* frame, const CString& key,
                     std::vector<double>& stations);
void ConnectStations(profile::CProfObject* frame, const CString& key,
                     std::vector<double>& stations);
void SupportStations(profile::CProfObject* frame, const CString& key,
                     std::vector<double>& stations);
void FixedSupportStations(profile::CProfObject* frame, const CString& key,
                          std::vector<double>& stations);
void JackStations(profile::CProfObject* frame, const CString& key, std::vector<double>& stations);
void PumpStStations(profile::CProfObject* frame, const CString& key, std::vector<double>& stations);

// Ascending, each run of stations closer than 1e-6 to its first kept as that first.
void SortStations(std::vector<double>& stations);

}  // namespace wl
