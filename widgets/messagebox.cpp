// SPDX-FileCopyrightText: 2026 Zelvar-Team <kontakt@zelvar.example>
// SPDX-License-Identifier: MIT

#include "messagebox.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <utility>

namespace
{

// Ctrl+C copies the box in the plain layout users paste into reports; Qt offers it on Windows
// only.
class TMessageBox : public QMessageBox
{
public:
    using QMessageBox::QMessageBox;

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
        QString result = line + windowTitle() + u'\n' + line + text() + u'\n' + line;
        const QList<QAbstractButton *> all = buttons();
        for (const QAbstractButton *button : all)
            result += QString(button->text()).remove(u'&') + QStringLiteral("   ");
        return result + u'\n' + line;
    }
};

void ShowRealBox(const TMessageBoxRequest &request)
{
    TMessageBox box(request.Icon, request.Caption, request.Text, QMessageBox::Ok, request.Owner);
    box.exec();
}

TMessagePresenter &Presenter()
{
    static TMessagePresenter presenter;
    return presenter;
}

} // namespace

void ShowMessageBox(const TMessageBoxRequest &request)
{
    if (Presenter())
        Presenter()(request);
    else
        ShowRealBox(request);
}

TMessagePresenter SetMessagePresenter(TMessagePresenter presenter)
{
    return std::exchange(Presenter(), std::move(presenter));
}
