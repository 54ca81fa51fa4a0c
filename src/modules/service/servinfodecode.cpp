/*
 * Turns the device's error-memory answers into entries and table texts, and builds the command
 * that reads one entry. ParseNewestEntry yields the newest index and EntryCommand asks for one
 * entry. ParseEntry fills a TErrMemEntry, and the Text functions format its columns.
 */
#include "servinfodecode.h"

#include "link/command.h"

#include "link/frame.h"

bool TServInfoDecode::ParseNewestEntry(const QString &answer, int &newest)
{
    // Only an answer beginning with "TII" counts; its field 2 is the newest index.
    return answer.startsWith(QLatin1String("TII")) && FrameFieldInt(answer, 2, newest);
}

QString TServInfoDecode::EntryCommand(int index)
{
    return DeviceCommand(QStringLiteral("GIF"))
        .integer(QStringLiteral("entry"), index, 0, CommandRanges::UInt32Max)
        .command();
}

bool TServInfoDecode::ParseEntry(const QString &answer, TErrMemEntry &entry)
{
    QString number, date, time;
    // All of fields 3 to 10 must be present; a missing one rejects the answer before entry is
    // touched.
    if (!FrameField(answer, 3, number) || !FrameField(answer, 4, date) || !FrameField(answer, 5, time))
        return false;
    int values[5];
    for (int i = 0; i < 5; ++i)
        if (!FrameFieldInt(answer, 6 + i, values[i]))
            return false;
    bool ok = false;
    const int n = number.trimmed().toInt(&ok);
    // A number that is not an integer cannot be an empty marker; the row still shows its text.
    if (ok && n == EmptyEntry)
        return false;
    // A number that is not an integer is stored as -1.
    entry.number = ok ? n : -1;
    entry.date = date;
    entry.time = time;
    entry.status = values[0];
    entry.event = values[1];
    entry.source = values[2];
    entry.direction = values[3];
    entry.operatingSeconds = values[4];
    return true;
}

QString TServInfoDecode::EventText(int source, int event)
{
    QString text;
    // Device events and channel events use separate code tables; e.g. code 1 reads "Pumpenstörung"
    // for source 3 but "Justagedaten fehlerhaft" for a channel.
    if (source == DeviceSource) {
        switch (event) {
        case 0: text = tr("Akku entladen"); break;
        case 1: text = tr("Pumpenstörung"); break;
        case 32: text = tr("Sensorfehler Vorratsbehälter"); break;
        case 128: text = tr("Prüfsummenfehler"); break;
        case 256: text = tr("Manuelles Löschen"); break;
        case 257: text = tr("RTC-Prüfsummenfehler"); break;
        default: break;
        }
    } else {
        switch (event) {
        case 1: text = tr("Justagedaten fehlerhaft"); break;
        case 2: text = tr("Sensorfehler"); break;
        case 4: text = tr("Prüfsummenfehler %1. Block").arg(1); break;
        case 8: text = tr("Prüfsummenfehler %1. Block").arg(2); break;
        case 256: text = tr("Ruhe-Volumenstrom größer 0"); break;
        default: break;
        }
    }
    if (text.isEmpty())
        text = tr("Unbekannt");
    // The code is always appended, e.g. "Unbekannt (64)" for a code in neither table.
    return tr("%1 (%2)").arg(text, QString::number(event));
}

QString TServInfoDecode::SourceText(int source)
{
    // Channels are shown counted from 1, so source 0 gives "Kanal 1".
    return source == DeviceSource ? tr("Gerät") : tr("Kanal %1").arg(qint64(source) + 1);
}

QString TServInfoDecode::StatusText(int status)
{
    // E.g. status 26 gives "0x001A".
    return QStringLiteral("0x") + QString::number(uint(status), 16).toUpper().rightJustified(4, QLatin1Char('0'));
}

QString TServInfoDecode::OperatingTimeText(int seconds)
{
    // Hours do not wrap at 24 and may exceed two digits; e.g. 3725 s gives "01:02:05".
    return QStringLiteral("%1:%2:%3")
        .arg(seconds / 3600, 2, 10, QLatin1Char('0'))
        .arg(seconds / 60 % 60, 2, 10, QLatin1Char('0'))
        .arg(seconds % 60, 2, 10, QLatin1Char('0'));
}
