/*
 * Runs a list of device commands one line at a time. ParseDefinition turns "@"-separated
 * definition lines into records, and ReadCommandFile and CommandFileBytes read and write the plain
 * command text. Start, Step and Answer drive a run: each Step sends at most one line, then waits
 * until Answer accepts the reply whose tag is that line's index. Readout mode also stores part of
 * each reply in the line shown for it. Outcomes go to optional callbacks, and the final state goes
 * through succeed, fail or setCancelled.
 */
#include "tcrunner.h"

#include "link/command.h"
#include "link/frame.h"
#include "link/orderstatus.h"

#include <QCoreApplication>
#include <QFile>
#include <QStringDecoder>

namespace {

bool Token(const QString &line, int number, QString &token)
{
    // Copied so that whatever GetField does to the index never reaches the caller's token number.
    int index = number;
    return GetField(line, QStringLiteral("@"), token, index);
}

} // namespace

QList<T_KONFDATA> TTcRunner::ParseDefinition(const QStringList &lines, QList<TKonfParseError> *errors,
                                             QList<int> *complete)
{
    QList<T_KONFDATA> out;
    for (int i = 0; i < lines.size(); ++i) {
        const QString &line = lines.at(i);
        // A record is appended for every line, even empty lines and comments, so record indices
        // match line indices.
        out.append(T_KONFDATA());
        if (line.isEmpty())
            continue;
        T_KONFDATA &rec = out.last();
        QString token;
        int badToken = 0;
        if (!Token(line, 1, token)) {
            badToken = 1;
        } else {
            rec.sRequest = token.trimmed();
            if (token.startsWith(QLatin1Char('#')))
                continue; // comment
            if (!Token(line, 2, token)) {
                badToken = 2;
            } else {
                rec.sWrite = token;
                bool ok = false;
                // A missing third token leaves ok false and counts as a fault in token 3.
                const int from = Token(line, 3, token) ? token.trimmed().toInt(&ok) : 0;
                if (!ok) {
                    badToken = 3;
                } else {
                    rec.iFromTok = from;
                    if (complete)
                        complete->append(i);
                }
            }
        }
        if (badToken && errors)
            errors->append({badToken, i + 1, line});
    }
    return out;
}

bool TTcRunner::ReadCommandFile(const QString &fileName, QStringList &lines, QString &error)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        error = file.errorString();
        return false;
    }
    const QByteArray bytes = file.readAll();
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8.decode(bytes);
    // Bytes that are not valid UTF-8 are read again as Latin-1.
    if (utf8.hasError())
        text = QString::fromLatin1(bytes);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    // One trailing newline is dropped so it adds no empty last line; an empty file gives no lines
    // rather than one empty line.
    if (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    lines = text.isEmpty() ? QStringList() : text.split(QLatin1Char('\n'));
    return true;
}

QByteArray TTcRunner::CommandFileBytes(const QString &text)
{
    QByteArray bytes = text.toLatin1();
    if (!bytes.isEmpty())
        bytes += '\n';
    return bytes;
}

QString TTcRunner::ExpandLine(const QString &line, const QDateTime &now)
{
    // The marker replaces the whole line, not just itself, and the time marker wins when both are
    // present.
    if (line.contains(QStringLiteral("§TIME§")))
        return DeviceCommand(QStringLiteral("SST"))
            .text(QStringLiteral("time"), now.time().toString(QStringLiteral("HH:mm:ss")))
            .command();
    if (line.contains(QStringLiteral("§DATE§")))
        return DeviceCommand(QStringLiteral("SSD"))
            .text(QStringLiteral("date"), now.date().toString(QStringLiteral("dd.MM.yyyy")))
            .command();
    return line.trimmed();
}

bool TTcRunner::Start(Mode mode)
{
    if (FRunning)
        return false;
    // Transfer runs over the plain lines, Readout over the requests of the parsed records.
    const int count = mode == Mode::Transfer ? int(lines.size()) : int(records.size());
    if (count == 0)
        return false;
    FMode = mode;
    FPosition = 0;
    FCount = count;
    FRunning = true;
    FAbort = false;
    // FReady starts true so the first Step may send at once.
    FReady = true;
    FAwaited = -1;
    FCancelled = false;
    FReason.clear();
    setRunning();
    return true;
}

bool TTcRunner::doStart(QString &refusal)
{
    Q_UNUSED(refusal); // nothing to process is no fault
    return Start(FStartMode);
}

void TTcRunner::doCancel()
{
    FCancelled = true;
    // FAbort makes the next Step end the run; a reason stored by stop still takes precedence over
    // the cancel report.
    FAbort = true;
}

void TTcRunner::stop(const QString &reason)
{
    FAbort = true;
    // Only the first reason is kept, so later stops cannot hide the original cause.
    if (FReason.isEmpty())
        FReason = reason;
}

bool TTcRunner::RXData(int status, int tag, const QString &data)
{
    if (FAwaited < 0 || tag != FAwaited)
        return false;
    Answer(status, tag, data);
    return true;
}

void TTcRunner::Tick(qint64)
{
    Step(FOnline);
}

void TTcRunner::setLine(int index, const QString &text)
{
    // Pads with empty lines so that a record index beyond the current text still gets its own
    // line.
    while (lines.size() <= index)
        lines.append(QString());
    lines[index] = text;
    if (lineChanged)
        lineChanged(index, text);
}

void TTcRunner::Step(bool online)
{
    if (!FRunning)
        return;
    // Nothing is sent while offline or while an answer is awaited, but the end test below still
    // runs.
    if (FReady && online && FPosition < FCount) {
        QString text = (FMode == Mode::Transfer ? lines.value(FPosition) : records.at(FPosition).sRequest).trimmed();
        if (!text.isEmpty() && !text.startsWith(QLatin1Char('#'))) {
            // A Readout request starting with '%' is not sent; its sWrite text goes straight into
            // the line.
            if (FMode == Mode::Readout && text.startsWith(QLatin1Char('%'))) {
                setLine(FPosition, records.at(FPosition).sWrite.trimmed());
            } else {
                text = ExpandLine(text, clock());
                // a whole line keeps its separators, but nothing that would break the line or
                // reach the device as "?"; the run stops before such a line
                const QString reason =
                    CheckCommandCharacters(QCoreApplication::translate("Tftc", "Zeile %1").arg(FPosition + 1), text);
                if (!reason.isEmpty()) {
                    stop(QCoreApplication::translate("Tftc", "Übertragung abgebrochen: %1").arg(reason));
                    if (refused)
                        refused(FPosition, text, reason);
                } else {
                    FAwaited = FPosition;
                    FReady = false;
                    if (queueCommand)
                        queueCommand(text, FPosition);
                    setProgress(FPosition + 1, FCount);
                    if (progress)
                        progress(FPosition + 1, FCount);
                }
            }
        }
        // Empty and comment lines advance the position as well, one per Step.
        ++FPosition;
    }
    // A refused line or a failed answer has set FAbort, so the run ends here in the same or the
    // next call.
    if (FPosition >= FCount || FAbort) {
        FRunning = false;
        if (finished)
            finished(FAbort);
        if (!FReason.isEmpty())
            fail(FReason);
        else if (FAbort && FCancelled)
            setCancelled(QCoreApplication::translate("Tftc", "Übertragung abgebrochen"));
        else
            succeed();
    }
}

void TTcRunner::Answer(int status, int tag, const QString &data)
{
    if (FAwaited < 0 || tag != FAwaited)
        return;
    // On a bad status FReady stays false, so no further line is sent before the run ends.
    if (status != OrderAnswered) {
        stop(QCoreApplication::translate("Tftc", "Satz Nr. %1 (%2) war nicht OK (RX: %3)!")
                 .arg(QString::number(tag), lines.value(tag), data));
        if (failed)
            failed(tag, lines.value(tag), data);
        return;
    }
    FReady = true;
    if (FMode == Mode::Transfer) {
        if (answered)
            answered(tag, lines.value(tag), data);
        return;
    }
    if (tag >= records.size())
        return;
    T_KONFDATA &rec = records[tag];
    // Records without a positive from-token accept the answer without storing any of it.
    if (rec.iFromTok <= 0)
        return;
    QString rest;
    // The negated iFromTok is passed to GetField with ";" as separator; the text it yields becomes
    // sVal and the line shows "sWrite;text".
    int index = -rec.iFromTok;
    if (!GetField(data, QStringLiteral(";"), rest, index)) {
        stop(QCoreApplication::translate("Tftc", "Ungültige Parameter bei Zeile %1").arg(tag));
        if (invalidAnswer)
            invalidAnswer(tag);
        return;
    }
    rec.sVal = rest;
    setLine(tag, QStringLiteral("%1;%2").arg(rec.sWrite, rest));
}
