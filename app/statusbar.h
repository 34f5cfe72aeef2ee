// The main window's status bar: one sunken panel across the whole bar with centred text, and a
// click (press and release of the left button inside it).
#pragma once

#include <QLabel>

class TStatusBar : public QLabel
{
    Q_OBJECT

public:
    explicit TStatusBar(QWidget *parent = nullptr);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    bool FPressed = false;
};
