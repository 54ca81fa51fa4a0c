/*
 * Paints a sampling report for each record onto A4 pages and writes them into one PDF file. Every
 * length is a millimetre constant multiplied by the dots-per-millimetre value that Ctx carries,
 * together with the painter and the body rectangle between header and footer.
 * PaintSamplingReportPage draws the header and footer on every page. Page 0 gets the identity
 * block and the details table, and the flow chart goes either below them or onto a second page, as
 * ChartOnOwnPage decides. WriteSamplingReport counts all pages first, so that each footer can show
 * "x of y", and then paints the pages in order.
 */
#include "report.h"

#include "evaluation.h"
#include "flowchart.h"
#include "link/frame.h"
#include "shell/calibrationdue.h"
#include "shell/shellinterface.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QLocale>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>

namespace {

// Has no members; it only gives the report's texts their own translation context.
class SamplingReport
{
    Q_DECLARE_TR_FUNCTIONS(SamplingReport)
};

// Layout in millimetres on A4; the painter works in device pixels.
constexpr double MarginMm = 18;
constexpr double HeaderMm = 12;
constexpr double FooterMm = 10;
constexpr double ChartMm = 92;
constexpr double SignMm = 30;
constexpr double RowMm = 5.2;

// Holds a reference to the painter, so a Ctx must not outlive it; mm is device pixels per
// millimetre.
struct Ctx
{
    QPainter &p;
    double mm;
    QRectF body; // inside the margins, below the header, above the footer
};

Ctx MakeCtx(QPainter &p, const QSizeF &pageSize, double dotsPerMm)
{
    const double mm = dotsPerMm;
    const QRectF page(QPointF(0, 0), pageSize);
    // The body starts 24 mm from the top (18 - 6 + 12) and ends 22 mm above the bottom (18 - 6 +
    // 10), with 18 mm at the sides; on A4 (297 mm) it is therefore 251 mm tall.
    const QRectF body =
        page.adjusted(MarginMm * mm, (MarginMm - 6 + HeaderMm) * mm, -MarginMm * mm, -(MarginMm - 6 + FooterMm) * mm);
    return Ctx{p, mm, body};
}

QFont Font(const QPainter &p, double pt, bool bold = false)
{
    // Starts from the painter's current font so that its other attributes carry over.
    QFont f = p.font();
    f.setFamily(QStringLiteral("DejaVu Sans"));
    f.setPointSizeF(pt);
    f.setBold(bold);
    return f;
}

double RowHeight(const Ctx &c)
{
    return RowMm * c.mm;
}

// Rows of the details: caption, then the texts of channel 1 and 2 with their colours where the
// details panel colours them.
struct DetailRow
{
    QString caption;
    QString value[2];
    QColor color[2];
};

QList<DetailRow> DetailRows(const T_SAMPLEDATA &rec)
{
    const QString volUnit = VolumeUnitText(rec.iSetFlags);
    const QString flowUnit = FlowUnitText(rec.iSetFlags);
    // Ten default rows; colours stay invalid except in the status and flow-control rows, and Cell
    // paints no fill for an invalid colour.
    QList<DetailRow> rows(10);
    const QString captions[10] = {SamplingReport::tr("Status"),         SamplingReport::tr("Startdatum"),
                                  SamplingReport::tr("Startzeit"),      SamplingReport::tr("Ist-Volumen"),
                                  SamplingReport::tr("Dauer"),          SamplingReport::tr("Mittlerer Fluss"),
                                  SamplingReport::tr("Soll-Volumen"),   SamplingReport::tr("Soll-Fluss"),
                                  SamplingReport::tr("Flusskontrolle"), SamplingReport::tr("Vorgabezeit")};
    for (int r = 0; r < 10; ++r)
        rows[r].caption = captions[r];
    for (int k = 0; k < 2; ++k) {
        const T_DATA_CHANNEL &ch = rec.aDC[k];
        rows[0].value[k] = StateText(ch.iStatus, ch.iError, rec.uiAlarm);
        rows[0].color[k] = ChannelColor(rec, k);
        rows[1].value[k] = ch.sStartDate;
        rows[2].value[k] = ch.sStartTime;
        rows[3].value[k] = DisplayValueUnit(ch.sVolume, 2, volUnit);
        rows[4].value[k] = FormatDuration(ch.tSampleTime);
        rows[5].value[k] = DisplayValueUnit(MeanFlow(ch), 3, flowUnit);
        rows[6].value[k] = DisplayValueUnit(ch.sSetVolume, 2, volUnit);
        rows[7].value[k] = DisplayValueUnit(ch.sSetFlow, 2, flowUnit);
        rows[8].value[k] = FlowControlText(rec, k);
        rows[8].color[k] = FlowControlColor(rec, k);
        const QString setDuration = SetDurationText(rec, k);
        // An empty set duration (no interval operation, or status 4 or below) is shown as an
        // explanatory text instead of a blank cell.
        rows[9].value[k] = setDuration.isEmpty() ? SamplingReport::tr("kein Intervallbetrieb") : setDuration;
    }
    return rows;
}

// Title, identity block (caption and 4 rows), details (caption, 10 rows, 4 common rows) and gaps.
constexpr double DetailsMm = 10 + 5 * RowMm + 4 + 15 * RowMm + 6;

bool ChartOnOwnPage(const Ctx &c, const T_SAMPLEDATA &rec)
{
    // A record without log data has no chart, so it always fits on one page.
    if (rec.aSL.isEmpty())
        return false;
    // Both sides are scaled by mm, so the result does not depend on the resolution. DetailsMm is
    // 10 + 26 + 4 + 78 + 6 = 124 mm, and adding 92 for the chart and 30 for the signatures gives
    // 246 mm. That fits the 251 mm A4 body, so on A4 the chart stays on page 0.
    return (DetailsMm + ChartMm + SignMm) * c.mm > c.body.height();
}

void Cell(const Ctx &c, const QRectF &r, const QString &text, const QColor &fill = QColor(), bool bold = false,
          Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter)
{
    if (fill.isValid())
        c.p.fillRect(r, fill);
    // Cell changes pen and font without restoring them, so the code after a Cell call sets its own
    // pen and font.
    c.p.setPen(QPen(QColor(150, 150, 150), 0.2 * c.mm));
    c.p.drawRect(r);
    c.p.setFont(Font(c.p, 9, bold));
    c.p.setPen(Qt::black);
    // The text is inset 1.5 mm from both sides of the border.
    c.p.drawText(r.adjusted(1.5 * c.mm, 0, -1.5 * c.mm, 0), align, text);
}

double PaintIdentity(const Ctx &c, double y, const T_SAMPLEDATA &rec, const TReportIdentity &id)
{
    c.p.setFont(Font(c.p, 15, true));
    c.p.setPen(Qt::black);
    c.p.drawText(QRectF(c.body.left(), y, c.body.width(), 9 * c.mm), Qt::AlignLeft | Qt::AlignVCenter,
                 SamplingReport::tr("Probenahmebericht – Probe-Nr. %1").arg(rec.uiNummer));
    // The 9 mm title plus a 1 mm gap, which matches the 10 mm in DetailsMm.
    y += 10 * c.mm;
    const double h = RowHeight(c);
    // The caption column takes 32 % of the width, the same share as in PaintDetails, so the
    // columns of both blocks line up.
    const double capW = c.body.width() * 0.32;
    Cell(c, QRectF(c.body.left(), y, c.body.width(), h), SamplingReport::tr("Pumpe"), QColor(230, 230, 230), true);
    y += h;
    const QString rows[4][2] = {{SamplingReport::tr("Serien-Nr."), id.serialNumber},
                                {SamplingReport::tr("Firmware-Version"), id.firmware},
                                {SamplingReport::tr("Letzte Kalibrierung"), id.lastCalibration},
                                {SamplingReport::tr("Nächste Kalibrierung"), id.nextCalibration}};
    for (const auto &row : rows) {
        Cell(c, QRectF(c.body.left(), y, capW, h), row[0]);
        Cell(c, QRectF(c.body.left() + capW, y, c.body.width() - capW, h),
             row[1].isEmpty() ? QStringLiteral("-") : row[1]);
        y += h;
    }
    // The 4 mm gap after the block is also counted in DetailsMm.
    return y + 4 * c.mm;
}

double PaintDetails(const Ctx &c, double y, const T_SAMPLEDATA &rec, const TReportOptions &options)
{
    const double h = RowHeight(c);
    const double capW = c.body.width() * 0.32;
    // The two channel columns share the width left after the caption column equally.
    const double colW = (c.body.width() - capW) / 2;
    Cell(c, QRectF(c.body.left(), y, capW, h), SamplingReport::tr("Probenahmedetails"), QColor(230, 230, 230), true);
    for (int k = 0; k < 2; ++k)
        Cell(c, QRectF(c.body.left() + capW + k * colW, y, colW, h),
             k == 0 ? SamplingReport::tr("Kanal 1") : SamplingReport::tr("Kanal 2"), QColor(230, 230, 230), true,
             Qt::AlignCenter);
    y += h;
    for (const DetailRow &row : DetailRows(rec)) {
        Cell(c, QRectF(c.body.left(), y, capW, h), row.caption);
        for (int k = 0; k < 2; ++k)
            Cell(c, QRectF(c.body.left() + capW + k * colW, y, colW, h), row.value[k], row.color[k], false,
                 Qt::AlignCenter);
        y += h;
    }
    // Without climate columns the record's climate values are not shown, and "?" stands in their
    // place.
    const QString common[4][2] = {
        {SamplingReport::tr("Temperatur"), options.climate ? TemperatureText(rec) : QStringLiteral("?")},
        {SamplingReport::tr("Feuchte"), options.climate ? HumidityText(rec) : QStringLiteral("?")},
        {SamplingReport::tr("Luftdruck"), options.climate ? AirPressureText(rec) : QStringLiteral("?")},
        {SamplingReport::tr("Logdaten"), QString::number(rec.uiLogCount)}};
    for (const auto &row : common) {
        Cell(c, QRectF(c.body.left(), y, capW, h), row[0]);
        // These rows are common to both channels, so their value cell spans both channel columns.
        Cell(c, QRectF(c.body.left() + capW, y, 2 * colW, h), row[1], QColor(), false, Qt::AlignCenter);
        y += h;
    }
    return y + 6 * c.mm;
}

double PaintChart(const Ctx &c, double y, const T_SAMPLEDATA &rec)
{
    // The tolerance band is passed only when flow control (bit 8 of iSetFlags) is on; otherwise
    // 0.0 is passed.
    const TFlowChartModel model = BuildFlowChart(rec, (rec.iSetFlags & 8) ? FlowControlTolerance : 0.0);
    c.p.setFont(Font(c.p, 10, true));
    c.p.setPen(Qt::black);
    c.p.drawText(QRectF(c.body.left(), y, c.body.width(), 6 * c.mm), Qt::AlignLeft | Qt::AlignVCenter,
                 SamplingReport::tr("Probenahmeverlauf"));
    y += 7 * c.mm;
    // The chart takes the rest of ChartMm after its 7 mm heading, which is 85 mm.
    const QRectF area(c.body.left(), y, c.body.width(), (ChartMm - 7) * c.mm);
    // save and restore keep PaintFlowChart's pen and font changes from reaching the rest of the
    // page.
    c.p.save();
    c.p.setFont(Font(c.p, 7.5));
    PaintFlowChart(c.p, area, model, FlowChartTexts(model.flowUnit), QLocale());
    c.p.restore();
    return area.bottom() + 4 * c.mm;
}

void PaintSignatures(const Ctx &c)
{
    // The block is anchored to the body's bottom. The first line lies 24 mm above it (30 - 6), and
    // with 9 mm steps the third line lies 6 mm above it.
    const double top = c.body.bottom() - SignMm * c.mm + 6 * c.mm;
    const QString captions[3] = {SamplingReport::tr("Probenahme durch"), SamplingReport::tr("Geprüft durch"),
                                 SamplingReport::tr("Datum")};
    c.p.setFont(Font(c.p, 9));
    for (int i = 0; i < 3; ++i) {
        const double y = top + i * 9 * c.mm;
        c.p.setPen(Qt::black);
        // Each caption sits in a 45 mm box just above its line, and the line starts where that box
        // ends.
        c.p.drawText(QRectF(c.body.left(), y - 5 * c.mm, 45 * c.mm, 6 * c.mm), Qt::AlignLeft | Qt::AlignBottom,
                     captions[i] + QLatin1Char(':'));
        c.p.setPen(QPen(QColor(80, 80, 80), 0.25 * c.mm));
        c.p.drawLine(QPointF(c.body.left() + 45 * c.mm, y + 0.5 * c.mm), QPointF(c.body.right(), y + 0.5 * c.mm));
    }
}

} // namespace

int SamplingReportPages(const T_SAMPLEDATA &rec, const QSizeF &page, double dotsPerMm)
{
    // An inactive painter is enough here, because ChartOnOwnPage reads only mm and body from the
    // Ctx and never paints.
    QPainter none;
    return ChartOnOwnPage(MakeCtx(none, page, dotsPerMm), rec) ? 2 : 1;
}

void PaintSamplingReportPage(QPainter &p, const QSizeF &pageSize, double dotsPerMm, const T_SAMPLEDATA &rec, int page,
                             const TReportIdentity &identity, const TReportOptions &options, int pageNumber,
                             int pageCount)
{
    // Saving and restoring leaves the caller's painter state as it was, for a PDF writer or a
    // preview image alike.
    p.save();
    const Ctx c = MakeCtx(p, pageSize, dotsPerMm);
    const double mm = c.mm;
    // Fills the whole page so that it is white on any paint device.
    p.fillRect(QRectF(QPointF(0, 0), pageSize), Qt::white);

    // Header: program and version, the report's date; a rule below.
    const QString program =
        options.program.isEmpty()
            ? (QCoreApplication::applicationName() + QLatin1Char(' ') + QCoreApplication::applicationVersion())
                  .trimmed()
            : options.program;
    // The header band runs from 12 mm to 21 mm from the top, and its rule is drawn at 22 mm, 2 mm
    // above the body.
    const QRectF header(c.body.left(), (MarginMm - 6) * mm, c.body.width(), HeaderMm * mm - 3 * mm);
    p.setFont(Font(p, 8.5));
    p.setPen(QColor(60, 60, 60));
    p.drawText(
        header, Qt::AlignLeft | Qt::AlignVCenter,
        SamplingReport::tr("%1 – Probenahmebericht").arg(program.isEmpty() ? QStringLiteral("Sorvex") : program));
    p.drawText(header, Qt::AlignRight | Qt::AlignVCenter,
               QLocale().toString(QDateTime::currentDateTime(), QLocale::ShortFormat));
    p.setPen(QPen(QColor(120, 120, 120), 0.3 * mm));
    p.drawLine(QPointF(c.body.left(), header.bottom() + mm), QPointF(c.body.right(), header.bottom() + mm));

    double y = c.body.top();
    // Decided on every page. Page 1 draws the continuation only when the chart was moved, so for a
    // one-page record a page index of 1 would get only the header and footer.
    const bool chartApart = ChartOnOwnPage(c, rec);
    if (page == 0) {
        y = PaintIdentity(c, y, rec, identity);
        y = PaintDetails(c, y, rec, options);
        if (!rec.aSL.isEmpty() && !chartApart)
            PaintChart(c, y, rec);
    } else if (chartApart) {
        p.setFont(Font(p, 12, true));
        p.setPen(Qt::black);
        p.drawText(QRectF(c.body.left(), y, c.body.width(), 8 * mm), Qt::AlignLeft | Qt::AlignVCenter,
                   SamplingReport::tr("Probe-Nr. %1 (Fortsetzung)").arg(rec.uiNummer));
        PaintChart(c, y + 10 * mm, rec);
    }
    // The signatures go on the record's last page: page 0 for a one-page record, page 1 when the
    // chart was moved.
    if (page == SamplingReportPages(rec, pageSize, dotsPerMm) - 1)
        PaintSignatures(c);

    // Footer: page x of y.
    const QRectF footer(c.body.left(), c.body.bottom() + 2 * mm, c.body.width(), FooterMm * mm - 2 * mm);
    // The footer rule lies 2 mm below the body, and the texts fill the remaining 8 mm.
    p.setPen(QPen(QColor(120, 120, 120), 0.3 * mm));
    p.drawLine(QPointF(c.body.left(), footer.top()), QPointF(c.body.right(), footer.top()));
    p.setFont(Font(p, 8.5));
    p.setPen(QColor(60, 60, 60));
    p.drawText(footer, Qt::AlignRight | Qt::AlignVCenter,
               SamplingReport::tr("Seite %1 von %2").arg(QString::number(pageNumber), QString::number(pageCount)));
    p.drawText(
        footer, Qt::AlignLeft | Qt::AlignVCenter,
        SamplingReport::tr("Serien-Nr. %1, Probe-Nr. %2").arg(identity.serialNumber, QString::number(rec.uiNummer)));
    p.restore();
}

bool WriteSamplingReport(const QString &file, const QList<T_SAMPLEDATA> &records, const TReportIdentity &identity,
                         QString *error, const TReportOptions &options)
{
    // error may be null. The lambda always returns false, so each failure path can be written as
    // "return fail(...)".
    auto fail = [error](const QString &why) {
        if (error)
            *error = why;
        return false;
    };
    if (records.isEmpty())
        return fail(SamplingReport::tr("Keine Probenahme für den Bericht ausgewählt"));
    // QPdfWriter says nothing when it cannot write: try the file first.
    {
        // Opening with Truncate creates or empties the file. The QFile closes at the end of this
        // scope, before QPdfWriter opens the same path.
        QFile probe(file);
        if (!probe.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return fail(SamplingReport::tr("Die Datei %1 kann nicht geschrieben werden: %2")
                            .arg(QDir::toNativeSeparators(file), probe.errorString()));
    }
    QPdfWriter writer(file);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    // At 300 dpi, dotsPerMm is 300 / 25.4 ≈ 11.81, and with zero margins the page is about 2480 ×
    // 3508 device pixels.
    writer.setResolution(300);
    writer.setTitle(SamplingReport::tr("Probenahmebericht"));
    writer.setCreator(QCoreApplication::applicationName());
    const QSizeF pageSize(writer.width(), writer.height());
    const double dotsPerMm = writer.resolution() / 25.4;
    // The total is needed before painting because every footer shows it. SamplingReportPages gets
    // the same inputs here as in the painting loop, so both counts agree.
    int total = 0;
    for (const T_SAMPLEDATA &rec : records)
        total += SamplingReportPages(rec, pageSize, dotsPerMm);
    QPainter p;
    if (!p.begin(&writer))
        return fail(
            SamplingReport::tr("Die Datei %1 kann nicht geschrieben werden").arg(QDir::toNativeSeparators(file)));
    int number = 0;
    for (const T_SAMPLEDATA &rec : records) {
        const int pages = SamplingReportPages(rec, pageSize, dotsPerMm);
        for (int i = 0; i < pages; ++i) {
            // begin() already opened the first page, so a new page is started only before the
            // second and later pages.
            if (number > 0)
                writer.newPage();
            ++number;
            PaintSamplingReportPage(p, pageSize, dotsPerMm, rec, i, identity, options, number, total);
        }
    }
    if (!p.end())
        return fail(
            SamplingReport::tr("Die Datei %1 kann nicht geschrieben werden").arg(QDir::toNativeSeparators(file)));
    // A zero-byte file after end() is reported as a failure, as a last check that something was
    // written.
    if (QFileInfo(file).size() == 0)
        return fail(
            SamplingReport::tr("Die Datei %1 kann nicht geschrieben werden").arg(QDir::toNativeSeparators(file)));
    return true;
}

TReportIdentity ReportIdentityOf(const TDeviceInfo &info)
{
    TReportIdentity identity;
    identity.serialNumber = info.SerialNumber;
    identity.firmware = info.FirmwareText;
    // Both calibration values go through CalibrationText rather than being copied as they are.
    identity.lastCalibration = CalibrationText(info.LastCalibration);
    identity.nextCalibration = CalibrationText(info.NextCalibration);
    return identity;
}
