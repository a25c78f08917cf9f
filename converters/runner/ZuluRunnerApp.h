#pragma once
// The runner program: one calculation of the exchange file named on its command line,
// written back into the same file. Its exit code tells the outcome: 0 calculated, 1 the
// error is written into the file, 2 the file could not be read or written.

#include "platform/base/modules/WinApp.h"

class CZuluRunnerApp : public CWinApp {
public:
    static constexpr int kCalculated = 0;
    static constexpr int kErrorWritten = 1;
    static constexpr int kFileFailed = 2;

    CZuluRunnerApp();

    // Does all the work; FALSE, since the program has nothing to run after it.
    BOOL InitInstance() override;
    int ExitInstance() override;

private:
    int m_exitCode = kFileFailed;
};
