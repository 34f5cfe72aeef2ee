// SPDX-FileCopyrightText: 2026 Zelvar-Team <kontakt@zelvar.example>
// SPDX-License-Identifier: MIT
//
// The pictures as the program loads them: compiled in under :/zelvar, with their grounds
// transparent, in the sizes and colour counts the windows and the desktop expect; the Windows
// icon next to them.
#include <QImage>
#include <QImageReader>
#include <QSet>
#include <QTest>

class TestPictures : public QObject
{
    Q_OBJECT

private slots:
    void compiledIn_data();
    void compiledIn();
    void windowsIconMatchesLinuxIcon();
};

void TestPictures::compiledIn_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("maxColours"); // opaque colours; 0: true colour, not counted
    QTest::addColumn<QPoint>("ground");  // a pixel of the unpainted ground
    QTest::addColumn<QPoint>("painted");
    QTest::addColumn<QRgb>("paintedColour"); // 0: not checked

    QTest::newRow("exit door") << ":/zelvar/exit.png" << QSize(16, 16) << 15 << QPoint(0, 0)
                               << QPoint(10, 8) << qRgb(255, 255, 0);
    QTest::newRow("exit door, disabled") << ":/zelvar/exit-disabled.png" << QSize(16, 16) << 1
                                         << QPoint(10, 8) << QPoint(2, 8) << qRgb(128, 128, 128);
    QTest::newRow("tick") << ":/zelvar/tick.png" << QSize(16, 16) << 0 << QPoint(0, 0)
                          << QPoint(6, 10) << QRgb(0);
    QTest::newRow("badge") << ":/zelvar/badge.png" << QSize(51, 61) << 0 << QPoint(0, 60)
                           << QPoint(25, 24) << QRgb(0);
    QTest::newRow("Windows program icon") << ZELVAR_RESOURCES_DIR "/zelvar.png" << QSize(32, 32)
                                          << 15 << QPoint(0, 0) << QPoint(6, 15) << qRgb(255, 0, 0);
    // The window icon in the sizes of the desktop's icon theme: smooth, the sign red.
    for (const int n : {16, 22, 24, 32, 48, 64, 128, 256}) {
        QTest::addRow("window icon %d", n)
            << QStringLiteral(":/zelvar/icon-%1.png").arg(n) << QSize(n, n) << 0 << QPoint(0, 0)
            << QPoint(7 * n / 32, 15 * n / 32) << qRgb(255, 0, 0);
    }
}

void TestPictures::compiledIn()
{
    QFETCH(QString, path);
    QFETCH(QSize, size);
    QFETCH(int, maxColours);
    QFETCH(QPoint, ground);
    QFETCH(QPoint, painted);
    QFETCH(QRgb, paintedColour);

    const QImage image = QImage(path).convertToFormat(QImage::Format_ARGB32);
    QVERIFY2(!image.isNull(), qPrintable(path));
    QCOMPARE(image.size(), size);
    QCOMPARE(qAlpha(image.pixel(ground)), 0);
    QCOMPARE(qAlpha(image.pixel(painted)), 255);
    if (paintedColour != 0)
        QCOMPARE(image.pixel(painted), paintedColour);

    if (maxColours > 0) {
        QSet<QRgb> colours;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (qAlpha(image.pixel(x, y)) != 0)
                    colours.insert(image.pixel(x, y));
        QVERIFY(colours.size() <= maxColours);
    }
}

void TestPictures::windowsIconMatchesLinuxIcon()
{
    QImageReader reader(QStringLiteral(ZELVAR_RESOURCES_DIR "/zelvar.ico"));
    const QImage ico = reader.read().convertToFormat(QImage::Format_ARGB32);
    QVERIFY2(!ico.isNull(), qPrintable(reader.errorString()));
    const QImage png = QImage(QStringLiteral(ZELVAR_RESOURCES_DIR "/zelvar.png"))
                           .convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(ico.size(), png.size());
    for (int y = 0; y < png.height(); ++y) {
        for (int x = 0; x < png.width(); ++x) {
            const QRgb a = ico.pixel(x, y);
            const QRgb b = png.pixel(x, y);
            // Transparent pixels may keep different colours underneath.
            const bool same = qAlpha(a) == qAlpha(b) && (qAlpha(a) == 0 || a == b);
            QVERIFY2(same, qPrintable(QStringLiteral("pixel %1,%2").arg(x).arg(y)));
        }
    }
}

QTEST_GUILESS_MAIN(TestPictures)
#include "tst_pictures.moc"
