// SPDX-FileCopyrightText: 2026 Zelvar-Team <kontakt@zelvar.example>
// SPDX-License-Identifier: MIT
//
// libFuzzer target for the error display's text path: whatever amount the user pastes, the
// message built from it with the final dot, and the text the box shows for it. The shown text
// must add nothing but isolate marks and "…" (so no markup can appear that the message did not
// hold), keep to the size bounds, close every isolate before the fixed end of the message, and
// never cut a surrogate pair apart. The time bound is libFuzzer's -timeout.
//
// Input: the amount as UTF-16 units, two bytes each (little-endian), so that lone surrogates,
// bidirectional controls and every line break reach the preparation.

#include "core/exceptions.h"
#include "widgets/boxtext.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <QList>
#include <QString>

namespace
{

const QString FixedEnd = QStringLiteral("' ist kein gültiger Gleitkommawert.");
constexpr char16_t Fsi = 0x2068;
constexpr char16_t Pdi = 0x2069;
constexpr char16_t Ellipsis = 0x2026;

[[noreturn]] void Fail(const char *what, const QString &shown)
{
    std::fprintf(stderr, "\nzelvar_fuzz_boxtext: %s\n  shown: %s\n", what,
                 shown.toUtf8().constData());
    std::abort();
}

bool IsParagraphEnd(char16_t u)
{
    return u == u'\n' || u == u'\r' || (u >= 0x1C && u <= 0x1E) || u == 0x85 || u == 0x2029;
}

// The box shows every line break as a line feed.
QString LineFeedsOnly(const QString &message)
{
    QString out;
    out.reserve(message.size());
    for (qsizetype i = 0; i < message.size(); ++i) {
        const char16_t u = message[i].unicode();
        if (u == u'\r' && i + 1 < message.size() && message[i + 1] == u'\n')
            continue; // the LF that follows stands for the pair
        out += IsParagraphEnd(u) || u == 0x2028 ? QChar(u'\n') : message[i];
    }
    return out;
}

// Removing the marks the box may add leaves a subsequence of the message without them.
bool AddsOnlyMarks(const QString &message, const QString &shown)
{
    qsizetype m = 0;
    for (const QChar c : shown) {
        const char16_t u = c.unicode();
        if (u == Fsi || u == Pdi || u == Ellipsis)
            continue;
        while (m < message.size() &&
               (message[m] != c || message[m] == QChar(Fsi) || message[m] == QChar(Pdi)))
            ++m;
        if (m == message.size())
            return false;
        ++m;
    }
    return true;
}

// Whether a directional embedding, override or isolate is still open where the fixed end of the
// message begins, by the rules that pair them: an isolate's pop closes it and everything opened
// inside it, a PDF closes the last embedding unless an isolate is open after it, and a paragraph
// end closes all.
bool OpenBeforeFixedEnd(const QString &shown)
{
    enum TKind { Embedding, Isolate };
    QList<TKind> open;
    const qsizetype fixedBegin = shown.size() - FixedEnd.size();
    for (qsizetype i = 0; i < fixedBegin; ++i) {
        const char16_t u = shown[i].unicode();
        if (IsParagraphEnd(u)) {
            open.clear();
        } else if (u >= 0x202A && u <= 0x202E && u != 0x202C) {
            open.append(Embedding);
        } else if (u == 0x202C) {
            if (!open.isEmpty() && open.back() == Embedding)
                open.removeLast();
        } else if (u >= 0x2066 && u <= 0x2068) {
            open.append(Isolate);
        } else if (u == Pdi) {
            if (open.contains(Isolate)) {
                while (open.back() != Isolate)
                    open.removeLast();
                open.removeLast();
            }
        }
    }
    return !open.isEmpty();
}

bool HasLoneSurrogate(const QString &s)
{
    for (qsizetype i = 0; i < s.size(); ++i) {
        if (s[i].isHighSurrogate() && i + 1 < s.size() && s[i + 1].isLowSurrogate())
            ++i;
        else if (s[i].isSurrogate())
            return true;
    }
    return false;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    QString amount;
    amount.reserve(qsizetype(size / 2));
    for (std::size_t k = 0; k + 1 < size; k += 2)
        amount += QChar(char16_t(data[k] | data[k + 1] << 8));

    // As the error display builds it from the conversion error.
    const QString message =
        Zelvar::WithFinalDot(u'\'' + amount + QStringLiteral("' ist kein gültiger Gleitkommawert"));
    if (message != u'\'' + amount + FixedEnd)
        Fail("the final dot was not added to the conversion message", message);

    const QString shown = ShownMessageText(message);
    if (!AddsOnlyMarks(LineFeedsOnly(message), shown))
        Fail("the shown text holds characters the message does not", shown);
    if (!shown.endsWith(FixedEnd))
        Fail("the shown text lost the fixed end of the message", shown);
    if (OpenBeforeFixedEnd(shown))
        Fail("a directional control is still open before the fixed end", shown);
    if (!HasLoneSurrogate(message) && HasLoneSurrogate(shown))
        Fail("shortening cut a surrogate pair apart", shown);

    // Each kept line holds at most MaxShownLineLength characters of the message and "…"; the
    // isolate marks add at most two pairs and one pop for each isolate the user text opened.
    qsizetype lines = 1;
    qsizetype inLine = 0;
    for (qsizetype i = 0; i < shown.size(); ++i) {
        const char16_t u = shown[i].unicode();
        if (IsParagraphEnd(u) || u == 0x2028) {
            if (u == u'\r' && i + 1 < shown.size() && shown[i + 1] == u'\n')
                ++i;
            ++lines;
            inLine = 0;
        } else if (++inLine > 2 * MaxShownLineLength + 4) {
            Fail("a shown line is longer than the bound", shown);
        }
    }
    if (lines > MaxShownLines)
        Fail("the shown text has more lines than the bound", shown);

    // A message that fits is shown whole: without the isolate marks the same characters.
    bool fits = message.size() <= MaxShownLineLength;
    for (const QChar c : message)
        fits = fits && !IsParagraphEnd(c.unicode()) && c.unicode() != 0x2028;
    const auto withoutIsolates = [](QString s) { return s.remove(QChar(Fsi)).remove(QChar(Pdi)); };
    if (fits && withoutIsolates(shown) != withoutIsolates(message))
        Fail("a message that fits was not shown whole", shown);
    return 0;
}
