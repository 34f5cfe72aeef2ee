// SPDX-FileCopyrightText: 2026 Zelvar-Team <kontakt@zelvar.example>
// SPDX-License-Identifier: MIT

#include "widgets/boxtext.h"

#include <QList>

namespace
{

constexpr char16_t Ellipsis = u'\u2026';
constexpr char16_t FirstStrongIsolate = u'\u2068';
constexpr char16_t PopDirectionalIsolate = u'\u2069';

// Characters that end a paragraph for the bidirectional algorithm, and U+2028, which Qt also
// breaks the line at. An isolate never reaches past them, so it is closed before each.
bool IsLineBreak(QChar c)
{
    const char16_t u = c.unicode();
    return u == u'\n' || u == u'\r' || (u >= 0x1C && u <= 0x1E) || u == 0x85 || u == 0x2028 ||
           u == 0x2029;
}

bool OpensIsolate(QChar c)
{
    return c.unicode() >= 0x2066 && c.unicode() <= 0x2068; // LRI, RLI, FSI
}

struct TLine {
    qsizetype Begin; // first character
    qsizetype End;   // one past the last character, before the line break
    qsizetype Next;  // one past the line break
};

QList<TLine> SplitLines(const QString &text)
{
    QList<TLine> lines;
    qsizetype begin = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (!IsLineBreak(text[i]))
            continue;
        qsizetype next = i + 1;
        if (text[i] == u'\r' && next < text.size() && text[next] == u'\n')
            ++next;
        lines.append({begin, i, next});
        begin = next;
        i = next - 1;
    }
    lines.append({begin, text.size(), text.size()});
    return lines;
}

// Writes characters of one line, opening an isolate for the quoted ones and closing it, with
// whatever the quoted text left open, as soon as a character outside follows.
class TLineWriter
{
public:
    TLineWriter(const QString &message, qsizetype quoteBegin, qsizetype quoteEnd, QString &out)
        : FMessage(message), FQuoteBegin(quoteBegin), FQuoteEnd(quoteEnd), FOut(out)
    {
    }

    void Write(qsizetype from, qsizetype to)
    {
        for (qsizetype i = from; i < to; ++i) {
            const bool quoted = Quoted(i);
            if (quoted != FIsolated) {
                if (quoted)
                    Open();
                else
                    Close();
            }
            const QChar c = FMessage[i];
            if (FIsolated && OpensIsolate(c)) {
                ++FDepth;
            } else if (FIsolated && c == PopDirectionalIsolate) {
                if (FDepth == 0)
                    continue; // would end our isolate early
                --FDepth;
            }
            FOut += c;
        }
    }

    bool Quoted(qsizetype i) const { return i > FQuoteBegin && i < FQuoteEnd; }

    // The mark for the characters from "from" up to "to" stays inside the isolate only if
    // the characters on both sides of it are quoted.
    void WriteEllipsis(qsizetype from, qsizetype to)
    {
        if (!(Quoted(from - 1) && Quoted(to)))
            Close();
        FOut += Ellipsis;
    }

    void Close()
    {
        if (!FIsolated)
            return;
        FOut += QString(FDepth + 1, QChar(PopDirectionalIsolate));
        FDepth = 0;
        FIsolated = false;
    }

private:
    void Open()
    {
        FOut += FirstStrongIsolate;
        FIsolated = true;
    }

    const QString &FMessage;
    const qsizetype FQuoteBegin;
    const qsizetype FQuoteEnd;
    QString &FOut;
    bool FIsolated = false;
    qsizetype FDepth = 0;
};

// Cut positions that do not split a surrogate pair.
qsizetype HeadEnd(const QString &s, qsizetype at)
{
    return s[at - 1].isHighSurrogate() && s[at].isLowSurrogate() ? at - 1 : at;
}

qsizetype TailBegin(const QString &s, qsizetype at)
{
    return s[at].isLowSurrogate() && s[at - 1].isHighSurrogate() ? at + 1 : at;
}

} // namespace

QString ShownMessageText(const QString &message)
{
    const qsizetype first = message.indexOf(u'\'');
    const qsizetype last = message.lastIndexOf(u'\'');
    const qsizetype quoteBegin = first < last ? first : -1;
    const qsizetype quoteEnd = first < last ? last : -1;

    QList<TLine> lines = SplitLines(message);
    qsizetype ellipsisLine = -1; // index of the kept line the "…" line goes before
    if (lines.size() > MaxShownLines) {
        const TLine lastLine = lines.back();
        lines.resize(MaxShownLines - 2);
        lines.append(lastLine);
        ellipsisLine = lines.size() - 1;
    }

    QString out;
    out.reserve(MaxShownLines * (MaxShownLineLength + 8));
    TLineWriter writer(message, quoteBegin, quoteEnd, out);
    for (qsizetype k = 0; k < lines.size(); ++k) {
        const TLine &line = lines[k];
        if (k == ellipsisLine) {
            out += Ellipsis;
            out += u'\n';
        }
        if (line.End - line.Begin <= MaxShownLineLength) {
            writer.Write(line.Begin, line.End);
        } else {
            const qsizetype tail = MaxShownLineLength / 3;
            const qsizetype headEnd = HeadEnd(message, line.Begin + MaxShownLineLength - tail - 1);
            const qsizetype tailBegin = TailBegin(message, line.End - tail);
            writer.Write(line.Begin, headEnd);
            writer.WriteEllipsis(headEnd, tailBegin);
            writer.Write(tailBegin, line.End);
        }
        writer.Close();
        // Qt's plain-text label breaks lines at a line feed only: a lone CR, as the
        // information box joins its lines, would run them together.
        if (line.Next > line.End)
            out += u'\n';
    }
    return out;
}
