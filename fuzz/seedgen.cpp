// Writes the seed corpora of the fuzz targets from the device simulator's answers and the
// program's own files: sessions of each window answered by the simulated pump, single answers,
// the byte stream of the wire, firmware, preset, settings and command files, workbooks.
// Run by hand after a change of the wire forms: seedgen <fuzz/corpus folder>.
#include "simdevice.h"
#include "test_intelhex_writer.h"
#include "windowfuzz.h"

#include "link/frame.h"
#include "modules/control/windows/manuell.h"
#include "modules/control/windows/mem.h"
#include "modules/control/windows/remote.h"
#include "modules/device_settings/preset.h"
#include "modules/device_settings/presetfile.h"
#include "modules/device_settings/windows/einstellung.h"
#include "modules/sampling_data/recordreadout.h"
#include "modules/sampling_data/workbook.h"
#include "modules/service/windows/dauertest.h"
#include "modules/service/windows/kalib.h"
#include "modules/service/windows/service.h"
#include "modules/service/windows/zaehler.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <quazip.h>
#include <quazipfile.h>

#include <cstdio>
#include <memory>

namespace {
// The corpus folder from the command line; main sets it before any Put.
QString Root;

// Each seed goes to Root/target and is named by the first 16 hex digits of its SHA-1, so equal
// bytes end as a single file and a rerun overwrites it instead of adding one. A file that cannot
// be opened is skipped without a message.
void Put(const QString &target, const QByteArray &bytes)
{
    const QString dir = Root + QLatin1Char('/') + target;
    QDir().mkpath(dir);
    const QString name =
        QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).toHex().left(16));
    QFile f(dir + QLatin1Char('/') + name);
    if (f.open(QIODevice::WriteOnly))
        f.write(bytes);
}

// Frames an answer as it travels on the line: the device bytes, then their checksum as a decimal
// number zero-padded to five digits, then CR LF. A checksum of 123, for example, appends
// "00123\r\n".
QByteArray Wire(const QString &answer)
{
    QByteArray bytes = ToDeviceBytes(answer);
    return bytes + QByteArray::number(FrameChecksum(bytes)).rightJustified(5, '0') + "\r\n";
}

// A window online against the simulated pump: every command it queues is answered, and the
// answers are written as the window targets read them (variant byte, then tag byte + answer
// per line).
template <class Window> QByteArray Session(quint8 variant, SimDevice &dev)
{
    RecordingShell shell;
    shell.info.DeviceOnline = true;
    // The low two variant bits pick the firmware version, bit 4 large memory, bit 8 climate and
    // bit 16 service mode. Variant 0x1B, for example, gives version 2.4, climate and service mode,
    // but no large memory.
    static const int versions[][2] = {{1, 9}, {2, 0}, {2, 1}, {2, 4}};
    shell.info.FirmwareMajor = versions[variant & 3][0];
    shell.info.FirmwareMinor = versions[variant & 3][1];
    // The firmware number is derived from the version: 2.4 gives 240.
    shell.info.FirmwareNumber = shell.info.FirmwareMajor * 100 + shell.info.FirmwareMinor * 10;
    shell.info.LargeMemory = variant & 4;
    shell.info.HasClimate = variant & 8;
    shell.info.LanguageCount = 3;
    shell.serviceMode = variant & 16;
    // The window is constructed while the device counts as offline; it is marked online only just
    // before SetOnOffLine(true).
    shell.info.DeviceOnline = false;
    auto window = std::make_unique<Window>(shell);
    shell.info.DeviceOnline = true;
    window->SetOnOffLine(true);
    WindowFuzz::StartReads(window.get());
    // The session output starts with the variant byte, as the window targets expect.
    QByteArray out(1, char(variant));
    int ticks = 0;
    // At most 400 rounds, so a window that keeps asking still ends.
    for (int round = 0; round < 400; ++round) {
        // An empty queue costs a timer tick, written as a 0xFF line. Ticks count in total rather
        // than in a row, so the thirteenth idle round of a session ends it.
        if (shell.commands.isEmpty()) {
            // Windows that poll ask on their timer.
            if (++ticks > 12)
                break;
            window->TimerEvent(1000);
            out += "\n\xFF";
            continue;
        }
        const RecordedCommand c = shell.commands.takeFirst();
        // Commands reach the simulator with a trailing ';'. An empty answer writes nothing and is
        // not handed to the window.
        const QString answer = dev.dispatch(c.text + QLatin1Char(';'));
        if (answer.isEmpty())
            continue;
        out += '\n';
        // Masked to six bits, the head byte stays below 0x40, so it never has the high bit set and
        // never reads as a 0xFF tick.
        out += char(c.tag & 0x3F);
        out += ToDeviceBytes(answer);
        window->RXData(10, c.tag, answer);
    }
    return out;
}
} // namespace

int main(int argc, char **argv)
{
    // The platform is set before QApplication is created, so no display is needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The application already exists when the usage check fails; the exit code is 2.
    if (argc < 2) {
        std::fprintf(stderr, "usage: seedgen <corpus folder>\n");
        return 2;
    }
    Root = QString::fromLocal8Bit(argv[1]);
    // A single simulator answers every seed in turn, so whatever state it keeps carries from one
    // seed to the next.
    SimDevice dev;

    // Single answers of the identity, status, programs, error memory; the wire carrying them.
    QByteArray wire;
    // Each answer becomes a seed of four targets as plain device bytes and is also appended,
    // framed, to the wire stream.
    const QStringList singles = {"GID",     "GIS",     "GSP;1", "GSQ;2", "GSQ;10",    "GIF;0", "GIF;1",
                                 "GII",     "GIT",     "GIO",   "GIB",   "GIN",       "GIE",   "GDC",
                                 "GDR;0;2", "GDR;0;0", "GDN;0", "GLS",   "GHM;1;16;0"};
    for (const QString &cmd : singles) {
        const QString answer = dev.dispatch(cmd + QLatin1Char(';'));
        if (answer.isEmpty())
            continue;
        for (const char *target : {"frame", "identity", "programs", "servinfo"})
            Put(QString::fromLatin1(target), ToDeviceBytes(answer));
        wire += Wire(answer);
    }
    // In receiver seeds, an even first byte means line mode and an odd one means counted mode with
    // the second byte plus one bytes. So 0x10 sends the whole wire as lines, and 0x11 asks for a
    // block of 16 bytes. The third seed, 0x24, adds two control bytes, one framed message, a short
    // "ab" line and a cut-off stream.
    Put(QStringLiteral("receiver"), QByteArray("\x10\x00", 2) + wire);
    Put(QStringLiteral("receiver"), QByteArray("\x11\x0F", 2) + wire.left(64));
    Put(QStringLiteral("receiver"), QByteArray("\x24\x00", 2) + "\x01\x02"
                                        + Wire(QStringLiteral("TIM;Probenahme beendet;")) + "ab\r\n" + wire.left(40));

    // Window sessions against the simulated pump, for each firmware variant that matters.
    for (quint8 variant : {quint8(3), quint8(0x1B), quint8(1)}) {
        Put(QStringLiteral("settings"), Session<TfEinstellung>(variant, dev));
        Put(QStringLiteral("adjustment"), Session<TfKalib>(variant | 16, dev));
        Put(QStringLiteral("counters"), Session<TfZaehler>(variant | 16, dev));
        Put(QStringLiteral("servinfo_window"), Session<TfService>(variant | 16, dev));
        Put(QStringLiteral("memcells"), Session<TfMem>(variant | 16, dev));
        Put(QStringLiteral("manual"), Session<TfManuell>(variant, dev));
        Put(QStringLiteral("display"), Session<TfRemote>(variant, dev));
        Put(QStringLiteral("longtest"), Session<TfDauertest>(variant | 16, dev));
    }

    // A record read-out: GDC, then every block the read-out asks for.
    {
        RecordingShell shell;
        shell.info.DeviceOnline = true;
        shell.info.FirmwareMajor = 2;
        shell.info.FirmwareMinor = 4;
        TRecordReadout readout(shell, 3);
        // The records target reads its first byte as the device variant and every later line as a
        // head byte followed by an answer.
        QByteArray out(1, char(3));
        QString answer = dev.dispatch(QStringLiteral("GDC;"));
        // The GDC answer is written with head 0, which the records target hands on with first
        // argument 10 and tag 0, the same call made here.
        out += QByteArray("\n") + char(0) + ToDeviceBytes(answer);
        readout.HandleAnswer(10, 0, answer);
        for (int round = 0; round < 300 && !shell.commands.isEmpty(); ++round) {
            const RecordedCommand c = shell.commands.takeFirst();
            answer = dev.dispatch(c.text + QLatin1Char(';'));
            if (answer.isEmpty())
                continue;
            // The tag is masked to four bits because the records target passes head & 0x0F as the
            // tag.
            out += QByteArray("\n") + char(c.tag & 0x0F) + ToDeviceBytes(answer);
            readout.HandleAnswer(10, c.tag, answer);
        }
        Put(QStringLiteral("records"), out);
        // The log of the newest record, as its record gave its address and count.
        if (!readout.Records.isEmpty()) {
            const T_SAMPLEDATA &rec = readout.Records.first();
            QByteArray log(1, char(3));
            // The first line of a log seed is "address;count" as the log target parses it,
            // followed by at most 40 GDN answers counting up from the start address.
            log += "\n" + QByteArray::number(rec.uiLogStartAddress) + ';' + QByteArray::number(rec.uiLogCount);
            for (int i = 0; i < qMin(rec.uiLogCount, 40); ++i)
                log += QByteArray("\n") + char(0)
                       + ToDeviceBytes(dev.dispatch(QStringLiteral("GDN;%1;").arg(rec.uiLogStartAddress + i)));
            Put(QStringLiteral("log"), log);
        }
        QByteArray full(1, char(1));
        // The leading '*' makes the log target do a full read; 30 GDL answers follow, under
        // variant byte 1.
        full += "\n*0;0";
        for (int i = 0; i < 30; ++i)
            full += QByteArray("\n") + char(0) + ToDeviceBytes(dev.dispatch(QStringLiteral("GDL;%1;").arg(i)));
        Put(QStringLiteral("log"), full);
    }

    // Firmware: a small image over two segments.
    QByteArray image;
    // 700 bytes of i * 7, cut to eight bits. The second seed puts 300 of them at 0xFF80, so the
    // data crosses the 64 KiB boundary, with 32 bytes per record and CR LF line ends.
    for (int i = 0; i < 700; ++i)
        image.append(char(i * 7));
    Put(QStringLiteral("intelhex"), HexWriter::DataRecords(0, image) + HexWriter::EndRecord() + "\n");
    Put(QStringLiteral("intelhex"),
        HexWriter::DataRecords(0xFF80, image.left(300), 32, "\r\n") + HexWriter::EndRecord() + "\r\n");

    // Preset files: the simulated pump's programs written as the program writes them.
    TPreSetList presets;
    // Programs 1 to 10 are read from the simulator in the long answer form.
    for (int n = 1; n <= 10; ++n)
        ApplyPresetAnswerTo(presets, dev.dispatch(QStringLiteral("GSQ;%1;").arg(n)));
    const QString presetPath = QDir::temp().filePath(QStringLiteral("sorvex-seed.sxp"));
    // The file is written once per separator, each time from a removed file, and each result seeds
    // both the preset file and the ini targets.
    for (QChar sep : {QLatin1Char('.'), QLatin1Char(',')}) {
        QFile::remove(presetPath);
        QString error;
        if (WritePresetFile(presetPath, presets, sep, error)) {
            QFile f(presetPath);
            if (f.open(QIODevice::ReadOnly)) {
                const QByteArray bytes = f.readAll();
                Put(QStringLiteral("presetfile"), bytes);
                Put(QStringLiteral("ini"), bytes);
            }
        }
    }
    QFile::remove(presetPath);

    // Settings files as people keep them: sections, comments, odd spacing, another code page.
    Put(QStringLiteral("ini"),
        "; Sorvex\n[Comm]\nPort=Auto\nBaud = 9600 \n\n[Paths]\nLog=/tmp/log\n[Language]\nLanguage=1\n");
    Put(QStringLiteral("ini"),
        "\xEF\xBB\xBF[Comm]\r\nPort=ttyUSB0\r\n[Sampling]\r\nTemplate=C:\\Vorlagen\\Bericht.xlsx\r\n");
    // This seed mixes a duplicate section that differs only by case, a key with no name and an
    // unclosed section.
    Put(QStringLiteral("ini"), "[Allgemein]\nName=M\xFC"
                               "ller\n[allgemein]\nname=zweite\n=leer\n[kaputt\nx=1\n");
    // A UTF-16 little-endian text with its byte order mark.
    Put(QStringLiteral("ini"), QByteArray("\xFF\xFE[\0A\0]\0\n\0k\0=\0v\0\n\0", 20));

    // Command files and read-out definitions.
    Put(QStringLiteral("commandfile"), "# Grundeinstellung\nSSB;1\nSSM;15\n\xA7"
                                       "DATE\xA7\n\xA7TIME\xA7\n\nSSO;2048\n");
    Put(QStringLiteral("commandfile"), "GSB@SSB@2\r\nGSM@SSM@2\r\n#Kommentar@@\r\n%@SSO;0@0\r\nGSI@SSI@2\r\nGSJ\r\n");
    Put(QStringLiteral("commandfile"), "\xEF\xBB\xBFSSN;Pumpe \xC3\xA4\nGID@STX@3\n");

    // Workbooks: the blank workbook as saved, and its first sheet with cells.
    TWorkbookWriter book;
    const QString bookPath = QDir::temp().filePath(QStringLiteral("sorvex-seed.xlsx"));
    // The blank workbook is saved once as it is, then saved again with three cells set; the first
    // sheet of the second save also becomes a sheet seed.
    if (book.openBlank()) {
        if (book.saveAs(bookPath)) {
            QFile f(bookPath);
            if (f.open(QIODevice::ReadOnly))
                Put(QStringLiteral("workbook_zip"), f.readAll());
        }
        book.setText(1, 1, QStringLiteral("Probe"));
        book.setNumber(2, 3, 1.25);
        book.setInteger(21, 28, 42);
        if (book.saveAs(bookPath)) {
            QFile f(bookPath);
            if (f.open(QIODevice::ReadOnly))
                Put(QStringLiteral("workbook_zip"), f.readAll());
            QuaZip zip(bookPath);
            // The sheet part is looked up by its path inside the package.
            if (zip.open(QuaZip::mdUnzip) && zip.setCurrentFile(QStringLiteral("xl/worksheets/sheet1.xml"))) {
                QuaZipFile part(&zip);
                if (part.open(QIODevice::ReadOnly))
                    Put(QStringLiteral("workbook_sheet"), part.readAll());
            }
        }
    }
    QFile::remove(bookPath);
    // A hand-written sheet using the x: namespace prefix, a shared-string cell and a formula cell.
    Put(QStringLiteral("workbook_sheet"),
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<x:worksheet "
        "xmlns:x=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
        "<x:dimension ref=\"A1:C3\"/><x:sheetData><x:row r=\"1\"><x:c r=\"A1\" s=\"1\" "
        "t=\"s\"><x:v>0</x:v></x:c></x:row>"
        "<x:row r=\"3\"><x:c r=\"C3\"><x:f>A1*2</x:f><x:v>4</x:v></x:c></x:row></x:sheetData></x:worksheet>");
    std::printf("seeds written to %s\n", argv[1]);
    return 0;
}
