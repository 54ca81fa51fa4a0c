/*
 * Writes the link's traffic to a new text file each time a log is opened. OpenTrafficLog picks an
 * unused timestamped name in the folder from LogFolder and writes a header. From then on,
 * LogTraffic appends one tab-separated line per entry, and it opens a log itself when none is
 * open. Every write goes through writeBytes, which drops the file on the first failed write or
 * flush, so the next entry starts a fresh log; failures reach the failure callback only once until
 * ResetFailureReport. AppendLogLine writes separate one-line records to named files in the same
 * folder, and AttachTrafficLog routes the port's and the worker's entries into this object.
 */
#include "trafficlog.h"

#include "devicecomm.h"
#include "frame.h"
#include "rs232.h"

#include <QDir>
#include <QFileInfo>

TTrafficLog::TTrafficLog() = default;

TTrafficLog::~TTrafficLog()
{
    // Writes the closing line and closes the file only if a log is still open; otherwise nothing
    // happens.
    CloseTrafficLog();
}

void TTrafficLog::SetFolderAccess(FolderGetter get, FolderSetter set)
{
    FGetFolder = std::move(get);
    FSetFolder = std::move(set);
}

void TTrafficLog::SetStatusCallbacks(std::function<void()> clearMessage, StatusCallback showInfo)
{
    FClearStatus = std::move(clearMessage);
    FShowInfo = std::move(showInfo);
}

QString TTrafficLog::MakerText()
{
    return MakerAddressLines().join(QStringLiteral(", "));
}

QString TTrafficLog::LogDateText(const QDateTime &when)
{
    return tr("%1  um  %2 Uhr")
        .arg(when.toString(QStringLiteral("dd.MM.yyyy")), when.toString(QStringLiteral("hh:mm:ss")));
}

QByteArray TTrafficLog::EscapeLineEnds(const QByteArray &data)
{
    QByteArray out;
    // Eight bytes of headroom cover two expanded line ends, since each CR or LF grows by three
    // bytes; more expansions just reallocate.
    out.reserve(data.size() + 8);
    // Turns each CR and LF into visible text so that one entry stays on one log line; for example,
    // the bytes O, K, CR, LF become "OK<CR><LF>".
    for (char c : data) {
        if (c == '\r')
            out += "<CR>";
        else if (c == '\n')
            out += "<LF>";
        else
            out += c;
    }
    return out;
}

QString TTrafficLog::LogFolder()
{
    QString folder = FGetFolder ? FGetFolder() : FFallbackFolder;
    // A blank or whitespace-only folder becomes "." and is stored back, through the setter or the
    // fallback, so later calls see the same folder.
    if (folder.trimmed().isEmpty()) {
        folder = QStringLiteral(".");
        if (FSetFolder)
            FSetFolder(folder);
        else
            FFallbackFolder = folder;
    }
    return folder;
}

bool TTrafficLog::IsOpen() const
{
    return FFile && FFile->isOpen();
}

void TTrafficLog::writeBytes(const QByteArray &bytes)
{
    if (!IsOpen())
        return;
    // A short write and a failed flush both count as failure; flushing every entry puts it into
    // the file at once.
    if (FFile->write(bytes) != bytes.size() || !FFile->flush()) {
        // A log that cannot be written is given up; the next entry starts a new one.
        const QString reason = FFile->errorString();
        FFile->close();
        FFile.reset();
        // IsOpen is false from here on, which is how OpenTrafficLog, LogTraffic and the header
        // writes see the failure.
        reportFailure(tr("Der Datenverkehr wird nicht mehr protokolliert: Die Protokolldatei \"%1\" kann nicht "
                         "geschrieben werden (%2).")
                          .arg(QDir::toNativeSeparators(FFileName), reason));
    }
}

void TTrafficLog::reportFailure(const QString &text)
{
    // Only the first failure since the last ResetFailureReport is passed on; the flag is set even
    // when no callback is installed, so a callback set later is not told of it.
    if (FFailureReported)
        return;
    FFailureReported = true;
    if (FReportFailure)
        FReportFailure(text);
}

void TTrafficLog::writeLine(const QString &text)
{
    // The text is converted with ToDeviceBytes and ended with CR LF, the same line end the traffic
    // entries use.
    writeBytes(ToDeviceBytes(text) + "\r\n");
}

bool TTrafficLog::OpenTrafficLog()
{
    // Any log still open is ended first, so every opening starts a new file with its own header.
    CloseTrafficLog();

    const QDir dir(LogFolder());
    auto cannotCreate = [&](const QString &reason) {
        reportFailure(tr("Der Datenverkehr wird nicht protokolliert: Im Ordner \"%1\" kann keine "
                         "Protokolldatei angelegt werden (%2).")
                          .arg(QDir::toNativeSeparators(dir.absolutePath()), reason));
        return false;
    };
    const QDateTime now = QDateTime::currentDateTime();
    const QString stamp = now.toString(QStringLiteral("yyyyMMddhhmmss"));
    // A log is never appended to: should a file of that second exist, the new one gets a suffix.
    auto file = std::make_unique<QFile>();
    // Tries up to 100 names: the plain timestamp, then _1 to _99. NewOnly fails on an existing
    // file, so that case moves on to the next suffix; a failure on a name that does not exist
    // means the folder itself refuses, and the loop stops there.
    for (int n = 0; n < 100; ++n) {
        const QString base = n == 0 ? QStringLiteral("Sorvex_%1.txt").arg(stamp)
                                    : QStringLiteral("Sorvex_%1_%2.txt").arg(stamp, QString::number(n));
        file->setFileName(dir.filePath(base));
        if (file->open(QIODevice::WriteOnly | QIODevice::NewOnly))
            break;
        if (!file->exists())
            return cannotCreate(file->errorString()); // the folder cannot be written
    }
    // All 100 names were taken, and the last open error is reported.
    if (!file->isOpen())
        return cannotCreate(file->errorString());

    FFile = std::move(file);
    // The absolute path is kept for the messages, so even a relative folder such as "." shows
    // where the file really is.
    FFileName = QFileInfo(*FFile).absoluteFilePath();

    QString version;
    if (!GetFileVersionText(version))
        version = QStringLiteral("?");
    writeLine(tr("%1, Protokolldatei Datenverkehr Sorvex (Version %2)").arg(MakerText(), version));
    writeLine(QStringLiteral(" "));
    writeLine(tr("Protokollstart am %1").arg(LogDateText(now)));
    writeLine(QStringLiteral(" "));
    writeLine(tr("Sender ") + QLatin1Char('\t') + tr("Zeit   ") + QLatin1Char('\t') + tr("Daten"));
    writeLine(QString(74, QLatin1Char('-')));
    // Any header line may have dropped the file; in that case writeBytes has already reported it.
    if (!IsOpen())
        return false; // reported by the failed write

    // Only a log that opened replaces the message in the status bar.
    if (FClearStatus)
        FClearStatus();
    if (FShowInfo)
        FShowInfo(tr("Protokolldatei \"%1\" geöffnet").arg(QDir::toNativeSeparators(FFileName)));
    return true;
}

void TTrafficLog::CloseTrafficLog()
{
    if (!IsOpen())
        return;
    writeLine(tr("Protokollende am %1").arg(LogDateText(QDateTime::currentDateTime())));
    // writeLine can drop the file on a failed write, hence the check before closing.
    if (FFile) {
        FFile->close();
        FFile.reset();
    }
}

bool TTrafficLog::LogTraffic(const QString &sender, const QByteArray &data)
{
    // With no open log, each entry tries to open one; after a failure that was reported once,
    // later attempts stay silent.
    if (!IsOpen())
        OpenTrafficLog();
    if (!IsOpen())
        return false;
    // Example entry: sender "PC" at 12:34:56.789 with data "A" plus CR gives
    // "PC<TAB>12:34:56:789<TAB>A<CR>" followed by CR LF.
    QByteArray entry = ToDeviceBytes(sender);
    entry += '\t';
    entry += ToDeviceBytes(QTime::currentTime().toString(QStringLiteral("hh:mm:ss:zzz")));
    entry += '\t';
    entry += EscapeLineEnds(data);
    entry += "\r\n";
    writeBytes(entry);
    // Returns false when this very write dropped the log.
    return IsOpen();
}

bool TTrafficLog::AppendLogLine(const QString &fileName, const QString &text)
{
    // Only a plain name: the line must land in the log folder and nowhere else.
    const QString name = fileName.trimmed();
    // Rejects separators, a drive colon, "." and any "..", so "sub/x.txt" and "a..b" both return
    // false, while "x.txt" passes.
    if (name.isEmpty() || name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\'))
        || name.contains(QLatin1Char(':')) || name == QLatin1String(".") || name.contains(QLatin1String("..")))
        return false;

    QFile file(QDir(LogFolder()).filePath(name));
    // When the append open fails, a plain write open, which truncates an existing file, is tried
    // once; false is returned if both fail.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append)) {
        if (!file.open(QIODevice::WriteOnly))
            return false;
    }
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("dd.MM.yyyy;hh:mm:ss,zzz;"));
    const QByteArray line = ToDeviceBytes(stamp + text) + "\r\n";
    // Only a complete write returns true.
    const bool ok = file.write(line) == line.size();
    file.close();
    return ok;
}

void AttachTrafficLog(TTrafficLog &log, TfRS232 &port, TDeviceCommThread &worker)
{
    // Both lambdas hold the log by reference, so the log must outlive the port and the worker for
    // as long as they can call them; both share one log file.
    auto write = [&log](const QString &sender, const QByteArray &data) { log.LogTraffic(sender, data); };
    auto on = [&log] { return log.LoggingOn(); };
    port.SetLogCallback(write);
    port.SetLogEnabledCheck(on);
    worker.SetLog(write, on);
}
