/*
 * Shows a message box through a replaceable presenter, or as a modal QMessageBox with an OK button
 * while none is set.
 */
#include "messagebox.h"

#include <utility>

namespace {

void ShowRealBox(const TMessageBoxRequest &request)
{
    QMessageBox box(request.Icon, request.Caption, request.Text, QMessageBox::Ok, request.Owner);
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

// Hands back the previous presenter, so that a caller can restore it.
TMessagePresenter SetMessagePresenter(TMessagePresenter presenter)
{
    return std::exchange(Presenter(), std::move(presenter));
}
