// Progress log answers (TDN, TDL) of one read-out, then the log sheet the export writes.
//
// The first line holds the record's log start address and entry count as the record answer
// gave them; every further line is one answer.
#include "modules/sampling_data/logreadout.h"
#include "modules/sampling_data/sampleexport.h"
#include "modules/sampling_data/workbook.h"
#include "shell/deviceinfo.h"
#include "windowfuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzEnsureGuiApp();
    if (size == 0)
        return 0;
    RecordingShell shell;
    WindowFuzz::SetUpDevice(shell, data[0]);
    QList<QByteArray> lines = FuzzBytes(data + 1, size - 1).split('\n');
    const QByteArray first = lines.takeFirst();
    const bool fullRead = first.startsWith('*');

    QList<T_SAMPLEDATA> records(1);
    records[0].uiNummer = 1;
    records[0].uiLogStartAddress = first.mid(fullRead ? 1 : 0).split(';').value(0).toInt();
    records[0].uiLogCount = first.split(';').value(1).toInt();
    records[0].aDC[0].iStatus = 1;
    QStringList queued;
    TLogReadout log(records, shell.info, [&](const QString &command, int) { queued << command; });
    if (fullRead) {
        log.StartFullLogRead();
    } else {
        log.LogRecordIndex = 0;
        log.StartLogRead();
    }
    for (const QByteArray &line : lines) {
        const quint8 head = line.isEmpty() ? 0 : quint8(line.at(0));
        QByteArray answer;
        for (qsizetype i = 1; i < line.size() && answer.size() < 96; ++i)
            if (quint8(line.at(i)) >= 32)
                answer.append(line.at(i));
        const TLogStep step =
            head == 0xFF ? log.SetOnOffLine(false) : log.RXData((head & 0x80) ? 3 : 10, 0, QString::fromLatin1(answer));
        FUZZ_CHECK(log.ProgressPosition() >= 0 && log.ProgressPosition() <= qMax(0, log.ProgressMaximum()) + 1);
        if (step.finished)
            FUZZ_CHECK(!log.ReadingLog);
        // Never more entries than the device's log memory holds.
        FUZZ_CHECK(records.at(0).aSL.size() <= TLogReadout::LargeLogSize);
    }
    for (const QString &c : queued) {
        FUZZ_CHECK(c.startsWith(QLatin1String("GDN;")) || c.startsWith(QLatin1String("GDL;")));
        FUZZ_CHECK(c.section(QLatin1Char(';'), 1).toInt() >= 0);
    }

    TWorkbookWriter book;
    FUZZ_CHECK(book.openBlank());
    const TLogExportResult result = WriteLogExport(book, {}, records, 0, fullRead, shell.info.HasClimate);
    FUZZ_CHECK(result.entriesWritten <= records.at(0).aSL.size());
    return 0;
}
