// The shared number helpers: a decimal text read with either separator, a number shown in the
// display format, and the pump's rounding of halves to the even neighbour.
#include "link/numbers.h"

#include <QTest>

#include <cmath>
#include <limits>

class TestNumbers : public QObject
{
    Q_OBJECT

private slots:
    void parseDecimal_data();
    void parseDecimal();
    void displayNumber_data();
    void displayNumber();
    void roundHalfEven_data();
    void roundHalfEven();
};

void TestNumbers::parseDecimal_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<double>("value");
    // Both "," and "." are accepted as the decimal separator whatever the locale, and blanks
    // around the text are ignored. A text holding both separators is refused rather than read as a
    // grouped number.
    QTest::newRow("German comma") << "de_DE"
                                  << "1,25" << true << 1.25;
    QTest::newRow("German point") << "de_DE"
                                  << "1.25" << true << 1.25;
    QTest::newRow("English point") << "en_US"
                                   << "0.5" << true << 0.5;
    QTest::newRow("English comma") << "en_US"
                                   << "0,5" << true << 0.5;
    QTest::newRow("blanks around") << "de_DE"
                                   << "  -3,5 " << true << -3.5;
    QTest::newRow("whole number") << "en_US"
                                  << "42" << true << 42.0;
    QTest::newRow("empty") << "de_DE"
                           << "" << false << 0.0;
    QTest::newRow("blank") << "en_US"
                           << "   " << false << 0.0;
    QTest::newRow("two separators") << "de_DE"
                                    << "1.234,5" << false << 0.0;
    QTest::newRow("word") << "en_US"
                          << "abc" << false << 0.0;
    // "1e999" overflows double and is refused instead of being read as infinity.
    QTest::newRow("beyond double") << "en_US"
                                   << "1e999" << false << 0.0;
}

void TestNumbers::parseDecimal()
{
    QFETCH(QString, locale);
    QFETCH(QString, text);
    QFETCH(bool, ok);
    QFETCH(double, value);
    // -7.0 is a value no accepted row expects, so it shows whether a refused text wrote anything.
    double v = -7.0;
    QCOMPARE(ParseDecimalText(text, QLocale(locale), v), ok);
    // a refused text leaves the value as it was
    QCOMPARE(v, ok ? value : -7.0);
}

void TestNumbers::displayNumber_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("text");
    // DisplayNumber writes the given number of decimals with the locale's decimal separator and no
    // group separator: 1234.5 with 2 decimals gives "1234,50" in German.
    QTest::newRow("German, no group separator") << "de_DE" << 1234.5 << 2 << "1234,50";
    QTest::newRow("English, no group separator") << "en_US" << 1234.5 << 2 << "1234.50";
    // With 0 decimals, 2.4 gives "2" and no separator.
    QTest::newRow("no decimals") << "de_DE" << 2.4 << 0 << "2";
    QTest::newRow("negative") << "en_US" << -0.125 << 3 << "-0.125";
}

void TestNumbers::displayNumber()
{
    QFETCH(QString, locale);
    QFETCH(double, value);
    QFETCH(int, decimals);
    // QTEST compares the result against the row's "text" column by name.
    QTEST(DisplayNumber(value, decimals, QLocale(locale)), "text");
}

void TestNumbers::roundHalfEven_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<qlonglong>("expected");
    // Exact halves go to the even neighbour: 0.5 gives 0, 1.5 gives 2, -2.5 gives -2 and -0.5
    // gives 0. Values just below a half, like 7.4999, round down as usual.
    QTest::newRow("0.5 to 0") << 0.5 << 0LL;
    QTest::newRow("1.5 to 2") << 1.5 << 2LL;
    QTest::newRow("-2.5 to -2") << -2.5 << -2LL;
    QTest::newRow("-0.5 to 0") << -0.5 << 0LL;
    QTest::newRow("below half") << 7.4999 << 7LL;
    // NaN gives 0, and results are capped at plus or minus 1e15, so both 1e300 and negative
    // infinity land on the cap.
    QTest::newRow("NaN") << std::numeric_limits<double>::quiet_NaN() << 0LL;
    QTest::newRow("beyond the cap") << 1e300 << 1000000000000000LL;
    QTest::newRow("infinite below") << -std::numeric_limits<double>::infinity() << -1000000000000000LL;
}

void TestNumbers::roundHalfEven()
{
    QFETCH(double, value);
    QFETCH(qlonglong, expected);
    QCOMPARE(RoundHalfEven(value), expected);
}

QTEST_GUILESS_MAIN(TestNumbers)
#include "tst_numbers.moc"
