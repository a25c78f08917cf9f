#pragma once
// The progress meter of the status bar: a label and a bar over a range. Starting a meter
// replaces the one shown; a negative position moves the bar on by that many steps; the
// status bar's own text comes back with acedRestoreStatusBar. Tests read the meter, and an
// observer (the host's log) hears each meter start and end.

#include <functional>
#include <string>

#include "platform/ge/Adesk.h"

// 0 when the meter shows, -1 for an empty range (maximum below minimum).
int acedSetStatusBarProgressMeter(const ACHAR* label, int minPos, int maxPos);
// The position, kept within the range; -1 when no meter shows.
int acedSetStatusBarProgressMeterPos(int pos);
void acedRestoreStatusBar();

namespace platform::ed {

struct ProgressMeter {
    bool shown = false;
    std::wstring label;
    int minimum = 0;
    int maximum = 0;
    int position = 0;
};

const ProgressMeter& StatusBarProgressMeter();
// Called when a meter starts and when the status bar is restored (the meter then is the one
// that ended, not shown).
void SetProgressMeterObserver(std::function<void(const ProgressMeter&)> observer);

}  // namespace platform::ed
