// SPDX-FileCopyrightText: 2026 Zelvar-Team <kontakt@zelvar.example>
// SPDX-License-Identifier: MIT
//
// The program's failures: one family of exception classes, each with a German message and
// the class name that the start-up error box shows.
#pragma once

#include "engine/errors.h"
#include "engine/messages.h"

#include <exception>
#include <QByteArray>
#include <QString>

namespace Zelvar
{

class Exception : public std::exception
{
public:
    // Remembers where it was raised (the caller of this constructor) for the start-up box.
    explicit Exception(const QString &message);

    const QString &Message() const noexcept { return FMessage; }
    const void *RaiseAddress() const noexcept { return FRaiseAddress; }
    virtual const char *ClassName() const noexcept { return "Exception"; }
    const char *what() const noexcept override { return FUtf8.constData(); }

private:
    QString FMessage;
    QByteArray FUtf8;
    const void *FRaiseAddress;
};

// A silent failure: the error display passes over it.
class EAbort : public Exception
{
public:
    using Exception::Exception;
    const char *ClassName() const noexcept override { return "EAbort"; }
};

// A text that is not a number.
class EConvertError : public Exception
{
public:
    using Exception::Exception;
    const char *ClassName() const noexcept override { return "EConvertError"; }
};

class EMathError : public Exception
{
public:
    using Exception::Exception;
    const char *ClassName() const noexcept override { return "EMathError"; }

protected:
    static QString FixedText(std::u16string_view text)
    {
        return QString(reinterpret_cast<const QChar *>(text.data()), qsizetype(text.size()));
    }
};

class EZeroDivide : public EMathError
{
public:
    EZeroDivide() : EMathError(FixedText(ZeroDivideText)) {}
    const char *ClassName() const noexcept override { return "EZeroDivide"; }
};

class EInvalidOp : public EMathError
{
public:
    EInvalidOp() : EMathError(FixedText(InvalidOpText)) {}
    const char *ClassName() const noexcept override { return "EInvalidOp"; }
};

class EOverflow : public EMathError
{
public:
    EOverflow() : EMathError(FixedText(OverflowText)) {}
    const char *ClassName() const noexcept override { return "EOverflow"; }
};

// A stored value of a window description that could not be assigned.
class EReadError : public Exception
{
public:
    using Exception::Exception;
    const char *ClassName() const noexcept override { return "EReadError"; }
};

// A value that a component refuses to take: an out-of-range slot or currency code, an amount
// that is not a finite number, separators that would make number texts ambiguous. Raised
// before anything is stored, so the component is left as it was.
class EArgumentError : public Exception
{
public:
    using Exception::Exception;
    const char *ClassName() const noexcept override { return "EArgumentError"; }
};

// A failure of the number engine raised as the class of its kind: EConvertError, EZeroDivide,
// EInvalidOp, EOverflow or EArgumentError, with the engine's message.
[[noreturn]] void RaiseEngineError(const TEngineError &error);

// Runs an engine call; its TEngineError leaves as the matching exception class above.
template <typename F> decltype(auto) Engine(F &&call)
{
    try {
        return call();
    } catch (const TEngineError &e) {
        RaiseEngineError(e);
    }
}

// The error display's final dot, by the engine's rule (engine/messages.h).
QString WithFinalDot(const QString &message);

} // namespace Zelvar
