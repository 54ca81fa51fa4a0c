// The traffic log: every line that passes over the serial link, with the worker's time-outs and
// checksum errors, in a plain text file of its own per program run.
//
// The log knows nothing of the settings: the shell hands it the folder through callbacks and
// switches the "logging on" flag when the setting changes. All writing happens on the main
// thread; the flag may be read from any thread.
#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QString>

#include "maker.h"

#include <atomic>
#include <functional>
#include <memory>

class TfRS232;
class TDeviceCommThread;

class TTrafficLog
{
    Q_DECLARE_TR_FUNCTIONS(TTrafficLog)
public:
    using FolderGetter = std::function<QString()>;
    using FolderSetter = std::function<void(const QString &)>;
    using StatusCallback = std::function<void(const QString &)>;

    TTrafficLog();
    ~TTrafficLog(); // closes the log with its closing line

    // Where the log folder comes from (Paths/Log) and how it is set to "." when empty.
    void SetFolderAccess(FolderGetter get, FolderSetter set);
    // Status bar message panel: cleared when a log was opened, then the opening is shown.
    void SetStatusCallbacks(std::function<void()> clearMessage, StatusCallback showInfo);
    // Told once that no log is written (the file cannot be created or written), with the reason;
    // silent after that until ResetFailureReport (the shell calls it when a connection ends).
    void SetFailureCallback(StatusCallback reportFailure) { FReportFailure = std::move(reportFailure); }
    void ResetFailureReport() { FFailureReported = false; }
    bool FailureReported() const { return FFailureReported; }

    // General/Com/Log, mirrored here so that any thread can ask.
    void SetLoggingOn(bool on) { FLoggingOn.store(on); }
    bool LoggingOn() const { return FLoggingOn.load(); }

    // One entry "sender<TAB>hh:mm:ss:zzz<TAB>data"; opens the log first when needed.
    bool LogTraffic(const QString &sender, const QByteArray &data);
    bool OpenTrafficLog();
    void CloseTrafficLog();
    bool IsOpen() const;
    QString FileName() const { return FFileName; }

    // Appends "dd.MM.yyyy;hh:mm:ss,zzz;text" to a file of that name in the log folder. The name
    // must be a plain file name (no folder, no "..").
    bool AppendLogLine(const QString &fileName, const QString &text);

    // The log folder, set to "." first when empty.
    QString LogFolder();

    // "dd.MM.yyyy  um  hh:mm:ss Uhr" as the start and end lines use it.
    static QString LogDateText(const QDateTime &when);
    // The data part of an entry: CR as "<CR>", LF as "<LF>".
    static QByteArray EscapeLineEnds(const QByteArray &data);
    // The maker line at the head of every log: the maker's name and address as the about box
    // shows them.
    static QString MakerText();

private:
    void writeLine(const QString &text);
    void writeBytes(const QByteArray &bytes);
    void reportFailure(const QString &text);

    FolderGetter FGetFolder;
    FolderSetter FSetFolder;
    std::function<void()> FClearStatus;
    StatusCallback FShowInfo;
    StatusCallback FReportFailure;
    bool FFailureReported = false;
    std::atomic<bool> FLoggingOn{false};
    std::unique_ptr<QFile> FFile;
    QString FFileName;
    QString FFallbackFolder; // used when no folder access is set
};

// Sends the port's and the worker's entries to the log, guarded by its logging flag.
void AttachTrafficLog(TTrafficLog &log, TfRS232 &port, TDeviceCommThread &worker);
