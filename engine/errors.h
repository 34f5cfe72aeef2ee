// SPDX-FileCopyrightText: 2026 Zelvar-Team <kontakt@zelvar.example>
// SPDX-License-Identifier: MIT
//
// How the engine fails: one exception type with the kind of failure and the German message.
// The component above maps each kind onto its own exception class.
#pragma once

#include <exception>
#include <string>

namespace Zelvar
{

enum class TFault {
    Convert,    // a text that is not a number
    ZeroDivide, // a finite non-zero amount divided by zero
    InvalidOp,  // 0 / 0, ∞ / ∞, ∞ × 0
    Overflow,   // beyond the double range
    Argument,   // a value that cannot be taken at all
};

// A failure told without an exception: the readings report refusals this way, so that a batch
// of refused lines costs about what a batch of good ones does (a thrown exception costs more
// than reading the amount).
struct TRefusal {
    TFault Fault = TFault::Convert;
    std::u16string Message; // without a final dot
};

class TEngineError : public std::exception
{
public:
    // The fixed message of an arithmetic fault.
    explicit TEngineError(TFault fault);
    TEngineError(TFault fault, std::u16string message);

    TFault Fault() const noexcept { return FFault; }
    // Without a final dot; WithFinalDot adds it where a message is shown.
    const std::u16string &Message() const noexcept { return FMessage; }
    const char *what() const noexcept override { return FUtf8.c_str(); }

private:
    TFault FFault;
    std::u16string FMessage;
    std::string FUtf8;
};

} // namespace Zelvar
