#pragma once
// A write past the process's file-size limit fails with EFBIG, as Windows fails a write
// over a quota, instead of the signal ending the process with its files half written.

namespace platform {

// From now on in this process; a handler the process set for the signal is its own.
void TakeFileSizeLimitAsWriteError();

}  // namespace platform
