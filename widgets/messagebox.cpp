// SPDX-FileCopyrightText: 2026 Zelvar-Team <kontakt@zelvar.example>
// SPDX-License-Identifier: MIT

#include "widgets/messagebox.h"

#include "engine/text.h"

#include "widgets/boxtext.h"

#include <cstdio>
#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>
#include <QTextDocument>
#include <QTextOption>
#include <string>
#include <utility>

namespace
{

// Shows the message as plain text: by default Qt guesses rich text from the string, and a
// pasted amount then becomes markup (tables that take minutes to lay out, pictures read from
// any path). Ctrl+C copies the box in the plain layout users paste into reports, with the
// whole message as it is; Qt offers the copy on Windows only.
class TMessageBox : public QMessageBox
{
public:
    explicit TMessageBox(const TMessageBoxRequest &request)
        : QMessageBox(request.Icon, request.Caption, QString(), QMessageBox::Ok, request.Owner),
          FMessage(request.Text)
    {
        setTextFormat(Qt::PlainText);
        const QList<QLabel *> labels = findChildren<QLabel *>();
        for (QLabel *label : labels)
            label->setTextFormat(Qt::PlainText);
        setText(ShownMessageText(request.Text));
        // The messages are German: left to right, whatever the quoted text starts with. A
        // label that lets its text be selected lays it out in a document, which takes the
        // paragraph's direction from the first strong letter, even inside the isolate.
        for (QLabel *label : labels) {
            label->setLayoutDirection(Qt::LeftToRight);
            const QList<QTextDocument *> documents = label->findChildren<QTextDocument *>();
            for (QTextDocument *document : documents) {
                QTextOption option = document->defaultTextOption();
                option.setTextDirection(Qt::LeftToRight);
                document->setDefaultTextOption(option);
            }
        }
    }

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        if (event->matches(QKeySequence::Copy)) {
            QGuiApplication::clipboard()->setText(PlainText());
            return;
        }
        QMessageBox::keyPressEvent(event);
    }

private:
    QString PlainText() const
    {
        const QString line = QStringLiteral("---------------------------\n");
        QString result = line + windowTitle() + u'\n' + line + FMessage + u'\n' + line;
        const QList<QAbstractButton *> all = buttons();
        for (const QAbstractButton *button : all)
            result += QString(button->text()).remove(u'&') + QStringLiteral("   ");
        return result + u'\n' + line;
    }

    QString FMessage;
};

// A message box's text on standard error: every line break becomes a line feed, and each line
// is written by the one escaping rule.
void WriteToStandardError(const TMessageBoxRequest &request) noexcept
{
    try {
        const QString text = request.Caption + QStringLiteral(": ") + request.Text;
        std::string out;
        qsizetype start = 0;
        for (qsizetype k = 0; k <= text.size(); ++k) {
            const char16_t u = k < text.size() ? text[k].unicode() : u'\n';
            if (u != u'\n' && u != u'\r' && u != 0x2028 && u != 0x2029)
                continue;
            const QByteArray line = text.sliced(start, k - start).toUtf8();
            Zelvar::AppendEscapedControls(out, {line.constData(), std::size_t(line.size())});
            out += '\n';
            start = k + 1;
        }
        std::fwrite(out.data(), 1, out.size(), stderr);
    } catch (...) {
        std::fputs("Eine Meldung konnte nicht angezeigt werden.\n", stderr);
    }
    std::fflush(stderr);
}

void ShowRealBox(const TMessageBoxRequest &request)
{
    // Without a widget application or a screen no box can appear.
    if (!qobject_cast<QApplication *>(QCoreApplication::instance()) ||
        !QGuiApplication::primaryScreen()) {
        WriteToStandardError(request);
        return;
    }
    TMessageBox box(request);
    box.exec();
}

TMessagePresenter &Presenter()
{
    static TMessagePresenter presenter;
    return presenter;
}

} // namespace

void ShowMessageBox(const TMessageBoxRequest &request) noexcept
{
    try {
        if (Presenter())
            Presenter()(request);
        else
            ShowRealBox(request);
    } catch (...) {
        // Out of memory while building the box, or a presenter that failed: the message must
        // not be lost.
        WriteToStandardError(request);
    }
}

void WriteErrorLine(std::string_view utf8) noexcept
{
    for (std::size_t k = 0; k < utf8.size();) {
        bool replaced = false;
        const std::size_t n = Zelvar::EscapedLength(utf8, k, replaced);
        if (replaced)
            std::fputc('?', stderr);
        else
            std::fwrite(utf8.data() + k, 1, n, stderr);
        k += n;
    }
    std::fputc('\n', stderr);
    std::fflush(stderr);
}

void WriteErrorLine(const QString &line) noexcept
{
    try {
        const QByteArray utf8 = line.toUtf8();
        WriteErrorLine(std::string_view(utf8.constData(), std::size_t(utf8.size())));
    } catch (...) {
        WriteErrorLine(std::string_view("Eine Meldung konnte nicht angezeigt werden."));
    }
}

void WriteQtMessage(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    WriteErrorLine(qFormatLogMessage(type, context, text));
}

TMessagePresenter SetMessagePresenter(TMessagePresenter presenter)
{
    return std::exchange(Presenter(), std::move(presenter));
}
