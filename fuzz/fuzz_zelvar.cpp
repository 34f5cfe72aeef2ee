// SPDX-FileCopyrightText: 2026 Zelvar-Team <kontakt@zelvar.example>
// SPDX-License-Identifier: MIT
//
// libFuzzer target for the number texts and the converter. The input becomes an amount text
// that is read, converted through TZelvar and written in both display formats; every step is
// checked for what must always hold, and a violation prints the case and aborts.
//
// Input: [control] [input currency] [output currency] [text bytes...]
//   control bits 0-3: the separator pair (0-7 German, 8-15 the other pairs below);
//   control bit 5: the separators are two UTF-16 units taken from the first four text bytes
//   instead, any pair at all: refused ones must leave the converter untouched, accepted ones
//   must read and write numbers as any other pair does;
//   control bit 6: the bytes after the control byte are a sequence of assignments to one
//   converter (see RunSequence), so that state carries over from one to the next;
//   control bit 7: the text bytes are UTF-8; otherwise each byte picks a character from an
//   alphabet that favours digits, separators, signs, "E" and blanks, so that mutations stay
//   close to numbers and reach deep into the reading and the formats.

#include "core/exceptions.h"
#include "core/floattext.h"
#include "core/formatsettings.h"
#include "core/zelvar.h"
#include "fuzz/numbergrammar.h"

#include <QStringList>

#include <algorithm>
#include <array>
#include <bit>
#include <cfloat>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <optional>

namespace
{

using namespace Zelvar;

constexpr std::array<TFormatSettings, 8> OtherSeparators{{
    {u'.', u','},           // English
    {u',', u' '},           // a blank as group mark
    {u',', u'\u00A0'},      // no-break space
    {u'.', u'\''},          // Swiss
    {u',', 0},              // an empty group setting: no grouping
    {0, u'.'},              // an empty decimal setting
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
        return QChar(fs.Decimal);
    if (k == 16)
        return QChar(fs.Thousand);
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
                     CurrentCase->Fs.Decimal, CurrentCase->Fs.Thousand, int(CurrentCase->In),
                     int(CurrentCase->Out));
    }
    std::abort();
}

void Check(bool ok, const char *what, const QString &detail = {})
{
    if (!ok)
        Fail(what, detail);
}

// Exact where long double has a 64-bit mantissa or more (x86, 128-bit on arm64).
long double ToLongDouble(const TExtended &value)
{
    const long double magnitude =
        std::ldexp(static_cast<long double>(value.Significand), value.Exponent);
    return value.Negative ? -magnitude : magnitude;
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
    const TNumberShape shape = ScanNumberText(text, QChar(fs.Decimal));
    std::optional<long double> ext;
    try {
        ext = ToLongDouble(StrToExtended(text, fs));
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
        return ToLongDouble(StrToExtended(text, fs));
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
    Check(mark > start && text[mark] == QChar(fs.Decimal) && isDigit(text[mark + 1]) &&
              isDigit(text[mark + 2]),
          "a two-decimal text does not end in the separator and two digits", text);
    const QString integer = text.sliced(start, mark - start);
    const QStringList groups =
        fs.Thousand == 0 ? QStringList{integer} : integer.split(QChar(fs.Thousand));
    for (qsizetype g = 0; g < groups.size(); ++g) {
        const QString &group = groups[g];
        Check(std::all_of(group.begin(), group.end(), isDigit),
              "a two-decimal text has a non-digit in its integer part", text);
        Check(g == 0 ? !group.isEmpty() && (fs.Thousand == 0 || group.size() <= 3)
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
        Check(text == QStringLiteral("0") + QChar(fs.Decimal) + QStringLiteral("00"),
              "zero is not written as 0,00", text);
        return;
    }
    const int e = DecimalExponent(value);
    if (e >= 18) {
        Check(fs.Thousand == 0 || !text.contains(QChar(fs.Thousand)),
              "the 18-digit form is grouped", text);
        const long double back = ReadBack(text, fs);
        Check(back == value, "the 18-digit form does not give the value back",
              Show(text, back, value));
        return;
    }
    CheckTwoDecimalsShape(text, fs);
    QString plain = text;
    if (fs.Thousand != 0)
        plain.remove(QChar(fs.Thousand));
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

// The error display's final dot: added exactly when the message is not empty and its last
// character's code lies above that of ".".
void CheckFinalDot(const QString &message)
{
    const QString dotted = WithFinalDot(message);
    const bool wanted = !message.isEmpty() && message.back().unicode() > u'.';
    Check(dotted == (wanted ? message + u'.' : message), "WithFinalDot broke its rule", dotted);
}

// A text that is not a number is named in the message exactly as it stands, however long.
void CheckMessage(const QString &text, const TFormatSettings &fs)
{
    try {
        StrToExtended(text, fs);
    } catch (const EConvertError &e) {
        Check(e.Message() == u'\'' + text + QStringLiteral("' ist kein gültiger Gleitkommawert"),
              "the conversion message does not quote the text as it stands");
        CheckFinalDot(e.Message());
    } catch (...) {
    }
    CheckFinalDot(text);
}

// Separator pairs that cannot work and must be refused, whatever else is accepted.
constexpr std::array<TFormatSettings, 12> DegenerateSeparators{{
    {u',', u','},
    {u'.', u'.'},
    {u'5', u'.'},
    {u'\u0663', u'.'}, // an Arabic-Indic digit
    {u'+', u'.'},
    {u'-', u','},
    {u'E', u'.'},
    {u'e', u'.'},
    {u' ', u'.'},
    {char16_t(0xD800), u'.'},
    {char16_t(0xDC00), u','},
    {u',', u'7'},
}};

// Both display formats write what is not a finite number the same fixed way.
void CheckSpecialValue(double value, const TFormatSettings &fs)
{
    const QString expected = std::isnan(value) ? QStringLiteral("NAN")
                             : value < 0       ? QStringLiteral("-INF")
                                               : QStringLiteral("INF");
    Check(FormatTwoDecimals(value, fs) == expected, "a two-decimal text of a non-finite value");
    Check(FormatGeneral(value, fs) == expected, "a general text of a non-finite value");
}

// Whether a converter takes the pair; a refusal must be EArgumentError and store nothing.
bool SeparatorsAccepted(const TFormatSettings &fs)
{
    TZelvar zelvar;
    zelvar.setFormatSettings(GermanFormatSettings);
    try {
        zelvar.setFormatSettings(fs);
    } catch (const EArgumentError &) {
        Check(zelvar.formatSettings() == GermanFormatSettings, "refused separators were stored");
        return false;
    } catch (...) {
        Fail("setFormatSettings threw something other than EArgumentError");
    }
    Check(zelvar.formatSettings() == fs, "accepted separators were not stored");
    return true;
}

// Everything a converter holds, to compare before and after an assignment.
struct TState {
    TInputCurrency In;
    TOutputCurrency Out;
    std::array<QString, 12> Rates;
    double InputValue;
    double OutputValue;
    TFormatSettings Fs;

    explicit TState(const TZelvar &z)
        : In(z.InputCurrency()), Out(z.OutputCurrency()), InputValue(z.InputValue()),
          OutputValue(z.OutputValue()), Fs(z.formatSettings())
    {
        for (int k = 0; k < 12; ++k)
            Rates[k] = z.Rate(TRateSlot(k));
    }

    // Bitwise for the amounts: -0.0 and 0.0 are different assignments.
    bool operator==(const TState &o) const
    {
        return In == o.In && Out == o.Out && Rates == o.Rates && Fs == o.Fs &&
               std::memcmp(&InputValue, &o.InputValue, sizeof(double)) == 0 &&
               std::memcmp(&OutputValue, &o.OutputValue, sizeof(double)) == 0;
    }
};

// Reads bytes off the sequence; past the end it gives zeros.
class TReader
{
public:
    TReader(const std::uint8_t *data, std::size_t size) : FData(data), FSize(size) {}
    bool AtEnd() const { return FPos >= FSize; }
    std::uint8_t Byte() { return FPos < FSize ? FData[FPos++] : 0; }
    std::size_t Left() const { return FSize - std::min(FPos, FSize); }
    QString Text(std::size_t count, bool utf8, const TFormatSettings &fs)
    {
        count = std::min(count, Left());
        const auto *bytes = FData + FPos;
        FPos += count;
        if (utf8)
            return QString::fromUtf8(reinterpret_cast<const char *>(bytes), qsizetype(count));
        QString text;
        text.reserve(qsizetype(count));
        for (std::size_t k = 0; k < count; ++k)
            text += MappedChar(bytes[k], fs);
        return text;
    }

private:
    const std::uint8_t *FData;
    std::size_t FSize;
    std::size_t FPos = 0;
};

// A converter set up from scratch with the state the long-lived one has reached; its final
// recalculation is what the long-lived one must have computed.
std::optional<double> FreshResult(const TState &state)
{
    TZelvar fresh;
    fresh.setFormatSettings(state.Fs);
    const auto quietly = [](auto &&assign) {
        try {
            assign();
        } catch (const Exception &) {
        }
    };
    for (int k = 0; k < 12; ++k)
        quietly([&] { fresh.setRate(TRateSlot(k), state.Rates[k]); });
    quietly([&] { fresh.setInputCurrency(state.In); });
    quietly([&] { fresh.setOutputCurrency(state.Out); });
    try {
        fresh.setInputValue(state.InputValue);
    } catch (const Exception &) {
        return std::nullopt;
    }
    return fresh.OutputValue();
}

// Sequence: operation bytes, each followed by its arguments, on one converter that starts with
// the German separators. Per operation (byte % 8):
//   0, 1  InputCurrency, OutputCurrency from the next byte (13 to 255 must be refused)
//   2     setRate: a signed slot byte, a length byte (255: the rest), then the text
//   3     InputValue from the next eight bytes as a double (NaN and infinities refused)
//   4     InputValue read from a text: a length byte, then the text
//   5     separators: a byte below 128 picks a known or degenerate pair, otherwise four bytes
//         give any pair
//   6     Rate read from a signed slot byte
//   7     OutputValue assigned, which must change nothing
// After each: a refusal is EArgumentError and changes nothing; a failed recalculation keeps
// OutputValue but stores the value; a completed one gives what a fresh converter gives.
void RunSequence(const std::uint8_t *data, std::size_t size, bool utf8)
{
    TZelvar z;
    z.setFormatSettings(GermanFormatSettings);
    TReader in(data, size);
    for (int step = 0; step < 512 && !in.AtEnd(); ++step) {
        const TState before(z);
        const std::uint8_t op = in.Byte() % 8;
        bool refusalExpected = false;
        bool refusalAllowed = false;
        bool recalculates = true;
        std::function<void()> assign;
        std::function<bool()> stored = [] { return true; };
        switch (op) {
        case 0: {
            const std::uint8_t v = in.Byte();
            refusalExpected = v > icOther;
            assign = [&z, v] { z.setInputCurrency(TInputCurrency(v)); };
            stored = [&z, v] { return z.InputCurrency() == v; };
            break;
        }
        case 1: {
            const std::uint8_t v = in.Byte();
            refusalExpected = v > ocOther;
            assign = [&z, v] { z.setOutputCurrency(TOutputCurrency(v)); };
            stored = [&z, v] { return z.OutputCurrency() == v; };
            break;
        }
        case 2: {
            const int slot = std::int8_t(in.Byte());
            const std::uint8_t length = in.Byte();
            const QString text =
                in.Text(length == 255 ? in.Left() : length, utf8, z.formatSettings());
            refusalExpected = slot < 0 || slot > 11;
            assign = [&z, slot, text] { z.setRate(TRateSlot(slot), text); };
            stored = [&z, slot, text] { return z.Rate(TRateSlot(slot)) == text; };
            break;
        }
        case 3: {
            std::uint64_t bits = 0;
            for (int k = 0; k < 8; ++k)
                bits |= std::uint64_t(in.Byte()) << (8 * k);
            double v;
            std::memcpy(&v, &bits, sizeof v);
            refusalExpected = !std::isfinite(v);
            if (refusalExpected)
                CheckSpecialValue(v, z.formatSettings());
            assign = [&z, v] { z.setInputValue(v); };
            stored = [&z, bits] { return std::bit_cast<std::uint64_t>(z.InputValue()) == bits; };
            break;
        }
        case 4: {
            const QString text = in.Text(in.Byte(), utf8, z.formatSettings());
            double v = 0;
            try {
                v = StrToFloat(text, z.formatSettings());
            } catch (const Exception &) {
                continue;
            }
            assign = [&z, v] { z.setInputValue(v); };
            stored = [&z, v] { return z.InputValue() == v; };
            break;
        }
        case 5: {
            const std::uint8_t pick = in.Byte();
            TFormatSettings fs;
            if (pick < 0x80) {
                const std::size_t k =
                    pick % (1 + OtherSeparators.size() + DegenerateSeparators.size());
                if (k == 0)
                    fs = GermanFormatSettings;
                else if (k <= OtherSeparators.size())
                    fs = OtherSeparators[k - 1];
                else
                    fs = DegenerateSeparators[k - 1 - OtherSeparators.size()];
                refusalExpected = k > OtherSeparators.size();
            } else {
                const std::uint8_t b0 = in.Byte(), b1 = in.Byte(), b2 = in.Byte(), b3 = in.Byte();
                fs = {char16_t(b0 | b1 << 8), char16_t(b2 | b3 << 8)};
                refusalAllowed = true;
            }
            recalculates = false;
            assign = [&z, fs] { z.setFormatSettings(fs); };
            stored = [&z, fs] { return z.formatSettings() == fs; };
            break;
        }
        case 6: {
            const int slot = std::int8_t(in.Byte());
            refusalExpected = slot < 0 || slot > 11;
            recalculates = false;
            assign = [&z, slot] { (void)z.Rate(TRateSlot(slot)); };
            break;
        }
        default: {
            const double v = std::int8_t(in.Byte()) / 3.0;
            recalculates = false;
            assign = [&z, v] { z.setOutputValue(v); };
            break;
        }
        }

        bool refused = false;
        bool failed = false;
        try {
            assign();
        } catch (const EArgumentError &) {
            refused = true;
        } catch (const Exception &) {
            failed = true;
        } catch (...) {
            Fail("an assignment threw something outside the exception family");
        }
        const TState after(z);
        if (refused) {
            Check(refusalExpected || refusalAllowed, "a valid value was refused");
            Check(after == before, "a refused value changed the converter");
            continue;
        }
        Check(!refusalExpected, "a value the converter cannot hold was taken");
        Check(stored(), "an accepted value was not stored");
        if (!recalculates) {
            Check(!failed, "an assignment without recalculation failed");
            Check(after.OutputValue == before.OutputValue ||
                      (std::isnan(after.OutputValue) && std::isnan(before.OutputValue)),
                  "an assignment without recalculation changed OutputValue");
            continue;
        }
        if (failed) {
            Check(std::memcmp(&after.OutputValue, &before.OutputValue, sizeof(double)) == 0,
                  "a failed recalculation changed OutputValue");
            continue;
        }
        Check(std::isfinite(after.OutputValue), "a recalculation stored a non-finite result");
        const std::optional<double> fresh = FreshResult(after);
        Check(fresh.has_value() && std::memcmp(&*fresh, &after.OutputValue, sizeof(double)) == 0,
              "the result depends on the assignments before, not only on the state");
    }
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
    if (size >= 1 && (data[0] & 0x40)) {
        RunSequence(data + 1, size - 1, (data[0] & 0x80) != 0);
        return 0;
    }
    if (size < 3)
        return 0;
    TCase c;
    const int pair = data[0] & 0x0F;
    c.Fs = pair < 8 ? GermanFormatSettings : OtherSeparators[pair - 8];
    c.In = TInputCurrency(data[1] % 13);
    c.Out = TOutputCurrency(data[2] % 13);
    const auto *bytes = data + 3;
    qsizetype count = qsizetype(size - 3);
    if (data[0] & 0x20) {
        if (count < 4)
            return 0;
        c.Fs = {char16_t(bytes[0] | bytes[1] << 8), char16_t(bytes[2] | bytes[3] << 8)};
        bytes += 4;
        count -= 4;
        if (!SeparatorsAccepted(c.Fs))
            return 0;
    }
    if (data[0] & 0x80) {
        c.Text = QString::fromUtf8(reinterpret_cast<const char *>(bytes), count);
    } else {
        c.Text.reserve(count);
        for (qsizetype k = 0; k < count; ++k)
            c.Text += MappedChar(bytes[k], c.Fs);
    }
    CurrentCase = &c;

    CheckTrim(c.Text);
    CheckMessage(c.Text, c.Fs);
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
