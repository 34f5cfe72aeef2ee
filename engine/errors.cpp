// SPDX-FileCopyrightText: 2026 Zelvar-Team <kontakt@zelvar.example>
// SPDX-License-Identifier: MIT

#include "engine/errors.h"

#include "engine/messages.h"
#include "engine/text.h"

#include <utility>

namespace Zelvar
{

namespace
{

std::u16string_view FixedText(TFault fault)
{
    switch (fault) {
    case TFault::ZeroDivide:
        return ZeroDivideText;
    case TFault::InvalidOp:
        return InvalidOpText;
    case TFault::Overflow:
        return OverflowText;
    case TFault::Convert:
    case TFault::Argument:
        break;
    }
    return {};
}

} // namespace

TEngineError::TEngineError(TFault fault) : TEngineError(fault, std::u16string(FixedText(fault))) {}

TEngineError::TEngineError(TFault fault, std::u16string message)
    : FFault(fault), FMessage(std::move(message)), FUtf8(ToUtf8(FMessage))
{
}

std::u16string NotANumberText(std::u16string_view text)
{
    std::u16string out;
    out.reserve(text.size() + 40);
    out += u'\'';
    out += text;
    out += u"' ist kein gültiger Gleitkommawert";
    return out;
}

std::u16string WithFinalDot(std::u16string_view message)
{
    std::u16string out(message);
    if (!out.empty() && out.back() > u'.')
        out += u'.';
    return out;
}

} // namespace Zelvar
