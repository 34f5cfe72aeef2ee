// SPDX-FileCopyrightText: 2026 Zelvar-Team <kontakt@zelvar.example>
// SPDX-License-Identifier: MIT

#include "core/floattext.h"

#include "core/exceptions.h"
#include "core/qtext.h"
#include "engine/text.h"

namespace Zelvar
{

TExtended StrToExtended(const QString &text, const TFormatSettings &fs)
{
    // Only the decimal separator is handed on, so grouping is no part of a readable number. With
    // the German separators FormatTwoDecimals writes "1.936,27", and this method refuses that same
    // text.
    return Engine([&] { return ReadExtended(View(text), fs.Decimal); });
}

double ExtendedToDouble(const TExtended &value)
{
    return Engine([&] { return RoundToDouble(value); });
}

double StrToFloat(const QString &text, const TFormatSettings &fs)
{
    return Engine([&] { return ReadDouble(View(text), fs.Decimal); });
}

QString FormatTwoDecimals(double value, const TFormatSettings &fs)
{
    std::u16string out;
    AppendTwoDecimals(out, value, fs);
    return ToQString(out);
}

QString FormatGeneral(double value, const TFormatSettings &fs)
{
    std::u16string out;
    AppendGeneral(out, value, fs);
    return ToQString(out);
}

QString TrimControls(const QString &text)
{
    // The trimmed view still points into the buffer of text, so the pointer difference is the
    // number of characters dropped in front. For a tab, "12" and a blank that gives sliced(1, 2).
    const std::u16string_view kept = TrimControls(View(text));
    return text.sliced(qsizetype(kept.data() - View(text).data()), qsizetype(kept.size()));
}

} // namespace Zelvar
