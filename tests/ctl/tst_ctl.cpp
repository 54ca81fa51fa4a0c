// sorvexctl run as a user runs it: the executable in its own process, talking to the simulated
// pump on a pseudo-terminal through its real serial code (--port names the simulator's symlink).
// The outputs are checked against what the simulator holds, value by value, and so are the exit
// codes.
#include "families/adjustment.h"
#include "families/devicesettings.h"
#include "families/loader.h"
#include "families/records.h"
#include "families/samplelog.h"
#include "simserver.h"
#include "test_intelhex_writer.h"
#include "workbook_support.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <memory>

namespace {

// Outcome of one tool run. code stays -1 when the tool did not finish in time or did not exit
// normally, so it never equals an expected exit code.
struct TRun
{
    int code = -1;
    QString out;
    QString err;
};

// The device's number fields: a whole number scaled down.
double Scaled(int raw, double divisor, double offset = 0)
{
    // Subtracts the offset, then divides. For example, raw 2917, divisor 10 and offset 2732 give
    // (2917 - 2732) / 10 = 18.5.
    return (raw - offset) / divisor;
}

// Turns a dd.MM.yyyy date and a time into ISO text. For example, "29.02.2024" with "10:15:00"
// gives "2024-02-29T10:15:00". A date that does not parse gives an empty date part, so only "T"
// and the time are left.
QString Iso(const QString &date, const QString &time)
{
    const QDate d = QDate::fromString(date, QStringLiteral("dd.MM.yyyy"));
    return d.toString(Qt::ISODate) + QLatin1Char('T') + time;
}

// A CSV line split by RFC 4180 (the files here hold no line breaks inside fields).
QStringList CsvFields(const QString &line, QChar separator)
{
    // Walks the line character by character, with quoted tracking whether a quoted part is open.
    // For example, a,"b ""c""",d splits into a, b "c" and d.
    QStringList fields;
    QString field;
    bool quoted = false;
    for (int i = 0; i < line.size(); ++i) {
        const QChar c = line.at(i);
        if (quoted) {
            // Inside quotes, a doubled quote stands for one quote character, and both are
            // consumed.
            if (c == QLatin1Char('"') && i + 1 < line.size() && line.at(i + 1) == QLatin1Char('"')) {
                field += c;
                ++i;
            } else if (c == QLatin1Char('"')) {
                quoted = false;
            } else {
                field += c;
            }
        } else if (c == QLatin1Char('"')) {
            // A quote outside a quoted part opens one, even in the middle of a field. The quote
            // itself is not kept.
            quoted = true;
        } else if (c == separator) {
            fields << field;
            field.clear();
        } else {
            field += c;
        }
    }
    // The last field is appended after the loop, so an empty line gives one empty field and a
    // trailing separator gives an empty last field.
    fields << field;
    return fields;
}

// Rows of a CSV file as objects keyed by the header's names without their units.
QList<QJsonObject> CsvRows(const QString &path, QChar separator, QChar decimal)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QString text = QString::fromUtf8(f.readAll());
    // Without removing the byte order mark, the first header name would start with it, and lookups
    // such as "number" would miss.
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    // The files are split on CRLF line ends. A file ending with a line break leaves an empty last
    // element, which is dropped next.
    QStringList lines = text.split(QStringLiteral("\r\n"));
    if (lines.last().isEmpty())
        lines.removeLast();
    QStringList header = CsvFields(lines.takeFirst(), separator);
    for (QString &h : header)
        h = h.section(QStringLiteral(" ("), 0, 0);
    QList<QJsonObject> rows;
    for (const QString &line : lines) {
        const QStringList fields = CsvFields(line, separator);
        QJsonObject o;
        for (int i = 0; i < header.size(); ++i) {
            // A row with fewer fields than the header gets empty strings for the missing ones.
            QString v = fields.value(i);
            bool ok = false;
            QString number = v;
            // The file's decimal mark is replaced before parsing. With German settings, "1,5"
            // becomes "1.5" and then 1.5.
            number.replace(decimal, QLatin1Char('.'));
            const double d = number.toDouble(&ok);
            o.insert(header.at(i), v.isEmpty() ? QJsonValue() : ok ? QJsonValue(d) : QJsonValue(v));
        }
        rows << o;
    }
    return rows;
}

} // namespace

// init starts a fresh simulated pump before each test and cleanup stops it, so no test sees state
// another one changed. One temporary directory serves the whole test case.
class TestCtl : public QObject
{
    Q_OBJECT
private:
    // Holds the simulators' symlinks, the files written and read, and the home and config
    // directories given to the tool.
    QTemporaryDir FDir;
    std::unique_ptr<SimServer> sim;
    // Counts simulators started, so each one gets its own link name: ttySorvex1, ttySorvex2, and
    // so on.
    int FLinks = 0;

    SimDevice &dev() { return sim->device(); }

    // A fresh simulated pump behind a symlink of its own.
    std::unique_ptr<SimServer> startSim()
    {
        auto s = std::make_unique<SimServer>();
        // Without a simulator no test here can run, so a failed start stops the whole test
        // program.
        if (!s->start(FDir.filePath(QStringLiteral("ttySorvex%1").arg(++FLinks))))
            qFatal("simulator: %s", qPrintable(s->lastError()));
        return s;
    }

    QProcessEnvironment environment() const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // the program's settings of the user running the tests stay out of it
        env.insert(QStringLiteral("HOME"), FDir.path());
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), FDir.filePath(QStringLiteral("config")));
        env.remove(QStringLiteral("SORVEX_PORT"));
        return env;
    }

    void startTool(QProcess &p, const QStringList &args, SimServer *server = nullptr)
    {
        p.setProcessEnvironment(environment());
        // English is asked for first, so texts such as "sample no. " and "Page 1 of" can be
        // searched for.
        QStringList all{QStringLiteral("--lang"), QStringLiteral("en")};
        // With no server, no --port is added. That is used for help and version, and for runs that
        // pass their own --port.
        if (server)
            all << QStringLiteral("--port") << server->linkPath();
        p.start(QStringLiteral(SORVEXCTL_PATH), all + args);
        // A failed start is recorded, but QVERIFY returns only from this helper. finish then sees
        // a process that never ran.
        QVERIFY2(p.waitForStarted(10000), qPrintable(p.errorString()));
    }

    // Waits up to two minutes by default. A tool that hangs is killed and reported with code -1
    // and "did not finish" in err, so the test fails instead of waiting forever.
    static TRun finish(QProcess &p, int timeoutMs = 120000)
    {
        TRun r;
        if (!p.waitForFinished(timeoutMs)) {
            p.kill();
            p.waitForFinished();
            r.err = QStringLiteral("did not finish");
            return r;
        }
        // A crash counts as -1.
        r.code = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
        r.out = QString::fromUtf8(p.readAllStandardOutput());
        r.err = QString::fromUtf8(p.readAllStandardError());
        return r;
    }

    TRun run(const QStringList &args, SimServer *server)
    {
        QProcess p;
        startTool(p, args, server);
        return finish(p);
    }

    // Runs against the simulator set up for the current test.
    TRun run(const QStringList &args) { return run(args, sim.get()); }

    QString path(const QString &name) const { return FDir.filePath(name); }

    static QJsonObject readJson(const QString &file)
    {
        QFile f(file);
        if (!f.open(QIODevice::ReadOnly))
            return {};
        return QJsonDocument::fromJson(f.readAll()).object();
    }

    // Returns the simulator's records as it holds them after the tool has run.
    QList<SimRecord> simRecords() { return dev().family<SimRecordsFamily>()->records(); }

private slots:
    void initTestCase() { QVERIFY(FDir.isValid()); }
    // Each test function gets its own simulator with default contents.
    void init() { sim = startSim(); }
    void cleanup()
    {
        // stop comes before reset, so the simulator is stopped before it is destroyed.
        if (sim)
            sim->stop();
        sim.reset();
    }

    // info --json: every field as the simulated pump holds it.
    void infoMatchesTheDevice()
    {
        {
            // The simulator's state is changed under its recursive mutex. The lock is released at
            // the closing brace, before the tool is started.
            std::lock_guard<std::recursive_mutex> lk(dev().mutex());
            SimIdentity &id = dev().identity();
            id.serialNumber = QStringLiteral("SV777001");
            id.firmware = QStringLiteral("2.3.7");
            id.climate = true;
            // The assertions below expect option bit 1 to show as large_memory and state 16 to
            // show as "standby".
            id.optionBits = 1;
            id.state = 16;
            id.alarmPower = 2;
            id.batteryVoltage = QStringLiteral("7.4");
            id.chargeLevel = 3;
            id.runTime = QStringLiteral("0042:30");
            id.totalVolume = 9876;
            id.temperature = QStringLiteral("18.5");
            id.humidity = QStringLiteral("61.0");
            id.pressure = QStringLiteral("998");
        }
        // The JSON output is parsed as one object.
        const TRun r = run({QStringLiteral("--json"), QStringLiteral("info")});
        QVERIFY2(r.code == 0, qPrintable(r.err));
        const QJsonObject o = QJsonDocument::fromJson(r.out.toUtf8()).object();
        QCOMPARE(o.value("serial_number").toString(), QStringLiteral("SV777001"));
        QCOMPARE(o.value("firmware").toString(), QStringLiteral("2.3.7"));
        QCOMPARE(o.value("climate_package").toBool(), true);
        QCOMPARE(o.value("large_memory").toBool(), true);
        QCOMPARE(o.value("state").toInt(), 16);
        QCOMPARE(o.value("state_name").toString(), QStringLiteral("standby"));
        QCOMPARE(o.value("alarms").toObject().value("power").toInt(), 2);
        QCOMPARE(o.value("battery").toObject().value("voltage").toDouble(), 7.4);
        QCOMPARE(o.value("battery").toObject().value("charge_level").toInt(), 3);
        QCOMPARE(o.value("operating_time").toString(), QStringLiteral("0042:30"));
        // "0042:30" is read as hours and minutes: 42 + 30 / 60 = 42.5.
        QCOMPARE(o.value("operating_hours").toDouble(), 42.5);
        QCOMPARE(o.value("total_volume").toDouble(), 9876.0);
        const QJsonObject climate = o.value("climate").toObject();
        QCOMPARE(climate.value("temperature").toDouble(), 18.5);
        QCOMPARE(climate.value("humidity").toDouble(), 61.0);
        QCOMPARE(climate.value("pressure").toDouble(), 998.0);
        // Only checks that the time field parses as ISO with milliseconds; its value depends on
        // the clock.
        QVERIFY(QDateTime::fromString(o.value("time").toString(), Qt::ISODateWithMs).isValid());
    }

    // info --json: the pump's last and next calibration as it keeps them, weighed as the program
    // weighs them (the default lead time of 30 days).
    void infoCalibration_data()
    {
        // Each scenario is handed to the simulator as is, with the state the tool must report for
        // it.
        QTest::addColumn<QString>("scenario");
        QTest::addColumn<QString>("state");
        QTest::newRow("past") << QStringLiteral("past") << QStringLiteral("due");
        QTest::newRow("near") << QStringLiteral("near") << QStringLiteral("soon");
        QTest::newRow("far") << QStringLiteral("far") << QStringLiteral("ok");
        QTest::newRow("none") << QStringLiteral("none") << QStringLiteral("unknown");
    }
    void infoCalibration()
    {
        QFETCH(QString, scenario);
        QFETCH(QString, state);
        QString last, next;
        {
            std::lock_guard<std::recursive_mutex> lk(dev().mutex());
            SimAdjustmentFamily &adj = *dev().family<SimAdjustmentFamily>();
            // An unknown scenario name fails here instead of producing misleading dates.
            QVERIFY(adj.setCalibrationCase(scenario));
            // The dates are copied under the lock, so the tool's texts can be compared with
            // exactly what the simulator holds.
            last = adj.lastDate;
            next = adj.nextDate;
        }
        const TRun r = run({QStringLiteral("--json"), QStringLiteral("info")});
        QVERIFY2(r.code == 0, qPrintable(r.err));
        const QJsonObject c = QJsonDocument::fromJson(r.out.toUtf8()).object().value("calibration").toObject();
        // Per the test rows: a past date gives "due", one within the lead time "soon", a later one
        // "ok", and no date "unknown".
        QCOMPARE(c.value("state").toString(), state);
        QCOMPARE(c.value("last").toObject().value("text").toString(), last);
        QCOMPARE(c.value("next").toObject().value("text").toString(), next);
    }

    // report: a PDF of the named records with their logs read first; read back with pdftotext.
    void reportAsPdf()
    {
        // Uses the simulator's default records and takes the numbers of the first two.
        const QList<SimRecord> records = simRecords();
        QVERIFY(records.size() >= 2);
        const QString first = QString::number(records.first().number);
        const QString second = QString::number(records.at(1).number);
        const QString file = path(QStringLiteral("report.pdf"));
        const TRun r = run({QStringLiteral("report"), first, second, QStringLiteral("-o"), file});
        QVERIFY2(r.code == 0, qPrintable(r.err));
        QFile pdf(file);
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        // A PDF starts with these five bytes.
        QVERIFY(pdf.read(5) == "%PDF-");
        const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
        // QSKIP ends the function here, so the refusal checks further down also do not run without
        // pdftotext.
        if (pdftotext.isEmpty())
            QSKIP("pdftotext (poppler-utils) is not installed: the pages were not read back");
        QProcess p;
        // -layout keeps the page layout, and "-" sends the text to standard output.
        p.start(pdftotext, {QStringLiteral("-layout"), file, QStringLiteral("-")});
        QVERIFY(p.waitForFinished(30000));
        const QString text = QString::fromUtf8(p.readAllStandardOutput());
        QString serial;
        {
            std::lock_guard<std::recursive_mutex> lk(dev().mutex());
            // The serial number is read under the lock, then looked for in the report text.
            serial = dev().identity().serialNumber;
        }
        QVERIFY2(text.contains(serial), qPrintable(text.left(400)));
        QVERIFY(text.contains(QStringLiteral("sample no. ") + first));
        QVERIFY(text.contains(QStringLiteral("sample no. ") + second));
        QVERIFY(text.contains(QStringLiteral("Page 1 of")));
        // the unknown record and a report that is no PDF are refused
        QCOMPARE(run({QStringLiteral("report"), QStringLiteral("99999"), QStringLiteral("-o"), file}).code, 1);
        QCOMPARE(run({QStringLiteral("report"), first, QStringLiteral("-o"), path(QStringLiteral("r.txt"))}).code, 2);
        QCOMPARE(
            run({QStringLiteral("report"), first, QStringLiteral("-o"), path(QStringLiteral("no/such/r.pdf"))}).code,
            4);
    }

    // records export to every format holds exactly the simulator's records, value by value.
    void recordsExport_data()
    {
        // Each row gives an output file, whose extension picks the format, and extra arguments.
        QTest::addColumn<QString>("file");
        QTest::addColumn<QStringList>("extra");
        QTest::newRow("csv") << QStringLiteral("records.csv") << QStringList();
        QTest::newRow("csv for German spreadsheets")
            << QStringLiteral("records_de.csv") << QStringList{QStringLiteral("--csv-excel-de")};
        QTest::newRow("json") << QStringLiteral("records.json") << QStringList();
        QTest::newRow("xlsx") << QStringLiteral("records.xlsx") << QStringList();
    }
    void recordsExport()
    {
        QFETCH(QString, file);
        QFETCH(QStringList, extra);
        QList<SimRecord> records = SimRecordsFamily::MakeRecords(12, 40, true);
        // The leap day checks that the date conversion accepts 29 February.
        records[3].channel[1].startDate = QStringLiteral("29.02.2024"); // a leap day
        // 1 & 0x08 is 0, so this record's temperature must come out empty.
        records[5].climateState = 1;                                    // package without valid values
        dev().family<SimRecordsFamily>()->setRecords(records);
        const QString out = path(file);
        const TRun r =
            run(QStringList{QStringLiteral("records"), QStringLiteral("export"), QStringLiteral("-o"), out} + extra);
        QVERIFY2(r.code == 0, qPrintable(r.err));

        // Keying by record number makes the check independent of the order in the file.
        QHash<int, QJsonObject> rows; // by record number
        if (file.endsWith(QLatin1String(".json"))) {
            const QJsonObject doc = readJson(out);
            QCOMPARE(doc.value("serial_number").toString(), dev().identity().serialNumber);
            for (const QJsonValue &v : doc.value("records").toArray())
                rows.insert(v.toObject().value("number").toInt(), v.toObject());
        } else if (file.endsWith(QLatin1String(".csv"))) {
            // Any extra argument here means the German variant: ';' between fields and ',' as the
            // decimal mark.
            const bool german = !extra.isEmpty();
            const auto list = CsvRows(out, german ? QLatin1Char(';') : QLatin1Char(','),
                                      german ? QLatin1Char(',') : QLatin1Char('.'));
            for (const QJsonObject &o : list)
                rows.insert(int(o.value("number").toDouble()), o);
        } else {
            // the workbook as the window writes it: one record per row from row 21
            const QJsonObject dump = WorkbookSupport::dump(out);
            // The dump counts as valid unless it says "ok": false.
            QVERIFY2(dump.value("ok").toBool(true), qPrintable(dump.value("error").toString()));
            using WorkbookSupport::cell;
            using WorkbookSupport::ref;
            // Reads rows from 21 downward until column 1 is empty.
            for (int row = 21; WorkbookSupport::hasCell(dump, ref(row, 1)); ++row) {
                const auto num = [&](int col) {
                    const QJsonObject c = cell(dump, ref(row, col));
                    // A cell counts as a number only if it has a value and its type is not "s". A
                    // text cell in a number column gives null, which then fails the comparison.
                    return c.contains("v") && c.value("t").toString() != QLatin1String("s")
                               ? QJsonValue(c.value("v").toString().toDouble())
                               : QJsonValue();
                };
                const auto text = [&](int col) { return cell(dump, ref(row, col)).value("text").toString(); };
                // Maps the workbook's column positions to the same keys the CSV and JSON exports
                // use. Start dates are rebuilt from separate date and time cells.
                QJsonObject o{{"number", num(1)},        {"ch1_start", Iso(text(3), text(4))},
                              {"ch1_volume", num(5)},    {"ch1_set_volume", num(9)},
                              {"ch1_set_flow", num(11)}, {"ch2_start", Iso(text(16), text(17))},
                              {"ch2_volume", num(18)},   {"ch2_set_volume", num(22)},
                              {"ch2_set_flow", num(24)}, {"log_count", num(28)},
                              {"temperature", num(29)},  {"humidity", num(31)},
                              {"pressure", num(33)}};
                rows.insert(int(o.value("number").toDouble()), o);
            }
        }
        // Equal counts together with the lookups below mean no record is missing or extra.
        QCOMPARE(rows.size(), records.size());
        const bool workbook = file.endsWith(QLatin1String(".xlsx"));
        for (const SimRecord &rec : simRecords()) {
            QVERIFY2(rows.contains(rec.number), qPrintable(QString::number(rec.number)));
            const QJsonObject o = rows.value(rec.number);
            for (int ch = 0; ch < 2; ++ch) {
                const SimRecordChannel &c = rec.channel[ch];
                const QString p = QStringLiteral("ch%1_").arg(ch + 1);
                QCOMPARE(o.value(p + "start").toString(), Iso(c.startDate, c.startTime));
                QCOMPARE(o.value(p + "volume").toDouble(), Scaled(c.volumeHundredths, 100));
                QCOMPARE(o.value(p + "set_volume").toDouble(), Scaled(c.setVolumeTenths, 10));
                QCOMPARE(o.value(p + "set_flow").toDouble(), Scaled(c.setFlowHundredths, 100));
                // The workbook has no columns for sample time, state, set time or log start, so
                // these are checked only in CSV and JSON.
                if (!workbook) {
                    QCOMPARE(o.value(p + "sample_time").toDouble(), double(c.sampleTimeSeconds));
                    QCOMPARE(o.value(p + "state").toDouble(), double(c.state));
                    QCOMPARE(o.value(p + "set_time").toDouble(), double(c.setTimeMinutes));
                }
            }
            QCOMPARE(o.value("log_count").toDouble(), double(rec.logCount));
            // Bit 0x08 decides whether temperature and humidity are checked, and bit 0x10 whether
            // pressure is.
            if (rec.climateState & 0x08) {
                QCOMPARE(o.value("temperature").toDouble(), Scaled(rec.temperatureRaw, 10, 2732));
                QCOMPARE(o.value("humidity").toDouble(), Scaled(rec.humidityRaw, 10));
            } else {
                QVERIFY(o.value("temperature").isNull());
            }
            if (rec.climateState & 0x10)
                QCOMPARE(o.value("pressure").toDouble(), Scaled(rec.pressureRaw, 10));
            if (!workbook)
                QCOMPARE(o.value("log_start").toDouble(), double(rec.logStartAddress));
        }
    }

    // --from/--to choose records by their numbers.
    void recordsExportRange()
    {
        // Records numbered such that 4 to 6 can be picked.
        dev().family<SimRecordsFamily>()->setRecords(SimRecordsFamily::MakeRecords(10, 1));
        const QString out = path(QStringLiteral("range.json"));
        const TRun r =
            run({QStringLiteral("records"), QStringLiteral("export"), QStringLiteral("-o"), out,
                 QStringLiteral("--from"), QStringLiteral("4"), QStringLiteral("--to"), QStringLiteral("6")});
        QVERIFY2(r.code == 0, qPrintable(r.err));
        QList<int> numbers;
        for (const QJsonValue &v : readJson(out).value("records").toArray())
            numbers << v.toObject().value("number").toInt();
        // The order in the file is not asserted; only the chosen set is.
        std::sort(numbers.begin(), numbers.end());
        // Both ends of the range are included.
        QCOMPARE(numbers, (QList<int>{4, 5, 6}));
    }

    // log export: every entry of the record's log as the simulator answers it.
    void logExport_data()
    {
        QTest::addColumn<QString>("file");
        QTest::newRow("csv") << QStringLiteral("log.csv");
        QTest::newRow("json") << QStringLiteral("log.json");
        QTest::newRow("xlsx") << QStringLiteral("log.xlsx");
    }
    void logExport()
    {
        QFETCH(QString, file);
        // Exporting record 8 is expected to give the 45 entries starting at address 200. The third
        // record's log at 400 lies next to it.
        QList<SimRecord> records = SimRecordsFamily::MakeRecords(3, 7, true);
        records[1].logStartAddress = 200;
        records[1].logCount = 45;
        records[2].logStartAddress = 400;
        dev().family<SimRecordsFamily>()->setRecords(records);
        SimLogRun run1;
        run1.startAddress = 200;
        run1.count = 45;
        run1.intervalSeconds = 90;
        run1.wobble = 0.05;
        run1.flow[1] = 0.75;
        // The second run is a copy of the first, moved to address 400.
        SimLogRun run2 = run1;
        run2.startAddress = 400;
        dev().family<SimSampleLogFamily>()->setRuns({run1, run2});
        const QString out = path(file);
        const TRun r =
            run({QStringLiteral("log"), QStringLiteral("export"), QStringLiteral("8"), QStringLiteral("-o"), out});
        QVERIFY2(r.code == 0, qPrintable(r.err));

        QList<QJsonObject> entries;
        if (file.endsWith(QLatin1String(".json"))) {
            const QJsonObject doc = readJson(out);
            QCOMPARE(doc.value("record").toObject().value("number").toInt(), 8);
            for (const QJsonValue &v : doc.value("entries").toArray())
                entries << v.toObject();
        } else if (file.endsWith(QLatin1String(".csv"))) {
            entries = CsvRows(out, QLatin1Char(','), QLatin1Char('.'));
        } else {
            const QJsonObject dump = WorkbookSupport::dump(out);
            using WorkbookSupport::cell;
            using WorkbookSupport::ref;
            // The log workbook's entries start at row 23.
            for (int row = 23; WorkbookSupport::hasCell(dump, ref(row, 1)); ++row) {
                const auto num = [&](int col) { return cell(dump, ref(row, col)).value("v").toString().toDouble(); };
                const auto text = [&](int col) { return cell(dump, ref(row, col)).value("text").toString(); };
                entries << QJsonObject{{"entry", num(1)},    {"time", Iso(text(2), text(3))}, {"ch1_flow", num(4)},
                                       {"ch2_flow", num(7)}, {"temperature", num(10)},        {"pressure", num(14)}};
            }
        }
        QCOMPARE(entries.size(), 45);
        // The memory size follows the simulated identity and is passed on to build the expected
        // answers.
        const int memory = SimSampleLogFamily::memorySize(dev().identity());
        for (int i = 0; i < entries.size(); ++i) {
            const QJsonObject &e = entries.at(i);
            // The simulator's own answer for address 200 + i, split on ';'. Field 1 is the entry
            // number, 2 and 3 the date and time, 4 and 5 the flows, 8 the temperature and 10 the
            // pressure.
            const QStringList f =
                SimSampleLogFamily::entryAnswer({run1, run2}, 200 + i, memory, true).split(QLatin1Char(';'));
            QCOMPARE(int(e.value("entry").toDouble()), f.at(1).toInt());
            QCOMPARE(e.value("time").toString(), Iso(f.at(2), f.at(3)));
            // Flows are divided by 10000. For example, 7500 gives 0.75.
            QCOMPARE(e.value("ch1_flow").toDouble(), f.at(4).toInt() / 10000.0);
            QCOMPARE(e.value("ch2_flow").toDouble(), f.at(5).toInt() / 10000.0);
            QCOMPARE(e.value("temperature").toDouble(), Scaled(f.at(8).toInt(), 10, 2732));
            QCOMPARE(e.value("pressure").toDouble(), Scaled(f.at(10).toInt(), 10));
        }
    }

    // programs export from one pump, import into a second one: the same programs.
    void programsTravelBetweenPumps()
    {
        {
            std::lock_guard<std::recursive_mutex> lk(dev().mutex());
            auto *settings = dev().family<SimDeviceSettingsFamily>();
            for (int i = 0; i < SimDeviceSettingsFamily::ProgramCount; ++i) {
                SimProgram &p = settings->programs[i];
                p.name = QStringLiteral("Prog %1").arg(i + 1);
                // Gives the programs varied flags. For example, i = 3 gives 0 | 8 = 8 and i = 4
                // gives 1 | 0 = 1.
                p.flags = (i % 3) | (i % 2 ? 8 : 0);
                p.flow[0] = 50 + 10 * i;
                p.flow[1] = 20 + 5 * i;
                p.volume[0] = 100 + 37 * i;
                p.volume[1] = 10 * i;
                p.delay[0] = i;
            }
        }
        const QString file = path(QStringLiteral("programs.sxp"));
        TRun r = run({QStringLiteral("programs"), QStringLiteral("export"), QStringLiteral("-o"), file});
        QVERIFY2(r.code == 0, qPrintable(r.err));

        // The second simulator gets a new link name from the counter, so both can run at once.
        auto second = startSim();
        r = run({QStringLiteral("programs"), QStringLiteral("import"), file}, second.get());
        QVERIFY2(r.code == 0, qPrintable(r.err));
        // Each simulator has its own mutex; both are held while the programs are compared.
        std::lock_guard<std::recursive_mutex> lk1(dev().mutex());
        std::lock_guard<std::recursive_mutex> lk2(second->device().mutex());
        auto *a = dev().family<SimDeviceSettingsFamily>();
        auto *b = second->device().family<SimDeviceSettingsFamily>();
        for (int i = 0; i < SimDeviceSettingsFamily::ProgramCount; ++i) {
            const SimProgram &pa = a->programs[i];
            const SimProgram &pb = b->programs[i];
            QCOMPARE(pb.name, pa.name);
            QCOMPARE(pb.flags, pa.flags);
            for (int ch = 0; ch < 2; ++ch) {
                QCOMPARE(pb.flow[ch], pa.flow[ch]);
                QCOMPARE(pb.volume[ch], pa.volume[ch]);
                QCOMPARE(pb.delay[ch], pa.delay[ch]);
                // The set times were left at their defaults and must arrive unchanged as well.
                QCOMPARE(pb.setTime[ch], pa.setTime[ch]);
            }
        }
        second->stop();
    }

    // A 128 KiB image lands byte for byte.
    void firmwareLandsByteIdentical()
    {
        // An image of the loader's full size, filled with a pattern.
        const QByteArray image = HexWriter::Pattern(SimLoaderFamily::ImageSize, 4711);
        const QString file = path(QStringLiteral("full.hex"));
        {
            QFile f(file);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(HexWriter::File(0, image, 32));
        }
        // firmware needs --service, or it is refused as a usage error. --yes answers the
        // confirmation.
        const TRun r = run({QStringLiteral("--service"), QStringLiteral("firmware"), file, QStringLiteral("--yes")});
        QVERIFY2(r.code == 0, qPrintable(r.err));
        std::lock_guard<std::recursive_mutex> lk(dev().mutex());
        auto *loader = dev().family<SimLoaderFamily>();
        QCOMPARE(loader->image.size(), image.size());
        QVERIFY(loader->image == image);
        // The loader saw its finish exactly once.
        QCOMPARE(loader->finishCount, 1);
    }

    // The adapter pulled during the transfer ends with exit code 3; Ctrl+C ends it as the
    // window's cancel does (code 1). Neither leaves the whole image in the pump.
    void firmwareInterrupted_data()
    {
        QTest::addColumn<bool>("pull");
        QTest::addColumn<int>("code");
        QTest::newRow("adapter pulled") << true << 3;
        QTest::newRow("Ctrl+C") << false << 1;
    }
    void firmwareInterrupted()
    {
        QFETCH(bool, pull);
        QFETCH(int, code);
        const QString file = path(QStringLiteral("part.hex"));
        {
            QFile f(file);
            QVERIFY(f.open(QIODevice::WriteOnly));
            // Uses a different pattern from the full-image test, so a complete transfer could be
            // recognised below.
            f.write(HexWriter::File(0, HexWriter::Pattern(SimLoaderFamily::ImageSize, 3), 32));
        }
        {
            std::lock_guard<std::recursive_mutex> lk(dev().mutex());
            // Paced answers are switched on before the tool starts.
            dev().faults().paced = true;
        }
        QProcess p;
        startTool(p, {QStringLiteral("--service"), QStringLiteral("firmware"), file, QStringLiteral("--yes")},
                  sim.get());
        // The block count is read under the simulator's lock.
        const auto blocks = [&] {
            std::lock_guard<std::recursive_mutex> lk(dev().mutex());
            return dev().family<SimLoaderFamily>()->blockNumbers.size();
        };
        // At least 20 blocks have arrived, so the transfer is under way when it is interrupted.
        QTRY_VERIFY_WITH_TIMEOUT(blocks() >= 20, 60000);
        if (pull)
            sim->unplug(1000);
        else
            ::kill(pid_t(p.processId()), SIGINT);
        const TRun r = finish(p);
        QVERIFY2(r.code == code, qPrintable(QStringLiteral("%1: %2").arg(r.code).arg(r.err)));
        // Exactly one line carries the tool's error prefix.
        QCOMPARE(r.err.count(QLatin1String("sorvexctl: ")), 1);
        std::lock_guard<std::recursive_mutex> lk(dev().mutex());
        auto *loader = dev().family<SimLoaderFamily>();
        // The pump does not hold the whole new image.
        QVERIFY(loader->image != HexWriter::Pattern(SimLoaderFamily::ImageSize, 3));
        if (pull) {
            // A pulled adapter leaves no finish in the loader.
            QCOMPARE(loader->finishCount, 0);
        } else {
            // the cancel closes the loader dialogue with its end sequence, as the window's does
            QVERIFY(loader->endReceived);
            // The message may be in either language.
            QVERIFY(r.err.contains(QLatin1String("cancelled")) || r.err.contains(QLatin1String("abgebrochen")));
        }
    }

    // watch prints every message the pump sent, each with a time stamp.
    void watchPrintsEveryMessage()
    {
        QProcess p;
        // watch ends by itself after six seconds, and finish then collects its output.
        startTool(p, {QStringLiteral("watch"), QStringLiteral("--seconds"), QStringLiteral("6")}, sim.get());
        // The first GIN from the tool shows that it is talking to the pump before any message is
        // queued.
        QTRY_VERIFY_WITH_TIMEOUT(dev().receivedCount(QStringLiteral("GIN")) >= 1, 20000);
        const QStringList texts{QStringLiteral("Filter wechseln"), QStringLiteral("Akku laden"),
                                QStringLiteral("Probenahme beendet")};
        for (const QString &t : texts) {
            {
                std::lock_guard<std::recursive_mutex> lk(dev().mutex());
                // The message is queued for the simulator to send after an answer. The test waits
                // until the queue is empty before queuing the next one.
                dev().faults().messagesAfterAnswer << QStringLiteral("TIM;%1;").arg(t);
            }
            QTRY_VERIFY_WITH_TIMEOUT(
                [&] {
                    std::lock_guard<std::recursive_mutex> lk(dev().mutex());
                    return dev().faults().messagesAfterAnswer.isEmpty();
                }(),
                10000);
        }
        const TRun r = finish(p);
        QVERIFY2(r.code == 0, qPrintable(r.err));
        for (const QString &t : texts) {
            // Each message must appear on exactly one line. The first word of that line must be an
            // ISO time stamp with milliseconds.
            const QStringList lines = r.out.split(QLatin1Char('\n')).filter(t);
            QCOMPARE(lines.size(), 1);
            QVERIFY(QDateTime::fromString(lines.first().section(QLatin1Char(' '), 0, 0), Qt::ISODateWithMs).isValid());
        }
    }

    // config send writes what a command file says; config read turns a read-out definition into
    // a command file that sends the same values back.
    void configSendAndRead()
    {
        const QString commands = path(QStringLiteral("setup.puc"));
        {
            QFile f(commands);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("SSB;7\nSSJ;25\n");
        }
        TRun r = run({QStringLiteral("--service"), QStringLiteral("config"), QStringLiteral("send"), commands});
        QVERIFY2(r.code == 0, qPrintable(r.err));
        {
            std::lock_guard<std::recursive_mutex> lk(dev().mutex());
            auto *settings = dev().family<SimDeviceSettingsFamily>();
            QCOMPARE(settings->brightness, 7);
            QCOMPARE(settings->maxIntervals, 25);
            // The brightness is changed after the send, so the read-back must show the pump's
            // current value, 3, not the 7 that was sent.
            settings->brightness = 3;
        }
        const QString definition = path(QStringLiteral("read.def"));
        {
            QFile f(definition);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("GSB@SSB@2\n");
        }
        const QString out = path(QStringLiteral("read.puc"));
        r = run({QStringLiteral("--service"), QStringLiteral("config"), QStringLiteral("read"),
                 QStringLiteral("--definition"), definition, QStringLiteral("-o"), out});
        QVERIFY2(r.code == 0, qPrintable(r.err));
        QFile f(out);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("SSB;3;\n")); // as the text configuration window saves it
    }

    // errors reads the error memory newest first, at most 129 entries; --clear erases it.
    void errorMemory()
    {
        TRun r = run({QStringLiteral("--service"), QStringLiteral("--json"), QStringLiteral("errors")});
        QVERIFY2(r.code == 0, qPrintable(r.err));
        const QJsonArray entries = QJsonDocument::fromJson(r.out.toUtf8()).object().value("entries").toArray();
        // At most 129 entries, newest first: 139 down to 11 is 139 - 11 + 1 = 129.
        QCOMPARE(entries.size(), 129);
        QCOMPARE(entries.first().toObject().value("number").toInt(), 139);
        QCOMPARE(entries.last().toObject().value("number").toInt(), 11);
        // entry 139 of the simulated memory: day 1 + 139 % 28, 08 + 139 % 10 h, 139 % 60 min
        QCOMPARE(entries.first().toObject().value("time").toString(), QStringLiteral("2026-10-28T17:19:00"));
        // 3600 * 139 + 725 = 501125 seconds.
        QCOMPARE(entries.first().toObject().value("operating_seconds").toInt(), 3600 * 139 + 725);

        r = run({QStringLiteral("--service"), QStringLiteral("errors"), QStringLiteral("--clear")});
        // Clearing without --yes is refused as a usage error.
        QCOMPARE(r.code, 2);
        r = run({QStringLiteral("--service"), QStringLiteral("--json"), QStringLiteral("errors"),
                 QStringLiteral("--clear"), QStringLiteral("--yes")});
        QVERIFY2(r.code == 0, qPrintable(r.err));
        r = run({QStringLiteral("--service"), QStringLiteral("--json"), QStringLiteral("errors")});
        // After clearing, one entry is left.
        QCOMPARE(QJsonDocument::fromJson(r.out.toUtf8()).object().value("entries").toArray().size(), 1);
    }

    // Usage errors: exit code 2, one line saying what, and the help line.
    void usageErrors_data()
    {
        // Each row gives arguments that must be refused and the help line the message must name.
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("help");
        QTest::newRow("no command") << QStringList() << "sorvexctl --help";
        QTest::newRow("unknown command") << QStringList{"fly"} << "sorvexctl --help";
        QTest::newRow("unknown option") << QStringList{"--colour", "info"} << "sorvexctl --help";
        QTest::newRow("half a command") << QStringList{"records"} << "sorvexctl --help";
        QTest::newRow("export without file") << QStringList{"records", "export"} << "sorvexctl records export --help";
        QTest::newRow("unknown file type")
            << QStringList{"records", "export", "-o", "x.txt"} << "sorvexctl records export --help";
        QTest::newRow("delete unconfirmed") << QStringList{"records", "delete"} << "sorvexctl records delete --help";
        // firmware without --service is refused even with --yes.
        QTest::newRow("service refused") << QStringList{"firmware", "f.hex", "--yes"} << "sorvexctl firmware --help";
        QTest::newRow("bad number") << QStringList{"watch", "--seconds", "ten"} << "sorvexctl watch --help";
        QTest::newRow("too many") << QStringList{"info", "now"} << "sorvexctl info --help";
        QTest::newRow("bad language") << QStringList{"--lang", "fr", "info"} << "sorvexctl --help";
    }
    void usageErrors()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, help);
        const TRun r = run(args);
        // Code 2, exactly one line with the error prefix, the help hint, and nothing on standard
        // output.
        QCOMPARE(r.code, 2);
        QCOMPARE(r.err.count(QLatin1String("sorvexctl: ")), 1);
        QVERIFY2(r.err.contains(help), qPrintable(r.err));
        QVERIFY(r.out.isEmpty());
    }

    // No pump and files that cannot be written have their own exit codes.
    void failureCodes()
    {
        // With no server, only this port, which does not exist, is given, so the tool finds no
        // pump: code 3.
        TRun r = run({QStringLiteral("--port"), path(QStringLiteral("nothing-here")), QStringLiteral("info")}, nullptr);
        QCOMPARE(r.code, 3);
        QCOMPARE(r.err.count(QLatin1String("sorvexctl: ")), 1);
        // a usage error is found before the pump is looked for
        r = run({QStringLiteral("--port"), path(QStringLiteral("nothing-here")), QStringLiteral("records"),
                 QStringLiteral("export"), QStringLiteral("-o"), QStringLiteral("x.txt")},
                nullptr);
        // The unknown file type is refused with 2 before the missing port could give 3.
        QCOMPARE(r.code, 2);

        r = run({QStringLiteral("records"), QStringLiteral("export"), QStringLiteral("-o"),
                 path(QStringLiteral("missing/dir/out.csv"))});
        // An output file that cannot be written gives 4.
        QCOMPARE(r.code, 4);
        QCOMPARE(r.err.count(QLatin1String("sorvexctl: ")), 1);

        r = run({QStringLiteral("programs"), QStringLiteral("import"), path(QStringLiteral("none.sxp"))});
        // A missing input file also gives 4.
        QCOMPARE(r.code, 4);
    }

    // --help for the tool and each command, --version.
    void helpAndVersion()
    {
        TRun r = run({QStringLiteral("--version")}, nullptr);
        QCOMPARE(r.code, 0);
        // The version is joined to the literal at compile time.
        QCOMPARE(r.out.trimmed(), QStringLiteral("sorvexctl " SORVEX_VERSION));
        r = run({QStringLiteral("--help")}, nullptr);
        QCOMPARE(r.code, 0);
        // The overall help must name each of these commands.
        for (const char *c : {"info", "watch", "records export", "log export", "programs import", "firmware"})
            QVERIFY2(r.out.contains(QLatin1String(c)), c);
        r = run({QStringLiteral("log"), QStringLiteral("export"), QStringLiteral("--help")}, nullptr);
        QCOMPARE(r.code, 0);
        QVERIFY(r.out.contains(QLatin1String("sorvexctl log export RECORD -o FILE")));
    }
};

// The test process runs without a GUI application.
QTEST_GUILESS_MAIN(TestCtl)
#include "tst_ctl.moc"
