// The sampling report: one A4 page (or more) per record with the pump's identity, the record's
// details for both channels, the evaluation texts in their colours, the flow chart where the
// record's log has been read, and lines to sign. Painted with QPainter: a PDF file, or any
// other paint device (a preview image).
#pragma once

#include "sampledata.h"

#include <QList>
#include <QSizeF>
#include <QString>

class QPainter;

// The pump the records come from, as it reports itself.
struct TReportIdentity
{
    QString serialNumber;
    QString firmware;
    QString lastCalibration; // as the pump reports it (date text and operating hours)
    QString nextCalibration;
};

struct TDeviceInfo;
// The report's identity block from what the program knows of the pump.
TReportIdentity ReportIdentityOf(const TDeviceInfo &info);

struct TReportOptions
{
    // The records carry climate values (the list's climate columns): temperature, humidity and
    // air pressure are shown, else "?".
    bool climate = true;
    QString program; // "Sorvex 1.2.0" for the header; empty: application name and version
};

// Pages a record takes on a page of this size (device pixels at the painter's resolution).
int SamplingReportPages(const T_SAMPLEDATA &rec, const QSizeF &page, double dotsPerMm);

// Paints page `page` (0-based) of the record onto the painter's page of that size. pageNumber
// and pageCount fill "Seite x von y".
void PaintSamplingReportPage(QPainter &p, const QSizeF &pageSize, double dotsPerMm, const T_SAMPLEDATA &rec, int page,
                             const TReportIdentity &identity, const TReportOptions &options, int pageNumber,
                             int pageCount);

// Writes the report of the records to a PDF file (A4 portrait, in the program language).
// False with a reason in *error when there is nothing to write or the file cannot be written.
bool WriteSamplingReport(const QString &file, const QList<T_SAMPLEDATA> &records, const TReportIdentity &identity,
                         QString *error, const TReportOptions &options = TReportOptions());
