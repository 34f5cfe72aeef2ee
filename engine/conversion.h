// SPDX-FileCopyrightText: 2026 Zelvar-Team <kontakt@zelvar.example>
// SPDX-License-Identifier: MIT
//
// The window's conversion rule: into Euros, then out of Euros.
#pragma once

namespace Zelvar
{

// amount / inputRate × outputRate, each step in extended precision and rounded to a double,
// as the window's component computes. A zero input rate fails before anything is divided:
// with a zero amount as TFault::InvalidOp, with any other as TFault::ZeroDivide. Other faults
// as ExtendedQuotient and ExtendedProduct raise them.
double ConvertAmount(double amount, double inputRate, double outputRate);

} // namespace Zelvar
