#pragma once
// One calculation on the maps of a loaded exchange file: the task its system map names,
// made, loaded, calculated and read back, with COM joined around it; every failure ends
// as an error text and the id of the object concerned.

#include <memory>
#include <vector>

#include "converters/zulu/ValueConversions.h"

namespace zuluRunner {

class CTaskRunner {
public:
    // The maps stay the caller's; the results are written into them.
    explicit CTaskRunner(std::vector<CStringRecord>& objects);
    ~CTaskRunner();
    CTaskRunner(const CTaskRunner&) = delete;
    CTaskRunner& operator=(const CTaskRunner&) = delete;

    // True when the run left no error text.
    bool Run(const CStringRecord& system);
    CString GetError() const;
    long GetErrorId() const;

private:
    struct State;
    void Calculate(const CStringRecord& system);

    std::unique_ptr<State> m_state;
};

}  // namespace zuluRunner
