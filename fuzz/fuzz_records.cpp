// Sampling record answers (TDC, TDR and the device information for the export), one read-out
// session, then the records as the export writes them.
#include "modules/sampling_data/recordreadout.h"
#include "modules/sampling_data/sampleexport.h"
#include "modules/sampling_data/workbook.h"
#include "windowfuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzEnsureGuiApp();
    if (size == 0)
        return 0;
    RecordingShell shell;
    // The first byte sets up the simulated device; every further line is one answer.
    WindowFuzz::SetUpDevice(shell, data[0]);
    TRecordReadout readout(shell, 3);
    int lastValue = 0, lastMaximum = 0, endings = 0;
    // Both callbacks only store what they are given, so the checks after each answer can test the
    // last progress report and count the endings.
    readout.onProgress = [&](int value, int maximum) {
        lastValue = value;
        lastMaximum = maximum;
    };
    readout.onFinished = [&](int) { ++endings; };

    const QList<QByteArray> lines = FuzzBytes(data + 1, size - 1).split('\n');
    for (const QByteArray &line : lines) {
        const qsizetype before = shell.commands.size();
        // A head byte of 0xFF takes the read-out offline. Otherwise the high bit chooses 3 or 10
        // as the first argument and the low four bits give the tag. Of the rest of the line, only
        // bytes of 32 and above are kept, and at most 96 of them.
        const quint8 head = line.isEmpty() ? 0 : quint8(line.at(0));
        QByteArray answer;
        for (qsizetype i = 1; i < line.size() && answer.size() < 96; ++i)
            if (quint8(line.at(i)) >= 32)
                answer.append(line.at(i));
        if (head == 0xFF)
            readout.SetOnline(false);
        else
            readout.HandleAnswer((head & 0x80) ? 3 : 10, head & 0x0F, QString::fromLatin1(answer));
        // Only the commands queued while this answer was handled are checked.
        WindowFuzz::CheckCommands(shell, before);
        FUZZ_CHECK(readout.Records.size() <= TRecordReadout::MaxRecords);
        FUZZ_CHECK(lastValue >= 0 && lastValue <= lastMaximum && lastMaximum <= TRecordReadout::MaxRecords);
        // Blocks are asked only for records inside the read-out's range.
        for (qsizetype i = before; i < shell.commands.size(); ++i) {
            const QString &c = shell.commands.at(i).text;
            if (!c.startsWith(QLatin1String("GDR;")))
                continue;
            const int index = c.section(QLatin1Char(';'), 1, 1).toInt();
            FUZZ_CHECK(index >= readout.OldestIndex && index <= readout.NewestIndex);
        }
    }
    // At most one ending per line, plus one more.
    FUZZ_CHECK(endings <= lines.size() + 1);

    // What was read goes into a workbook row by row and reads as numbers and texts.
    TWorkbookWriter book;
    FUZZ_CHECK(book.openBlank());
    WriteOptionsBlock(book, readout.Options, readout.ClimateColumns);
    for (int i = 0; i < readout.Records.size(); ++i) {
        const T_SAMPLEDATA &rec = readout.Records.at(i);
        // Records are written from row 21 on, one row per record.
        WriteRecordRow(book, rec, 21 + i, readout.ClimateColumns);
        for (int c = 0; c < 2; ++c) {
            // The text and mean helpers run on every record's values, but their results are not
            // checked.
            StateText(rec.aDC[c].iStatus, rec.aDC[c].iError, rec.uiAlarm);
            FlowControlText(rec, c);
            MeanFlow(rec.aDC[c]);
        }
    }
    FUZZ_CHECK(book.sheetDataXml().startsWith("<sheetData"));
    return 0;
}
