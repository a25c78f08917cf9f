#pragma once
// The checks of the generated unit tests, one set for every unit: T is the unit under
// test, P the partner type. Each check answers with one message named by the test.
// Values are compared with the absolute tolerance of isEqual (1e-6).

#include <memory>
#include <type_traits>

#include "common/selftest/ConversionFactors.h"
#include "common/selftest/Messages.h"
#include "common/selftest/TypeText.h"
#include "common/text/Compare.h"
#include "common/text/NumberText.h"
#include "common/units/Units.h"

namespace kest {

namespace checks {

inline constexpr double kProbe = 1.66;
inline constexpr int kIntValue = 66;
inline constexpr double kTextValue = 66.364;

template <class U, class Q, class B>
Q* QuantityOf(const TUnit<U, Q, B>*);

// The quantity class of unit T.
template <class T>
using Quantity = std::remove_pointer_t<decltype(QuantityOf(static_cast<T*>(nullptr)))>;

// The partner as T's operations take it: itself when it is a T, else as its quantity.
template <class T, class P>
const auto& Operand(const P& partner) {
    if constexpr (std::is_same_v<T, P>)
        return partner;
    else
        return static_cast<const Quantity<T>&>(partner);
}

template <class Kind>
std::shared_ptr<CMessage> Say(const CString& name, const CString& text) {
    return std::make_shared<Kind>(name, text);
}

inline std::shared_ptr<CMessage> Verdict(bool correct, const CString& name, const wchar_t* success,
                                         const wchar_t* error, const wchar_t* type = nullptr) {
    CString text = correct ? success : error;
    if (type != nullptr) text += type;
    return correct ? Say<CCommonSuccessMessage>(name, text) : Say<CCommonErrorMessage>(name, text);
}

inline void SetValue(CParameter& value, double number) { value.SetRealParam(number); }
inline double ValueOf(const CParameter& value) { return value.GetRealParam(); }

// Made from the partner: the copy constructor for a T, the converting one otherwise.
template <class T, class P>
T MadeFrom(const P& partner) {
    return T(Operand<T>(partner));
}

// The constructor and assignment checks: `make` gives the value of a T made from the
// partner set to the probe.
template <class T, class P, class Make>
std::shared_ptr<CMessage> CheckConversion(P& partner, const CString& name, const wchar_t* success,
                                          const wchar_t* error, Make make) {
    const wchar_t* type = TypeText<P>();
    double factor = 0.0;
    if (!GetConversionFactor<T, P>(factor))
        return Say<CCommonWarningMessage>(
            name, CString(L"Не определено соотношение значений для типа ") + type);
    SetValue(partner, kProbe);
    return Verdict(cmnCommonFuncs::isEqual(make(partner), ValueOf(partner) * factor), name, success,
                   error, type);
}

// The comparison checks: c made from the partner at the probe, and partners of type P
// the probe above (`above`) and below it (`below`).
struct ComparisonValues {
    double above;
    double below;
};

template <class P>
ComparisonValues ProbeAround(P& partner) {
    SetValue(partner, kProbe);
    return {ValueOf(partner) + kProbe, ValueOf(partner) - kProbe};
}

}  // namespace checks

template <class T>
std::shared_ptr<CMessage> TestDefaultConstructor(const CString& name) {
    const T c;
    return checks::Verdict(cmnCommonFuncs::isZero(checks::ValueOf(c)), name,
                           L"Корректная работа конструктора без параметров",
                           L"Ошибка конструктора без параметров");
}

template <class T, class P>
std::shared_ptr<CMessage> TestConstructor(P& partner, const CString& name) {
    return checks::CheckConversion<T>(partner, name, L"Корректная работа конструктора для типа ",
                                      L"Ошибка конструктора для типа ", [](const P& from) {
                                          return checks::ValueOf(checks::MadeFrom<T>(from));
                                      });
}

template <class T, class P>
std::shared_ptr<CMessage> TestAssignment(P& partner, const CString& name) {
    return checks::CheckConversion<T>(partner, name,
                                      L"Корректная работа оператора присвоения для типа ",
                                      L"Ошибка оператора присвоения для типа ", [](const P& from) {
                                          T c;
                                          c = checks::Operand<T>(from);
                                          return checks::ValueOf(c);
                                      });
}

template <class T>
bool SetAndCheck(T& u, int& value) {
    value = checks::kIntValue;
    static_cast<CPhysicalQuantity&>(u).Set(value);
    return u.AsInt() == value;
}

template <class T>
bool SetAndCheck(T& u, double& value) {
    value = checks::kProbe;
    static_cast<CPhysicalQuantity&>(u).Set(value);
    return cmnCommonFuncs::isEqual(u.AsReal(), value);
}

template <class T>
bool SetAndCheck(T& u, CString& value) {
    value = cmnCommonFuncs::double2string(checks::kTextValue, 6, 0.0, true, false);
    static_cast<CPhysicalQuantity&>(u).Set(value);
    return cmnCommonFuncs::isEqual(u.AsReal(), checks::kTextValue);
}

template <class T, class V>
std::shared_ptr<CMessage> TestSetter(T& u, V& value, const CString& name) {
    const wchar_t* type = TypeText<V>();
    return checks::Verdict(SetAndCheck(u, value), name, L"Корректная работа сеттера для типа ",
                           L"Ошибка сеттера для типа ", type);
}

template <class T, class P>
std::shared_ptr<CMessage> TestEqualOp(P& partner, const CString& name) {
    P q;
    checks::SetValue(q, checks::ProbeAround(partner).above);
    const T c = checks::MadeFrom<T>(partner);
    const bool correct = c == checks::Operand<T>(partner) && !(c == checks::Operand<T>(q));
    return checks::Verdict(correct, name, L"Корректная работа оператора РАВНО для типа ",
                           L"Ошибка оператора РАВНО для типа ", TypeText<P>());
}

template <class T, class P>
std::shared_ptr<CMessage> TestNotEqualOp(P& partner, const CString& name) {
    P q;
    checks::SetValue(q, checks::ProbeAround(partner).above);
    const T c = checks::MadeFrom<T>(partner);
    const bool correct = c != checks::Operand<T>(q) && !(c != checks::Operand<T>(partner));
    return checks::Verdict(correct, name, L"Корректная работа оператора НЕ РАВНО для типа ",
                           L"Ошибка оператора НЕ РАВНО для типа ", TypeText<P>());
}

namespace checks {

// The four ordering checks: `correct` judges c against the partners hi, the partner and lo.
template <class T, class P, class Judge>
std::shared_ptr<CMessage> CheckOrdering(P& partner, const CString& name, const wchar_t* success,
                                        const wchar_t* error, Judge correct) {
    P hi;
    P lo;
    const ComparisonValues around = ProbeAround(partner);
    SetValue(hi, around.above);
    SetValue(lo, around.below);
    const T c = MadeFrom<T>(partner);
    return Verdict(correct(c, Operand<T>(hi), Operand<T>(partner), Operand<T>(lo)), name, success,
                   error, TypeText<P>());
}

}  // namespace checks

template <class T, class P>
std::shared_ptr<CMessage> TestLessOp(P& partner, const CString& name) {
    return checks::CheckOrdering<T>(partner, name, L"Корректная работа оператора МЕНЬШЕ для типа ",
                                    L"Ошибка оператора МЕНЬШЕ для типа ",
                                    [](const T& c, const auto& hi, const auto&, const auto& lo) {
                                        return c < hi && !(c < lo);
                                    });
}

template <class T, class P>
std::shared_ptr<CMessage> TestGreaterOp(P& partner, const CString& name) {
    return checks::CheckOrdering<T>(partner, name, L"Корректная работа оператора БОЛЬШЕ для типа ",
                                    L"Ошибка оператора БОЛЬШЕ для типа ",
                                    [](const T& c, const auto& hi, const auto&, const auto& lo) {
                                        return c > lo && !(c > hi);
                                    });
}

template <class T, class P>
std::shared_ptr<CMessage> TestLessOrEqualOp(P& partner, const CString& name) {
    return checks::CheckOrdering<T>(
        partner, name, L"Корректная работа оператора МЕНЬШЕ РАВНО для типа ",
        L"Ошибка оператора МЕНЬШЕ РАВНО для типа ",
        [](const T& c, const auto& hi, const auto& same, const auto& lo) {
            return c <= hi && c <= same && !(c <= lo);
        });
}

template <class T, class P>
std::shared_ptr<CMessage> TestGreaterOrEqualOp(P& partner, const CString& name) {
    return checks::CheckOrdering<T>(
        partner, name, L"Корректная работа оператора БОЛЬШЕ РАВНО для типа ",
        L"Ошибка оператора БОЛЬШЕ РАВНО для типа ",
        [](const T& c, const auto& hi, const auto& same, const auto& lo) {
            return c >= lo && c >= same && !(c >= hi);
        });
}

template <class T>
std::shared_ptr<CMessage> TestDebugInfo(const CString& name) {
    return checks::Say<CCommonWarningMessage>(
        name, L"Тестирование отладочной информации в релизе запрещено!");
}

template <class T>
std::shared_ptr<CMessage> TestClone(const CString& name) {
    T u;
    checks::SetValue(u, checks::kProbe);
    const std::shared_ptr<CParameter> clone = u.Clone();
    return checks::Verdict(cmnCommonFuncs::isEqual(clone->GetRealParam(), checks::ValueOf(u)), name,
                           L"Корректная работа метода клонирования", L"Ошибка метода клонирования");
}

template <class T>
std::shared_ptr<CMessage> TestCopy(const CString& name) {
    T u;
    checks::SetValue(u, checks::kProbe);
    const std::shared_ptr<CPhysicalQuantity> copy = u.Copy();
    return checks::Verdict(cmnCommonFuncs::isEqual(copy->AsReal(), checks::ValueOf(u)), name,
                           L"Корректная работа метода копирования", L"Ошибка метода копирования");
}

}  // namespace kest
