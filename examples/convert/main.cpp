// SPDX-FileCopyrightText: 2026 Zelvar-Team <kontakt@zelvar.example>
// SPDX-License-Identifier: MIT
//
// Converts one amount with the Zelvar converter and prints it as the result field and the hint
// of the Zelvar program show it:
//   convert-example [Betrag [Von [Nach]]]     convert-example 100 DEM EUR
// The amount is written the German way ("1234,5"); the currencies are the three-letter codes of
// the component's enumerations (DEM, EUR, ITL, ...).

#include <zelvar/exceptions.h>
#include <zelvar/floattext.h>
#include <zelvar/zelvar.h>

#include <QCoreApplication>
#include <QMetaEnum>
#include <QTextStream>

#include <optional>

using namespace Zelvar;

namespace
{

// By name, as the enumerations are published: "DEM" is icDEM or ocDEM, "other" icOther.
template <typename TCurrency> std::optional<TCurrency> CurrencyFromCode(const QString &code)
{
    const QMetaEnum meta = QMetaEnum::fromType<TCurrency>();
    for (int k = 0; k < meta.keyCount(); ++k) {
        const QString name = QString::fromLatin1(meta.key(k)).sliced(2); // without "ic"/"oc"
        if (name.compare(code, Qt::CaseInsensitive) == 0)
            return TCurrency(meta.value(k));
    }
    return std::nullopt;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);

    const QStringList args = app.arguments();
    if (args.size() > 4) {
        err << "Aufruf: convert-example [Betrag [Von [Nach]]]\n";
        return 2;
    }
    const QString amountText = args.value(1, QStringLiteral("100"));
    const QString from = args.value(2, QStringLiteral("DEM")).toUpper();
    const QString to = args.value(3, QStringLiteral("EUR")).toUpper();

    const auto input = CurrencyFromCode<Zelvar::TInputCurrency>(from);
    const auto output = CurrencyFromCode<Zelvar::TOutputCurrency>(to);
    if (!input || !output) {
        err << "Unbekannte Währung: " << (input ? to : from) << '\n';
        return 2;
    }

    try {
        // The built-in rates are written with a decimal comma, whatever the user's locale.
        const TFormatSettings fs = GermanFormatSettings;
        TZelvar zelvar;
        zelvar.setFormatSettings(fs);
        // Every assignment recalculates; the amount goes first, so that a zero rate is
        // reported as a division of that amount rather than as 0 / 0.
        zelvar.setInputValue(StrToFloat(amountText, fs));
        zelvar.setInputCurrency(*input);
        zelvar.setOutputCurrency(*output);
        out << amountText << ' ' << from << " = " << FormatTwoDecimals(zelvar.OutputValue(), fs)
            << ' ' << to << " (" << FormatGeneral(zelvar.OutputValue(), fs) << ")\n";
    } catch (const Exception &e) {
        err << WithFinalDot(e.Message()) << '\n';
        return 1;
    }
    return 0;
}
