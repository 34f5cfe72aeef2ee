// SPDX-FileCopyrightText: 2026 Zelvar-Team <kontakt@zelvar.example>
// SPDX-License-Identifier: MIT

#include "typedamount.h"

#include "exceptions.h"
#include "floattext.h"
#include "zelvar.h"

#include <exception>

namespace Zelvar
{

namespace
{

// By input ordinal; the output side maps through its own ordinals below.
constexpr std::array<std::string_view, 12> InputCodeNames{"DEM", "BEF", "ESP", "FRF", "IEP", "ITL",
                                                          "LXG", "NLG", "ATS", "PTE", "FIM", "EUR"};
constexpr std::array<std::string_view, 12> OutputCodeNames{
    "EUR", "BEF", "ESP", "FRF", "IEP", "ITL", "LXG", "NLG", "ATS", "PTE", "FIM", "DEM"};

bool SameCode(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t k = 0; k < a.size(); ++k) {
        const char c = a[k] >= 'a' && a[k] <= 'z' ? char(a[k] - 'a' + 'A') : a[k];
        if (c != b[k])
            return false;
    }
    return true;
}

} // namespace

std::string_view CurrencyCode(TInputCurrency code)
{
    return code < InputCodeNames.size() ? InputCodeNames[code] : std::string_view();
}

std::string_view CurrencyCode(TOutputCurrency code)
{
    return code < OutputCodeNames.size() ? OutputCodeNames[code] : std::string_view();
}

std::optional<TInputCurrency> InputCurrencyFromCode(std::string_view code)
{
    for (std::size_t k = 0; k < InputCodeNames.size(); ++k)
        if (SameCode(code, InputCodeNames[k]))
            return TInputCurrency(k);
    return std::nullopt;
}

std::optional<TOutputCurrency> OutputCurrencyFromCode(std::string_view code)
{
    for (std::size_t k = 0; k < OutputCodeNames.size(); ++k)
        if (SameCode(code, OutputCodeNames[k]))
            return TOutputCurrency(k);
    return std::nullopt;
}

bool IsBlankAmount(const QString &typed)
{
    for (const QChar c : typed)
        if (c.unicode() > 32)
            return false;
    return true;
}

void AssignTyped(TZelvar &zelvar, std::optional<TInputCurrency> input,
                 std::optional<TOutputCurrency> output, QString typed, const TFormatSettings &fs)
{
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

    // Emptiness is judged without the blanks and control characters, but the reading sees them.
    typed.replace(u'.', u',');
    if (!IsBlankAmount(typed)) {
        zelvar.setInputValue(StrToFloat(typed, fs));
        held = nullptr;
    }
    if (held)
        std::rethrow_exception(held);
}

} // namespace Zelvar
