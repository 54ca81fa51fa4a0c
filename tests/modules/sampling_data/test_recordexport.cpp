// The plain-file exports of records and progress logs: CSV in both styles and JSON, without a
// device (the tool's tests check them against the simulated pump).
#include "recordexport.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// Builds a record whose two channels differ only in volume (12.5 and 13.5) and whose log holds
// logCount entries numbered from logStart, one minute apart. Record(8, 10, 6), for instance, gets
// entries 10 to 15 at 09:15 to 09:20.
T_SAMPLEDATA Record(int number, int logStart, int logCount)
{
    T_SAMPLEDATA r;
    r.uiNummer = number;
    r.iSetFlags = 2;
    r.uiLogStartAddress = logStart;
    r.uiLogCount = logCount;
    for (int ch = 0; ch < 2; ++ch) {
        r.aDC[ch].iStatus = 5;
        r.aDC[ch].sStartDate = QStringLiteral("03.05.2024");
        r.aDC[ch].sStartTime = QStringLiteral("09:15:00");
        // Channel index 0 carries 12.5, which csvStyles finds under the ch1 volume column, so the
        // export's ch1 is the first channel.
        r.aDC[ch].sVolume = 12.5f + ch;
        r.aDC[ch].tSampleTime = 600;
    }
    for (int a = logStart; a < logStart + logCount; ++a) {
        T_SAMPLELOG e;
        e.iNr = a;
        e.sDate = QStringLiteral("03.05.2024");
        // The minute is 15 plus the entry's offset from logStart, padded to two digits, so the
        // first entry of every record reads 09:15:00.
        e.sTime = QStringLiteral("09:%1:00").arg(15 + a - logStart, 2, 10, QLatin1Char('0'));
        e.sFlow[0] = 1.2345f;
        e.sFlow[1] = 0.5f;
        // No climate recorded: the JSON export has to give null for the temperature, as
        // logBoundedByNewerRecord checks.
        e.sTemperature = NoClimateTemperature;
        r.aSL << e;
    }
    return r;
}
} // namespace

class TestRecordExport : public QObject
{
    Q_OBJECT
private slots:
    void isoTimes_data()
    {
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("time");
        QTest::addColumn<QString>("iso");
        // The device writes day, month and year with dots, and the ISO form puts the year first.
        // An all-zero date or an empty one gives an empty string whatever the time, while an empty
        // time with a good date gives midnight.
        QTest::newRow("as sent") << "03.05.2024"
                                 << "09:15:07"
                                 << "2024-05-03T09:15:07";
        QTest::newRow("leap day") << "29.02.2024"
                                  << "23:59:59"
                                  << "2024-02-29T23:59:59";
        QTest::newRow("never started") << "00.00.0000"
                                       << "00:00:00"
                                       << "";
        QTest::newRow("no date") << ""
                                 << "08:00:00"
                                 << "";
        QTest::newRow("no time") << "03.05.2024"
                                 << ""
                                 << "2024-05-03T00:00:00";
    }
    void isoTimes()
    {
        QFETCH(QString, date);
        QFETCH(QString, time);
        QFETCH(QString, iso);
        QCOMPARE(IsoDeviceTime(date, time), iso);
    }

    // Whatever the pump or a damaged record holds, the time reads as the general date and time
    // parsers read it.
    void isoTimesAsTheGeneralParser_data()
    {
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("time");
        // Malformed variants: stray blanks, impossible days and months, missing zeros, short
        // years, other separators, letters, signs, a trailing line end, a non-ASCII character and
        // a format placeholder.
        const QStringList dates = {"03.05.2024", " 03.05.2024 ", "31.02.2024", "29.02.2023", "00.05.2024",
                                   "03.13.2024", "3.5.2024",     "03.05.24",   "03-05-2024", "0a.05.2024",
                                   "03.05.0000", "03.05.9999",   "%1",         "€",          "03.05.2024\n",
                                   "-1.05.2024", "+3.05.2024",   "03.05.+024", ""};
        const QStringList times = {"09:15:07", "24:00:00", "23:60:00", "23:59:60", "9:15:07", " 09:15:07",
                                   "09.15.07", "09:15",    "ab:cd:ef", "-1:00:00", "€",       ""};
        // Every date is paired with every time, so 19 dates by 12 times make 228 rows, each named
        // in brackets so that blanks show.
        for (const QString &d : dates)
            for (const QString &t : times)
                QTest::newRow(qPrintable(QStringLiteral("[%1] [%2]").arg(d, t))) << d << t;
    }
    void isoTimesAsTheGeneralParser()
    {
        QFETCH(QString, date);
        QFETCH(QString, time);
        // The reference reading takes strict two-digit fields after trimming. A date that fails
        // gives an empty result, while a time that fails falls back to midnight, so 24:00:00 with
        // a good date ends in T00:00:00.
        const QDate d = QDate::fromString(date.trimmed(), QStringLiteral("dd.MM.yyyy"));
        QTime t = QTime::fromString(time.trimmed(), QStringLiteral("HH:mm:ss"));
        if (!t.isValid())
            t = QTime(0, 0);
        const QString expected = d.isValid() ? d.toString(Qt::ISODate) + QLatin1Char('T') + t.toString(Qt::ISODate)
                                             : QString();
        QCOMPARE(IsoDeviceTime(date, time), expected);
    }

    void formatByExtension_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("format");
        // Only the suffix counts, in any letter case and whatever folder comes before it; xls and
        // a name without a suffix are Unknown.
        QTest::newRow("xlsx") << "a/b.xlsx" << int(TExportFormat::Workbook);
        QTest::newRow("XLSM") << "B.XLSM" << int(TExportFormat::Workbook);
        QTest::newRow("csv") << "r.CSV" << int(TExportFormat::Csv);
        QTest::newRow("json") << "r.json" << int(TExportFormat::Json);
        QTest::newRow("xls") << "old.xls" << int(TExportFormat::Unknown);
        QTest::newRow("none") << "records" << int(TExportFormat::Unknown);
    }
    void formatByExtension()
    {
        QFETCH(QString, name);
        QFETCH(int, format);
        QCOMPARE(int(ExportFormatForFile(name)), format);
    }

    // The two CSV styles differ in separator, decimal mark and byte order mark only.
    void csvStyles()
    {
        const QList<T_SAMPLEDATA> records{Record(7, 0, 0)};
        // The default style writes commas, a decimal point and no byte order mark; the spreadsheet
        // style writes semicolons, a decimal comma and the three-byte mark.
        const QByteArray standard = RecordsCsv(records, TCsvStyle());
        const QByteArray german = RecordsCsv(records, TCsvStyle::GermanSpreadsheet());
        QVERIFY(!standard.startsWith("\xEF\xBB\xBF"));
        QVERIFY(german.startsWith("\xEF\xBB\xBF"));
        const QStringList s = QString::fromUtf8(standard).split(QStringLiteral("\r\n"));
        // The three mark bytes are dropped before decoding so that both texts split into the same
        // lines.
        const QStringList g = QString::fromUtf8(german.mid(3)).split(QStringLiteral("\r\n"));
        // Each line ends in CR LF, so the split leaves an empty piece after the record line.
        QCOMPARE(s.size(), 3); // header, one record, the final line end
        QVERIFY(s.at(0).startsWith(QLatin1String("number,record_status,")));
        QVERIFY(s.at(0).contains(QLatin1String("ch1_volume (volume_unit)")));
        const QStringList sf = s.at(1).split(QLatin1Char(','));
        const QStringList gf = g.at(1).split(QLatin1Char(';'));
        // Equal counts mean the same columns in both styles, so the volume index taken from the
        // standard header serves both lines.
        QCOMPARE(sf.size(), gf.size());
        const int volume = s.at(0).split(QLatin1Char(',')).indexOf(QStringLiteral("ch1_volume (volume_unit)"));
        QCOMPARE(sf.at(volume), QStringLiteral("12.50"));
        QCOMPARE(gf.at(volume), QStringLiteral("12,50"));
        QCOMPARE(sf.at(0), QStringLiteral("7"));
    }

    // A newer record whose log starts inside this one's range overwrote those entries: their
    // flows count as 0 there, as in the workbook; climate values not recorded are null.
    void logBoundedByNewerRecord()
    {
        // Record 9's log covers entries 13 to 17 and record 8's covers 10 to 15. The export asks
        // for index 1, which is record 8; its entries 13 to 15 lie in record 9's range, so only 10
        // to 12 keep the flow 1.2345.
        QList<T_SAMPLEDATA> records{Record(9, 13, 5), Record(8, 10, 6)};
        const QJsonObject doc = QJsonDocument::fromJson(LogJson(records, 1, false, QStringLiteral("SV1"))).object();
        QCOMPARE(doc.value("serial_number").toString(), QStringLiteral("SV1"));
        QCOMPARE(doc.value("record").toObject().value("number").toInt(), 8);
        const QJsonArray entries = doc.value("entries").toArray();
        QCOMPARE(entries.size(), 6);
        for (const QJsonValue &v : entries) {
            const QJsonObject e = v.toObject();
            const bool kept = e.value("entry").toInt() <= 12;
            QCOMPARE(e.value("ch1_flow").toDouble(), kept ? 1.2345 : 0.0);
            QVERIFY(e.value("temperature").isNull());
        }
        // The first exported entry is entry 10, the start of record 8's log, at 09:15:00.
        QCOMPARE(entries.first().toObject().value("time").toString(), QStringLiteral("2024-05-03T09:15:00"));
    }

    void fileWrittenOrReasonGiven()
    {
        QTemporaryDir dir;
        QString error;
        QVERIFY(WriteExportFile(dir.filePath("a.csv"), "x\r\n", error));
        QFile f(dir.filePath("a.csv"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("x\r\n"));
        // The folder does not exist and is not created, so the write fails and the message names
        // the path.
        QVERIFY(!WriteExportFile(dir.filePath("missing/a.csv"), "x", error));
        QVERIFY(error.contains(QLatin1String("missing/a.csv")));
    }
};

// Nothing here paints or shows widgets, so a core application is enough.
QTEST_GUILESS_MAIN(TestRecordExport)
#include "test_recordexport.moc"
