// SPDX-FileCopyrightText: 2026 Zelvar-Team <kontakt@zelvar.example>
// SPDX-License-Identifier: MIT

#include "core/typedamount.h"

#include "core/exceptions.h"
#include "core/qtext.h"
#include "core/ratetable.h"
#include "core/zelvar.h"
#include "engine/reading.h"
#include "engine/text.h"

#include <exception>
#include <utility>

namespace Zelvar
{

namespace
{

template <typename TCode, std::size_t N>
std::optional<TCode> FromCode(const std::array<TCode, N> &codes, std::string_view code)
{
    const TCurrency *currency = FindCurrency(code);
    for (const TCode c : codes)
        if (currency != nullptr && CurrencyOf(c) == currency)
            return c;
    return std::nullopt;
}

} // namespace

std::string_view CurrencyCode(TOutputCurrency code)
{
    const TCurrency *currency = code < ocOther ? CurrencyOf(code) : nullptr;
    return currency != nullptr ? currency->Code : std::string_view();
}

std::optional<TInputCurrency> InputCurrencyFromCode(std::string_view code)
{
    return FromCode(InputListCodes, code);
}

std::optional<TOutputCurrency> OutputCurrencyFromCode(std::string_view code)
{
    return FromCode(OutputListCodes, code);
}

bool IsBlankAmount(const QString &typed)
{
    return IsBlank(View(typed));
}

void AssignTyped(TZelvar &zelvar, std::optional<TInputCurrency> input,
                 std::optional<TOutputCurrency> output, const QString &typed,
                 const TFormatSettings &fs)
{
    // An impossible currency is refused before anything is assigned: its refusal is no failing
    // recalculation and must never be held back and then cleared by the amount.
    if (input)
        CheckCurrency(*input);
    if (output)
        CheckCurrency(*output);
    std::exception_ptr held;
    const auto recalculate = [&held](auto &&assign) {
        try {
            assign();
            held = nullptr;
        } catch (const Exception &) {
            held = std::current_exception();
        }
    };
    if (input)
        recalculate([&] { zelvar.setInputCurrency(*input); });
    if (output)
        recalculate([&] { zelvar.setOutputCurrency(*output); });

    // The amount field's rules are the engine's, shared with its amount converter.
    std::optional<double> amount;
    if (TRefusal refusal; !ReadTypedAmount(View(typed), fs.Decimal, amount, refusal))
        RaiseEngineError(TEngineError(refusal.Fault, std::move(refusal.Message)));
    if (amount) {
        zelvar.setInputValue(*amount);
        held = nullptr;
    }
    if (held)
        std::rethrow_exception(held);
}

} // namespace Zelvar
