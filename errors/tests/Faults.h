#pragma once
// Faulting operations the compiler can neither fold nor drop: noipa keeps the
// arguments unknown inside, volatile keeps the access itself. Sanitizers leave
// them as they are, so that the fault is the instruction itself, at the start.

[[gnu::noipa, gnu::no_sanitize("address", "undefined")]] inline int ReadThrough(
    const volatile int* pointer) {
    return *pointer;
}

[[gnu::noipa, gnu::no_sanitize("address", "undefined")]] inline void WriteThrough(
    volatile int* pointer) {
    *pointer = 1;
}

[[gnu::noipa, gnu::no_sanitize("address", "undefined")]] inline int Divide(int dividend,
                                                                           int divisor) {
    volatile int quotient = dividend / divisor;
    return quotient;
}

inline int* NullPointer() {
    int* volatile pointer = nullptr;
    return pointer;
}
