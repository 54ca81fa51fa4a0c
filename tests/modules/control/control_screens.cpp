// Draws the device view (both blink phases), the memory monitor after reads and writes and the
// long-time test during a run into PNG files, German and English, for looking at them:
//   sorvex_control_screens <folder>
#include "dauertest.h"
#include "link/orderstatus.h"
#include "mem.h"
#include "recordingshell.h"
#include "remote.h"
#include "shell/language.h"

#include "settings/settings.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

int main(int argc, char **argv)
{
    // This is set before QApplication is built, so the windows draw without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    QDir().mkpath(folder);
    // Holds the long-time test's log files; the folder and its contents go away when main returns.
    QTemporaryDir logDir;
    for (int lang = 0; lang < 2; ++lang) {
        // Processing events right after the switch lets any queued language change be delivered
        // before the windows are built.
        SwitchProgramLanguage(lang);
        QCoreApplication::processEvents();
        const QString suffix = lang ? QStringLiteral("_en") : QStringLiteral("_de");

        {
            RecordingShell shell;
            shell.info.DeviceOnline = true;
            TfRemote w(shell);
            w.show();
            // Answers go straight into RXData with tag 1, as if the device had sent the display
            // text and a TML answer.
            w.RXData(OrderAnswered, 1, QStringLiteral("TMN;Menu|;^ Start;  Programme;12:00;"));
            w.RXData(OrderAnswered, 1, QStringLiteral("TML;8;33;"));
            shell.tick(w);
            // The file name takes the blink phase the window reports, so the images taken after
            // one tick and after nine show whatever phases were reached; if both phases are the
            // same, the second grab overwrites the first.
            w.grab().save(folder + QStringLiteral("/remote_phase%1%2.png").arg(int(w.BlinkPhase())).arg(suffix));
            for (int i = 0; i < 8; ++i)
                shell.tick(w);
            w.grab().save(folder + QStringLiteral("/remote_phase%1%2.png").arg(int(w.BlinkPhase())).arg(suffix));
            // Both the shell's flag and the window are switched, so the offline image shows the
            // window after SetOnOffLine(false).
            shell.info.DeviceOnline = false;
            w.SetOnOffLine(false);
            w.grab().save(folder + QStringLiteral("/remote_offline%1.png").arg(suffix));
        }
        {
            RecordingShell shell;
            shell.info.DeviceOnline = true;
            TfMem w(shell);
            w.show();
            auto *area = w.findChild<QComboBox *>(QStringLiteral("cbTarget"));
            auto *address = w.findChild<QLineEdit *>(QStringLiteral("eAddress"));
            auto *value = w.findChild<QLineEdit *>(QStringLiteral("eWrite"));
            // Writes each of the four areas in turn, with address 16 * (a + 1) and value 40 * a +
            // 7 (16/7, 32/47, 48/87, 64/127), each followed by an answer that echoes area, address
            // and value.
            for (int a = 0; a < 4; ++a) {
                area->setCurrentIndex(a);
                address->setText(QString::number(16 * (a + 1)));
                value->setText(QString::number(40 * a + 7));
                w.findChild<QPushButton *>(QStringLiteral("btnWrite"))->click();
                w.RXData(OrderAnswered, 1, QStringLiteral("THM;%1;%2;%3;").arg(a).arg(16 * (a + 1)).arg(40 * a + 7));
            }
            // Reads area 3 at "$10"; the answer fed back names address 16.
            area->setCurrentIndex(3);
            address->setText(QStringLiteral("$10"));
            w.findChild<QPushButton *>(QStringLiteral("btnRead"))->click();
            w.RXData(OrderAnswered, 0, QStringLiteral("THM;3;16;67;"));
            // A read with "abc" gets no answer, so the image shows how the window deals with an
            // address that is not a number.
            address->setText(QStringLiteral("abc"));
            w.findChild<QPushButton *>(QStringLiteral("btnRead"))->click();
            w.resize(560, 460);
            w.grab().save(folder + QStringLiteral("/mem%1.png").arg(suffix));
        }
        {
            RecordingShell shell;
            shell.info.DeviceOnline = true;
            // The test's log goes into the temporary folder; the other settings give 1000 cycles,
            // a pump set value of 200, flow limits of 0.2 for closing and 0.5 for opening, and a
            // buffer limit of 100.
            shell.settings.SetStr(QStringLiteral("Paths/Log"), logDir.path());
            shell.settings.SetInt(QStringLiteral("ControlTest/Cycles"), 1000);
            shell.settings.SetInt(QStringLiteral("ControlTest/PumpSetValue"), 200);
            shell.settings.SetFloat(QStringLiteral("ControlTest/FlowLimitClose"), 0.2);
            shell.settings.SetFloat(QStringLiteral("ControlTest/FlowLimitOpen"), 0.5);
            shell.settings.SetFloat(QStringLiteral("ControlTest/BufferLimit"), 100);
            TfDauertest w(shell);
            w.show();
            // Both range answers, a TMW and a TMA answer arrive before the start button is
            // clicked, so the run begins with both ranges known.
            w.RXData(OrderAnswered, 0, QStringLiteral("TCS;0;190;812;"));
            w.RXData(OrderAnswered, 0, QStringLiteral("TCS;1;205;798;"));
            w.RXData(OrderAnswered, 0, QStringLiteral("TMW;200;1;"));
            w.RXData(OrderAnswered, 0, QStringLiteral("TMA;0;150;150;540;"));
            w.findChild<QPushButton *>(QStringLiteral("btnTeststart"))->click();
            // Four ticks of the running test, then fresh answers, then ten more ticks, so the
            // image shows the run a few ticks in with those values.
            for (int i = 0; i < 4; ++i)
                shell.tick(w);
            w.RXData(OrderAnswered, 0, QStringLiteral("TMS;0;812;"));
            w.RXData(OrderAnswered, 1, QStringLiteral("TMS;1;500;"));
            w.RXData(OrderAnswered, 0, QStringLiteral("TMF;1090;0;100;150;0;0;0;0;"));
            for (int i = 0; i < 10; ++i)
                shell.tick(w);
            w.grab().save(folder + QStringLiteral("/dauertest%1.png").arg(suffix));
        }
    }
    return 0;
}
