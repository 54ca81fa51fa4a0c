// Feeds a device window a session of answers as the order worker hands them over, and checks
// what the window sends back.
//
// Input: the first byte picks the device (firmware, memory, climate sensors, service mode);
// then one answer per line: its first byte picks the tag and whether the order failed, the rest
// is the answer text. A line starting with 0xFF is a tick of the window's timer instead.
// The receiver hands on only printable bytes and lines of at most 96 of them, so answers are
// cut the same way.
#pragma once

#include "fuzzcheck.h"
#include "recordingshell.h"

#include <QApplication>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

#include <memory>

namespace WindowFuzz {

inline int ModalDialogsClosed = 0;

// A window that opens a modal dialog inside answer handling would wait for an operator forever;
// the fuzz run closes such dialogs and counts them.
inline void CloseModalDialogs()
{
    static QTimer *closer = nullptr;
    if (closer)
        return;
    closer = new QTimer;
    closer->setInterval(0);
    QObject::connect(closer, &QTimer::timeout, [] {
        if (QWidget *w = QApplication::activeModalWidget()) {
            ++ModalDialogsClosed;
            w->close();
        }
    });
    closer->start();
}

inline void SetUpDevice(RecordingShell &shell, quint8 variant)
{
    static const int versions[][2] = {{1, 9}, {2, 0}, {2, 1}, {2, 4}};
    shell.info.DeviceOnline = true;
    shell.info.SerialNumber = QStringLiteral("SX123456");
    shell.info.FirmwareMajor = versions[variant & 3][0];
    shell.info.FirmwareMinor = versions[variant & 3][1];
    shell.info.FirmwareNumber = shell.info.FirmwareMajor * 100 + shell.info.FirmwareMinor * 10;
    shell.info.LargeMemory = variant & 4;
    shell.info.HasClimate = variant & 8;
    shell.info.LanguageCount = 3;
    shell.serviceMode = variant & 16;
}

// Every command a window queues is one line of the device's code page: printable, no separator
// of lines, not empty.
inline void CheckCommands(const RecordingShell &shell, qsizetype from)
{
    FUZZ_CHECK(shell.commands.size() - from <= 500);
    for (qsizetype i = from; i < shell.commands.size(); ++i) {
        const QString &text = shell.commands.at(i).text;
        FUZZ_CHECK(!text.isEmpty());
        for (QChar ch : text)
            FUZZ_CHECK(ch.unicode() >= 32 && ch.unicode() <= 255 && ch.unicode() != 127);
    }
}

// Shows the window and presses its read buttons, so that the answers of every read have a
// reader waiting for them.
inline void StartReads(QWidget *window)
{
    window->show();
    for (QPushButton *b : window->findChildren<QPushButton *>()) {
        const QString name = b->objectName();
        if (name.contains(QLatin1String("Read")) && !name.contains(QLatin1String("Write")) && b->isEnabled())
            b->click();
    }
}

template <class Window> int Run(const uint8_t *data, size_t size)
{
    FuzzEnsureGuiApp();
    CloseModalDialogs();
    if (size == 0)
        return 0;
    RecordingShell shell;
    SetUpDevice(shell, data[0]);
    // The window opens offline and sees the device come online, as after a connect.
    shell.info.DeviceOnline = false;
    auto window = std::make_unique<Window>(shell);
    shell.info.DeviceOnline = true;
    window->SetOnOffLine(true);
    StartReads(window.get());
    QCoreApplication::processEvents();
    CheckCommands(shell, 0);
    const QList<QByteArray> lines = FuzzBytes(data + 1, size - 1).split('\n');
    for (const QByteArray &line : lines) {
        const qsizetype before = shell.commands.size();
        if (!line.isEmpty() && quint8(line.at(0)) == 0xFF) {
            window->TimerEvent(1000);
        } else {
            const quint8 head = line.isEmpty() ? 0 : quint8(line.at(0));
            QByteArray answer;
            for (qsizetype i = 1; i < line.size() && answer.size() < 96; ++i)
                if (quint8(line.at(i)) >= 32)
                    answer.append(line.at(i));
            window->RXData((head & 0x80) ? 3 : 10, head & 0x3F, QString::fromLatin1(answer));
        }
        QCoreApplication::processEvents();
        CheckCommands(shell, before);
    }
    window->SetOnOffLine(false);
    window.reset();
    QCoreApplication::processEvents();
    return 0;
}

} // namespace WindowFuzz
