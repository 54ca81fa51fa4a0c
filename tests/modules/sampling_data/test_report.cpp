// The sampling report as a PDF: what a lab files with the sample. The file is read back with
// pdftotext (poppler-utils) where it is installed; its page structure is checked in any case.
#include "evaluation.h"
#include "report.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Builds a record with both channels started together and volumes of 3.5678 and 61.25, which the
// German locale shows as 3,57 l and 61,25 l. On request it also gets a log of 30 entries a minute
// apart from 23:40. Without climate, the log's temperature lies below NoClimateTemperature and its
// air pressure is 0.
T_SAMPLEDATA Record(int number, bool withLog, bool climate)
{
    T_SAMPLEDATA r;
    r.uiNummer = number;
    r.iSetFlags = 2 | 8; // litres, flow monitoring
    r.iClimateState = climate ? (1 | 8 | 16) : 0;
    r.sTemperature = 21.4f;
    r.sHumidity = 48.0f;
    r.sAirPressure = 1008.5f;
    r.uiLogCount = withLog ? 30 : 0;
    const float volume[2] = {3.5678f, 61.25f};
    for (int k = 0; k < 2; ++k) {
        T_DATA_CHANNEL &c = r.aDC[k];
        c.iStatus = 5;
        c.iFlowFlag = k == 0 ? 1 : 2;
        c.sStartDate = QStringLiteral("12.12.2026");
        c.sStartTime = QStringLiteral("23:40:00");
        c.sSetFlow = k == 0 ? 2.0f : 1.0f;
        c.sVolume = volume[k];
        c.tSampleTime = 1800;
    }
    if (withLog) {
        for (int i = 0; i < 30; ++i) {
            T_SAMPLELOG e;
            const QDateTime at(QDate(2026, 12, 12), QTime(23, 40, 0));
            // Entry i lies i minutes after the start, so entry 20 falls at midnight on the
            // following day.
            const QDateTime when = at.addSecs(i * 60); // runs on past midnight
            e.sDate = when.toString(QStringLiteral("dd.MM.yyyy"));
            e.sTime = when.toString(QStringLiteral("HH:mm:ss"));
            // Channel 1's flow cycles through 2.00, 2.01 and 2.02.
            e.sFlow[0] = 2.0f + 0.01f * (i % 3);
            // Entries 12 to 15 form a stretch where channel 2 flows at 0.7 with flag 2, instead of
            // 1.0 with flag 1.
            e.sFlow[1] = i >= 12 && i < 16 ? 0.7f : 1.0f;
            e.iFlowFlag[0] = 1;
            e.iFlowFlag[1] = i >= 12 && i < 16 ? 2 : 1;
            e.sTemperature = climate ? 20.0f + i * 0.1f : NoClimateTemperature - 1;
            e.sHumidity = 50.0f;
            e.sAirPressure = climate ? 1008.0f : 0;
            r.aSL.append(e);
        }
    }
    return r;
}

// The serial number comes first, and deviceTextsStandAsTheyAre replaces it through serialNumber.
// Apart from it, pdfHoldsWhatALabFiles looks for the second and the last of these texts in the
// PDF.
TReportIdentity Identity()
{
    return {QStringLiteral("SV-4711-K"), QStringLiteral("2.4.1"), QStringLiteral("03/26 oder 1200 h"),
            QStringLiteral("03/27 oder 2200 h")};
}

// Page objects in the file: QPdfWriter writes the page dictionaries uncompressed.
int PageObjects(const QString &file)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray data = f.readAll();
    int n = 0;
    // Each search resumes one byte after the previous hit.
    for (qsizetype at = data.indexOf("/Type /Page"); at >= 0; at = data.indexOf("/Type /Page", at + 1))
        if (data.mid(at + 11, 1) != "s")
            ++n;
    return n;
}

// The text of the PDF as pdftotext reads it, or a null string when the tool is missing.
QString PdfText(const QString &file)
{
    // Returns a null string when the tool is not found. On a timeout or a non-zero exit it returns
    // a text beginning with pdftotext failed plus the tool's error output; otherwise it returns
    // the standard output.
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (tool.isEmpty())
        return QString();
    QProcess p;
    // -layout keeps the page's columns side by side, and - sends the text to standard output.
    p.start(tool, {QStringLiteral("-layout"), file, QStringLiteral("-")});
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return QStringLiteral("pdftotext failed: ") + QString::fromLocal8Bit(p.readAllStandardError());
    return QString::fromUtf8(p.readAllStandardOutput());
}

int InkPixels(const QImage &img)
{
    // Samples every second pixel in each direction, so a count covers about a quarter of the
    // pixels, and counts those that are not pure white.
    int n = 0;
    for (int y = 0; y < img.height(); y += 2)
        for (int x = 0; x < img.width(); x += 2)
            n += img.pixelColor(x, y) != QColor(Qt::white);
    return n;
}

} // namespace

class TestReport : public QObject
{
    Q_OBJECT
private slots:
    // The German locale gives the decimal comma that expected texts such as 3,57 l rely on.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }

    void pdfHoldsWhatALabFiles_data()
    {
        QTest::addColumn<QList<T_SAMPLEDATA>>("records");
        QTest::newRow("one record with its log") << QList<T_SAMPLEDATA>{Record(117, true, true)};
        QTest::newRow("without log and climate") << QList<T_SAMPLEDATA>{Record(42, false, false)};
        QTest::newRow("three records") << QList<T_SAMPLEDATA>{Record(101, true, true), Record(102, false, true),
                                                              Record(103, true, false)};
    }
    void pdfHoldsWhatALabFiles()
    {
        QFETCH(QList<T_SAMPLEDATA>, records);
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("bericht.pdf"));
        QString error;
        QVERIFY2(WriteSamplingReport(file, records, Identity(), &error), qPrintable(error));
        QVERIFY(error.isEmpty());
        QFile f(file);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QVERIFY(f.read(5) == "%PDF-");
        QCOMPARE(PageObjects(file), int(records.size())); // A4 has room for one record with its chart

        const QString text = PdfText(file);
        // A null string means pdftotext is missing; an empty one would still be tested.
        if (text.isNull())
            QSKIP("pdftotext (poppler-utils) is not installed: the page structure was checked, not the text");
        QVERIFY2(!text.startsWith(QStringLiteral("pdftotext failed")), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("SV-4711-K")), qPrintable(text));
        QVERIFY(text.contains(QStringLiteral("2.4.1")));
        QVERIFY(text.contains(QStringLiteral("03/27 oder 2200 h")));
        // The footer numbers pages as Seite x von n, and both the first and the last page are
        // checked.
        QVERIFY(text.contains(QStringLiteral("Seite 1 von %1").arg(records.size())));
        QVERIFY(text.contains(QStringLiteral("Seite %1 von %1").arg(records.size())));
        for (const T_SAMPLEDATA &rec : records) {
            QVERIFY2(text.contains(QStringLiteral("Probe-Nr. %1").arg(rec.uiNummer)), qPrintable(text));
            // the volumes as the details panel shows them
            for (int k = 0; k < 2; ++k)
                QVERIFY2(text.contains(DisplayValueUnit(rec.aDC[k].sVolume, 2, QStringLiteral("l"))),
                         qPrintable(DisplayValueUnit(rec.aDC[k].sVolume, 2, QStringLiteral("l"))));
            // The text is searched as a whole, so the course heading is expected whenever there
            // are several records (two of the three have logs) or when the single record has its
            // log.
            QCOMPARE(text.contains(QStringLiteral("Probenahmeverlauf")), records.size() > 1 || !rec.aSL.isEmpty());
        }
        QVERIFY(text.contains(QStringLiteral("3,57 l")));
        QVERIFY(text.contains(QStringLiteral("61,25 l")));
        QVERIFY(text.contains(QStringLiteral("Größer Max")) || text.contains(QStringLiteral("Kleiner Min")));
        QVERIFY(text.contains(QStringLiteral("Geprüft durch")));
    }

    // The pump's texts stand as they are in the page footer, a placeholder among them included.
    void deviceTextsStandAsTheyAre()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("bericht.pdf"));
        TReportIdentity identity = Identity();
        // The placeholders %2 and %1 must reach the footer literally, unfilled and in this order.
        identity.serialNumber = QStringLiteral("SV%2-%1");
        QString error;
        QVERIFY2(WriteSamplingReport(file, {Record(117, false, false)}, identity, &error), qPrintable(error));
        const QString text = PdfText(file);
        if (text.isNull())
            QSKIP("pdftotext (poppler-utils) is not installed");
        QVERIFY2(text.contains(QStringLiteral("Serien-Nr. SV%2-%1, Probe-Nr. 117")), qPrintable(text));
    }

    // A folder that is gone (a pulled stick) or that cannot be written: a message naming the file.
    void unwritableFileIsAClearError()
    {
        QTemporaryDir dir;
        // The folder weg is never created, so the write fails, names the file and leaves nothing
        // behind.
        const QString file = dir.filePath(QStringLiteral("weg/bericht.pdf"));
        QString error;
        QVERIFY(!WriteSamplingReport(file, {Record(5, false, false)}, Identity(), &error));
        QVERIFY2(error.contains(QStringLiteral("bericht.pdf")), qPrintable(error));
        QVERIFY(!QFileInfo::exists(file));
    }

    void nothingToReport()
    {
        QTemporaryDir dir;
        QString error;
        // An empty record list is refused with a message.
        QVERIFY(!WriteSamplingReport(dir.filePath(QStringLiteral("leer.pdf")), {}, Identity(), &error));
        QVERIFY(!error.isEmpty());
    }

    // The page painted onto an image: the same function as the PDF, for the edge cases.
    void pagePaintsOnAnImage_data()
    {
        QTest::addColumn<bool>("log");
        QTest::addColumn<bool>("climate");
        QTest::newRow("log and climate") << true << true;
        QTest::newRow("log without climate") << true << false;
        QTest::newRow("no log") << false << true;
    }
    void pagePaintsOnAnImage()
    {
        QFETCH(bool, log);
        QFETCH(bool, climate);
        // Four dots per millimetre make an A4 page of 840 by 1188 pixels.
        const double dotsPerMm = 4;
        QImage page(int(210 * dotsPerMm), int(297 * dotsPerMm), QImage::Format_RGB32);
        // The page is filled black first, so a white corner after painting shows that the page
        // painted its own background.
        page.fill(Qt::black);
        const T_SAMPLEDATA rec = Record(9, log, climate);
        // This record fits on one page at this size.
        QCOMPARE(SamplingReportPages(rec, page.size(), dotsPerMm), 1);
        {
            QPainter p(&page);
            PaintSamplingReportPage(p, page.size(), dotsPerMm, rec, 0, Identity(), TReportOptions(), 1, 1);
        }
        QCOMPARE(page.pixelColor(2, 2), QColor(Qt::white));
        const int ink = InkPixels(page);
        // More than 500 sampled pixels carry ink.
        QVERIFY(ink > 500);
        // the chart adds ink of its own
        T_SAMPLEDATA without = rec;
        without.aSL.clear();
        QImage other(page.size(), QImage::Format_RGB32);
        {
            QPainter p(&other);
            PaintSamplingReportPage(p, other.size(), dotsPerMm, without, 0, Identity(), TReportOptions(), 1, 1);
        }
        // With a log, removing it must take away more than 1000 sampled pixels of chart. Without
        // one, the copy is the same record, so the counts match exactly.
        if (log)
            QVERIFY(ink > InkPixels(other) + 1000);
        else
            QCOMPARE(ink, InkPixels(other));
    }
};

// Painting text on images and into the PDF needs a GUI application object, which QTEST_MAIN
// creates here.
QTEST_MAIN(TestReport)
#include "test_report.moc"
