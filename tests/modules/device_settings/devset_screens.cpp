// Draws every page of the device settings window into PNG files, for looking at them:
//   sorvex_devset_screens <folder>
// German and English, online with firmware 2.4 and 2.0, and offline; the preset page filled
// with ten programs.
#include "einstellung.h"
#include "link/orderstatus.h"
#include "recordingshell.h"
#include "shell/language.h"

#include <QApplication>
#include <QDir>
#include <QTabWidget>
#include <QTableWidget>

namespace {

void fill(TfEinstellung &w)
{
    // Lets the window's timer run once before the answers arrive; its effect on the pages depends
    // on TfEinstellung, whose code is not shown here.
    w.TimerEvent(50);
    const QStringList names = {"Luft", "Halle 3", "Staub", "Abgas", "Test",
                               "Kurz", "Lang",    "Nacht", "Büro",  "Probe 10"};
    // Ten TSQ answers fill programs 1 to 10. For n = 10 the flow field is 50 + 140 = 190 and the
    // volume field is 1000. Only even n put values on the second channel.
    for (int n = 1; n <= 10; ++n)
        w.RXData(OrderAnswered, 1,
                 QStringLiteral("TSQ;%1;%2;%3;%4;%5;%6;%7;%8;%9;%10;%11;0;")
                     .arg(n)
                     .arg(names.at(n - 1))
                     .arg(n % 3 == 0 ? 25
                          : n % 2    ? 8
                                     : 1)
                     .arg(50 + 14 * n)
                     .arg(100 * n)
                     .arg(n)
                     .arg(n % 3 == 0 ? 60 : 0)
                     .arg(n % 2 ? 0 : 120)
                     .arg(n % 2 ? 0 : 2500)
                     .arg(n % 2 ? 0 : 9)
                     .arg(0));
    // Three language names, matching the LanguageCount of 3 that main sets in the shell.
    w.RXData(OrderAnswered, 1, "TIL;0;English;");
    w.RXData(OrderAnswered, 1, "TIL;1;Deutsch;");
    w.RXData(OrderAnswered, 1, "TIL;2;Français;");
    for (const char *a : {"TSB;6;", "TSM;6;", "TSL;1;", "TSC;2177;", "TSO;2;", "TSI;10;", "TSJ;12;", "TSE;200;",
                          "TSD;24.06.2025;", "TST;14:32:05;", "TID;1;2.4.1;0;3;1;3;0;10;5;"})
        w.RXData(OrderAnswered, 1, QString::fromLatin1(a));
    // Selecting the third program gives the preset page a highlighted row in the pictures.
    auto *list = w.findChild<QTableWidget *>("lvPreset");
    list->selectRow(2);
}

} // namespace

int main(int argc, char **argv)
{
    // This must be set before QApplication is built, because the platform plugin is chosen then.
    // It lets the tool run without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath();
    QDir().mkpath(folder);

    struct Case
    {
        const char *name;
        int lang;
        int major, minor;
        bool online;
    };
    // Language 0 is used for the de cases and 1 for the en ones. The fw20 cases differ from the
    // fw24 ones only in minor firmware 0.
    const Case cases[] = {
        {"de_fw24", 0, 2, 4, true}, {"en_fw24", 1, 2, 4, true},     {"de_fw20", 0, 2, 0, true},
        {"en_fw20", 1, 2, 0, true}, {"de_offline", 0, 2, 4, false},
    };
    for (const Case &c : cases) {
        SwitchProgramLanguage(c.lang);
        QCoreApplication::processEvents();
        RecordingShell shell;
        shell.info.DeviceOnline = true;
        shell.info.FirmwareMajor = c.major;
        shell.info.FirmwareMinor = c.minor;
        shell.info.LanguageCount = 3;
        shell.info.HasClimate = c.lang == 1;
        TfEinstellung w(shell);
        w.show();
        fill(w);
        // The offline case is filled while the shell reports online. Only afterwards is it
        // switched off, both in the shell info and in the window.
        if (!c.online) {
            shell.info.DeviceOnline = false;
            w.SetOnOffLine(false);
        }
        // The same status message is shown in every case, so the status area appears in each
        // picture.
        w.ShowStatusText(QStringLiteral("Wert muss kleiner oder gleich 240 sein"), true);
        w.resize(1060, 640);
        auto *tabs = w.findChild<QTabWidget *>("pcMain");
        // processEvents after each page switch lets the new page lay out and paint before grab.
        // Files are named like folder/devset_de_fw24_page1.png, with pages counted from 1.
        for (int page = 0; page < tabs->count(); ++page) {
            tabs->setCurrentIndex(page);
            QCoreApplication::processEvents();
            const QString file =
                QStringLiteral("%1/devset_%2_page%3.png").arg(folder, QLatin1String(c.name)).arg(page + 1);
            w.grab().save(file);
        }
    }
    return 0;
}
