// Draws the manual-control window with live values and every page of the adjustment window
// into PNG files, for looking at them: sorvex_adjust_screens <folder> [english.qm]
#include "kalib.h"
#include "link/orderstatus.h"
#include "manuell.h"
#include "recordingshell.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QTabWidget>
#include <QTranslator>

// Feeds fixed device answers straight into RXData, as if the link had delivered them, so the
// grabbed image shows filled meters, fields and sliders.
static void feedManual(TfManuell &w)
{
    w.RXData(OrderAnswered, 0, QStringLiteral("TCS;0;190;812;"));
    // Channel 1's range answer carries no maximum; the manual-control tests show that the window
    // reports such an answer and keeps that slider disabled, so the image shows that state as
    // well.
    w.RXData(OrderAnswered, 0, QStringLiteral("TCS;1;300;"));
    // The tick after the range answers mirrors Rig::range in the manual-control tests, which ticks
    // before it checks the sliders.
    w.TimerEvent(50);
    w.RXData(OrderAnswered, 0, QStringLiteral("TMW;180;1;"));
    w.RXData(OrderAnswered, 0, QStringLiteral("TMG;12345;0;150;100;0;0;0;1;"));
    w.RXData(OrderAnswered, 0, QStringLiteral("TMS;0;656;"));
    // The tag of a TMS answer matches its channel, as the poll sends GMS;1 with tag 1.
    w.RXData(OrderAnswered, 1, QStringLiteral("TMS;1;420;"));
    w.RXData(OrderAnswered, 0, QStringLiteral("TMA;0;311;477;756;"));
}

static void feedKalib(TfKalib &w)
{
    const QStringList answers{"TCC;0;40;2;12;", "TCC;1;41;2;12;",  "TCC;2;25;1;20;",    "TCS;0;190;812;",
                              "TCS;1;205;798;", "TCL;03/25;1200;", "TCD;03/26;2200;",   "TCB;655;5;",
                              "TCA;10132;-3;",  "TCR;17;4;",       "TMA;0;311;477;756;"};
    for (const QString &a : answers) {
        // Picks the order tag from the answer's code and channel: TCC or TCS for channel 1 gives
        // 1, TCC;2 gives 2, the other TCC, TCS and TMA answers give 0, and everything else gives
        // 4; for example "TCB;655;5;" gets tag 4.
        const int tag = a.startsWith(QLatin1String("TCC;1")) || a.startsWith(QLatin1String("TCS;1")) ? 1
                        : a.startsWith(QLatin1String("TCC;2"))                                       ? 2
                        : a.startsWith(QLatin1String("TCC")) || a.startsWith(QLatin1String("TCS"))
                                || a.startsWith(QLatin1String("TMA"))
                            ? 0
                            : 4;
        w.RXData(OrderAnswered, tag, a);
    }
    // Ten TCF answers with tag 10 * c + p and values 0.1234567 * (p + 1) - 0.3 in seven decimals,
    // from -0.1765433 at p = 0 to 0.3172835 at p = 4.
    for (int c = 0; c < 2; ++c)
        for (int p = 0; p < 5; ++p)
            w.RXData(OrderAnswered, 10 * c + p,
                     QStringLiteral("TCF;%1;%2;%3;").arg(c).arg(p).arg(0.1234567 * (p + 1) - 0.3, 0, 'f', 7));
    const QStringList flows{"", "0,3", "0,7", "1,1", "1,5"}, sensors{"160", "300", "450", "620", "900"};
    for (int p = 0; p < 5; ++p) {
        // The first entry of flows is empty and eV00 is never written; only eV01 to eV04 get a
        // value, while eI00 to eI04 all do.
        if (p > 0)
            w.findChild<QLineEdit *>(QStringLiteral("eV0%1").arg(p))->setText(flows[p]);
        w.findChild<QLineEdit *>(QStringLiteral("eI0%1").arg(p))->setText(sensors[p]);
    }
}

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    // Without arguments the images go into the current folder; mkpath creates the folder if
    // needed.
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    QDir().mkpath(folder);
    QTranslator english;
    // English images are drawn only when a second argument names a translation that loads;
    // otherwise the loop runs once and draws German only.
    const bool haveEnglish = argc > 2 && english.load(QString::fromLocal8Bit(argv[2]));
    for (int lang = 0; lang < (haveEnglish ? 2 : 1); ++lang) {
        const QString suffix = lang == 0 ? QStringLiteral("de") : QStringLiteral("en");
        // Once added, the translator stays installed, and the default locale below switches number
        // formatting to match the language.
        if (lang == 1)
            app.installTranslator(&english);
        QLocale::setDefault(lang == 0 ? QLocale(QLocale::German, QLocale::Germany)
                                      : QLocale(QLocale::English, QLocale::UnitedStates));
        RecordingShell shell;
        shell.info.DeviceOnline = true;
        shell.info.FirmwareMajor = 2;
        shell.serviceMode = true;
        shell.settings.SetStr(QStringLiteral("Paths/AdjustLog"), folder);
        {
            // Each window lives in its own block, so it is destroyed before the next one is built
            // on the same shell.
            TfManuell w(shell);
            w.show();
            feedManual(w);
            // Resizing after the values are fed lets the size hint take the filled texts into
            // account.
            w.resize(w.sizeHint());
            app.processEvents();
            w.grab().save(folder + QStringLiteral("/manuell_%1.png").arg(suffix));
        }
        {
            TfKalib w(shell);
            // The prompt returns false at once and shows nothing, so the run never waits on input.
            w.setSerialPrompt([](QWidget *, QString &) { return false; });
            w.show();
            feedKalib(w);
            auto *tabs = w.findChild<QTabWidget *>(QStringLiteral("pcMain"));
            w.resize(w.sizeHint());
            for (int i = 0; i < tabs->count(); ++i) {
                tabs->setCurrentIndex(i);
                // Page 4 is grabbed after btnCalc0 is clicked through its click slot, invoked by
                // name, so the image shows the window after it calculates from the points fed
                // above.
                if (i == 4)
                    w.findChild<QWidget *>(QStringLiteral("btnCalc0"))
                        ->metaObject()
                        ->invokeMethod(w.findChild<QWidget *>(QStringLiteral("btnCalc0")), "click");
                app.processEvents();
                // Files are named kalib_<language>_<page>.png, for example kalib_en_3.png.
                w.grab().save(folder + QStringLiteral("/kalib_%1_%2.png").arg(suffix).arg(i));
            }
        }
    }
    return 0;
}
