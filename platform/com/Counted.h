#pragma once
// A component object's reference count: it starts at one, for the object's maker, and the
// last Release deletes the object.

#include <atomic>

#include "platform/com/Unknown.h"

namespace platform::com {

template <class Base>
class Counted : public Base {
public:
    ULONG AddRef() override { return ++m_references; }
    ULONG Release() override {
        const ULONG left = --m_references;
        if (left == 0) delete this;
        return left;
    }

protected:
    Counted() = default;
    virtual ~Counted() = default;

private:
    std::atomic<ULONG> m_references{1};
};

}  // namespace platform::com
