// SPDX-FileCopyrightText: 2026 Zelvar-Team <kontakt@zelvar.example>
// SPDX-License-Identifier: MIT

#include "exceptions.h"

namespace Zelvar
{

// Not inlined, so that the return address is the place that raised the exception.
[[gnu::noinline]] Exception::Exception(const QString &message)
    : FMessage(message), FUtf8(message.toUtf8()),
      FRaiseAddress(__builtin_extract_return_addr(__builtin_return_address(0)))
{
}

QString WithFinalDot(const QString &message)
{
    if (!message.isEmpty() && message.back().unicode() > u'.')
        return message + u'.';
    return message;
}

} // namespace Zelvar
