#pragma once
// The item types and states of extended menu templates (MENUEX) with their Win32 values, as
// plain defines: resource scripts include this header too.

#define MFT_STRING 0x0000
#define MFT_SEPARATOR 0x0800
#define MFS_ENABLED 0x0000
#define MFS_GRAYED 0x0003
#define MFS_CHECKED 0x0008
