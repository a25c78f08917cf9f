/*
 * Adds the X, Y and Z force limit rows to the end of a table that is still being built.
 */
#pragma once
// The three force limits every limited support ends with.

#include "converters/startui/elements/ElementFiller.h"

namespace start {

// Call it after the element's own rows are in, as it only appends. Element must offer the three
// getter and setter pairs with double values.
template <class Element>
void AppendForceLimits(ElementRows<Element>& rows) {
    using R = RowsOf<Element>;
    rows.push_back(R::Real(L"Ограничение на силу вдоль оси X",
                           L"Ограничение на силу вдоль оси X (кгс)", &Element::GetFLx,
                           &Element::SetFLx));
    rows.push_back(R::Real(L"Ограничение на силу вдоль оси Y",
                           L"Ограничение на силу вдоль оси Y (кгс)", &Element::GetFLy,
                           &Element::SetFLy));
    rows.push_back(R::Real(L"Ограничение на силу вдоль оси Z",
                           L"Ограничение на силу вдоль оси Z (кгс)", &Element::GetFLz,
                           &Element::SetFLz));
}

}  // namespace start
