#pragma once
// The editor's colour settings; each value is a Windows colour (red in the lowest byte,
// then green and blue).

#include "platform/base/system/Types.h"

struct AcColorSettings {
    DWORD dwGfxModelBkColor = 0x000000;
    DWORD dwGfxLayoutBkColor = 0xFFFFFF;
    DWORD dwParallelBkColor = 0x000000;
    DWORD dwBEditBkColor = 0x000000;
    DWORD dwCmdLineBkColor = 0xFFFFFF;
    DWORD dwPlotPrevBkColor = 0xFFFFFF;
    DWORD dwSkyGradientZenithColor = 0xE0C9A8;
    DWORD dwSkyGradientHorizonColor = 0xF2E6DC;
};

bool acedGetCurrentColors(AcColorSettings* settings);
bool acedSetCurrentColors(AcColorSettings* settings);
