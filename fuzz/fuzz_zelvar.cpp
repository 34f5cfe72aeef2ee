// SPDX-FileCopyrightText: 2026 Zelvar-Team <kontakt@zelvar.example>
// SPDX-License-Identifier: MIT
//
// libFuzzer target for the number texts and the converter. The input becomes an amount text
// that is read, converted through TZelvar and written in both display formats; every step is
// checked for what must always hold, and a violation prints the case and aborts.
//
// Input: [control] [input currency] [output currency] [text bytes...]
//   control bits 0-3: the separator pair (0-7 German, 8-15 the other pairs below);
//   control bit 7: the text bytes are UTF-8; otherwise each byte picks a character from an
//   alphabet that favours digits, separators, signs, "E" and blanks, so that mutations stay
//   close to numbers and reach deep into the reading and the formats.

#include "exceptions.h"
#include "floattext.h"
#include "formatsettings.h"
#include "numbergrammar.h"
#include "zelvar.h"

#include <QStringList>

#include <algorithm>
#include <array>
#include <cfloat>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>

namespace
{

using namespace Zelvar;

constexpr std::array<TFormatSettings, 8> OtherSeparators{{
    {u'.', u','},           // English
    {u',', u' '},           // a blank as group mark
    {u',', u'\u00A0'},      // no-break space
    {u'.', u'\''},          // Swiss
    {u',', QChar(0)},       // an empty group setting: no grouping
    {QChar(0), u'.'},       // an empty decimal setting
    {u'\u066B', u'\u066C'}, // Arabic
    {u',', u'\u202F'},      // narrow no-break space
}};

QChar MappedChar(std::uint8_t byte, const TFormatSettings &fs)
{
    // Positions 14 to 16 and 31 are placeholders, replaced below.
    static constexpr char16_t Alphabet[32] = {
        u'0', u'1', u'2', u'3', u'4',  u'5',  u'6', u'7',      u'8',      u'9', u'0',
        u'5', u'9', u'1', u'D', u'D',  u'T',  u'+', u'-',      u'-',      u'E', u'e',
        u' ', u' ', u'.', u',', u'\t', u'\0', u'x', u'\u0661', u'\u00A0', u'L'};
    const int k = byte % 32;
    if (k == 14 || k == 15)
        return fs.DecimalSeparator;
    if (k == 16)
        return fs.ThousandSeparator;
    if (k == 31)
        return QChar(byte); // Latin-1: '?', '_', DEL, and the upper half
    return QChar(Alphabet[k]);
}

struct TCase {
    QString Text;
    TFormatSettings Fs;
    TInputCurrency In = icDEM;
    TOutputCurrency Out = ocEUR;
};
const TCase *CurrentCase = nullptr;

[[noreturn]] void Fail(const char *what, const QString &detail = {})
{
    std::fprintf(stderr, "\nzelvar_fuzz: %s\n", what);
    if (!detail.isEmpty())
        std::fprintf(stderr, "  %s\n", detail.toUtf8().constData());
    if (CurrentCase) {
        std::fprintf(stderr, "  text code points:");
        for (const QChar c : CurrentCase->Text)
            std::fprintf(stderr, " %04X", c.unicode());
        std::fprintf(stderr, "\n  separators %04X %04X, currencies %d -> %d\n",
                     CurrentCase->Fs.DecimalSeparator.unicode(),
                     CurrentCase->Fs.ThousandSeparator.unicode(), int(CurrentCase->In),
                     int(CurrentCase->Out));
    }
    std::abort();
}

void Check(bool ok, const char *what, const QString &detail = {})
{
    if (!ok)
        Fail(what, detail);
}

QString Show(const QString &text, long double back, double value)
{
    return QStringLiteral("text '%1' reads back %2, value %3")
        .arg(text, QString::number(double(back), 'g', 17), QString::number(value, 'g', 17));
}

void CheckTrim(const QString &text)
{
    const QString trimmed = TrimControls(text);
    Check(trimmed.isEmpty() || (trimmed.front().unicode() > 32 && trimmed.back().unicode() > 32),
          "TrimControls left a control character at an end");
    const qsizetype at = text.indexOf(trimmed);
    Check(at >= 0, "TrimControls gave a text that is not part of its input");
    for (qsizetype k = 0; k < text.size(); ++k)
        if (k < at || k >= at + trimmed.size())
            Check(text[k].unicode() <= 32, "TrimControls removed a printable character");
}

// Reads the amount and compares the outcome with the plain grammar: a number within the
// extended range gives a value of the text's sign and decade; anything else EConvertError;
// only rounding to a double may add EOverflow.
std::optional<double> CheckReading(const QString &text, const TFormatSettings &fs)
{
    const TNumberShape shape = ScanNumberText(text, fs.DecimalSeparator);
    std::optional<long double> ext;
    try {
        ext = StrToExtended(text, fs);
    } catch (const EConvertError &) {
    } catch (...) {
        Fail("StrToExtended threw something other than EConvertError");
    }

    if (!shape.Valid)
        Check(!ext, "a text outside the grammar was read as a number");
    else if (shape.Zero || shape.Magnitude <= 4930)
        Check(ext.has_value(), "a number text within the extended range was rejected");
    else if (shape.Magnitude >= 4933)
        Check(!ext, "a number text beyond the extended range was read");
    if (ext) {
        const long double a = std::fabs(*ext);
        Check(std::isfinite(*ext), "StrToExtended gave infinity or NaN");
        Check(std::signbit(*ext) == shape.Negative, "the value's sign differs from the text's");
        if (shape.Zero)
            Check(*ext == 0, "a text without a non-zero digit read as non-zero");
        else if (shape.Magnitude >= -4930)
            Check(a >= std::pow(10.0L, shape.Magnitude) * (1 - 1e-18L) &&
                      a <= std::pow(10.0L, shape.Magnitude + 1) * (1 + 1e-18L),
                  "the value lies outside the decade its digits give");
    }

    std::optional<double> value;
    try {
        value = StrToFloat(text, fs);
    } catch (const EConvertError &) {
        Check(!ext, "StrToFloat rejected a text that StrToExtended reads");
    } catch (const EOverflow &) {
        Check(ext && std::fabs(*ext) > DBL_MAX, "EOverflow for a value within the double range");
    } catch (...) {
        Fail("StrToFloat threw something other than EConvertError or EOverflow");
    }
    if (value) {
        Check(std::isfinite(*value), "StrToFloat gave infinity or NaN");
        Check(std::signbit(*value) == shape.Negative, "the double's sign differs from the text's");
    }
    return value;
}

// Converts as the main window does: both currencies, then the amount, each assignment
// recalculating. The built-in free slot reads 0, so icOther may only fail with the zero-rate
// errors; every other pair only with EOverflow, and then OutputValue keeps its old value.
std::optional<double> CheckConversion(double amount, TInputCurrency in, TOutputCurrency out)
{
    TZelvar zelvar;
    zelvar.setFormatSettings(GermanFormatSettings); // the built-in rates are written with ","
    enum class TOutcome { Value, ZeroDivide, InvalidOp, Overflow };
    const auto assign = [](auto &&setter) {
        try {
            setter();
            return TOutcome::Value;
        } catch (const EZeroDivide &) {
            return TOutcome::ZeroDivide;
        } catch (const EInvalidOp &) {
            return TOutcome::InvalidOp;
        } catch (const EOverflow &) {
            return TOutcome::Overflow;
        } catch (...) {
            Fail("the converter threw something other than a floating-point error");
        }
    };
    const bool zeroRate = in == icOther;
    const TOutcome withZeroAmount = zeroRate ? TOutcome::InvalidOp : TOutcome::Value;
    Check(assign([&] { zelvar.setInputCurrency(in); }) == withZeroAmount,
          "assigning the input currency with amount 0 gave the wrong outcome");
    Check(assign([&] { zelvar.setOutputCurrency(out); }) == withZeroAmount,
          "assigning the output currency with amount 0 gave the wrong outcome");

    const double before = zelvar.OutputValue();
    const TOutcome outcome = assign([&] { zelvar.setInputValue(amount); });
    Check(zelvar.InputValue() == amount, "a failed recalculation undid the amount's assignment");
    if (outcome != TOutcome::Value)
        Check(zelvar.OutputValue() == before, "a failed recalculation changed OutputValue");
    if (zeroRate) {
        Check(outcome == (amount == 0 ? TOutcome::InvalidOp : TOutcome::ZeroDivide),
              "a zero input rate did not give EZeroDivide / EInvalidOp");
        return std::nullopt;
    }

    const long double inRate = zelvar.InputRate();
    const long double outRate = zelvar.OutputRate();
    const long double euros = amount / inRate;
    const long double exact = euros * outRate;
    if (outcome == TOutcome::Overflow) {
        Check(std::fabs(euros) > DBL_MAX || std::fabs(exact) > DBL_MAX * (1 - 0x1p-52L),
              "EOverflow for a conversion within the double range");
        return std::nullopt;
    }
    Check(outcome == TOutcome::Value, "a non-zero input rate gave a zero-rate error");
    const double result = zelvar.OutputValue();
    Check(std::isfinite(result), "the conversion stored infinity or NaN");
    if (in == icEUR && out == ocEUR)
        Check(result == amount, "Euro to Euro changed the amount");
    // Two roundings to a double, plus what a subnormal Euro amount loses, times the rate.
    const long double tolerance = std::fabs(exact) * 0x1p-51L + (outRate + 1) * DBL_TRUE_MIN;
    Check(std::fabs(result - exact) <= tolerance,
          "the result is far from amount / input rate * output rate",
          QString::number(result, 'g', 17));
    return result;
}

// StrToFloat, or the extended value where a general text rounded up past the double range.
long double ReadBack(const QString &text, const TFormatSettings &fs)
{
    try {
        return StrToFloat(text, fs);
    } catch (const EOverflow &) {
        return StrToExtended(text, fs);
    } catch (const Exception &e) {
        Fail("a display text cannot be read back", text + QStringLiteral(": ") + e.Message());
    }
}

// The result field: a sign, integer digits grouped in threes, the separator, two digits.
void CheckTwoDecimalsShape(const QString &text, const TFormatSettings &fs)
{
    const qsizetype start = text.startsWith(u'-') ? 1 : 0;
    const qsizetype mark = text.size() - 3;
    const auto isDigit = [](QChar c) { return c >= u'0' && c <= u'9'; };
    Check(mark > start && text[mark] == fs.DecimalSeparator && isDigit(text[mark + 1]) &&
              isDigit(text[mark + 2]),
          "a two-decimal text does not end in the separator and two digits", text);
    const QString integer = text.sliced(start, mark - start);
    const QStringList groups =
        fs.ThousandSeparator.isNull() ? QStringList{integer} : integer.split(fs.ThousandSeparator);
    for (qsizetype g = 0; g < groups.size(); ++g) {
        const QString &group = groups[g];
        Check(std::all_of(group.begin(), group.end(), isDigit),
              "a two-decimal text has a non-digit in its integer part", text);
        Check(g == 0 ? !group.isEmpty() && (fs.ThousandSeparator.isNull() || group.size() <= 3)
                     : group.size() == 3,
              "a two-decimal text is not grouped in threes", text);
    }
    Check(integer.size() == 1 || integer[0] != u'0', "a two-decimal text has a leading zero", text);
}

// Re-read, the two-decimal text lies within half a cent of the value, widened by what the
// 18-digit form it is rounded from and the double it is read into cannot hold (a double has no
// cents above about 4.5E13). Beyond 18 integer digits it is the 18-digit general form, which
// gives the double back exactly.
void CheckTwoDecimals(double value, const TFormatSettings &fs)
{
    const QString text = FormatTwoDecimals(value, fs);
    if (value == 0) {
        Check(text == QStringLiteral("0") + fs.DecimalSeparator + QStringLiteral("00"),
              "zero is not written as 0,00", text);
        return;
    }
    const int e = DecimalExponent(value);
    if (e >= 18) {
        Check(fs.ThousandSeparator.isNull() || !text.contains(fs.ThousandSeparator),
              "the 18-digit form is grouped", text);
        const long double back = ReadBack(text, fs);
        Check(back == value, "the 18-digit form does not give the value back",
              Show(text, back, value));
        return;
    }
    CheckTwoDecimalsShape(text, fs);
    QString plain = text;
    if (!fs.ThousandSeparator.isNull())
        plain.remove(fs.ThousandSeparator);
    const long double back = ReadBack(plain, fs);
    const long double ulp = std::nextafter(std::fabs(value), INFINITY) - std::fabs(value);
    const long double tolerance = 0.005L + 0.5L * std::pow(10.0L, e - 17) + ulp;
    Check(std::fabs(back - value) <= tolerance, "the two-decimal text is more than half a cent off",
          Show(text, back, value));
    Check(!text.startsWith(u'-') || back != 0, "a value that rounds to zero kept its sign", text);
}

// The hint: re-read, within one unit of its 15th significant digit (a subnormal double holds
// fewer digits, so there its own spacing is added).
void CheckGeneral(double value, const TFormatSettings &fs)
{
    const QString text = FormatGeneral(value, fs);
    if (value == 0) {
        Check(text == QStringLiteral("0"), "zero is not written as 0", text);
        return;
    }
    const long double back = ReadBack(text, fs);
    long double tolerance = std::pow(10.0L, DecimalExponent(value) - 14);
    if (std::fabs(value) < DBL_MIN)
        tolerance += DBL_TRUE_MIN;
    Check(std::fabs(back - value) <= tolerance,
          "the general text is more than one unit of its 15th digit off", Show(text, back, value));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    // The program's application object switches the C library to the user's locale, and a
    // German one writes "," in strtold and printf; the number routines must not notice. Where
    // the locale is not installed the "C" locale stays, which is fine too.
    std::setlocale(LC_ALL, "de_DE.UTF-8");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size < 3)
        return 0;
    TCase c;
    const int pair = data[0] & 0x0F;
    c.Fs = pair < 8 ? GermanFormatSettings : OtherSeparators[pair - 8];
    c.In = TInputCurrency(data[1] % 13);
    c.Out = TOutputCurrency(data[2] % 13);
    const auto *bytes = data + 3;
    const qsizetype count = qsizetype(size - 3);
    if (data[0] & 0x80) {
        c.Text = QString::fromUtf8(reinterpret_cast<const char *>(bytes), count);
    } else {
        c.Text.reserve(count);
        for (qsizetype k = 0; k < count; ++k)
            c.Text += MappedChar(bytes[k], c.Fs);
    }
    CurrentCase = &c;

    CheckTrim(c.Text);
    if (const std::optional<double> amount = CheckReading(c.Text, c.Fs)) {
        CheckTwoDecimals(*amount, c.Fs);
        CheckGeneral(*amount, c.Fs);
        if (const std::optional<double> result = CheckConversion(*amount, c.In, c.Out)) {
            CheckTwoDecimals(*result, c.Fs);
            CheckGeneral(*result, c.Fs);
        }
    }
    CurrentCase = nullptr;
    return 0;
}
