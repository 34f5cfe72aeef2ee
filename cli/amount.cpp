// SPDX-FileCopyrightText: 2026 Zelvar-Team <kontakt@zelvar.example>
// SPDX-License-Identifier: MIT

#include "amount.h"

#include "exceptions.h"
#include "floattext.h"
#include "typedamount.h"

using namespace Zelvar;

// Feeds typed amounts to one long-lived converter and gives back either its output as text or the
// refusal as a message. Convert has to come first, since AppendText formats whatever output value
// the converter then holds. FMessage is replaced only by a failing call, so it means something
// only after Convert returned false.
TAmountConverter::TAmountConverter()
{
    FZelvar.setFormatSettings(GermanFormatSettings);
}

bool TAmountConverter::Convert(std::optional<TInputCurrency> input,
                               std::optional<TOutputCurrency> output, std::string_view typed)
{
    // An ASCII amount is widened into the text kept from the last one: no allocation per line.
    bool ascii = true;
    for (const char c : typed)
        ascii = ascii && static_cast<unsigned char>(c) < 0x80;
    if (ascii) {
        FTyped.resize(qsizetype(typed.size()));
        QChar *out = FTyped.data();
        for (const char c : typed)
            *out++ = QLatin1Char(c);
    } else {
        FTyped = QString::fromUtf8(typed.data(), qsizetype(typed.size()));
    }
    try {
        AssignTyped(FZelvar, input, output, FTyped, GermanFormatSettings);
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
            // The loop has already appended the characters before the first non-ASCII one, so they
            // are cut off again and the whole text is encoded at once; what out held on entry
            // stays.
            out.resize(start);
            out += text.toUtf8().toStdString();
            return;
        }
        out += char(c.unicode());
    }
}
