/*
 * Keeps one meter and one observer in function-local statics, so every call works on the same
 * pair; starting and restoring notify the observer, while a position change stays silent.
 */
#include "platform/ed/StatusBarProgress.h"

#include <algorithm>

namespace {

platform::ed::ProgressMeter& Meter() {
    static platform::ed::ProgressMeter meter;
    return meter;
}

std::function<void(const platform::ed::ProgressMeter&)>& Observer() {
    static std::function<void(const platform::ed::ProgressMeter&)> observer;
    return observer;
}

void Tell() {
    if (Observer()) Observer()(Meter());
}

}  // namespace

int acedSetStatusBarProgressMeter(const ACHAR* label, int minPos, int maxPos) {
    if (maxPos < minPos) return -1;
    Meter() = {true, label != nullptr ? label : L"", minPos, maxPos, minPos};
    Tell();
    return 0;
}

int acedSetStatusBarProgressMeterPos(int pos) {
    platform::ed::ProgressMeter& meter = Meter();
    if (!meter.shown) return -1;
    // A negative value is a step: at position 3, -2 asks for 5.
    const int wanted = pos < 0 ? meter.position - pos : pos;
    // Clamping needs minimum <= maximum, which was checked when the meter started.
    meter.position = std::clamp(wanted, meter.minimum, meter.maximum);
    return 0;
}

void acedRestoreStatusBar() {
    if (!Meter().shown) return;
    Meter().shown = false;
    Tell();
}

namespace platform::ed {

const ProgressMeter& StatusBarProgressMeter() { return Meter(); }

void SetProgressMeterObserver(std::function<void(const ProgressMeter&)> observer) {
    Observer() = std::move(observer);
}

}  // namespace platform::ed
