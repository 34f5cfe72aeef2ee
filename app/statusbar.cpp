#include "statusbar.h"

TStatusBar::TStatusBar(QWidget *parent) : TClickLabel(parent)
{
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setAlignment(Qt::AlignCenter);
}
