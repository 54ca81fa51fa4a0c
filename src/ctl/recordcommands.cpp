// Commands on the stored sampling records and their progress logs: list, export, delete, and the
// log export of one record. The read-outs, the workbook and the plain-file exports are the
// sampling data window's core classes.
#include "ctlcommands.h"
#include "ctlsession.h"

#include "modules/sampling_data/logreadoutoperation.h"
#include "modules/sampling_data/recordexport.h"
#include "modules/sampling_data/recordreadout.h"
#include "modules/sampling_data/report.h"
#include "modules/sampling_data/sampleexport.h"
#include "modules/sampling_data/workbook.h"
#include "settings/settings.h"
#include "settings/settingspaths.h"
#include "shell/clientid.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <functional>

namespace {
// Holds no data; Q_DECLARE_TR_FUNCTIONS gives it a static tr() in the "sorvexctl" context, the
// same context under which the command descriptions below are marked with QT_TRANSLATE_NOOP.
class TRecordText
{
    Q_DECLARE_TR_FUNCTIONS(sorvexctl)
};

// Every read-out, log read-out and route in this file uses the sampling data window's client id,
// so the pump's answers to these commands reach the operation created here.
constexpr int Sender = ClientId::SamplingData;

// Returns the setting at path, or an empty string when GetStr throws TSettingsError, so a missing
// setting reads as "not set" instead of ending the command.
QString SettingText(TCtlSession &session, const QString &path)
{
    try {
        return session.Settings().GetStr(path);
    } catch (const TSettingsError &) {
        return QString();
    }
}

// Runs an operation of the tool's sender to its end: its answers and the link state routed to it,
// its progress shown, Ctrl+C its cancel. False (the refusal printed) when start refused it.
bool RunToItsEnd(TCtlSession &session, TOperation &op, const std::function<bool()> &start)
{
    TCtlOutput &out = session.Out();
    // The operation is attached before start() so answers that arrive while it starts already
    // reach it; on refusal it is detached again, because op lives on the caller's stack.
    session.Attach(&op, Sender);
    // op is the connection's context object, so the connection ends when op is destroyed; out is a
    // reference into the session and outlives op.
    QObject::connect(&op, &TOperation::progress, &op, [&out](int done, int total) { out.Progress(done, total); });
    if (!start()) {
        session.Detach(&op, Sender);
        out.Error(op.errorString());
        return false;
    }
    // The wait has no time limit (-1) and returns once op stops running, whether it succeeded,
    // failed or was cancelled, so callers must look at op.state() themselves.
    session.WaitUntil([&] { return !op.isRunning(); }, -1, false);
    // The progress display is closed before the caller prints its result or error lines.
    out.EndProgress();
    session.Detach(&op, Sender);
    return true;
}

// Reads every record of the pump with the record read-out. An exit code; the reason printed.
int ReadRecords(TCtlSession &session, TRecordReadout &op)
{
    TCtlOutput &out = session.Out();
    // A refused start has already printed its reason in RunToItsEnd, so only the exit code is left
    // to return.
    if (!RunToItsEnd(session, op, [&op] { return op.start(); }))
        return CtlExit::Failed;
    switch (op.state()) {
    case TOperation::State::Succeeded: return CtlExit::Done;
    case TOperation::State::Cancelled:
        out.Error(TRecordText::tr("abgebrochen: %1").arg(op.errorString()));
        return CtlExit::Failed;
    // Any end other than success or cancel is a failure; it becomes NoPump when the read-out last
    // ended with EndOffline or the session lost the link, so a missing pump gets a different exit
    // code from other errors.
    default:
        out.Error(op.errorString());
        return op.LastEnding == TRecordReadout::EndOffline || session.LinkLost() ? CtlExit::NoPump : CtlExit::Failed;
    }
}

// Reads the progress log of record `number` of `records` with the window's log read-out
// operation; `finish` holds what was read. An exit code; the reason printed.
int ReadLog(TCtlSession &session, QList<T_SAMPLEDATA> &records, int number, TLogFinish &finish)
{
    TCtlOutput &out = session.Out();
    // The log read-out is given the caller's record list and the same sender as the record
    // read-out.
    TLogReadoutOperation log(session, Sender, records);
    // UpdateLogActions decides whether record number has a log that can be loaded; when it returns
    // false nothing is started, and its refusal text is printed, or the "no log entries" message
    // with the number when that text is empty.
    if (!log.Readout().UpdateLogActions(true, number, false)) {
        const QString refusal = log.Readout().LogLoadRefusal();
        out.Error(refusal.isEmpty() ? TRecordText::tr("Datensatz %1 hat keine Logeinträge").arg(number) : refusal);
        return CtlExit::Failed;
    }
    if (!RunToItsEnd(session, log, [&log] { return log.StartRecordLog(); }))
        return CtlExit::Failed;
    // The finish data is copied out here because log is destroyed when this function returns.
    finish = log.Finish();
    // Offline is checked first and gives NoPump; then Aborted gives Failed with the message; then
    // missing data. Only when all three pass is recordIndex a valid index into finish.records,
    // which RunLogExport and RunReport rely on when they call at(finish.recordIndex).
    if (finish.how == TLogFinish::Offline) {
        out.Error(finish.message);
        return CtlExit::NoPump;
    }
    if (finish.how == TLogFinish::Aborted) {
        out.Error(TRecordText::tr("abgebrochen: %1").arg(finish.message));
        return CtlExit::Failed;
    }
    if (finish.noData || finish.recordIndex < 0) {
        out.Error(TLogReadout::NoDataText());
        return CtlExit::Failed;
    }
    return CtlExit::Done;
}

// Chooses the export format from the file name through ExportFormatForFile; rc is set to Done, or
// to the code from UsageError when the type is Unknown. The format is returned in both cases, so
// callers must check rc before using it.
TExportFormat FormatOf(TCtlSession &session, const QString &file, const QString &command, int &rc)
{
    const TExportFormat format = ExportFormatForFile(file);
    rc = CtlExit::Done;
    if (format == TExportFormat::Unknown)
        rc = Ctl::UsageError(
            session, TRecordText::tr("unbekannter Dateityp von %1: .xlsx, .xlsm, .csv oder .json").arg(file), command);
    return format;
}

// A workbook as the window writes it, from the template of the settings or the one given.
int SaveWorkbook(TCtlSession &session, const QString &templateOption, const QString &templateSetting,
                 const QString &file, const std::function<void(TWorkbookWriter &)> &fill)
{
    TCtlOutput &out = session.Out();
    // A --template option wins over the setting; without one, the template path comes from the
    // settings and may be empty.
    QString templatePath = templateOption.isEmpty() ? SettingText(session, templateSetting) : templateOption;
    // Only a template given on the command line is checked for existence here; one taken from the
    // settings is left to OpenExcel.
    if (!templateOption.isEmpty() && !QFileInfo(templateOption).isFile()) {
        out.Error(TRecordText::tr("Vorlage %1 nicht gefunden").arg(templateOption));
        return CtlExit::FileError;
    }
    TWorkbookWriter book;
    QString outputExtension;
    // On failure OpenExcel leaves its reason where session.LastAlarm() reports it, which is
    // printed as the error.
    if (!OpenExcel(book, templatePath, SettingText(session, SettingsPath::SamplingExtension), session,
                   outputExtension)) {
        out.Error(session.LastAlarm());
        return CtlExit::FileError;
    }
    // fill writes the content; it runs only after the workbook has opened.
    fill(book);
    // The save uses the absolute path; outcome.fileName may name a different file than the one
    // requested.
    const TSaveOutcome outcome = SaveExport(book, QFileInfo(file).absoluteFilePath());
    // The book is closed before the outcome is checked, so it is closed on the failure path too.
    book.close();
    if (!outcome.saved) {
        QString why;
        // Of the outcome's messages, the last one marked as an alarm is reported; with none, a
        // generic "cannot be written" line names the file.
        for (const TStatusText &m : outcome.messages)
            if (m.alarm)
                why = m.text;
        out.Error(why.isEmpty() ? TRecordText::tr("%1 kann nicht geschrieben werden").arg(file) : why);
        return CtlExit::FileError;
    }
    // When the saved file differs from the requested one, the user is told the real name, while
    // the exit code stays Done.
    if (QFileInfo(outcome.fileName) != QFileInfo(file))
        out.Note(TRecordText::tr("gespeichert als %1 (der Dateityp passt zur Vorlage)").arg(outcome.fileName));
    return CtlExit::Done;
}

// Writes the bytes of a CSV or JSON export through WriteExportFile; on failure its error text is
// printed and FileError returned.
int WritePlain(TCtlSession &session, const QString &file, const QByteArray &bytes)
{
    QString error;
    if (!WriteExportFile(file, bytes, error)) {
        session.Out().Error(error);
        return CtlExit::FileError;
    }
    return CtlExit::Done;
}

// --csv-excel-de selects the GermanSpreadsheet style (semicolon and decimal comma, per the command
// description); otherwise the default TCsvStyle is used.
TCsvStyle CsvStyle(const TCtlArgs &args)
{
    return args.has(QStringLiteral("--csv-excel-de")) ? TCsvStyle::GermanSpreadsheet() : TCsvStyle();
}

// Reads every record from the pump, then prints either one JSON document or a text table.
int RunList(TCtlSession &session, const TCtlArgs &)
{
    TRecordReadout op(session, Sender);
    if (const int rc = ReadRecords(session, op); rc != CtlExit::Done)
        return rc;
    TCtlOutput &out = session.Out();
    if (out.Json()) {
        // JSON mode reparses the same RecordsJson bytes that the .json export writes, so the
        // listing and the export share one layout.
        out.Document(QJsonDocument::fromJson(RecordsJson(op.Records, session.DeviceInfo().SerialNumber)).object());
        return CtlExit::Done;
    }
    // The "no records" line is printed only in text mode; in JSON mode the function has already
    // returned.
    if (op.Records.isEmpty()) {
        out.Line(TRecordText::tr("keine Datensätze in der Pumpe"));
        return CtlExit::Done;
    }
    // The header has eight columns: the number, then start, state and volume for each of the two
    // channels, then the log count. Each row built below fills them in this order.
    QList<QStringList> rows = {{TRecordText::tr("Nr."), TRecordText::tr("Start K1"), TRecordText::tr("Status K1"),
                                TRecordText::tr("Volumen K1"), TRecordText::tr("Start K2"),
                                TRecordText::tr("Status K2"), TRecordText::tr("Volumen K2"),
                                TRecordText::tr("Logeinträge")}};
    for (const T_SAMPLEDATA &r : op.Records) {
        QStringList row = {QString::number(r.uiNummer)};
        // Channels aDC[0] and aDC[1] become the K1 and K2 columns.
        for (int ch = 0; ch < 2; ++ch) {
            const T_DATA_CHANNEL &c = r.aDC[ch];
            // The ISO time's 'T' is turned into a space for the table; an empty time is shown as
            // "-".
            const QString start = IsoDeviceTime(c.sStartDate, c.sStartTime).replace(QLatin1Char('T'), QLatin1Char(' '));
            // The volume is printed with two decimals plus the unit from iSetFlags, so 12.5 is
            // shown as "12.50" followed by the unit text.
            row << (start.isEmpty() ? QStringLiteral("-") : start) << StateText(c.iStatus, c.iError, r.uiAlarm)
                << QStringLiteral("%1 %2").arg(QString::number(c.sVolume, 'f', 2), VolumeUnitText(r.iSetFlags));
        }
        row << QString::number(r.uiLogCount);
        rows << row;
    }
    out.Table(rows);
    return CtlExit::Done;
}

int RunExport(TCtlSession &session, const TCtlArgs &args)
{
    const QString file = args.value(QStringLiteral("-o"));
    int rc = CtlExit::Done;
    // The file type is checked before the pump is touched, so a wrong extension fails without a
    // read-out.
    const TExportFormat format = FormatOf(session, file, QStringLiteral("records export"), rc);
    // 0 and INT_MAX are the values IntOption gets to overwrite; together they span the whole range
    // of record numbers.
    int from = 0, to = INT_MAX;
    if (rc != CtlExit::Done)
        return rc;
    if (!Ctl::IntOption(session, args, QStringLiteral("--from"), QStringLiteral("records export"), from)
        || !Ctl::IntOption(session, args, QStringLiteral("--to"), QStringLiteral("records export"), to))
        return CtlExit::Usage;
    TRecordReadout op(session, Sender);
    if ((rc = ReadRecords(session, op)) != CtlExit::Done)
        return rc;
    // The filter is inclusive: --from 3 --to 5 keeps records 3, 4 and 5. With from above to,
    // chosen is empty, yet the file is still written and reported with 0 records.
    QList<T_SAMPLEDATA> chosen;
    for (const T_SAMPLEDATA &r : op.Records)
        if (r.uiNummer >= from && r.uiNummer <= to)
            chosen << r;
    const QString serial = session.DeviceInfo().SerialNumber;
    switch (format) {
    case TExportFormat::Csv: rc = WritePlain(session, file, RecordsCsv(chosen, CsvStyle(args))); break;
    case TExportFormat::Json: rc = WritePlain(session, file, RecordsJson(chosen, serial)); break;
    // Only the workbook types reach this branch, because Unknown already returned after FormatOf.
    default:
        rc = SaveWorkbook(session, args.value(QStringLiteral("--template")), SettingsPath::SamplingTemplate, file,
                          [&](TWorkbookWriter &book) {
                              // The options block comes first, then one row per chosen record on
                              // consecutive rows starting at FirstRecordRow.
                              WriteOptionsBlock(book, op.Options, op.ClimateColumns);
                              int row = FirstRecordRow;
                              for (const T_SAMPLEDATA &r : chosen)
                                  WriteRecordRow(book, r, row++, op.ClimateColumns);
                          });
        break;
    }
    if (rc != CtlExit::Done)
        return rc;
    if (session.Out().Json())
        session.Out().Document({{QStringLiteral("serial_number"), serial},
                                {QStringLiteral("file"), QFileInfo(file).absoluteFilePath()},
                                {QStringLiteral("records"), int(chosen.size())}});
    else
        session.Out().Line(
            TRecordText::tr("%1 Datensätze nach %2 exportiert").arg(QString::number(chosen.size()), file));
    return CtlExit::Done;
}

int RunDelete(TCtlSession &session, const TCtlArgs &)
{
    TRecordReadout op(session, Sender);
    bool answered = false, deleted = false;
    // The callback notes that an answer came and whether the pump accepted the delete.
    op.onDeleteAnswer = [&](bool d) {
        answered = true;
        deleted = d;
    };
    // Delete is a single request, so answers are routed straight into op.RXData with no progress
    // display, in place of RunToItsEnd.
    session.Route(Sender, [&op](int status, int tag, const QString &data) { op.RXData(status, tag, data); });
    op.Delete();
    // The wait is bounded by AnswerTimeoutMs and ends early when the link is lost.
    session.WaitUntil([&] { return answered || session.LinkLost(); }, TCtlSession::AnswerTimeoutMs);
    // The route is removed before the outcome is judged, so a late answer cannot reach op, which
    // lives on this stack frame.
    session.Unroute(Sender);
    // No answer means NoPump if the link was lost; otherwise the pump did not reply in time and
    // the result is Failed.
    if (!answered) {
        session.Out().Error(session.LinkLost() ? TRecordText::tr("Verbindung zur Sorvex verloren")
                                               : TRecordText::tr("die Sorvex beantwortet das Löschen nicht"));
        return session.LinkLost() ? CtlExit::NoPump : CtlExit::Failed;
    }
    if (!deleted) {
        session.Out().Error(TRecordText::tr("die Sorvex hat das Löschen der Datensätze abgelehnt"));
        return CtlExit::Failed;
    }
    if (session.Out().Json())
        session.Out().Document(
            {{QStringLiteral("serial_number"), session.DeviceInfo().SerialNumber}, {QStringLiteral("deleted"), true}});
    else
        session.Out().Line(
            TRecordText::tr("alle Datensätze der Sorvex %1 gelöscht").arg(session.DeviceInfo().SerialNumber));
    return CtlExit::Done;
}

int RunLogExport(TCtlSession &session, const TCtlArgs &args)
{
    TCtlOutput &out = session.Out();
    const QString file = args.value(QStringLiteral("-o"));
    int rc = CtlExit::Done;
    const TExportFormat format = FormatOf(session, file, QStringLiteral("log export"), rc);
    if (rc != CtlExit::Done)
        return rc;
    bool ok = false;
    // A missing first positional gives an empty string, whose toInt sets ok to false, so it takes
    // the same usage error as a non-numeric word.
    const int number = args.positional.value(0).toInt(&ok);
    if (!ok)
        return Ctl::UsageError(session,
                               TRecordText::tr("Datensatznummer erwartet, nicht \"%1\"").arg(args.positional.value(0)),
                               QStringLiteral("log export"));
    // The full record list is read first to confirm the record exists and to supply op.Options and
    // op.ClimateColumns for the workbook.
    TRecordReadout op(session, Sender);
    if ((rc = ReadRecords(session, op)) != CtlExit::Done)
        return rc;
    if (FindRecord(op.Records, number) < 0) {
        out.Error(TRecordText::tr("Datensatz %1 ist nicht in der Pumpe").arg(number));
        return CtlExit::Failed;
    }

    TLogFinish finish;
    // ReadLog is given op.Records so the log read-out works on the list just read.
    if ((rc = ReadLog(session, op.Records, number, finish)) != CtlExit::Done)
        return rc;
    const QString serial = session.DeviceInfo().SerialNumber;
    switch (format) {
    case TExportFormat::Csv:
        rc = WritePlain(session, file, LogCsv(finish.records, finish.recordIndex, finish.fullLogRead, CsvStyle(args)));
        break;
    case TExportFormat::Json:
        rc = WritePlain(session, file, LogJson(finish.records, finish.recordIndex, finish.fullLogRead, serial));
        break;
    default:
        rc = SaveWorkbook(session, args.value(QStringLiteral("--template")), SettingsPath::SamplingLogTemplate, file,
                          [&](TWorkbookWriter &book) {
                              WriteLogExport(book, op.Options, finish.records, finish.recordIndex, finish.fullLogRead,
                                             op.ClimateColumns);
                          });
        break;
    }
    if (rc != CtlExit::Done)
        return rc;
    // ReadLog returned Done, so recordIndex is non-negative here; entries is the number of log
    // entries of that record.
    const int entries = int(finish.records.at(finish.recordIndex).aSL.size());
    if (out.Json())
        out.Document({{QStringLiteral("serial_number"), serial},
                      {QStringLiteral("record"), number},
                      {QStringLiteral("file"), QFileInfo(file).absoluteFilePath()},
                      {QStringLiteral("entries"), entries}});
    else
        out.Line(TRecordText::tr("%1 Logeinträge von Datensatz %2 nach %3 exportiert")
                     .arg(QString::number(entries), QString::number(number), file));
    return CtlExit::Done;
}
// Repeats RunExport's argument checks without contacting the pump; --from and --to are both parsed
// into one throwaway variable because only their validity matters.
int CheckExport(TCtlSession &session, const TCtlArgs &args)
{
    int rc = CtlExit::Done;
    // Only rc is used here; the returned format is discarded.
    FormatOf(session, args.value(QStringLiteral("-o")), QStringLiteral("records export"), rc);
    int number = 0;
    // The options are checked only when the file type passed, so at most one usage error is
    // printed.
    if (rc == CtlExit::Done
        && (!Ctl::IntOption(session, args, QStringLiteral("--from"), QStringLiteral("records export"), number)
            || !Ctl::IntOption(session, args, QStringLiteral("--to"), QStringLiteral("records export"), number)))
        rc = CtlExit::Usage;
    return rc;
}

// Repeats RunLogExport's argument checks without contacting the pump; a file-type error takes
// precedence over a bad record number.
int CheckLogExport(TCtlSession &session, const TCtlArgs &args)
{
    int rc = CtlExit::Done;
    FormatOf(session, args.value(QStringLiteral("-o")), QStringLiteral("log export"), rc);
    bool ok = false;
    args.positional.value(0).toInt(&ok);
    if (rc == CtlExit::Done && !ok)
        rc = Ctl::UsageError(session,
                             TRecordText::tr("Datensatznummer erwartet, nicht \"%1\"").arg(args.positional.value(0)),
                             QStringLiteral("log export"));
    return rc;
}

// The sampling report of the named records as a PDF, as the window's "Bericht als PDF" writes it:
// the logs the pump holds are read first, the pump's calibration goes with its identity.
int RunReport(TCtlSession &session, const TCtlArgs &args)
{
    TCtlOutput &out = session.Out();
    const QString file = args.value(QStringLiteral("-o"));
    QList<int> numbers;
    // Words are converted without an ok check; toInt gives 0 for a word that is not a number,
    // which CheckReport rejects.
    for (const QString &word : args.positional)
        numbers << word.toInt();
    TRecordReadout op(session, Sender);
    int rc = ReadRecords(session, op);
    if (rc != CtlExit::Done)
        return rc;
    QList<T_SAMPLEDATA> chosen;
    // Records are collected in command-line order, and a number given twice appears twice; one
    // missing number ends the whole command before any file is written.
    for (const int number : numbers) {
        const int index = FindRecord(op.Records, number);
        if (index < 0) {
            out.Error(TRecordText::tr("Datensatz %1 ist nicht in der Pumpe").arg(number));
            return CtlExit::Failed;
        }
        // A log is read only when the record has no entries loaded but the pump counts some; a
        // record with a log count of 0 goes into the report without a log.
        if (op.Records.at(index).aSL.isEmpty() && op.Records.at(index).uiLogCount > 0) {
            TLogFinish finish;
            if ((rc = ReadLog(session, op.Records, number, finish)) != CtlExit::Done)
                return rc;
            // The entries are copied into op.Records so the copy appended to chosen carries them.
            op.Records[index].aSL = finish.records.at(finish.recordIndex).aSL;
        }
        chosen << op.Records.at(index);
    }
    // The calibration is read before ReportIdentityOf builds the identity from
    // session.DeviceInfo().
    if ((rc = Ctl::ReadCalibration(session)) != CtlExit::Done)
        return rc;
    const TReportIdentity identity = ReportIdentityOf(session.DeviceInfo());
    TReportOptions options;
    options.climate = op.ClimateColumns;
    QString error;
    if (!WriteSamplingReport(file, chosen, identity, &error, options)) {
        out.Error(error);
        return CtlExit::FileError;
    }
    // The JSON lists the numbers as given, duplicates included.
    QJsonArray written;
    for (const int n : numbers)
        written.append(n);
    if (out.Json())
        out.Document({{QStringLiteral("serial_number"), identity.serialNumber},
                      {QStringLiteral("file"), QFileInfo(file).absoluteFilePath()},
                      {QStringLiteral("records"), written}});
    else
        out.Line(TRecordText::tr("Bericht über %1 Datensätze nach %2 geschrieben")
                     .arg(QString::number(numbers.size()), file));
    return CtlExit::Done;
}

// -o must end in ".pdf" in any letter case, so "R.PDF" passes; every positional must parse as an
// integer.
int CheckReport(TCtlSession &session, const TCtlArgs &args)
{
    if (!args.value(QStringLiteral("-o")).endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive))
        return Ctl::UsageError(session,
                               TRecordText::tr("der Bericht ist ein PDF: -o DATEI.pdf, nicht \"%1\"")
                                   .arg(args.value(QStringLiteral("-o"))),
                               QStringLiteral("report"));
    for (const QString &word : args.positional) {
        bool ok = false;
        word.toInt(&ok);
        if (!ok)
            return Ctl::UsageError(session, TRecordText::tr("Datensatznummer erwartet, nicht \"%1\"").arg(word),
                                   QStringLiteral("report"));
    }
    return CtlExit::Done;
}
} // namespace

// Appends the command descriptors to table: name is what the user types, check validates arguments
// and run does the work. QT_TRANSLATE_NOOP only marks descriptions for translation, so they are
// stored untranslated.
void AddRecordCommands(QList<TCtlCommand> &table)
{
    // "records list" takes no options and has no check.
    TCtlCommand list;
    list.name = QStringLiteral("records list");
    list.description = QT_TRANSLATE_NOOP("sorvexctl", "die gespeicherten Datensätze");
    list.run = RunList;
    table << list;

    TCtlCommand exp;
    exp.name = QStringLiteral("records export");
    exp.synopsis = QStringLiteral("-o FILE [--from N] [--to N] [--template T] [--csv-excel-de]");
    exp.description = QT_TRANSLATE_NOOP(
        "sorvexctl", "die Datensätze (Nummern N bis N) als .xlsx/.xlsm (Vorlage T), .csv oder .json, nach der "
                     "Dateiendung; --csv-excel-de: Semikolon und Dezimalkomma");
    exp.valueOptions = {QStringLiteral("-o"), QStringLiteral("--from"), QStringLiteral("--to"),
                        QStringLiteral("--template")};
    exp.switchOptions = {QStringLiteral("--csv-excel-de")};
    // -o is required, and its extension chooses the format in FormatOf.
    exp.requiredValues = {QStringLiteral("-o")};
    exp.check = CheckExport;
    exp.run = RunExport;
    table << exp;

    TCtlCommand del;
    del.name = QStringLiteral("records delete");
    del.synopsis = QStringLiteral("--yes");
    del.description = QT_TRANSLATE_NOOP("sorvexctl", "alle Datensätze in der Pumpe löschen");
    del.switchOptions = {QStringLiteral("--yes")};
    // --yes is a required switch, the confirmation for erasing every record in the pump.
    del.requiredSwitches = {QStringLiteral("--yes")};
    del.run = RunDelete;
    table << del;

    TCtlCommand log;
    log.name = QStringLiteral("log export");
    log.synopsis = QStringLiteral("RECORD -o FILE [--template T] [--csv-excel-de]");
    log.description = QT_TRANSLATE_NOOP(
        "sorvexctl", "den Probenahmeverlauf eines Datensatzes exportieren, Formate wie records export");
    log.valueOptions = {QStringLiteral("-o"), QStringLiteral("--template")};
    log.switchOptions = {QStringLiteral("--csv-excel-de")};
    log.requiredValues = {QStringLiteral("-o")};
    // Exactly one positional, the record number.
    log.minPositional = 1;
    log.maxPositional = 1;
    log.check = CheckLogExport;
    log.run = RunLogExport;
    table << log;

    TCtlCommand rep;
    rep.name = QStringLiteral("report");
    rep.synopsis = QStringLiteral("RECORD... -o FILE.pdf");
    rep.description = QT_TRANSLATE_NOOP(
        "sorvexctl", "Probenahmebericht der Datensätze als PDF, mit Verlauf und Kalibrierung der Pumpe");
    rep.valueOptions = {QStringLiteral("-o")};
    rep.requiredValues = {QStringLiteral("-o")};
    rep.minPositional = 1;
    // Between 1 and 1000 record numbers per report.
    rep.maxPositional = 1000;
    rep.check = CheckReport;
    rep.run = RunReport;
    table << rep;
}
