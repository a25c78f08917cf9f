#pragma once
// Faulting operations the compiler can neither fold nor drop: noipa keeps the
// arguments unknown inside, volatile keeps the access itself.

[[gnu::noipa]] inline int ReadThrough(const volatile int* pointer) { return *pointer; }

[[gnu::noipa]] inline void WriteThrough(volatile int* pointer) { *pointer = 1; }

[[gnu::noipa]] inline int Divide(int dividend, int divisor) {
    volatile int quotient = dividend / divisor;
    return quotient;
}

inline int* NullPointer() {
    int* volatile pointer = nullptr;
    return pointer;
}
