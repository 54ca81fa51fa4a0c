/*
 * Tests TDurationSpinEdit, a spin box that holds a whole number of minutes or seconds and shows it
 * as hours:minutes, hours:minutes:seconds or plain minutes. The static formatDuration and
 * parseDuration are checked directly as pure functions, and a formatted text is parsed back. The
 * widget is then driven by typed text, arrow and page keys and its up button. A QSignalSpy on
 * userChanged separates operator changes from code changes: setting range, value, unit or format
 * from code must leave the spy empty, while typed text counts only once Return or a step commits
 * it.
 */
#include "testhelpers.h"
#include "widgets/durationspinedit.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

using Unit = TDurationSpinEdit::Unit;
using Format = TDurationSpinEdit::Format;

class TestDurationSpinEdit : public QObject
{
    Q_OBJECT

private slots:
    void format_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("unit");
        QTest::addColumn<int>("format");
        QTest::addColumn<QString>("text");
        // 125 minutes are 2 hours and 5 minutes, and each part is padded to two digits.
        QTest::newRow("125 min as h:m") << 125 << int(Unit::Minutes) << int(Format::HoursMinutes) << "02:05";
        QTest::newRow("0 min") << 0 << int(Unit::Minutes) << int(Format::HoursMinutes) << "00:00";
        // 1500 * 60 + 7 = 90007 minutes. Hours do not wrap at 24, so the hour part grows to four
        // digits.
        QTest::newRow("more than a day") << 1500 * 60 + 7 << int(Unit::Minutes) << int(Format::HoursMinutes)
                                         << "1500:07";
        // 3725 s is 3600 s (1 h) plus 62 s, which is 1 min and 5 s, giving 01:02:05.
        QTest::newRow("seconds as h:m:s")
            << 3725 << int(Unit::Seconds) << int(Format::HoursMinutesSeconds) << "01:02:05";
        // The same 3725 s in a format without seconds drops the 5 seconds instead of rounding
        // them, giving 01:02.
        QTest::newRow("seconds as h:m drop the seconds")
            << 3725 << int(Unit::Seconds) << int(Format::HoursMinutes) << "01:02";
        QTest::newRow("minutes as minutes") << 90 << int(Unit::Minutes) << int(Format::Minutes) << "90";
        // 5400 seconds divide into exactly 90 whole minutes.
        QTest::newRow("seconds as minutes") << 5400 << int(Unit::Seconds) << int(Format::Minutes) << "90";
    }
    void format()
    {
        QFETCH(int, value);
        QFETCH(int, unit);
        QFETCH(int, format);
        QFETCH(QString, text);
        QCOMPARE(TDurationSpinEdit::formatDuration(value, Unit(unit), Format(format)), text);
        // What is shown reads back as the same value (where the format shows every unit).
        int back = -1;
        QVERIFY(TDurationSpinEdit::parseDuration(text, Unit(unit), Format(format), back));
        // Seconds shown without a seconds field lose their remainder: 01:02 reads back as 3720,
        // not 3725. Only the other combinations must round-trip exactly, so these rows skip the
        // value comparison.
        const bool lossless = !(Unit(unit) == Unit::Seconds && Format(format) != Format::HoursMinutesSeconds);
        if (lossless)
            QCOMPARE(back, value);
    }

    void parse_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("unit");
        QTest::addColumn<int>("format");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<int>("value");
        // 1:30 is 1 * 60 + 30 = 90 minutes.
        QTest::newRow("h:mm") << "1:30" << int(Unit::Minutes) << int(Format::HoursMinutes) << true << 90;
        // A bare number with no colon is read as minutes in an hours:minutes format.
        QTest::newRow("plain minutes") << "45" << int(Unit::Minutes) << int(Format::HoursMinutes) << true << 45;
        // It stays minutes when the unit is seconds, so 2 becomes 2 * 60 = 120.
        QTest::newRow("plain minutes in seconds")
            << "2" << int(Unit::Seconds) << int(Format::HoursMinutes) << true << 120;
        // When the format shows a seconds field, a bare 75 is read as 75 seconds.
        QTest::newRow("plain seconds") << "75" << int(Unit::Seconds) << int(Format::HoursMinutesSeconds) << true << 75;
        // 3600 + 0 + 30 = 3630 seconds.
        QTest::newRow("h:mm:ss in seconds")
            << "01:00:30" << int(Unit::Seconds) << int(Format::HoursMinutesSeconds) << true << 3630;
        // 10 minutes 30 seconds is 10.5 minutes, which is stored in minutes as 11.
        QTest::newRow("h:mm:ss rounded to minutes")
            << "0:10:30" << int(Unit::Minutes) << int(Format::HoursMinutesSeconds) << true << 11;
        // A minutes field above 59 is rejected rather than carried into the hour.
        QTest::newRow("minutes above 59") << "1:75" << int(Unit::Minutes) << int(Format::HoursMinutes) << false << 0;
        QTest::newRow("letters") << "abc" << int(Unit::Minutes) << int(Format::HoursMinutes) << false << 0;
        QTest::newRow("empty") << "" << int(Unit::Minutes) << int(Format::HoursMinutes) << false << 0;
        // A trailing colon leaves an empty field, which fails just like fully empty text.
        QTest::newRow("empty part") << "1:" << int(Unit::Minutes) << int(Format::HoursMinutes) << false << 0;
        // Four fields are more than the hours:minutes:seconds format has.
        QTest::newRow("four parts") << "1:2:3:4" << int(Unit::Seconds) << int(Format::HoursMinutesSeconds) << false
                                    << 0;
        // 999999999 hours in seconds is far beyond the int range, so the parse fails instead of
        // wrapping.
        QTest::newRow("too large") << "999999999:00" << int(Unit::Seconds) << int(Format::HoursMinutes) << false << 0;
    }
    void parse()
    {
        QFETCH(QString, text);
        QFETCH(int, unit);
        QFETCH(int, format);
        QFETCH(bool, ok);
        QFETCH(int, value);
        // -7 matches no expected value, so the else branch can show that a failed parse never
        // writes the output parameter.
        int result = -7;
        QCOMPARE(TDurationSpinEdit::parseDuration(text, Unit(unit), Format(format), result), ok);
        if (ok)
            QCOMPARE(result, value);
        else
            QCOMPARE(result, -7); // untouched
    }

    // Typed text counts when confirmed, is clamped to the range, and is reported once.
    void operatorTyping_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("expected");
        QTest::addColumn<bool>("signalled");
        // Range 10 … 600 minutes, start 60.
        QTest::newRow("h:mm") << "2:15" << 135 << true;
        // 20 hours are 1200 minutes, clamped to the 600 maximum. The clamped value is what
        // userChanged carries.
        QTest::newRow("above the range") << "20:00" << 600 << true;
        // 5 lies below the minimum of 10 and is raised to it.
        QTest::newRow("below the range") << "5" << 10 << true;
        // 1:00 equals the start value of 60, so nothing changes and nothing is reported.
        QTest::newRow("same value") << "1:00" << 60 << false;
        // 99 minutes is invalid. The edit keeps 60, and the final check shows it redisplayed as
        // 01:00.
        QTest::newRow("not a duration") << "7:99" << 60 << false;
    }
    void operatorTyping()
    {
        QFETCH(QString, typed);
        QFETCH(int, expected);
        QFETCH(bool, signalled);
        TDurationSpinEdit edit;
        edit.setRange(10, 600);
        edit.setValue(60);
        edit.show();
        QVERIFY(QTest::qWaitForWindowExposed(&edit));
        QSignalSpy spy(&edit, &TDurationSpinEdit::userChanged);
        // Ctrl+A selects the current text so that the typed characters replace it.
        QTest::keyClick(edit.lineEdit(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(edit.lineEdit(), typed);
        // Typing alone reports nothing; only the Return below commits the text.
        QCOMPARE(spy.count(), 0);
        QTest::keyClick(edit.lineEdit(), Qt::Key_Return);
        QCOMPARE(edit.value(), expected);
        QCOMPARE(spy.count(), signalled ? 1 : 0);
        if (signalled)
            QCOMPARE(spy.at(0).at(0).toInt(), expected);
        // After the commit the text is rebuilt from the value, which shows the edit's default
        // minutes unit and hours:minutes format.
        QCOMPARE(edit.text(), TDurationSpinEdit::formatDuration(expected, Unit::Minutes, Format::HoursMinutes));
    }

    void steps_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("step");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("expected");
        // Range 0 … 120.
        QTest::newRow("up") << 30 << 5 << int(Qt::Key_Up) << 35;
        QTest::newRow("down") << 30 << 5 << int(Qt::Key_Down) << 25;
        // Page up moves 50 here, so 30 becomes 80.
        QTest::newRow("page up") << 30 << 5 << int(Qt::Key_PageUp) << 80;
        // 100 + 50 would pass 120, so the value stops at the maximum.
        QTest::newRow("page up stops at max") << 100 << 5 << int(Qt::Key_PageUp) << 120;
        // 2 - 5 would fall below 0, so the value stops at the minimum.
        QTest::newRow("down stops at min") << 2 << 5 << int(Qt::Key_Down) << 0;
        QTest::newRow("at max") << 120 << 5 << int(Qt::Key_Up) << 120;
    }
    void steps()
    {
        QFETCH(int, start);
        QFETCH(int, step);
        QFETCH(int, key);
        QFETCH(int, expected);
        TDurationSpinEdit edit;
        edit.setRange(0, 120);
        edit.setSingleStep(step);
        edit.setValue(start);
        QSignalSpy spy(&edit, &TDurationSpinEdit::userChanged);
        QTest::keyClick(edit.lineEdit(), Qt::Key(key));
        QCOMPARE(edit.value(), expected);
        // A signal is expected only when the key changed the value, so a step at the limit stays
        // silent.
        QCOMPARE(spy.count(), expected != start ? 1 : 0);
    }

    void codeChangesEmitNothing()
    {
        TDurationSpinEdit edit;
        QSignalSpy spy(&edit, &TDurationSpinEdit::userChanged);
        edit.setRange(0, 1000);
        edit.setValue(500);
        edit.setValue(5000); // clamped
        QCOMPARE(edit.value(), 1000);
        // Switching to seconds converts both the value and the range: 1000 minutes become 60000
        // seconds.
        edit.setUnit(Unit::Seconds);
        QCOMPARE(edit.value(), 60000);
        QCOMPARE(edit.maximum(), 60000);
        edit.setFormat(Format::HoursMinutesSeconds);
        // 60000 s = 57600 s (16 h) + 2400 s (40 min) + 0 s.
        QCOMPARE(edit.text(), QStringLiteral("16:40:00"));
        QCOMPARE(spy.count(), 0);
    }

    // A typed but unconfirmed text counts before an arrow step.
    void stepAfterTypingUsesTypedValue()
    {
        TDurationSpinEdit edit;
        edit.setRange(0, 600);
        edit.setValue(60);
        edit.show();
        QVERIFY(QTest::qWaitForWindowExposed(&edit));
        QSignalSpy spy(&edit, &TDurationSpinEdit::userChanged);
        QTest::keyClick(edit.lineEdit(), Qt::Key_A, Qt::ControlModifier);
        // 3:00 is 180 minutes. The up button first commits it, which is reported once, then steps
        // by one to 181, which is reported again: two signals.
        QTest::keyClicks(edit.lineEdit(), "3:00");
        QTest::mouseClick(&edit, Qt::LeftButton, {}, edit.upButtonRect().center());
        QCOMPARE(edit.value(), 181);
        QCOMPARE(spy.count(), 2);
        QCOMPARE(spy.last().at(0).toInt(), 181);
    }
};

int runDurationSpinEditTests(int argc, char **argv)
{
    TestDurationSpinEdit t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_durationspinedit.moc"
