// Plain-file exports of the sampling records and of a record's progress log: CSV and JSON.
//
// CSV is UTF-8 with RFC 4180 quoting and CR LF line ends, a header row in English with the units
// in brackets, dates and times in ISO 8601 (the pump's local time, no zone). The standard style
// separates with commas and writes a decimal point; the German spreadsheet style separates with
// semicolons, writes a decimal comma and starts with a byte order mark, so that a spreadsheet
// program set up for German opens it as it is. JSON holds the same fields under the same names
// (without the unit), numbers as numbers, absent values as null.
//
// The workbook (.xlsx, .xlsm) remains the job of sampleexport.h; ExportFormatForFile tells which
// writer a file name asks for.
#pragma once

#include "sampledata.h"

#include <QByteArray>
#include <QList>
#include <QString>

enum class TExportFormat { Unknown, Workbook, Csv, Json };

// By the file's extension (case ignored): .xlsx/.xlsm workbook, .csv, .json; anything else Unknown.
TExportFormat ExportFormatForFile(const QString &fileName);

struct TCsvStyle
{
    QChar separator = QLatin1Char(',');
    QChar decimal = QLatin1Char('.');
    bool byteOrderMark = false;
    // Semicolon, decimal comma, byte order mark.
    static TCsvStyle GermanSpreadsheet();
};

// "DD.MM.YYYY" and "HH:MM:SS" as the pump sends them, as "YYYY-MM-DDTHH:MM:SS"; empty when the
// date is not a valid one (a channel that never started).
QString IsoDeviceTime(const QString &date, const QString &time);

// The records, one row (object) each, in the order given.
QByteArray RecordsCsv(const QList<T_SAMPLEDATA> &records, const TCsvStyle &style);
QByteArray RecordsJson(const QList<T_SAMPLEDATA> &records, const QString &serialNumber);

// The progress log of records[index] (the one before it, when there is one, is the next newer
// record that bounds its channels; fullLogRead: the whole log memory was read into it). A
// channel's flow beyond its part of the log is 0, as in the workbook.
QByteArray LogCsv(const QList<T_SAMPLEDATA> &records, int index, bool fullLogRead, const TCsvStyle &style);
QByteArray LogJson(const QList<T_SAMPLEDATA> &records, int index, bool fullLogRead, const QString &serialNumber);

// The CSV style of the program language: the German spreadsheet style for German (0), the
// standard one otherwise.
TCsvStyle PlainCsvStyle();

// The choice of the export's save dialog: the workbook type, CSV, JSON, all files.
QString ExportDialogFilter(const QString &outputExtension);

// Writes bytes to the file as a whole (a file that exists is replaced only once the new one is
// complete). False with the reason in error.
bool WriteExportFile(const QString &fileName, const QByteArray &bytes, QString &error);
