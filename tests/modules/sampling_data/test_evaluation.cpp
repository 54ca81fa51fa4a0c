// Evaluation of sampling records: state texts, flow-check verdicts, colours, units, mean flow,
// set duration, and the texts and colours of the record list.
#include "evaluation.h"
#include "link/frame.h"
#include "shell/shellinterface.h"

#include <QLocale>
#include <QtTest>

namespace {

// Builds record 7 with the given alarm and set flags, and the same state, error and flow flag on
// both channels. Tests then change one channel to see it judged on its own.
T_SAMPLEDATA Record(int alarm, int setFlags, int state, int error, int flowFlag)
{
    T_SAMPLEDATA r;
    r.uiNummer = 7;
    r.uiAlarm = alarm;
    r.iSetFlags = setFlags;
    for (auto &ch : r.aDC) {
        ch.iStatus = state;
        ch.iError = error;
        ch.iFlowFlag = flowFlag;
    }
    return r;
}

// The expected colours, named by the cases they appear in below.
const QColor AlarmRed(254, 106, 80);
const QColor Orange(248, 159, 71);
const QColor AbortYellow(254, 252, 156);
const QColor Green(164, 251, 166);
const QColor Silver(192, 192, 192);
const QColor LightRed(255, 111, 111);

} // namespace

class TestEvaluation : public QObject
{
    Q_OBJECT
private slots:
    // English default locale, so the expected texts use "." as the decimal point;
    // numberFormatFollowsLanguage switches it and sets it back.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    void stateText_data();
    void stateText();
    void flowCheckText_data();
    void flowCheckText();
    void flowControl_data();
    void flowControl();
    void channelColor_data();
    void channelColor();
    void units_data();
    void units();
    void meanFlow_data();
    void meanFlow();
    void setDuration_data();
    void setDuration();
    void findRecord();
    void columns_data();
    void columns();
    void rowTexts_data();
    void rowTexts();
    void cellColors_data();
    void cellColors();
    void numberFormatFollowsLanguage();
};

void TestEvaluation::stateText_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<int>("error");
    QTest::addColumn<int>("alarm");
    QTest::addColumn<QString>("text");
    const char *states[] = {"gestört",     "inaktiv", "Wartezeit",       "aktiv", "Pause",
                            "erfolgreich", "Alarm",   "Bedienerabbruch", "reset"};
    // States 0 to 8 map one to one onto the texts in the array; 9 and -1 fall outside it and give
    // "unbekannt".
    for (int s = 0; s <= 8; ++s)
        QTest::addRow("state %d", s) << s << 0 << 0 << QString::fromUtf8(states[s]);
    QTest::newRow("state 9") << 9 << 0 << 0 << QString("unbekannt");
    QTest::newRow("state -1") << -1 << 0 << 0 << QString("unbekannt");
    // alarms come before errors, errors before the state
    QTest::newRow("battery beats all") << 5 << 1 << 1 << QString("Akku entladen");
    QTest::newRow("battery and pump") << 5 << 0 << 3 << QString("Akku entladen");
    QTest::newRow("pump fault") << 5 << 2 << 2 << QString::fromUtf8("Pumpenstörung");
    QTest::newRow("unknown alarm") << 5 << 1 << 4 << QString("unbekannt");
    QTest::newRow("adjustment data") << 5 << 1 << 0 << QString("Justage-Daten");
    QTest::newRow("adjustment and sensor") << 5 << 3 << 0 << QString("Justage-Daten");
    QTest::newRow("flow sensor") << 7 << 2 << 0 << QString::fromUtf8("Flusssensor-Störung");
    QTest::newRow("unknown error") << 5 << 8 << 0 << QString("unbekannt");
}

void TestEvaluation::stateText()
{
    QFETCH(int, state);
    QFETCH(int, error);
    QFETCH(int, alarm);
    QFETCH(QString, text);
    QCOMPARE(StateText(state, error, alarm), text);
}

void TestEvaluation::flowCheckText_data()
{
    // The flag is a bit set: 1 within tolerance, 2 below minimum, 4 above maximum. When several
    // bits are set, 1 wins over 2 and 2 over 4, so 3 reads as tolerance and 6 as minimum. 0 and
    // the unknown bit 8 give an empty text.
    QTest::addColumn<int>("flag");
    QTest::addColumn<QString>("text");
    QTest::newRow("0") << 0 << QString();
    QTest::newRow("1") << 1 << QString("innerhalb Toleranz");
    QTest::newRow("2") << 2 << QString("Kleiner Min");
    QTest::newRow("4") << 4 << QString::fromUtf8("Größer Max");
    QTest::newRow("3 tolerance wins") << 3 << QString("innerhalb Toleranz");
    QTest::newRow("6 minimum wins") << 6 << QString("Kleiner Min");
    QTest::newRow("8 unknown bit") << 8 << QString();
}

void TestEvaluation::flowCheckText()
{
    QFETCH(int, flag);
    QFETCH(QString, text);
    QCOMPARE(FlowCheckText(flag), text);
}

void TestEvaluation::flowControl_data()
{
    QTest::addColumn<int>("setFlags");
    QTest::addColumn<int>("error");
    QTest::addColumn<int>("flowFlag");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("monitor");
    QTest::addColumn<QColor>("color");
    // Bit 8 of the set flags is flow monitoring. Without it the channel reads "inaktiv"/"Aus" in
    // silver, even when out of range. With it, flag 1 gives green, and 2 or 4 give light red.
    // Flags 2, 10 and 9 show that the other bits do not matter.
    QTest::newRow("monitoring off") << 0 << 0 << 1 << QString("inaktiv") << QString("Aus") << Silver;
    QTest::newRow("off, out of range") << 2 << 0 << 4 << QString("inaktiv") << QString("Aus") << Silver;
    QTest::newRow("on, within") << 8 << 0 << 1 << QString("innerhalb Toleranz") << QString("Ein") << Green;
    QTest::newRow("on, no verdict") << 8 << 0 << 0 << QString() << QString("Ein") << Green;
    QTest::newRow("on, below") << 10 << 0 << 2 << QString("Kleiner Min") << QString("Ein") << LightRed;
    QTest::newRow("on, above") << 9 << 0 << 4 << QString::fromUtf8("Größer Max") << QString("Ein") << LightRed;
    // a channel with a fault has no trustworthy flow check
    QTest::newRow("on, sensor fault") << 8 << 2 << 1 << QString("inaktiv") << QString("Ein") << Green;
}

void TestEvaluation::flowControl()
{
    QFETCH(int, setFlags);
    QFETCH(int, error);
    QFETCH(int, flowFlag);
    QFETCH(QString, text);
    QFETCH(QString, monitor);
    QFETCH(QColor, color);
    T_SAMPLEDATA r = Record(0, setFlags, 5, 0, 1);
    r.aDC[1].iError = error;
    r.aDC[1].iFlowFlag = flowFlag;
    QCOMPARE(FlowControlText(r, 1), text);
    QCOMPARE(FlowMonitorText(r), monitor);
    QCOMPARE(FlowControlColor(r, 1), color);
    // channel 1 is untouched by channel 2's values
    QCOMPARE(FlowControlText(r, 0), (setFlags & 8) ? QString("innerhalb Toleranz") : QString("inaktiv"));
}

void TestEvaluation::channelColor_data()
{
    QTest::addColumn<int>("alarm");
    QTest::addColumn<int>("setFlags");
    QTest::addColumn<int>("state");
    QTest::addColumn<int>("error");
    QTest::addColumn<int>("flowFlag");
    QTest::addColumn<QColor>("color");
    // Order of precedence: any record alarm gives alarm red whatever the state, and next comes a
    // channel error. Then, only with monitoring (bit 8), a flow outside the limits gives orange.
    // After that an operator abort (state 7) is yellow and success (state 5) green. Running,
    // inactive and even state 6 stay silver.
    QTest::newRow("battery alarm, success") << 1 << 8 << 5 << 0 << 1 << AlarmRed;
    QTest::newRow("pump alarm, abort") << 2 << 0 << 7 << 0 << 1 << AlarmRed;
    QTest::newRow("error beats deviation") << 0 << 8 << 5 << 1 << 4 << AlarmRed;
    QTest::newRow("above max, monitored") << 0 << 8 << 5 << 0 << 4 << Orange;
    QTest::newRow("below min, monitored") << 0 << 8 << 7 << 0 << 2 << Orange;
    QTest::newRow("deviation unmonitored") << 0 << 0 << 5 << 0 << 4 << Green;
    QTest::newRow("abort") << 0 << 0 << 7 << 0 << 1 << AbortYellow;
    QTest::newRow("success") << 0 << 8 << 5 << 0 << 1 << Green;
    QTest::newRow("running") << 0 << 0 << 3 << 0 << 0 << Silver;
    QTest::newRow("inactive") << 0 << 0 << 1 << 0 << 0 << Silver;
    QTest::newRow("alarm state") << 0 << 0 << 6 << 0 << 0 << Silver;
}

void TestEvaluation::channelColor()
{
    QFETCH(int, alarm);
    QFETCH(int, setFlags);
    QFETCH(int, state);
    QFETCH(int, error);
    QFETCH(int, flowFlag);
    QFETCH(QColor, color);
    // Both channels start inactive (state 1); only channel 1 gets the row's state, error and flag.
    T_SAMPLEDATA r = Record(alarm, setFlags, 1, 0, 0);
    r.aDC[0].iStatus = state;
    r.aDC[0].iError = error;
    r.aDC[0].iFlowFlag = flowFlag;
    QCOMPARE(ChannelColor(r, 0), color);
    // the other channel is inactive: only the record's alarm colours it
    QCOMPARE(ChannelColor(r, 1), alarm > 0 ? AlarmRed : Silver);
}

void TestEvaluation::units_data()
{
    QTest::addColumn<int>("flags");
    QTest::addColumn<QString>("volume");
    QTest::addColumn<QString>("flow");
    // Bit 1 of the set flags selects SL, bit 2 litres, and neither selects NL. With both bits set,
    // SL wins; higher bits such as 8, 16 and 32 leave the unit at NL.
    QTest::newRow("0") << 0 << QString("NL") << QString("NL/min");
    QTest::newRow("1") << 1 << QString("SL") << QString("SL/min");
    QTest::newRow("2") << 2 << QString("l") << QString("l/min");
    QTest::newRow("3 SL wins") << 3 << QString("SL") << QString("SL/min");
    QTest::newRow("other bits") << (8 | 16 | 32) << QString("NL") << QString("NL/min");
}

void TestEvaluation::units()
{
    QFETCH(int, flags);
    QFETCH(QString, volume);
    QFETCH(QString, flow);
    T_SAMPLEDATA r = Record(0, flags, 5, 0, 1);
    r.aDC[0].sVolume = 12.5f;
    r.aDC[0].sSetVolume = 40.0f;
    r.aDC[0].sSetFlow = 2.0f;
    // Cells 4, 7 and 8 are channel 1's actual volume (two decimals), set volume (one decimal) and
    // set flow (two decimals).
    const QStringList cells = RecordRowTexts(r, false);
    QCOMPARE(cells.at(4), QString("12.50 ") + volume);
    QCOMPARE(cells.at(7), QString("40.0 ") + volume);
    QCOMPARE(cells.at(8), QString("2.00 ") + flow);
}

void TestEvaluation::meanFlow_data()
{
    QTest::addColumn<float>("volume");
    QTest::addColumn<int>("seconds");
    QTest::addColumn<QString>("text");
    // Mean flow is volume per minute: 12.34 · 60 / 617 = 740.4 / 617 = 1.2, and 120 · 60 / 3600 =
    // 2.0. A zero or negative time gives 0 instead of a division.
    QTest::newRow("12.34 over 617 s") << 12.34f << 617 << QString("1.200");
    QTest::newRow("no sampling time") << 12.34f << 0 << QString("0.000");
    QTest::newRow("negative time") << 5.0f << -3 << QString("0.000");
    QTest::newRow("one hour") << 120.0f << 3600 << QString("2.000");
}

void TestEvaluation::meanFlow()
{
    QFETCH(float, volume);
    QFETCH(int, seconds);
    QFETCH(QString, text);
    T_DATA_CHANNEL ch;
    ch.sVolume = volume;
    ch.tSampleTime = seconds;
    QCOMPARE(DisplayNumber(MeanFlow(ch), 3), text);
}

void TestEvaluation::setDuration_data()
{
    QTest::addColumn<int>("setFlags");
    QTest::addColumn<int>("channel");
    QTest::addColumn<int>("state");
    QTest::addColumn<int>("minutes");
    QTest::addColumn<bool>("shown");
    // Bit 16 marks a set interval on channel 1 and bit 32 on channel 2. The duration is shown only
    // for the finished states 5 to 8, not while running (3) or paused (4). The channel 1 bit does
    // nothing for channel 2.
    QTest::newRow("ch1 interval, successful") << 16 << 0 << 5 << 90 << true;
    QTest::newRow("ch1 interval, alarm") << 16 << 0 << 6 << 30 << true;
    QTest::newRow("ch1 interval, abort") << 16 << 0 << 7 << 45 << true;
    QTest::newRow("ch1 interval, reset") << 16 << 0 << 8 << 45 << true;
    QTest::newRow("ch1 interval, running") << 16 << 0 << 3 << 90 << false;
    QTest::newRow("ch1 interval, pause") << 16 << 0 << 4 << 90 << false;
    QTest::newRow("ch2 bit on ch1") << 16 << 1 << 5 << 90 << false;
    QTest::newRow("ch2 interval") << 32 << 1 << 5 << 600 << true;
    QTest::newRow("no interval") << 8 << 0 << 5 << 90 << false;
}

void TestEvaluation::setDuration()
{
    QFETCH(int, setFlags);
    QFETCH(int, channel);
    QFETCH(int, state);
    QFETCH(int, minutes);
    QFETCH(bool, shown);
    T_SAMPLEDATA r = Record(0, setFlags, 5, 0, 1);
    r.aDC[channel].iStatus = state;
    r.aDC[channel].tSetTime = minutes;
    QCOMPARE(IntervalOn(r, channel), bool(setFlags & (channel == 0 ? 16 : 32)));
    // tSetTime is in minutes and goes to FormatDuration in seconds, so 90 becomes 5400.
    QCOMPARE(SetDurationText(r, channel), shown ? FormatDuration(minutes * 60) : QString());
}

void TestEvaluation::findRecord()
{
    QList<T_SAMPLEDATA> recs;
    // Number 39 appears twice, at indices 1 and 3; a missing number and an empty list both give
    // -1.
    for (int n : {40, 39, 12, 39})
        recs.append(Record(0, 0, 5, 0, 1)), recs.last().uiNummer = n;
    QCOMPARE(FindRecord(recs, 40), 0);
    QCOMPARE(FindRecord(recs, 12), 2);
    QCOMPARE(FindRecord(recs, 39), 1); // the first one with that number
    QCOMPARE(FindRecord(recs, 7), -1);
    QCOMPARE(FindRecord({}, 40), -1);
}

void TestEvaluation::columns_data()
{
    QTest::addColumn<bool>("climate");
    QTest::addColumn<QStringList>("captions");
    // Nine captions per channel are filled in for K1 and K2 after "Nr.". Without climate that
    // makes 1 + 18 + "Logdaten" = 20 columns, and climate adds three more for 23.
    const QStringList channel = {"Status K%1",   "Datum K%1",     "Zeit K%1",
                                 "IstVol K%1",   "IstDauer K%1",  "Flusskontr. K%1",
                                 "SollVol. K%1", "SollFluss K%1", QString::fromUtf8("Flussüberw. K%1")};
    QStringList base{"Nr."};
    for (int k = 1; k <= 2; ++k)
        for (const QString &c : channel)
            base << c.arg(k);
    QTest::newRow("without climate") << false << (QStringList(base) << "Logdaten");
    QTest::newRow("with climate") << true
                                  << (QStringList(base) << "Temperatur"
                                                        << "Feuchte"
                                                        << "Luftdruck"
                                                        << "Logdaten");
}

void TestEvaluation::columns()
{
    QFETCH(bool, climate);
    QFETCH(QStringList, captions);
    const QList<TRecordColumn> cols = RecordColumns(climate);
    QStringList got;
    for (const auto &c : cols)
        got << c.caption;
    QCOMPARE(got, captions);
    QCOMPARE(cols.size(), climate ? 23 : 20);
    // numbers are right-aligned, texts left
    for (int c = 0; c < cols.size(); ++c) {
        const QString cap = cols.at(c).caption;
        const bool numeric = c == 0 || cap.startsWith("Ist") || cap.startsWith("Soll") || cap == "Temperatur"
                             || cap == "Feuchte" || cap == "Luftdruck" || cap == "Logdaten";
        QVERIFY2(cols.at(c).rightAligned == numeric, qPrintable(cap));
    }
    // Column 0 is 56 wide and the log column 44; K1's date column (index 2) is 76 wide and K2's
    // (index 11) 84.
    QCOMPARE(cols.first().width, 56);
    QCOMPARE(cols.last().width, 44);
    QCOMPARE(cols.at(2).width, 76);
    QCOMPARE(cols.at(11).width, 84);
}

void TestEvaluation::rowTexts_data()
{
    QTest::addColumn<int>("climateState");
    QTest::addColumn<bool>("climateColumns");
    QTest::addColumn<QStringList>("climateCells");
    // climateState works as bits. 25 (1 + 8 + 16) shows all three values, 17 (1 + 16) only
    // pressure, 9 (1 + 8) temperature and humidity, and 0 none. A value not shown appears as "?".
    QTest::newRow("no climate columns") << 25 << false << QStringList();
    QTest::newRow("all valid") << 25 << true << QStringList{QString::fromUtf8("25.0 °C"), "51.3 %relF", "1013.0 mbar"};
    QTest::newRow("no climate package") << 0 << true << QStringList{"?", "?", "?"};
    QTest::newRow("pressure only") << 17 << true << QStringList{"?", "?", "1013.0 mbar"};
    QTest::newRow("temperature only") << 9 << true << QStringList{QString::fromUtf8("25.0 °C"), "51.3 %relF", "?"};
}

void TestEvaluation::rowTexts()
{
    QFETCH(int, climateState);
    QFETCH(bool, climateColumns);
    QFETCH(QStringList, climateCells);
    // Flags 8 | 2 switch monitoring on and set the unit to litres.
    T_SAMPLEDATA r = Record(0, 8 | 2, 5, 0, 1);
    r.uiNummer = 4711;
    r.iClimateState = climateState;
    r.sTemperature = 25.0f;
    r.sHumidity = 51.3f;
    r.sAirPressure = 1013.0f;
    r.uiLogCount = 93;
    r.aDC[0].sStartDate = "31.12.2015";
    r.aDC[0].sStartTime = "13:37:42";
    r.aDC[0].sVolume = 5.5f;
    // 75 s shows as "01:15 m:s"; channel 2's 7260 s is over an hour and shows as "02:01 h:m" (2 h
    // 1 min).
    r.aDC[0].tSampleTime = 75;
    r.aDC[0].sSetVolume = 6.24f;
    r.aDC[0].sSetFlow = 2.5f;
    r.aDC[1].iStatus = 7;
    r.aDC[1].iFlowFlag = 2;
    r.aDC[1].tSampleTime = 7260;

    const QStringList cells = RecordRowTexts(r, climateColumns);
    QCOMPARE(cells.size(), climateColumns ? 23 : 20);
    // Cells 1 to 9 are channel 1 and cells 10 to 18 are channel 2. Channel 2 was never given a
    // date, time or volumes, so they show empty or as zero. Set volume has one decimal, so 6.24
    // shows as "6.2 l".
    const QStringList ch1 = cells.mid(1, 9);
    QCOMPARE(ch1, (QStringList{"erfolgreich", "31.12.2015", "13:37:42", "5.50 l", "01:15 m:s", "innerhalb Toleranz",
                               "6.2 l", "2.50 l/min", "Ein"}));
    const QStringList ch2 = cells.mid(10, 9);
    QCOMPARE(ch2, (QStringList{"Bedienerabbruch", "", "", "0.00 l", "02:01 h:m", "Kleiner Min", "0.0 l", "0.00 l/min",
                               "Ein"}));
    QCOMPARE(cells.first(), QString("4711"));
    QCOMPARE(cells.last(), QString("93"));
    // The climate cells sit at 19 to 21, between channel 2 and "Logdaten", which is always last.
    QCOMPARE(cells.mid(19, climateColumns ? 3 : 0), climateCells);
    // filling a row sets the channel colours the list draws with
    QCOMPARE(r.aDC[0].clColor, Green);
    // Channel 2 is orange, not abort yellow, because with monitoring on its below-minimum flag
    // outranks state 7.
    QCOMPARE(r.aDC[1].clColor, Orange);
}

void TestEvaluation::cellColors_data()
{
    QTest::addColumn<bool>("climate");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("kind");
    // Column 0 and channel 1's columns 1 to 9 take channel 1's colour, and columns from 10 take
    // channel 2's. The climate and log columns are light grey, and an invalid colour means none is
    // set.
    QTest::newRow("caption") << false << 0 << "ch1";
    QTest::newRow("flow monitor K1") << false << 9 << "ch1";
    QTest::newRow("state K2") << false << 10 << "ch2";
    QTest::newRow("set flow K2") << false << 17 << "ch2";
    QTest::newRow("flow monitor K2 plain") << false << 18 << "window";
    QTest::newRow("log column plain") << false << 19 << "grey";
    QTest::newRow("flow monitor K2 climate") << true << 18 << "ch2";
    QTest::newRow("temperature") << true << 19 << "grey";
    QTest::newRow("log column climate") << true << 22 << "grey";
}

void TestEvaluation::cellColors()
{
    QFETCH(bool, climate);
    QFETCH(int, column);
    QFETCH(QString, kind);
    // Channel 1 succeeded with monitoring on (green); channel 2 was aborted (yellow).
    T_SAMPLEDATA r = Record(0, 8, 5, 0, 1);
    r.aDC[1].iStatus = 7;
    const QColor got = RecordCellColor(r, column, climate);
    if (kind == "ch1")
        QCOMPARE(got, Green);
    else if (kind == "ch2")
        QCOMPARE(got, AbortYellow);
    else if (kind == "grey")
        QCOMPARE(got, QColor(234, 234, 234));
    else
        QVERIFY(!got.isValid());
}

void TestEvaluation::numberFormatFollowsLanguage()
{
    T_SAMPLEDATA r = Record(0, 2, 5, 0, 1);
    r.iClimateState = 25;
    r.sTemperature = -3.5f;
    r.aDC[0].sVolume = 1234.5f;
    // German gives a decimal comma and English a decimal point; the English default is set again
    // at the end, as initTestCase left it.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    QStringList cells = RecordRowTexts(r, true);
    QCOMPARE(cells.at(4), QString("1234,50 l")); // no group separator
    QCOMPARE(cells.at(19), QString::fromUtf8("-3,5 °C"));
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    cells = RecordRowTexts(r, true);
    QCOMPARE(cells.at(4), QString("1234.50 l"));
    QCOMPARE(cells.at(19), QString::fromUtf8("-3.5 °C"));
}

// QTEST_GUILESS_MAIN runs the tests with a QCoreApplication; none of them opens a window.
QTEST_GUILESS_MAIN(TestEvaluation)
#include "test_evaluation.moc"
