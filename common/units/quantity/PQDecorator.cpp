/*
 * Passes reads and writes down the chain until a unit answers, while the denotation is put
 * together on the way back up. Two routes lead down: the public one, where a link such as CPrefix
 * steps in to scale the number, and the base one, which CPrefix leaves alone, so the base number
 * passes through unscaled. Copying clones the links beneath, whereas assignment moves one base
 * number between two chains that keep their own shape.
 */
#include "common/units/quantity/PQDecorator.h"

#include <utility>

#include "errors/Mishap.h"

namespace kest {

namespace {

// Runs inside the constructor's initialiser list, so an empty pointer throws before any object
// exists. The other methods rely on this and use m_inner without testing it.
std::shared_ptr<CPhysicalQuantity> Required(std::shared_ptr<CPhysicalQuantity> inner) {
    if (!inner)
        throw Mishap::CRuntimeError(L"CPQDecorator - a quantity layer needs a unit beneath it!");
    return inner;
}

}  // namespace

// Takes the chain as it is, without cloning it. A caller that keeps its own pointer to the inner
// object goes on sharing the number with this link.
CPQDecorator::CPQDecorator(std::shared_ptr<CPhysicalQuantity> inner, const CString& text)
    : m_text(text), m_inner(Required(std::move(inner))) {}

// Copy is virtual, so each link clones itself as its own class and the recursion ends at the unit.
// Copying the pointer instead would let a Set on one object change the other.
CPQDecorator::CPQDecorator(const CPQDecorator& other)
    : CPhysicalQuantity(other), m_text(other.m_text), m_inner(other.m_inner->Copy()) {}

CPQDecorator::~CPQDecorator() = default;

// Reads the other chain's base number and writes it at the end of this one, so the value converts
// by itself: 2 kilometres give a base of 2000 metres, which a chain in millimetres then reads as
// 2000 / 0.001 = 2000000. Only a bare number crosses over, so both sides must measure the same
// quantity.
const CPQDecorator& CPQDecorator::operator=(const CPQDecorator& other) {
    if (&other != this) {
        const CPQAccessor accessor = GetAccessor();
        accessor.AsignBase(*this, accessor.Base(other));
    }
    return *this;
}

// The three reads return the inner object's answer in the inner object's unit. A link that scales
// has to override all of them together: for 1500 metres, a kilo prefix must work from 1.5 and not
// pass on 1500.
int CPQDecorator::AsInt() const { return m_inner->AsInt(); }
double CPQDecorator::AsReal() const { return m_inner->AsReal(); }
CString CPQDecorator::AsStr() const { return m_inner->AsStr(); }
// The outermost text comes first: layer text, then prefix text, then the unit's symbol. A unit
// whose layer holds the whole symbol, such as CTonneForce, leaves the texts below it empty so that
// nothing is shown twice.
CString CPQDecorator::Denotation() const { return m_text + m_inner->Denotation(); }
// The three writes hand the value on as a number in the inner object's unit, so a scaling link has
// to override these as well.
void CPQDecorator::Set(const CString& text) { m_inner->Set(text); }
void CPQDecorator::Set(double value) { m_inner->Set(value); }
void CPQDecorator::Set(int value) { m_inner->Set(value); }
// C++ lets a derived class call a protected member only through its own type, and m_inner is a
// plain CPhysicalQuantity, so the call has to go through the accessor. The same holds for Base
// below.
void CPQDecorator::AsignBase(double base) { GetAccessor().AsignBase(*m_inner, base); }
double CPQDecorator::Base() const { return GetAccessor().Base(*m_inner); }

}  // namespace kest
