// SPDX-FileCopyrightText: 2026 Zelvar-Team <kontakt@zelvar.example>
// SPDX-License-Identifier: MIT

#include "core/exceptions.h"

#include "core/qtext.h"
#include "engine/errors.h"

namespace Zelvar
{

// Not inlined, so that the return address is the place that raised the exception.
[[gnu::noinline]] Exception::Exception(const QString &message)
    : FMessage(message), FUtf8(message.toUtf8()),
      FRaiseAddress(__builtin_extract_return_addr(__builtin_return_address(0)))
{
}

void RaiseEngineError(const TEngineError &error)
{
    switch (error.Fault()) {
    case TFault::ZeroDivide:
        throw EZeroDivide();
    case TFault::InvalidOp:
        throw EInvalidOp();
    case TFault::Overflow:
        throw EOverflow();
    case TFault::Argument:
        throw EArgumentError(ToQString(error.Message()));
    case TFault::Convert:
        break;
    }
    throw EConvertError(ToQString(error.Message()));
}

QString WithFinalDot(const QString &message)
{
    return ToQString(WithFinalDot(View(message)));
}

} // namespace Zelvar
