#pragma once
// The flags a command is registered with, with the values modules are built against.

#include <cstdint>

constexpr std::int32_t ACRX_CMD_MODAL = 0x00000000;
constexpr std::int32_t ACRX_CMD_TRANSPARENT = 0x00000001;
constexpr std::int32_t ACRX_CMD_USEPICKSET = 0x00000002;
constexpr std::int32_t ACRX_CMD_REDRAW = 0x00000004;
constexpr std::int32_t ACRX_CMD_NOPERSPECTIVE = 0x00000008;
constexpr std::int32_t ACRX_CMD_NOMULTIPLE = 0x00000010;
constexpr std::int32_t ACRX_CMD_NOTILEMODE = 0x00000020;
constexpr std::int32_t ACRX_CMD_NOPAPERSPACE = 0x00000040;
constexpr std::int32_t ACRX_CMD_NOOEM = 0x00000100;
constexpr std::int32_t ACRX_CMD_UNDEFINED = 0x00000200;
constexpr std::int32_t ACRX_CMD_INPROGRESS = 0x00000400;
constexpr std::int32_t ACRX_CMD_DEFUN = 0x00000800;
constexpr std::int32_t ACRX_CMD_NONEWSTACK = 0x00010000;
constexpr std::int32_t ACRX_CMD_NOINTERNALLOCK = 0x00020000;
constexpr std::int32_t ACRX_CMD_DOCREADLOCK = 0x00080000;
constexpr std::int32_t ACRX_CMD_DOCEXCLUSIVELOCK = 0x00100000;
constexpr std::int32_t ACRX_CMD_SESSION = 0x00200000;
constexpr std::int32_t ACRX_CMD_INTERRUPTIBLE = 0x00400000;
constexpr std::int32_t ACRX_CMD_NOHISTORY = 0x00800000;
constexpr std::int32_t ACRX_CMD_NO_UNDO_MARKER = 0x01000000;
constexpr std::int32_t ACRX_CMD_NOBEDIT = 0x02000000;
