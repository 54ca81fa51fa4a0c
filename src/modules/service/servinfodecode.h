// Decoding of the device's error memory and self-test answers, without widgets.
#pragma once

#include <QCoreApplication>
#include <QString>

// One error-memory entry of a "TIF" answer.
struct TErrMemEntry
{
    int number = 0;
    QString date, time;
    int status = 0;
    int event = 0;
    int source = 0;    // 3 = the device itself, otherwise the channel counted from 0
    int direction = 0; // 0 or 1
    int operatingSeconds = 0;
};

class TServInfoDecode
{
    Q_DECLARE_TR_FUNCTIONS(TfService)
public:
    static constexpr int EmptyEntry = 65535;
    static constexpr int DeviceSource = 3;

    // The error memory: "GII" tells the newest entry's index, the entries are read from there
    // down (at most MaxEntryReads of them), and the device erases the memory only when both
    // confirmation numbers of ClearCommand match.
    static constexpr const char *ClearCommand = "SHD;135;246";
    static constexpr int MaxEntryReads = 129;
    // The newest index of a "TII" answer; false when there is none.
    static bool ParseNewestEntry(const QString &answer, int &newest);
    // The lowest index read after newest.
    static int LowestEntryToRead(int newest)
    {
        return newest - (MaxEntryReads - 1) < 0 ? 0 : newest - (MaxEntryReads - 1);
    }
    // "GIF;index".
    static QString EntryCommand(int index);

    // A complete entry (fields 3 to 10 present, 6 to 10 integers, number not 65535); false otherwise.
    static bool ParseEntry(const QString &answer, TErrMemEntry &entry);

    // Texts of the list columns.
    static QString EventText(int source, int event); // "%s (%d)"
    static QString SourceText(int source);           // "Gerät" / "Kanal %d"
    static QString StatusText(int status);           // "0x" + four hex digits
    static QString OperatingTimeText(int seconds);   // hh:mm:ss
};
