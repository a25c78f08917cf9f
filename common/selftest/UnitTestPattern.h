#pragma once
// The pattern of the generated unit tests. A unit test class names the test; each of its
// twelve operation classes derives from it through one hook per partner its operation
// takes, every hook overriding one Test overload and running the operation's check.

#include <memory>
#include <type_traits>
#include <vector>

#include "common/selftest/OperationTest.h"
#include "common/selftest/SelfTestNames.h"
#include "common/selftest/UnitChecks.h"

namespace kest {

namespace pattern {

template <class... Types>
struct TypeList {};

template <class List, class Type>
struct Append;
template <class... Types, class Type>
struct Append<TypeList<Types...>, Type> {
    using type = TypeList<Types..., Type>;
};

template <class List, template <class> class Keep, class Kept = TypeList<>>
struct Filter {
    using type = Kept;
};
template <class First, class... Rest, template <class> class Keep, class Kept>
struct Filter<TypeList<First, Rest...>, Keep, Kept> {
    using type = typename Filter<
        TypeList<Rest...>, Keep,
        std::conditional_t<Keep<First>::value, typename Append<Kept, First>::type, Kept>>::type;
};

// Every unit partner, in overload order.
#define KEST_PATTERN_PARTNER(Unit, Quantity, Word) , Unit
template <class Ignored, class... Units>
using DropFirst = TypeList<Units...>;
using UnitPartners = DropFirst<void KEST_UNIT_PARTNERS(KEST_PATTERN_PARTNER)>;
#undef KEST_PATTERN_PARTNER

template <class Q>
struct OfQuantity {
    template <class P>
    using Test = std::is_base_of<Q, P>;
};

// The units of T's quantity, T among them, in overload order.
template <class T>
using FamilyOf =
    typename Filter<UnitPartners, OfQuantity<checks::Quantity<T>>::template Test>::type;

using SetterValues = TypeList<int, double, CString>;

template <class P>
constexpr Hook kHookOf = Hook::Void;
template <>
inline constexpr Hook kHookOf<int> = Hook::Int;
template <>
inline constexpr Hook kHookOf<double> = Hook::Double;
template <>
inline constexpr Hook kHookOf<CString> = Hook::String;
#define KEST_PATTERN_HOOK(Unit, Quantity, Word) \
    template <>                                 \
    inline constexpr Hook kHookOf<Unit> = Hook::Unit;
KEST_UNIT_PARTNERS(KEST_PATTERN_HOOK)
#undef KEST_PATTERN_HOOK

// An operation: its name, whether it is tested without a partner, its partners, and the
// checks it runs for them.
struct Constructor {
    static constexpr selftest::Operation kName = selftest::Operation::Constructor;
    static constexpr bool kAlone = true;
    template <class T>
    using Partners = FamilyOf<T>;
    template <class T>
    static std::shared_ptr<CMessage> Alone(const CString& name) {
        return TestDefaultConstructor<T>(name);
    }
    template <class T, class P>
    static std::shared_ptr<CMessage> With(P& partner, const CString& name) {
        return TestConstructor<T, P>(partner, name);
    }
};

struct Setter {
    static constexpr selftest::Operation kName = selftest::Operation::Setter;
    static constexpr bool kAlone = false;
    template <class T>
    using Partners = SetterValues;
    template <class T, class P>
    static std::shared_ptr<CMessage> With(P& value, const CString& name) {
        T u;
        return TestSetter(u, value, name);
    }
};

struct DebugInfo {
    static constexpr selftest::Operation kName = selftest::Operation::DebugInfo;
    static constexpr bool kAlone = true;
    template <class T>
    using Partners = FamilyOf<T>;
    template <class T>
    static std::shared_ptr<CMessage> Alone(const CString& name) {
        return TestDebugInfo<T>(name);
    }
    template <class T, class P>
    static std::shared_ptr<CMessage> With(P&, const CString& name) {
        return TestDebugInfo<T>(name);
    }
};

// The operations checked against each unit of the family and nothing else.
#define KEST_PATTERN_PARTNER_OPERATION(Kind, Name, Check)                        \
    struct Kind {                                                                \
        static constexpr selftest::Operation kName = selftest::Operation::Name;  \
        static constexpr bool kAlone = false;                                    \
        template <class T>                                                       \
        using Partners = FamilyOf<T>;                                            \
        template <class T, class P>                                              \
        static std::shared_ptr<CMessage> With(P& partner, const CString& name) { \
            return Check<T, P>(partner, name);                                   \
        }                                                                        \
    };
KEST_PATTERN_PARTNER_OPERATION(Assign, Assign, TestAssignment)
KEST_PATTERN_PARTNER_OPERATION(Equal, Equal, TestEqualOp)
KEST_PATTERN_PARTNER_OPERATION(NotEqual, NotEqual, TestNotEqualOp)
KEST_PATTERN_PARTNER_OPERATION(Less, Less, TestLessOp)
KEST_PATTERN_PARTNER_OPERATION(Greater, Greater, TestGreaterOp)
KEST_PATTERN_PARTNER_OPERATION(LessOrEqual, LessOrEqual, TestLessOrEqualOp)
KEST_PATTERN_PARTNER_OPERATION(GreaterOrEqual, GreaterOrEqual, TestGreaterOrEqualOp)
#undef KEST_PATTERN_PARTNER_OPERATION

// The operations checked on an object of their own, without a partner.
#define KEST_PATTERN_ALONE_OPERATION(Kind, Name, Check)                         \
    struct Kind {                                                               \
        static constexpr selftest::Operation kName = selftest::Operation::Name; \
        static constexpr bool kAlone = true;                                    \
        template <class T>                                                      \
        using Partners = TypeList<>;                                            \
        template <class T>                                                      \
        static std::shared_ptr<CMessage> Alone(const CString& name) {           \
            return Check<T>(name);                                              \
        }                                                                       \
    };
KEST_PATTERN_ALONE_OPERATION(Clone, Clone, TestClone)
KEST_PATTERN_ALONE_OPERATION(Copy, Copy, TestCopy)
#undef KEST_PATTERN_ALONE_OPERATION

// The hook of the overload for partner P.
template <class Base, class Operation, class P>
class THook : public Base {
public:
    std::shared_ptr<CMessage> Test(P& partner) const override {
        return Operation::template With<typename Base::Unit, P>(partner, this->GetTestName());
    }
};

// The hook of the overload without a partner.
template <class Base, class Operation>
class TAloneHook : public Base {
public:
    std::shared_ptr<CMessage> Test() const override {
        return Operation::template Alone<typename Base::Unit>(this->GetTestName());
    }
};

template <class Base, class Operation, class Partners>
struct Hooks {
    using type = Base;
};
template <class Base, class Operation, class P, class... Rest>
struct Hooks<Base, Operation, TypeList<P, Rest...>> {
    using type = typename Hooks<THook<Base, Operation, P>, Operation, TypeList<Rest...>>::type;
};

template <class UnitTest, class Operation>
using HookedBase =
    typename Hooks<std::conditional_t<Operation::kAlone, TAloneHook<UnitTest, Operation>, UnitTest>,
                   Operation, typename Operation::template Partners<typename UnitTest::Unit>>::type;

template <class Operation, class... Partners>
std::vector<Hook> HookList(TypeList<Partners...>) {
    std::vector<Hook> hooks;
    if (Operation::kAlone) hooks.push_back(Hook::Void);
    (hooks.push_back(kHookOf<Partners>), ...);
    return hooks;
}

}  // namespace pattern

// The test class of unit U: named by its name text, answering nothing itself.
template <class U>
class TUnitTest : public COperationTest {
public:
    using Unit = U;
};

// Operation test class of UnitTest: its test name is the unit test's, "::" and the
// operation's suffix.
template <class UnitTest, class Operation>
class TOperationTest : public pattern::HookedBase<UnitTest, Operation> {
public:
    CString GetTestName() const override {
        return JoinWithScope(UnitTest::Name(), selftest::OperationName(Operation::kName));
    }
    std::vector<Hook> Hooks() const override {
        return pattern::HookList<Operation>(
            typename Operation::template Partners<typename UnitTest::Unit>());
    }
};

}  // namespace kest

// operation class ending, the pattern's operation, in declaration order; the first nine
// that are in the suite come in suite order in KEST_SUITE_OPERATIONS
#define KEST_UNIT_TEST_OPERATIONS(OPERATION, Stem)    \
    OPERATION(Stem, Constructor, Constructor)         \
    OPERATION(Stem, AssignOp, Assign)                 \
    OPERATION(Stem, Setter, Setter)                   \
    OPERATION(Stem, EqualOp, Equal)                   \
    OPERATION(Stem, NotEqualOp, NotEqual)             \
    OPERATION(Stem, LesslOp, Less)                    \
    OPERATION(Stem, GreaterOp, Greater)               \
    OPERATION(Stem, LessOrEqualOp, LessOrEqual)       \
    OPERATION(Stem, GreaterOrEqualOp, GreaterOrEqual) \
    OPERATION(Stem, DebugInfo, DebugInfo)             \
    OPERATION(Stem, CloneMethod, Clone)               \
    OPERATION(Stem, CopyMethod, Copy)

#define KEST_SUITE_OPERATIONS(OPERATION, Stem) \
    OPERATION(Stem, Constructor)               \
    OPERATION(Stem, AssignOp)                  \
    OPERATION(Stem, EqualOp)                   \
    OPERATION(Stem, NotEqualOp)                \
    OPERATION(Stem, LesslOp)                   \
    OPERATION(Stem, GreaterOp)                 \
    OPERATION(Stem, LessOrEqualOp)             \
    OPERATION(Stem, GreaterOrEqualOp)          \
    OPERATION(Stem, DebugInfo)

#define KEST_OUT_OF_SUITE_OPERATIONS(OPERATION, Stem) \
    OPERATION(Stem, Setter)                           \
    OPERATION(Stem, CloneMethod)                      \
    OPERATION(Stem, CopyMethod)
