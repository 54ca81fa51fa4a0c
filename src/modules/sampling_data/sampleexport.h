// The spreadsheet exports of the sampling data window, on the workbook writer: the export
// setup (template or blank workbook, output extension, save dialog texts), the device
// information block, the record rows, and the progress log rows of one record.
//
// Sheet layout: device information in rows 5 to 11, column headers in row 20, records from
// row 21 on; a record's log follows its record row with headers in row 22. Numbers are written
// as numbers with a decimal point whatever the program language; device texts are texts.
#pragma once

#include "options.h"
#include "sampledata.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <array>
#include <functional>

class IShell;
class TWorkbookWriter;

constexpr int RecordHeaderRow = 20;
constexpr int FirstRecordRow = 21;
constexpr int LogRecordRow = 21;
constexpr int LogHeaderRow = 22;
constexpr int LogBlockRows = 100;
constexpr int LogBlockColumns = 15;
// Channel limit of a read-out of the whole log memory: every entry counts.
constexpr int FullLogChannelLimit = 99999;

struct TStatusText
{
    QString text;
    bool alarm = false;
};

// Opens the workbook of an export: the template when templatePath names an existing file,
// otherwise a blank workbook (reported with ReportInfo). OutputExtension becomes the
// template's extension (a template type .xltx/.xltm gives its workbook type .xlsx/.xlsm) or the
// trimmed extension setting, then cleaned. A template that cannot be used is reported as an
// alarm with its reason and "Konnte EXCEL-Arbeitsblatt nicht öffnen - Abbruch"; false then.
bool OpenExcel(TWorkbookWriter &book, const QString &templatePath, const QString &extensionSetting, IShell &shell,
               QString &OutputExtension);

// Last "."-separated part of the file name (the whole name without a "."), a template type
// mapped to its workbook type.
QString TemplateOutputExtension(const QString &templatePath);
// Removes ".", ":", "\", "/", "(" and ")"; "XLS" when nothing is left.
QString CleanOutputExtension(const QString &extension);
// "EXCEL(*.ext),*.ext,All(*.*),*.*"
QString SaveFilterText(const QString &outputExtension);
// The same choice in the form of a file dialog: "EXCEL (*.ext);;All (*.*)".
QString SaveDialogFilter(const QString &outputExtension);
QString SaveDialogTitle();
// Output folder (trimmed, ignored when shorter than 2 characters, a separator added when
// missing) + "ProbeDaten_" + yyyyMMddHHmmss.
QString ProposedFileName(const QString &outputFolder, const QDateTime &now);
// Where the save dialog starts: a proposed name without any folder goes into defaultFolder (the
// user's documents), not into whatever the program's working directory happens to be.
QString SaveDialogStartName(const QString &proposed, const QString &defaultFolder);

struct TSaveOutcome
{
    bool saved = false;
    QString fileName;            // the name actually written
    QList<TStatusText> messages; // for the status line, in order
};
// Saves under the chosen name. A name the workbook cannot be written as (.xls, or .xlsx for a
// workbook with macros) is changed to the fitting type, without overwriting another existing
// file, and the operator is told.
TSaveOutcome SaveExport(TWorkbookWriter &book, const QString &chosenName);

// Device information into the rows of the options and the column headers into row 20;
// advance is called once per option row and once more. Returns the header row.
int WriteOptionsBlock(TWorkbookWriter &book, const QList<T_OPTIONS> &options, bool climateColumns,
                      const std::function<void()> &advance = {});
// One record into a sheet row, columns 1 to 28 (34 with the climate columns).
void WriteRecordRow(TWorkbookWriter &book, const T_SAMPLEDATA &rec, int row, bool climateColumns);

// For each channel the highest entry number whose flow belongs to this sampling, -1 when the
// channel took no part. A newer record (the one before it in records) whose log starts inside
// this record's range cuts the range of the channels both used.
std::array<int, 2> LogChannelLimits(const QList<T_SAMPLEDATA> &records, int index, bool fullLogRead);

// The log rows in blocks of 100 rows x 15 columns from firstRow on: a header row, then one row
// per entry. abortRequested is asked before each entry, advance called after each.
// Returns the number of entries written.
int WriteLogRows(TWorkbookWriter &book, const T_SAMPLEDATA &rec, int firstRow, const std::array<int, 2> &limits,
                 bool climateColumns, const std::function<bool()> &abortRequested = {},
                 const std::function<void()> &advance = {});

struct TLogExportResult
{
    int rowsWritten = 0; // the progress counter: option rows + 1 + record row + entries
    int entriesWritten = 0;
    bool aborted = false;
};
// The whole log sheet of records[recordIndex]: information block, headers in row 20, the
// record in row 21, its log from row 22.
TLogExportResult WriteLogExport(TWorkbookWriter &book, const QList<T_OPTIONS> &options,
                                const QList<T_SAMPLEDATA> &records, int recordIndex, bool fullLogRead,
                                bool climateColumns, const std::function<bool()> &abortRequested = {},
                                const std::function<void()> &advance = {});

// "Log-Daten nach EXCEL"
QString LogExportStartText();
// "Abbruch nach %1 Sätzen" or "%1 Sätze in EXCEL exportiert".
QString LogExportDoneText(int entries, bool aborted);
