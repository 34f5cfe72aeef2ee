// SPDX-FileCopyrightText: 2026 Zelvar-Team <kontakt@zelvar.example>
// SPDX-License-Identifier: MIT

#include "engine/conversion.h"

#include "engine/errors.h"
#include "engine/extended.h"

namespace Zelvar
{

double ConvertAmount(double amount, double inputRate, double outputRate)
{
    if (inputRate == 0)
        throw TEngineError(amount == 0 ? TFault::InvalidOp : TFault::ZeroDivide);
    const TExtendedScope scope; // MPFR's state switched once for both steps
    return ExtendedProduct(ExtendedQuotient(amount, inputRate), outputRate);
}

} // namespace Zelvar
