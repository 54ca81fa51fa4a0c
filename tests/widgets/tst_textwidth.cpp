#include "testhelpers.h"
#include "widgets/textwidth.h"

#include <QFont>
#include <QTest>

#include <algorithm>

// The widest text of a column, as the record list widens its columns: the same figure as
// measuring every text in full, for the columns the list has.
class TestTextWidth : public QObject
{
    Q_OBJECT

private slots:
    void sameAsMeasuringEveryText_data()
    {
        QTest::addColumn<QStringList>("texts");
        QStringList numbers;
        for (int i = 0; i < 64; ++i)
            numbers << QString::number(1000 + i * 37)
                    << QString::number(i) + QLatin1Char(',')
                           + QString::number(i * 7 % 100).rightJustified(2, QLatin1Char('0'));
        QTest::newRow("numbers, many alike") << numbers;
        QTest::newRow("narrow letters beat by fewer wide ones")
            << QStringList{QStringLiteral("iiiiiiiiii"), QStringLiteral("WWWWW"), QStringLiteral("lllllllll")};
        QTest::newRow("the widest last") << QStringList{"a", "ab", "abc", "abcd", "Probenahme läuft"};
        QTest::newRow("repeated texts") << QStringList{"OK", "OK", "OK", "Fehler", "Fehler"};
        QTest::newRow("non-Latin and symbols") << QStringList{"12,5 l/min", "€ 3", "Δp 40 hPa", "°C", "％"};
        QTest::newRow("an empty text among others") << QStringList{"", "-", "17.03.2026"};
        QTest::newRow("one text") << QStringList{"Probe-Nr."};
    }
    void sameAsMeasuringEveryText()
    {
        QFETCH(QStringList, texts);
        for (const QFont &font : {QFont(), QFont(QStringLiteral("Serif"), 13), QFont(QStringLiteral("Monospace"), 9)}) {
            const QFontMetrics fm(font);
            int full = 0;
            for (const QString &t : texts)
                full = std::max(full, fm.horizontalAdvance(t));
            QCOMPARE(WidestTextAdvance(fm, texts), full);
        }
    }
    void noTexts() { QCOMPARE(WidestTextAdvance(QFontMetrics(QFont()), QStringList()), 0); }
};

int runTextWidthTests(int argc, char **argv)
{
    TestTextWidth t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_textwidth.moc"
