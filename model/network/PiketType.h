#pragma once
// A station (picket) along the route: two integers and a real part.

#include <memory>
#include <string>

namespace wl {

struct PiketTypeImpl;

class PiketType {
public:
    PiketType();
    PiketType(int index, int base, double plusValue);
    PiketType(int base, double plusValue);
    PiketType(const PiketType& other);
    ~PiketType();
    PiketType& operator=(const PiketType& other);

    int GetIdex() const;
    int GetBase() const;
    double GetPusValue() const;

    // The station in the library-wide format: "[P]" stands for the base, "[I]" for the
    // index and "[L:n]" for the real part with n decimals; everything else is literal.
    std::wstring ToString() const;
    static void SetFormat(const std::wstring& format);

private:
    std::unique_ptr<PiketTypeImpl> m_impl;
};

}  // namespace wl
