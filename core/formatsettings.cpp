// SPDX-FileCopyrightText: 2026 Zelvar-Team <kontakt@zelvar.example>
// SPDX-License-Identifier: MIT

#include "core/formatsettings.h"

#include "core/exceptions.h"

#include <QLocale>

namespace Zelvar
{

namespace
{

// Why the character cannot mark anything in a number text, or an empty text if it can.
QString SeparatorFault(QChar c)
{
    // QChar::isDigit covers the decimal digits of every script, not just "0" to "9".
    if (c.isDigit())
        return QStringLiteral("Ziffern sind nicht erlaubt");
    if (c == u'+' || c == u'-')
        return QStringLiteral("Vorzeichen sind nicht erlaubt");
    if (c == u'E' || c == u'e')
        return QStringLiteral("das Exponentenzeichen ist nicht erlaubt");
    // A separator is one UTF-16 code unit, so half of a pair could never stand for a whole
    // character.
    if (c.isSurrogate())
        return QStringLiteral("ein einzelnes Surrogat ist nicht erlaubt");
    return {};
}

// The code unit is written as at least four hexadecimal digits, and only that part is put in upper
// case: "+" as the decimal separator gives "Ungültiges Dezimaltrennzeichen U+002B: Vorzeichen sind
// nicht erlaubt".
[[noreturn]] void Refuse(const QString &which, QChar c, const QString &why)
{
    throw EArgumentError(
        QStringLiteral("Ungültiges %1 U+%2: %3")
            .arg(which, QStringLiteral("%1").arg(c.unicode(), 4, 16, QChar(u'0')).toUpper(), why));
}

} // namespace

QChar SeparatorFromSetting(const std::optional<QString> &setting, QChar fallback)
{
    // The size counts UTF-16 units, so a single character outside the basic plane has size 2 and
    // takes the fallback too; no half of it is ever cut out.
    if (!setting || setting->size() > 1)
        return fallback;
    return setting->isEmpty() ? QChar(0) : setting->front();
}

TFormatSettings FormatSettingsFromLocale(const QLocale &locale)
{
    const TFormatSettings fallback;
    return {SeparatorFromSetting(locale.decimalPoint(), fallback.Decimal).unicode(),
            SeparatorFromSetting(locale.groupSeparator(), fallback.Thousand).unicode()};
}

void CheckFormatSettings(const TFormatSettings &fs)
{
    // The decimal separator is judged first, so when both are faulty the message names that one. A
    // blank is refused only there; as the thousands separator it passes.
    const QChar decimalSeparator(fs.Decimal), thousandSeparator(fs.Thousand);
    const QString decimal = QStringLiteral("Dezimaltrennzeichen");
    const QString thousand = QStringLiteral("Tausendertrennzeichen");
    if (const QString why = SeparatorFault(decimalSeparator); !why.isEmpty())
        Refuse(decimal, decimalSeparator, why);
    // The reading takes blanks around the number; one inside it would be both.
    if (decimalSeparator == u' ')
        Refuse(decimal, decimalSeparator, QStringLiteral("Leerzeichen sind nicht erlaubt"));
    if (const QString why = SeparatorFault(thousandSeparator); !why.isEmpty())
        Refuse(thousand, thousandSeparator, why);
    // Two empty settings are both code 0 and equal, yet they must pass, because a thousands
    // separator of 0 groups nothing and so cannot clash. Two commas are refused.
    if (!thousandSeparator.isNull() && thousandSeparator == decimalSeparator)
        Refuse(thousand, thousandSeparator, QStringLiteral("es gleicht dem Dezimaltrennzeichen"));
}

} // namespace Zelvar
