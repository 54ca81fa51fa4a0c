// The traffic log file: header, entries of a real exchange, closing line, and AppendLogLine.
#include "link/trafficlog.h"
#include "linkfixture.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

class TestTrafficLog : public QObject
{
    Q_OBJECT
private slots:
    void oneExchange();
    void emptyFolderMeansCurrent();
    void loggingOff();
    void newFileEachOpen();
    void unwritableFolder();
    void appendLogLine_data();
    void appendLogLine();
    void escapes_data();
    void escapes();
};

// Returns an empty list if the file cannot be opened. The final CR LF is removed so the split
// yields no empty last item, but every other line still ends with its CR.
static QList<QByteArray> readLines(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QByteArray all = f.readAll();
    if (all.endsWith("\r\n"))
        all.chop(2);
    return all.split('\n');
}

void TestTrafficLog::oneExchange()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    TTrafficLog log;
    // The folder getter returns the temporary directory; the setter is ignored because this folder
    // is never empty.
    log.SetFolderAccess([&] { return dir.path(); }, [](const QString &) {});
    QStringList shown;
    int cleared = 0;
    // Counts status clears and records each shown text, so the test can check that opening the log
    // reports exactly once.
    log.SetStatusCallbacks([&] { ++cleared; }, [&](const QString &t) { shown << t; });
    log.SetLoggingOn(true);

    LinkFixture fx;
    QVERIFY(fx.start(true));
    // Connects the log to the port and the worker, so that command and answer of the order are
    // recorded.
    AttachTrafficLog(log, fx.port, *fx.worker);
    const TOrder order = BuildOrder(0, QStringLiteral("GID"), 0);
    fx.worker->AddOrder(order);
    QTRY_COMPARE_WITH_TIMEOUT(fx.finished.size(), 1, 8000);
    QCOMPARE(fx.finished.first().Status, int(OrderAnswered));
    QVERIFY(log.IsOpen());
    const QString fileName = log.FileName();
    // Closing writes the closing line that the checks further down expect as the last line.
    log.CloseTrafficLog();
    QVERIFY(!log.IsOpen());

    QVERIFY(QFileInfo(fileName).absolutePath() == QDir(dir.path()).absolutePath());
    QVERIFY(
        QRegularExpression(QStringLiteral("^Sorvex_\\d{14}\\.txt$")).match(QFileInfo(fileName).fileName()).hasMatch());
    // Opening clears the status once and shows one message, which names the file with native
    // separators.
    QCOMPARE(cleared, 1);
    QCOMPARE(shown,
             QStringList{QStringLiteral("Protokolldatei \"%1\" geöffnet").arg(QDir::toNativeSeparators(fileName))});

    QFile raw(fileName);
    QVERIFY(raw.open(QIODevice::ReadOnly));
    const QByteArray content = raw.readAll();
    // Every line ends with CR LF.
    QCOMPARE(content.count('\n'), content.count("\r\n"));
    QVERIFY(content.endsWith("\r\n"));

    QList<QByteArray> lines = readLines(fileName);
    for (auto &l : lines)
        l.chop(1); // the CR
    // At least six header lines, two entries and the closing line.
    QVERIFY(lines.size() >= 9);
    QString version;
    QVERIFY(GetFileVersionText(version));
    QCOMPARE(QString::fromLatin1(lines[0]),
             TTrafficLog::MakerText()
                 + QStringLiteral(", Protokolldatei Datenverkehr Sorvex (Version %1)").arg(version));
    QCOMPARE(lines[1], QByteArray(" "));
    QVERIFY(
        QRegularExpression(QStringLiteral("^Protokollstart am \\d\\d\\.\\d\\d\\.\\d{4}  um  \\d\\d:\\d\\d:\\d\\d Uhr$"))
            .match(QString::fromLatin1(lines[2]))
            .hasMatch());
    QCOMPARE(lines[3], QByteArray(" "));
    QCOMPARE(lines[4], QByteArray("Sender \tZeit   \tDaten"));
    QCOMPARE(lines[5], QByteArray(74, '-'));
    QVERIFY(lines.last().startsWith("Protokollende am "));

    // The entries between header and closing line: PC with the command, DEVICE with the answer.
    QList<QByteArray> entries = lines.mid(6, lines.size() - 7);
    QCOMPARE(entries.size(), 2);
    // The captures are the sender, the time with milliseconds after a colon, and the data.
    const QRegularExpression entry(QStringLiteral("^([^\\t]+)\\t(\\d\\d:\\d\\d:\\d\\d:\\d{3})\\t(.*)$"));
    const auto pc = entry.match(QString::fromLatin1(entries[0]));
    const auto device = entry.match(QString::fromLatin1(entries[1]));
    QVERIFY(pc.hasMatch());
    QVERIFY(device.hasMatch());
    QCOMPARE(pc.captured(1), QStringLiteral("PC"));
    QByteArray expectedPc = order.TXData;
    // The command is logged with its line ends written as markers, so the expected text is escaped
    // the same way.
    expectedPc.replace("\r", "<CR>").replace("\n", "<LF>");
    QCOMPARE(pc.captured(3).toLatin1(), expectedPc);
    QVERIFY(pc.captured(3).endsWith(QLatin1String("<CR><LF>")));
    QCOMPARE(device.captured(1), QStringLiteral("DEVICE"));
    QVERIFY(device.captured(3).toLatin1().startsWith(fx.finished.first().RXData));
    // The logged answer starts with the RXData the order reports and is exactly five characters
    // longer.
    QCOMPARE(device.captured(3).size(), fx.finished.first().RXData.size() + 5);
}

void TestTrafficLog::emptyFolderMeansCurrent()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString previous = QDir::currentPath();
    // Changes the working directory so that an empty folder setting resolves into the temporary
    // directory; it is restored at the end.
    QVERIFY(QDir::setCurrent(dir.path()));
    QString folder; // the setting Paths/Log, empty
    TTrafficLog log;
    log.SetFolderAccess([&] { return folder; }, [&](const QString &f) { folder = f; });
    log.SetLoggingOn(true);
    // The first entry opens the log even though no folder is set, and writes "." back through the
    // setter.
    QVERIFY(log.LogTraffic(QStringLiteral("PC"), "GID;00271\r\n"));
    QCOMPARE(folder, QStringLiteral("."));
    // Compared with the canonical form, because the current directory comes back with symbolic
    // links resolved while the temporary path may contain one.
    QCOMPARE(QFileInfo(log.FileName()).absolutePath(), QDir(dir.path()).canonicalPath());
    QVERIFY(QFileInfo::exists(log.FileName()));
    log.CloseTrafficLog();
    QDir::setCurrent(previous);
}

void TestTrafficLog::loggingOff()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    TTrafficLog log;
    log.SetFolderAccess([&] { return dir.path(); }, [](const QString &) {});
    log.SetLoggingOn(false);
    LinkFixture fx;
    QVERIFY(fx.start(true));
    AttachTrafficLog(log, fx.port, *fx.worker);
    fx.worker->AddOrder(BuildOrder(0, QStringLiteral("GID"), 0));
    QTRY_COMPARE_WITH_TIMEOUT(fx.finished.size(), 1, 8000);
    // With logging off, traffic passes without opening a log or creating any file.
    QVERIFY(!log.IsOpen());
    QVERIFY(QDir(dir.path()).entryList(QDir::Files).isEmpty());

    // Switched on during the run: the next exchange opens the log.
    log.SetLoggingOn(true);
    fx.worker->AddOrder(BuildOrder(0, QStringLiteral("GIN"), 0));
    QTRY_COMPARE_WITH_TIMEOUT(fx.finished.size(), 2, 8000);
    QVERIFY(log.IsOpen());
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files).size(), 1);
}

void TestTrafficLog::newFileEachOpen()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    TTrafficLog log;
    log.SetFolderAccess([&] { return dir.path(); }, [](const QString &) {});
    // Opens directly, without switching logging on.
    QVERIFY(log.OpenTrafficLog());
    const QString first = log.FileName();
    log.CloseTrafficLog();
    QVERIFY(log.OpenTrafficLog());
    const QString second = log.FileName();
    log.CloseTrafficLog();
    // Two opens in quick succession must still produce two distinct files.
    QVERIFY(first != second);
    // The first log is complete and untouched by the second.
    const QList<QByteArray> lines = readLines(first);
    QVERIFY(lines.last().startsWith("Protokollende am "));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files).size(), 2);
}

void TestTrafficLog::unwritableFolder()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // Neither folder level exists, so every attempt to open the log fails.
    QString folder = dir.filePath(QStringLiteral("missing/deeper"));
    TTrafficLog log;
    log.SetFolderAccess([&] { return folder; }, [](const QString &) {});
    QStringList shown;
    int cleared = 0;
    QStringList failures;
    log.SetStatusCallbacks([&] { ++cleared; }, [&](const QString &t) { shown << t; });
    log.SetFailureCallback([&](const QString &t) { failures << t; });
    // Each entry retries opening and fails; five attempts test that the failure is reported only
    // once.
    for (int i = 0; i < 5; ++i)
        QVERIFY(!log.LogTraffic(QStringLiteral("PC"), "x"));
    QVERIFY(!log.IsOpen());
    // The status bar keeps its message; that no log is written is told once, naming the folder.
    QCOMPARE(cleared, 0);
    QVERIFY(shown.isEmpty());
    QCOMPARE(failures.size(), 1);
    QVERIFY2(failures.first().startsWith(QStringLiteral("Der Datenverkehr wird nicht protokolliert")),
             qPrintable(failures.first()));
    QVERIFY2(failures.first().contains(QDir::toNativeSeparators(folder)), qPrintable(failures.first()));
    // Told again after the shell's reset (a new connection).
    log.ResetFailureReport();
    QVERIFY(!log.LogTraffic(QStringLiteral("PC"), "x"));
    QVERIFY(!log.LogTraffic(QStringLiteral("PC"), "x"));
    QCOMPARE(failures.size(), 2);
    // The next entry tries again.
    folder = dir.path();
    QVERIFY(log.LogTraffic(QStringLiteral("PC"), "x"));
    // The first successful open clears the status and shows its message once, with no new failure
    // report.
    QCOMPARE(cleared, 1);
    QCOMPARE(shown.size(), 1);
    QCOMPARE(failures.size(), 2);
}

void TestTrafficLog::appendLogLine_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("accepted");

    // Only a bare file name is accepted; any folder part, parent reference, drive prefix or empty
    // name is refused.
    QTest::newRow("plain name") << "Dauertest_SV1.csv" << true;
    QTest::newRow("parent folder") << "../escape.csv" << false;
    QTest::newRow("sub folder") << "sub/x.csv" << false;
    QTest::newRow("backslash") << "sub\\x.csv" << false;
    QTest::newRow("drive") << "C:x.csv" << false;
    QTest::newRow("dot dot") << ".." << false;
    QTest::newRow("empty") << "" << false;
}

void TestTrafficLog::appendLogLine()
{
    QFETCH(QString, name);
    QFETCH(bool, accepted);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // A subfolder is used so that a name escaping it would land in the parent, which the check
    // below can see.
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("logs")));
    const QString logs = dir.filePath(QStringLiteral("logs"));
    TTrafficLog log;
    log.SetFolderAccess([&] { return logs; }, [](const QString &) {});

    QCOMPARE(log.AppendLogLine(name, QStringLiteral("Zyklus;1")), accepted);
    // The second call appends to the same file; the line check below expects cycles 1 and 2 in
    // that order.
    QCOMPARE(log.AppendLogLine(name, QStringLiteral("Zyklus;2")), accepted);
    // Nothing outside the log folder.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::NoDotAndDotDot), QStringList{});
    if (!accepted) {
        QCOMPARE(QDir(logs).entryList(QDir::Files | QDir::NoDotAndDotDot), QStringList{});
        return;
    }
    QFile f(QDir(logs).filePath(name));
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = f.readAll().split('\n');
    QCOMPARE(lines.size(), 3); // two lines and the empty rest after the last LF
    const QRegularExpression re(
        QStringLiteral("^\\d\\d\\.\\d\\d\\.\\d{4};\\d\\d:\\d\\d:\\d\\d,\\d{3};Zyklus;(\\d)\\r$"));
    for (int i = 0; i < 2; ++i) {
        const auto m = re.match(QString::fromLatin1(lines[i]));
        QVERIFY2(m.hasMatch(), lines[i].constData());
        QCOMPARE(m.captured(1).toInt(), i + 1);
    }
}

void TestTrafficLog::escapes_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QByteArray>("written");

    QTest::newRow("command line") << QByteArray("GID;00271\r\n") << QByteArray("GID;00271<CR><LF>");
    // CR and LF are each replaced on their own, not as a pair, so the reversed order stays
    // visible.
    QTest::newRow("LF CR order kept") << QByteArray("\n\r") << QByteArray("<LF><CR>");
    // Only CR and LF are escaped; tabs and bytes above 127 are written unchanged.
    QTest::newRow("tab and 8-bit stay") << QByteArray("a\tb\xb0") << QByteArray("a\tb\xb0");
}

void TestTrafficLog::escapes()
{
    QFETCH(QByteArray, data);
    QFETCH(QByteArray, written);
    QCOMPARE(TTrafficLog::EscapeLineEnds(data), written);
}

QTEST_GUILESS_MAIN(TestTrafficLog)
#include "tst_trafficlog.moc"
