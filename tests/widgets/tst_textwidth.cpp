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
    // Texts that come one by one, the widest asked for in between (as the list asks while its
    // rows are made): always the widest of the texts so far, also when a later text takes the
    // place of one measured already.
    void oneByOneSameAsMeasuringEveryText_data() { sameAsMeasuringEveryText_data(); }
    void oneByOneSameAsMeasuringEveryText()
    {
        QFETCH(QStringList, texts);
        for (const QFont &font : {QFont(), QFont(QStringLiteral("Serif"), 13), QFont(QStringLiteral("Monospace"), 9)}) {
            const QFontMetrics fm(font);
            TWidestText widest(fm);
            QCOMPARE(widest.widest(), 0);
            int full = 0;
            for (const QString &t : texts) {
                widest.add(t);
                full = std::max(full, fm.horizontalAdvance(t));
                QCOMPARE(widest.widest(), full);
            }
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
