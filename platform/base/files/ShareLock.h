#pragma once
// Win32 share modes between processes and between handles of one process.
// Every open file description of a file says, by locks on bytes far beyond any
// data, what it does with the file and what it refuses to others; the locks
// die with the description, so a crashed holder never leaves a file blocked.

#include "platform/base/system/Types.h"

namespace platform {

// What a handle does and what it lets others do, as FILE_SHARE_* bits.
inline constexpr DWORD kUseRead = 0x1;
inline constexpr DWORD kUseWrite = 0x2;
inline constexpr DWORD kUseDelete = 0x4;

// Claims `uses` and refuses what `shared` leaves out, on the description of
// `fd` (open for reading). ERROR_SUCCESS, ERROR_SHARING_VIOLATION when another
// description's claims conflict (then nothing is claimed), or the error of the
// lock call. A handle that uses nothing takes no part in sharing.
DWORD ClaimShareMode(int fd, DWORD uses, DWORD shared);

}  // namespace platform
