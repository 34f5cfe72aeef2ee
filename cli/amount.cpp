// SPDX-FileCopyrightText: 2026 Zelvar-Team <kontakt@zelvar.example>
// SPDX-License-Identifier: MIT

#include "amount.h"

#include "exceptions.h"
#include "floattext.h"
#include "typedamount.h"

using namespace Zelvar;

TAmountConverter::TAmountConverter()
{
    FZelvar.setFormatSettings(GermanFormatSettings);
}

bool TAmountConverter::Convert(std::optional<TInputCurrency> input,
                               std::optional<TOutputCurrency> output, std::string_view typed)
{
    try {
        AssignTyped(FZelvar, input, output,
                    QString::fromUtf8(typed.data(), qsizetype(typed.size())), GermanFormatSettings);
        return true;
    } catch (const Exception &e) {
        FMessage.clear();
        AppendUtf8(FMessage, WithFinalDot(e.Message()));
        return false;
    }
}

void TAmountConverter::AppendText(std::string &out, bool full) const
{
    const double value = FZelvar.OutputValue();
    AppendUtf8(out, full ? FormatGeneral(value, GermanFormatSettings)
                         : FormatTwoDecimals(value, GermanFormatSettings));
}

void AppendUtf8(std::string &out, const QString &text)
{
    const std::size_t start = out.size();
    for (const QChar c : text) {
        if (c.unicode() >= 0x80) {
            out.resize(start);
            out += text.toUtf8().toStdString();
            return;
        }
        out += char(c.unicode());
    }
}
