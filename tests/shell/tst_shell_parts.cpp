// The main window's parts without a device: status bar panels, system messages and their rich
// text file, identity parse, alarm texts, command line, window layout of the last run, menus,
// closing, routing of finished orders and the language.
#include "link/orderstatus.h"
#include "shelltest.h"

#include "link/frame.h"
#include "link/rs232.h"
#include "link/trafficlog.h"
#include "recordingshell.h"
#include "settings/catalog.h"
#include "settings/inifile.h"
#include "settings/windows/frames/booleanframe.h"
#include "settings/windows/settingsform.h"

#include "link/devicecomm.h"
#include "shell/colors.h"
#include "shell/language.h"
#include "shell/monitorlogic.h"
#include "shell/rtfwriter.h"
#include "shell/windows/dialogs.h"
#include "shell/windows/statuspanels.h"
#include "shell/windows/sysmeld.h"
#include "widgets/bargauge.h"
#include "widgets/led.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLockFile>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTimer>
#include <QToolBar>
#include <QtTest>

namespace {

// A small reader of the rich text we write: the colour table and the text of each paragraph
// with the colour it is drawn in.
QList<TColoredLine> ReadRtf(const QByteArray &rtf)
{
    // Colour table entries in file order. A \cfN index is 1-based into this list and 0 means the
    // default. An empty leading ";" entry never gets added, so in
    // "{\colortbl;\red255\green0\blue0;}" the red entry lands at index 0 and "\cf1" picks it.
    QList<QColor> table;
    QList<TColoredLine> lines;
    QString current;
    // The colour of the paragraph being collected. It is not reset at \par, so it carries over to
    // later paragraphs until the next \cf word changes it.
    QColor color(Qt::black);
    // Each '{' raises the depth and each '}' lowers it. skipDepth holds the depth of the font or
    // colour table group, so the '}' met at that same depth ends the skipping.
    int depth = 0;
    int skipDepth = -1; // inside a destination group we do not show
    bool inColorTable = false;
    // The parts of the colour entry being read. They are stored at its ';' and only if a \red word
    // started the entry.
    int r = 0, g = 0, b = 0;
    bool colorStarted = false;
    int i = 0;
    const int n = rtf.size();
    // Reads a control word after its backslash: the letters, then an optional parameter ('-' or a
    // digit followed by digits). One space after it is the delimiter and is eaten. For "\cf2 rot"
    // this gives word "cf", param "2", and i is left at 'r'.
    auto readWord = [&](QByteArray &word, QByteArray &param) {
        word.clear();
        param.clear();
        while (i < n && QChar::isLetter(uchar(rtf[i])))
            word += rtf[i++];
        if (i < n && (rtf[i] == '-' || QChar::isDigit(uchar(rtf[i])))) {
            param += rtf[i++];
            while (i < n && QChar::isDigit(uchar(rtf[i])))
                param += rtf[i++];
        }
        if (i < n && rtf[i] == ' ')
            ++i;
    };
    // One step handles one group brace, one line break, one control sequence, one colour-table ';'
    // or one text character.
    while (i < n) {
        const char c = rtf[i];
        if (c == '{') {
            ++depth;
            ++i;
            continue;
        }
        if (c == '}') {
            if (depth == skipDepth) {
                skipDepth = -1;
                inColorTable = false;
            }
            --depth;
            ++i;
            continue;
        }
        // Raw line breaks in RTF source are not text, so a writer may break its output anywhere
        // without changing the paragraphs read back.
        if (c == '\r' || c == '\n') {
            ++i;
            continue;
        }
        if (c == '\\') {
            ++i;
            // At the end of the data d becomes 0, which matches none of the escapes and falls
            // through to an empty control word.
            const char d = i < n ? rtf[i] : 0;
            if (d == '\\' || d == '{' || d == '}') {
                // Escaped backslash and braces are literal text. Inside a skipped table they are
                // dropped like everything else there.
                if (skipDepth < 0)
                    current += QLatin1Char(d);
                ++i;
                continue;
            }
            QByteArray word, param;
            readWord(word, param);
            // The font table is skipped whole. Font names and their ';' never reach the text.
            if (word == "fonttbl") {
                skipDepth = depth;
            } else if (word == "colortbl") {
                // The colour table is skipped as text, but inColorTable lets its \red, \green and
                // \blue words and its ';' separators build the list.
                skipDepth = depth;
                inColorTable = true;
            } else if (inColorTable && word == "red") {
                // \red opens an entry. An entry is stored at ';' only when this has been seen.
                r = param.toInt();
                colorStarted = true;
            } else if (inColorTable && word == "green") {
                g = param.toInt();
            } else if (inColorTable && word == "blue") {
                b = param.toInt();
            } else if (skipDepth >= 0) {
                // other words of a skipped group
            } else if (word == "cf") {
                // A \cf index outside 1..size, including 0, falls back to black. For a two-entry
                // table, "\cf3" gives black.
                const int idx = param.toInt();
                color = (idx > 0 && idx <= table.size()) ? table[idx - 1] : QColor(Qt::black);
            } else if (word == "par") {
                // Only \par ends a paragraph. Text after the last \par is never returned, so a
                // writer must close every line with \par to round-trip.
                lines.append({current, color});
                current.clear();
            } else if (word == "tab") {
                current += QLatin1Char('\t');
            } else if (word == "u") {
                current += QChar(ushort(qint16(param.toInt())));
                // Only a '?' fallback is skipped. Any other fallback character would be read as
                // text.
                if (i < n && rtf[i] == '?')
                    ++i; // the fallback character
            }
            continue;
        }
        // Inside the colour table a ';' closes the current entry. Green and blue keep their last
        // values if an entry omits them.
        if (inColorTable && c == ';') {
            if (colorStarted)
                table.append(QColor(r, g, b));
            colorStarted = false;
            ++i;
            continue;
        }
        // Plain characters count only inside the outer group and outside skipped tables. Bytes
        // before the first '{' are dropped.
        if (skipDepth < 0 && depth >= 1)
            current += QLatin1Char(c);
        ++i;
    }
    return lines;
}

// Renders the widget as it is drawn now and reads one pixel. The tests use it to check the colour
// really painted, not only a stored property.
QColor PixelAt(QWidget *w, const QPoint &p)
{
    return w->grab().toImage().pixelColor(p);
}

QString IniPath(const QString &name)
{
    // Puts a file name into the directory that PrivateEnvironment() returns, so every test's INI
    // files sit in one place.
    return PrivateEnvironment().filePath(name);
}

// An INI whose port cannot be opened, so that a shown main window does not search for ports.
QStringList QuietIni(const QStringList &more = {})
{
    // Lines added by the caller come after the [settings/General] header. A key given without its
    // own section, such as "ServiceModules=1", therefore lands in General.
    QStringList lines{QStringLiteral("[settings/General/Com]"), QStringLiteral("ComPort=/nonexistent/ttySorvexTest"),
                      QStringLiteral("[settings/General]")};
    // ConfirmExit=0 is added only when the caller gives no ConfirmExit line of its own, so the key
    // never appears twice. Without it, closing a window would ask a question.
    if (more.filter(QRegularExpression(QStringLiteral("^ConfirmExit="))).isEmpty())
        lines << QStringLiteral("ConfirmExit=0");
    return lines + more;
}

} // namespace

// Each test function, and each data row, starts from a fresh INI file named after the function
// (set up in init). Windows built by the tests are collected so that cleanup can close and free
// them, even after a failed check has returned early.
class TstShellParts : public QObject
{
    Q_OBJECT

private slots:
    // Runs before every data row: it chooses the row's INI path and deletes any file and backup
    // left from an earlier row or run.
    void init();
    // Closes and deletes every collected window, then puts the program language back to German
    // (index 0) for the next test.
    void cleanup();

    void dataPanelFlash_data();
    void dataPanelFlash();
    void panelColors_data();
    void panelColors();

    void systemMessageLimit_data();
    void systemMessageLimit();
    void systemMessageLine();
    void systemMessagesRestoredInPlace();
    void rtfRoundTrip_data();
    void rtfRoundTrip();
    void saveSystemMessages();
    void reportServices_data();
    void reportServices();
    void deviceMessages();

    void identityParse_data();
    void identityParse();
    void alarmTexts_data();
    void alarmTexts();
    void decimalSeparator_data();
    void decimalSeparator();

    void commandLine_data();
    void commandLine();
    void restoredRect_data();
    void restoredRect();
    void storedPositionApplied_data();
    void storedPositionApplied();
    void reopenWindows_data();
    void reopenWindows();
    void menusAndFactories_data();
    void menusAndFactories();
    void confirmExit_data();
    void confirmExit();
    void adjustmentWarning_data();
    void adjustmentWarning();
    void settingsNotWritable();
    void settingsDialogSaveFails();
    void unreadableValueCostsThatKeyOnly();
    void oldSettingsFileTakenOver();
    void missingCommandLineFileIsTold();
    void secondInstance();
    void staleLockTakenOver();
    void openClientTwice();

    void routing_data();
    void routing();
    void tickAndOnlineBroadcast();
    void tickSleepsWithoutWindows();
    void deviceState_data();
    void deviceState();
    void batteryDisplay_data();
    void batteryDisplay();
    void offlineResets();
    void language_data();
    void language();
    void dialogs_data();
    void dialogs();
    void dialogFolder();

private:
    // A shown main window on a quiet INI (plus extra lines); args default to "-C <ini>".
    TestForm1 *makeShown(const QStringList &iniLines, const QStringList &extraArgs = {});
    // Path of the current test's INI file, set anew in init.
    QString FIni;
    // Windows owned by the test object; cleanup deletes them.
    QList<TestForm1 *> FForms;
};

void TstShellParts::init()
{
    // All rows of one data-driven function share this name, so the removal below is what gives
    // each row an empty start.
    FIni = IniPath(QStringLiteral("%1.ini").arg(QString::fromLatin1(QTest::currentTestFunction())));
    QFile::remove(FIni);
    // The backup is removed too, because unreadableValueCostsThatKeyOnly compares the .bak file
    // with what it wrote itself.
    QFile::remove(FIni + QStringLiteral(".bak"));
}

void TstShellParts::cleanup()
{
    for (TestForm1 *f : std::as_const(FForms)) {
        // The window is closed through the path that asks nothing, so cleanup never waits on a
        // question. The settings are saved before the delete.
        f->CloseWithoutQuestion();
        delete f;
    }
    FForms.clear();
    // dialogs and language switch the language at run time, and later tests expect German texts
    // and decimal commas.
    SwitchProgramLanguage(0);
}

TestForm1 *TstShellParts::makeShown(const QStringList &iniLines, const QStringList &extraArgs)
{
    // The INI is written before the window is built, because the window reads it while it is being
    // constructed.
    WriteIni(FIni, iniLines);
    // "-C" and the file come as two separate arguments. Extra arguments, such as a service switch,
    // follow them.
    auto *w = new TestForm1(QStringList{QStringLiteral("-C"), FIni} + extraArgs);
    // The window is recorded before show(), so cleanup frees it whatever happens after this point.
    FForms << w;
    w->show();
    return w;
}

// ------------------------------------------------------------------------------------------------
// status bar

void TstShellParts::dataPanelFlash_data()
{
    // Each event is either a write, which flashes the data panel, or one status bar tick.
    // activeAtEnd says whether the panel is still lit after the sequence.
    QTest::addColumn<QList<int>>("events"); // 1 = write (flash), 0 = tick
    QTest::addColumn<bool>("activeAtEnd");
    QTest::newRow("right after a write") << QList<int>{1} << true;
    QTest::newRow("one tick later") << QList<int>{1, 0} << true;
    // The flash survives one tick and ends on the second. With the 50 ms tick given below, that is
    // 100 ms.
    QTest::newRow("two ticks (100 ms) later") << QList<int>{1, 0, 0} << false;
    QTest::newRow("three ticks later") << QList<int>{1, 0, 0, 0} << false;
    // A new write restarts the count, so after a write, a tick, a write and a tick the panel is
    // still lit.
    QTest::newRow("a second write restarts") << QList<int>{1, 0, 1, 0} << true;
    QTest::newRow("ticks without writes") << QList<int>{0, 0} << false;
}

void TstShellParts::dataPanelFlash()
{
    QFETCH(QList<int>, events);
    QFETCH(bool, activeAtEnd);
    QStatusBar bar;
    TStatusPanels panels;
    // 50 is the tick length in ms that the row names assume.
    panels.InitStatusBar(50, &bar);
    // The bar is sized and shown so the panels get real geometry and pixels to read back.
    bar.resize(600, 24);
    bar.show();
    for (int e : events) {
        if (e)
            panels.FlashDataPanel();
        else
            panels.StatusBarTick();
    }
    QCOMPARE(panels.Panel(TStatusPanels::PanelData).State == spsActive, activeAtEnd);
    // An active data panel is yellow and an idle one olive.
    const QColor expected = activeAtEnd ? SorvexColors::Yellow() : SorvexColors::Olive();
    QCOMPARE(panels.PanelBackColor(TStatusPanels::PanelData), expected);
    // the panel is drawn in that colour
    const QRect r = panels.PanelRect(TStatusPanels::PanelData);
    // The point 3 px inside the panel's corner is used so the frame line is not sampled.
    QCOMPARE(PixelAt(&panels, QPoint(r.left() + 3, r.top() + 3)), expected);
}

void TstShellParts::panelColors_data()
{
    // The action picks a case of the switch in panelColors. The panel is an index into
    // TStatusPanels.
    QTest::addColumn<int>("action");
    QTest::addColumn<int>("panel");
    QTest::addColumn<QString>("text");
    // For rows with invalid colours, the test reads the expected colour from the palette at run
    // time, because style and platform decide it.
    QTest::addColumn<QColor>("back"); // invalid: button face
    QTest::addColumn<QColor>("font"); // invalid: window text
    QTest::newRow("port name") << 0 << 0 << "ttyUSB0" << QColor() << QColor();
    QTest::newRow("port error") << 1 << 0 << "ttyUSB0" << QColor(Qt::white) << SorvexColors::Red();
    QTest::newRow("online") << 2 << 1 << "Online" << SorvexColors::Lime() << QColor();
    // Offline is reached from online (case 3), so the row checks a real change, not the initial
    // look.
    QTest::newRow("offline") << 3 << 1 << "Offline" << SorvexColors::Red() << QColor(Qt::white);
    QTest::newRow("message") << 4 << 3 << "Hallo" << QColor() << QColor();
    QTest::newRow("alarm message") << 5 << 3 << "Hallo" << QColor(Qt::white) << SorvexColors::Red();
    // The cleared message starts as an alarm (case 6). Clearing must reset both the text and the
    // red and white colours.
    QTest::newRow("message cleared") << 6 << 3 << "" << QColor() << QColor();
}

void TstShellParts::panelColors()
{
    QFETCH(int, action);
    QFETCH(int, panel);
    QFETCH(QString, text);
    QFETCH(QColor, back);
    QFETCH(QColor, font);
    QStatusBar bar;
    TStatusPanels panels;
    panels.InitStatusBar(50, &bar);
    bar.resize(700, 24);
    bar.show();
    // Cases 1, 3 and 6 first set a different state, so they test the move back or the added error.
    // Each row starts from fresh panels.
    switch (action) {
    case 0: panels.SetPortPanel(text); break;
    case 1:
        panels.SetPortPanel(text);
        panels.SetPortPanelError(true);
        break;
    case 2: panels.SetOnlinePanel(true); break;
    case 3:
        panels.SetOnlinePanel(true);
        panels.SetOnlinePanel(false);
        break;
    case 4: panels.SetStatusMessage(text, false); break;
    case 5: panels.SetStatusMessage(text, true); break;
    case 6:
        panels.SetStatusMessage(QStringLiteral("x"), true);
        panels.ClearStatusMessage();
        break;
    }
    // The palette is read from the panels widget, where the default colours are resolved.
    if (!back.isValid())
        back = panels.palette().color(QPalette::Button);
    if (!font.isValid())
        font = panels.palette().color(QPalette::WindowText);
    QCOMPARE(panels.Panel(panel).Text, text);
    QCOMPARE(panels.PanelBackColor(panel), back);
    QCOMPARE(panels.PanelFontColor(panel), font);
    const QRect r = panels.PanelRect(panel);
    // The drawn pixel must match the back colour reported for the panel.
    QCOMPARE(PixelAt(&panels, QPoint(r.left() + 2, r.top() + 2)), back);
}

// ------------------------------------------------------------------------------------------------
// system messages

void TstShellParts::systemMessageLimit_data()
{
    // Rows around the limit of 1001 kept lines: exactly at it, one over, two over and far over.
    QTest::addColumn<int>("added");
    QTest::newRow("1000") << 1000;
    QTest::newRow("1001") << 1001;
    QTest::newRow("1002") << 1002;
    QTest::newRow("1500") << 1500;
}

void TstShellParts::systemMessageLimit()
{
    QFETCH(int, added);
    RecordingShell shell;
    TfSysMeld w(shell);
    for (int i = 0; i < added; ++i)
        w.AddSystemMessage(QStringLiteral("line %1").arg(i), Qt::black, true);
    const int kept = qMin(added, 1001);
    QCOMPARE(w.LineCount(), kept);
    auto *memo = w.findChild<QPlainTextEdit *>(QStringLiteral("reMessages"));
    QVERIFY(memo);
    QCOMPARE(memo->document()->blockCount(), kept);
    const int first = added - kept;
    QVERIFY(w.Lines().first().text.endsWith(QStringLiteral(" line %1").arg(first)));
    // The memo's blocks must drop lines in step with the list, not just the list.
    QVERIFY(memo->document()->firstBlock().text().endsWith(QStringLiteral(" line %1").arg(first)));
    QVERIFY(memo->document()->lastBlock().text().endsWith(QStringLiteral(" line %1").arg(added - 1)));
}

void TstShellParts::systemMessageLine()
{
    RecordingShell shell;
    TfSysMeld w(shell);
    // The window starts hidden. A message whose third argument is true is stored without showing
    // it, and one with false shows the window.
    QVERIFY(w.isHidden());
    w.AddSystemMessage(QStringLiteral("leise"), Qt::darkGreen, true);
    QVERIFY(w.isHidden());
    w.AddSystemMessage(QStringLiteral("laut"), Qt::red, false);
    QVERIFY(w.isVisible());
    // The stamp is "dd.mm. hh:mm:ss:zzz " (7 + 12 + 1 = 20 characters) before the text. That is
    // why other tests compare text.mid(20).
    static const QRegularExpression stamp(QStringLiteral("^\\d\\d\\.\\d\\d\\. \\d\\d:\\d\\d:\\d\\d:\\d\\d\\d (.*)$"));
    const auto m1 = stamp.match(w.Lines()[0].text);
    QVERIFY2(m1.hasMatch(), qPrintable(w.Lines()[0].text));
    QCOMPARE(m1.captured(1), QStringLiteral("leise"));
    QCOMPARE(w.Lines()[0].color, QColor(Qt::darkGreen));
    QCOMPARE(w.Lines()[1].color, QColor(Qt::red));
    // the memo shows the line in its colour
    auto *memo = w.findChild<QPlainTextEdit *>(QStringLiteral("reMessages"));
    // A cursor at the start of a block reports no character's format. Moving it one step right
    // makes charFormat() that of the first character.
    QTextCursor c(memo->document()->lastBlock());
    c.movePosition(QTextCursor::Right);
    QCOMPARE(c.charFormat().foreground().color(), QColor(Qt::red));
    // Löschen empties the list, Esc hides the window
    w.findChild<QPushButton *>(QStringLiteral("btnClear"))->click();
    QCOMPARE(w.LineCount(), 0);
    QCOMPARE(memo->document()->toPlainText(), QString());
    QTest::keyClick(&w, Qt::Key_Escape);
    QVERIFY(w.isHidden());
    w.AddSystemMessage(QStringLiteral("wieder"), Qt::red, false);
    QVERIFY(w.isVisible());
    QCOMPARE(w.LineCount(), 1);
}

// The message window reads its stored place each time it is shown again, but restoring it from
// the task bar is not showing it again: it stays where the operator put it.
void TstShellParts::systemMessagesRestoredInPlace()
{
    RecordingShell shell;
    // The window takes its place from the WinPos/Client_4 keys, so Left 60 and Top 50 must give
    // the position (60, 50).
    shell.settings.SetInt(QStringLiteral("WinPos/Client_4/Top"), 50);
    shell.settings.SetInt(QStringLiteral("WinPos/Client_4/Left"), 60);
    TfSysMeld w(shell);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QCOMPARE(w.pos(), QPoint(60, 50));
    // a place where the window fits on the (small) test screen whole
    w.move(10, 20);
    // QTRY is used because on a real window system a move may only be applied after some events.
    QTRY_COMPARE(w.pos(), QPoint(10, 20));
    w.showMinimized();
    QTRY_VERIFY(w.isMinimized());
    w.showNormal();
    QTRY_VERIFY(!w.isMinimized());
    // Events from the restore are processed first, so any repositioning it caused would already
    // show.
    QCoreApplication::processEvents();
    QCOMPARE(w.pos(), QPoint(10, 20));

    // closed and shown again: the place stored at the close
    w.close();
    QVERIFY(w.isHidden());
    w.show();
    // A close stores the current place, and the next show reads it, so the window comes back at
    // (10, 20) and Left is 10 in the settings.
    QTRY_COMPARE(w.pos(), QPoint(10, 20));
    QCOMPARE(shell.settings.GetInt(QStringLiteral("WinPos/Client_4/Left")), 10);
}

void TstShellParts::rtfRoundTrip_data()
{
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QList<QColor>>("colors");
    // The rows cover repeated colours, which must share table entries and still read back right,
    // RTF escapes and tab, and characters outside ASCII.
    QTest::newRow("plain") << QStringList{"eins", "zwei"} << QList<QColor>{Qt::black, Qt::black};
    QTest::newRow("colours") << QStringList{"rot", "blau", "rot", "grün"}
                             << QList<QColor>{Qt::red, Qt::blue, Qt::red, QColor(0, 128, 0)};
    QTest::newRow("rtf specials") << QStringList{"a\\b", "{x}", "Tab\there"}
                                  << QList<QColor>{Qt::black, Qt::red, Qt::blue};
    QTest::newRow("non-ASCII") << QStringList{"Störung Pumpenmotor", "Ä Ö Ü ß €", "µ°"}
                               << QList<QColor>{Qt::red, Qt::black, SorvexColors::Purple()};
}

void TstShellParts::rtfRoundTrip()
{
    QFETCH(QStringList, texts);
    QFETCH(QList<QColor>, colors);
    QList<TColoredLine> lines;
    for (int i = 0; i < texts.size(); ++i)
        lines.append({texts[i], colors[i]});
    // The writer under test turns lines and colours into one RTF document.
    const QByteArray rtf = ColoredLinesToRtf(lines);
    QVERIFY(rtf.startsWith("{\\rtf1"));
    QVERIFY(rtf.trimmed().endsWith('}'));
    for (char c : rtf)
        QVERIFY2(uchar(c) < 0x80, "RTF must be plain ASCII");
    // Reading back with ReadRtf must give the same texts, including tab, braces and backslash, and
    // the same colours, paragraph by paragraph.
    const QList<TColoredLine> back = ReadRtf(rtf);
    QCOMPARE(back.size(), lines.size());
    for (int i = 0; i < lines.size(); ++i) {
        QCOMPARE(back[i].text, lines[i].text);
        QCOMPARE(back[i].color, lines[i].color);
    }
}

void TstShellParts::saveSystemMessages()
{
    RecordingShell shell;
    QTemporaryDir logDir;
    // Paths/Log is the folder the save dialog proposes. Here it is a temporary one.
    shell.settings.SetStr(QStringLiteral("Paths/Log"), logDir.path());
    TfSysMeld w(shell);
    QStringList asked;
    QString chosen = logDir.filePath(QStringLiteral("out.rtf"));
    // The hook stands in for the file dialog. It records the proposed name and returns chosen,
    // which is captured by reference, so changing chosen later changes the answer.
    w.askSaveFileName = [&](const QString &proposed) {
        asked << proposed;
        return chosen;
    };
    // nothing to save: no dialog
    w.findChild<QPushButton *>(QStringLiteral("btnSave"))->click();
    QVERIFY(asked.isEmpty());
    QVERIFY(!QFile::exists(chosen));

    w.AddSystemMessage(QStringLiteral(" ALARM:  Akku ist entladen"), SorvexColors::Red(), true);
    w.AddSystemMessage(QStringLiteral("      : Pumpe: Hallo {1}"), SorvexColors::Blue(), true);
    w.findChild<QPushButton *>(QStringLiteral("btnSave"))->click();
    QCOMPARE(asked.size(), 1);
    // The proposal lies in the log folder. Its name is "Pumpe_", 14 digits and ".rtf".
    QCOMPARE(QFileInfo(asked[0]).absolutePath(), QFileInfo(logDir.path()).absoluteFilePath());
    QVERIFY2(
        QRegularExpression(QStringLiteral("^Pumpe_\\d{14}\\.rtf$")).match(QFileInfo(asked[0]).fileName()).hasMatch(),
        qPrintable(asked[0]));
    QFile f(chosen);
    QVERIFY(f.open(QIODevice::ReadOnly));
    // The file holds the full lines, time stamps included, each in its own colour.
    const QList<TColoredLine> back = ReadRtf(f.readAll());
    QCOMPARE(back.size(), 2);
    QCOMPARE(back[0].text, w.Lines()[0].text);
    QCOMPARE(back[0].color, SorvexColors::Red());
    QCOMPARE(back[1].text, w.Lines()[1].text);
    QCOMPARE(back[1].color, SorvexColors::Blue());

    // a file that cannot be written is reported, not lost silently
    QStringList errors;
    // A second hook catches the error report. A folder that does not exist makes the write fail,
    // and the message must name the chosen path.
    w.showSaveError = [&](const QString &m) { errors << m; };
    chosen = logDir.filePath(QStringLiteral("no/such/folder/out.rtf"));
    w.findChild<QPushButton *>(QStringLiteral("btnSave"))->click();
    QCOMPARE(errors.size(), 1);
    QVERIFY(errors[0].contains(chosen));
}

void TstShellParts::reportServices_data()
{
    // The kind picks which report call is made. line is the text expected after the 20-character
    // stamp. " ALARM: " and six spaces plus ": " are both 8 characters wide.
    QTest::addColumn<int>("kind"); // 0 message, 1 coloured, 2 info
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("alarm");
    QTest::addColumn<QColor>("color");
    QTest::addColumn<QString>("line"); // expected line after the time stamp, empty: none
    QTest::addColumn<QColor>("lineColor");
    QTest::addColumn<bool>("windowShown");
    QTest::addColumn<bool>("panelAlarm");
    // An alarm shows the window, is red and lights the message panel.
    QTest::newRow("alarm") << 0 << "Akku" << true << QColor() << " ALARM: Akku" << SorvexColors::Red() << true << true;
    QTest::newRow("message") << 0 << "Akku" << false << QColor() << "      : Akku" << QColor(Qt::black) << false
                             << false;
    // An empty alarm adds no line and leaves the window hidden, but the panel still shows the
    // alarm state.
    QTest::newRow("empty alarm") << 0 << "" << true << QColor() << "" << QColor() << false << true;
    // A coloured report keeps its own colour and, like a plain message, leaves the window hidden.
    QTest::newRow("coloured") << 1 << "Hallo" << false << QColor(Qt::blue) << "      : Hallo" << QColor(Qt::blue)
                              << false << false;
    QTest::newRow("info") << 2 << "Info" << false << QColor() << "      : Info" << QColor(Qt::black) << false << false;
}

void TstShellParts::reportServices()
{
    QFETCH(int, kind);
    QFETCH(QString, text);
    QFETCH(bool, alarm);
    QFETCH(QColor, color);
    QFETCH(QString, line);
    QFETCH(QColor, lineColor);
    QFETCH(bool, windowShown);
    QFETCH(bool, panelAlarm);
    WriteIni(FIni, QuietIni());
    // The window is built but not shown. Its message window exists from construction on.
    TestForm1 w(QStringList{QStringLiteral("-C"), FIni});
    QVERIFY(w.SysMeld()->isHidden());
    if (kind == 0)
        w.ReportMessage(text, alarm);
    else if (kind == 1)
        w.ReportColoredMessage(text, color);
    else
        w.ReportInfo(text);
    QCOMPARE(w.SysMeld()->isVisible(), windowShown);
    // The status bar's message panel repeats the reported text in every row.
    const TStatus &panel = w.StatusPanels()->Panel(TStatusPanels::PanelMessage);
    QCOMPARE(panel.Text, text);
    QCOMPARE(panel.State == spsActive, panelAlarm);
    if (line.isEmpty()) {
        QCOMPARE(w.SysMeld()->LineCount(), 0);
    } else {
        QCOMPARE(w.SysMeld()->LineCount(), 1);
        QCOMPARE(w.SysMeld()->Lines()[0].text.mid(20), line);
        QCOMPARE(w.SysMeld()->Lines()[0].color, lineColor);
    }
}

void TstShellParts::deviceMessages()
{
    WriteIni(FIni, QuietIni());
    TestForm1 w(QStringList{QStringLiteral("-C"), FIni});
    // as the worker decodes them: a message, a damaged message, a line that is no message
    w.Monitor()->DebugMessage(DecodeDeviceMessage(BuildCommandLine(QStringLiteral("TIM;Filter wechseln")).chopped(2)));
    w.Monitor()->DebugMessage(DecodeDeviceMessage(QByteArrayLiteral("TIM;Filter wechseln;01234")));
    w.Monitor()->DebugMessage(DecodeDeviceMessage(QByteArrayLiteral("XY\rZW")));
    // Device messages are blue, are all listed, and never open the message window.
    QCOMPARE(w.SysMeld()->LineCount(), 3);
    QCOMPARE(w.SysMeld()->Lines()[0].text.mid(20), QStringLiteral("      : Pumpe: Filter wechseln"));
    QCOMPARE(w.SysMeld()->Lines()[0].color, SorvexColors::Blue());
    QCOMPARE(w.SysMeld()->Lines()[1].text.mid(20),
             QStringLiteral("      : Pumpe: Filter wechseln (Meldung gestört, Prüfsumme falsch)"));
    QCOMPARE(w.SysMeld()->Lines()[1].color, SorvexColors::Blue());
    QCOMPARE(w.SysMeld()->Lines()[2].text.mid(20), QStringLiteral("      : Pumpe: XY<13>ZW"));
    QVERIFY(w.SysMeld()->isHidden());
}

// ------------------------------------------------------------------------------------------------
// device information

void TstShellParts::identityParse_data()
{
    // major, minor and patch come from the dotted version. number is major*100 + minor*10 (2.4
    // gives 240, 3.10 gives 400), and text is "major.minor.patch" with -1 for a missing patch.
    QTest::addColumn<QString>("data");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("major");
    QTest::addColumn<int>("minor");
    QTest::addColumn<int>("patch");
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("large");
    QTest::addColumn<bool>("climate");
    QTest::addColumn<int>("languages");
    QTest::addColumn<int>("limit1");
    QTest::addColumn<int>("limit2");
    // The fields after the version give the large-memory flag, the climate flag, the language
    // count, and the two interval limits in the last two places.
    QTest::newRow("full") << "TID;1;2.4.1;0;1;1;3;0;15;7;" << true << 2 << 4 << 1 << 240 << "2.4.1" << true << true << 3
                          << 15 << 7;
    QTest::newRow("no patch, no limits") << "TID;1;3.10;0;6;0;2;" << true << 3 << 10 << -1 << 400 << "3.10.-1" << false
                                         << false << 2 << 10 << 5;
    // Blank limit fields keep the defaults of 10 and 5 instead of becoming 0.
    QTest::newRow("blank limits keep defaults")
        << "TID;1;1.2.3;0;0;0;1;0; ; ;" << true << 1 << 2 << 3 << 120 << "1.2.3" << false << false << 1 << 10 << 5;
    // A bad version makes the parse fail and leaves major and minor at 0, yet the fields after it
    // are still read.
    QTest::newRow("bad version") << "TID;1;x.2.3;0;1;1;3;" << false << 0 << 0 << 3 << 0 << "0.0.3" << true << true << 3
                                 << 10 << 5;
    // A line that is not "TID" fails with nothing read, but the limits are still reset to 10 and
    // 5.
    QTest::newRow("not TID") << "TIN;1;2.4.1;" << false << 0 << 0 << -1 << 0 << "0.0.-1" << false << false << 0 << 10
                             << 5;
    QTest::newRow("minimal") << "TID;1;5.0;" << true << 5 << 0 << -1 << 500 << "5.0.-1" << false << false << 0 << 10
                             << 5;
}

void TstShellParts::identityParse()
{
    QFETCH(QString, data);
    QFETCH(bool, ok);
    TDeviceInfo info;
    // Values other than the defaults are set first, so each row proves that the parse itself
    // writes 10 and 5 back.
    info.IntervalLimit1 = 99; // reset to the defaults before every parse
    info.IntervalLimit2 = 98;
    QCOMPARE(ParseIdentity(data, info), ok);
    QTEST(info.FirmwareMajor, "major");
    QTEST(info.FirmwareMinor, "minor");
    QTEST(info.FirmwarePatch, "patch");
    QTEST(info.FirmwareNumber, "number");
    QTEST(info.FirmwareText, "text");
    QTEST(info.LargeMemory, "large");
    QTEST(info.HasClimate, "climate");
    QTEST(info.LanguageCount, "languages");
    QTEST(info.IntervalLimit1, "limit1");
    QTEST(info.IntervalLimit2, "limit2");
}

void TstShellParts::alarmTexts_data()
{
    // Four alarm words, one bit per alarm. The list puts power alarms before channel 1 and channel
    // 2, and every text starts with a space.
    QTest::addColumn<int>("system");
    QTest::addColumn<int>("ch1");
    QTest::addColumn<int>("ch2");
    QTest::addColumn<int>("power");
    QTest::addColumn<QStringList>("texts");
    QTest::newRow("none") << 0 << 0 << 0 << 0 << QStringList{};
    QTest::newRow("battery") << 0 << 0 << 0 << 1 << QStringList{" Akku ist entladen"};
    QTest::newRow("power both") << 0 << 0 << 0 << 3 << QStringList{" Akku ist entladen", " Störung Pumpenmotor"};
    // 0x2F has bits 0, 1, 2, 3 and 5 set, giving five system texts in bit order.
    QTest::newRow("system all") << 0x2F << 0 << 0 << 0
                                << QStringList{" Problem variable Daten", " Problem mit Probenahmespeicherverwaltung",
                                               " Problem mit den Konfigurationsdaten",
                                               " Problem mit Justagedaten (nicht Sensorjustagen)",
                                               " Drucksensor Vorratsbehälter gestört"};
    // Bit 4 of the system word has no text, so 0x10 alone gives an empty list.
    QTest::newRow("system bit 4 has no text") << 0x10 << 0 << 0 << 0 << QStringList{};
    // Power 2 is bit 1 only (the motor text). Channel 1 = 2 gives its bit-1 text, and channel 2 =
    // 3 gives both texts in bit order.
    QTest::newRow("channels in order") << 0 << 2 << 3 << 2
                                       << QStringList{" Störung Pumpenmotor", " Kanal 1: Strömungssensor ist gestört",
                                                      " Kanal 2: Justagedaten sind ungültig",
                                                      " Kanal 2: Strömungssensor ist gestört"};
}

void TstShellParts::alarmTexts()
{
    QFETCH(int, system);
    QFETCH(int, ch1);
    QFETCH(int, ch2);
    QFETCH(int, power);
    QTEST(AlarmTexts(TAlarmWords{system, ch1, ch2, power}), "texts");
}

void TstShellParts::decimalSeparator_data()
{
    // Either separator in the input comes out as the separator of the given locale. A number with
    // no separator is left alone.
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("in");
    QTest::addColumn<QString>("out");
    QTest::newRow("de point") << "de_DE"
                              << "7.9"
                              << "7,9";
    QTest::newRow("de comma") << "de_DE"
                              << "21,5"
                              << "21,5";
    QTest::newRow("en comma") << "en_US"
                              << "21,5"
                              << "21.5";
    QTest::newRow("en point") << "en_US"
                              << "1013.2"
                              << "1013.2";
    QTest::newRow("integer") << "de_DE"
                             << "1013"
                             << "1013";
}

void TstShellParts::decimalSeparator()
{
    QFETCH(QString, locale);
    QFETCH(QString, in);
    QTEST(LocalizeDecimal(in, QLocale(locale)), "out");
}

// ------------------------------------------------------------------------------------------------
// command line and start-up

void TstShellParts::commandLine_data()
{
    // The rows cover the joined and separate -C forms, a lower-case -c, a -C with no file after
    // it, and a missing file. The service switch may stand anywhere and in any case, but a word
    // that follows -C is read as a file name.
    QTest::addColumn<QStringList>("args"); // "%INI%" stands for an existing settings file
    QTest::addColumn<bool>("service");
    QTest::addColumn<bool>("usesGivenFile");
    QTest::newRow("-Cfile") << QStringList{"-C%INI%"} << false << true;
    QTest::newRow("-C file") << QStringList{"-C", "%INI%"} << false << true;
    QTest::newRow("-c file") << QStringList{"-c", "%INI%"} << false << true;
    QTest::newRow("-C last") << QStringList{"%INI%", "-C"} << false << false;
    QTest::newRow("missing file") << QStringList{"-C", "%INI%.missing"} << false << false;
    QTest::newRow("SERVICE") << QStringList{"SERVICE", "-C", "%INI%"} << true << true;
    QTest::newRow("service") << QStringList{"-C%INI%", "service"} << true << true;
    // "service" directly after -C is taken as the settings file name, which does not exist, so
    // there is no service mode and the default file is used.
    QTest::newRow("a file name is no switch") << QStringList{"-C", "service"} << false << false;
    QTest::newRow("Servicemode is no switch") << QStringList{"Servicemode", "-C%INI%"} << false << true;
}

void TstShellParts::commandLine()
{
    QFETCH(QStringList, args);
    QFETCH(bool, service);
    QFETCH(bool, usesGivenFile);
    WriteIni(FIni, QuietIni());
    // The placeholder is replaced in place, inside joined forms such as "-C%INI%" and
    // "%INI%.missing" too.
    for (QString &a : args)
        a.replace(QStringLiteral("%INI%"), FIni);
    TestForm1 w(args);
    QCOMPARE(w.ServiceMode(), service);
    // Service mode shows the counter values action and the second service menu, and hides them
    // otherwise.
    QCOMPARE(w.Action(QStringLiteral("actCounterValues"))->isVisible(), service);
    QCOMPARE(w.findChild<QMenu *>(QStringLiteral("mnuService2"))->menuAction()->isVisible(), service);
    const QString file = w.SettingsFileName();
    if (usesGivenFile)
        QCOMPARE(QFileInfo(file).canonicalFilePath(), QFileInfo(FIni).canonicalFilePath());
    else
        QVERIFY2(QFileInfo(file).fileName() == QLatin1String("Sorvex.ini") && QFileInfo(file) != QFileInfo(FIni),
                 qPrintable(file));
    // Whichever file was chosen is stored in General/IniFile.
    QCOMPARE(w.Settings().GetStr(QStringLiteral("General/IniFile")), file);
}

void TstShellParts::restoredRect_data()
{
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<QRect>("expected");
    // Design size 822 x 548 on a 1280 x 1024 screen. A stored height of 180 or less and a width of
    // 480 fall back to the design size, and a left or top of -40 centres the window on that axis.
    const QSize design(822, 548);
    // screen 1280 x 1024 at the origin
    QTest::newRow("as stored") << 30 << 40 << 900 << 600 << QRect(40, 30, 900, 600);
    QTest::newRow("height 150 ignored") << 30 << 40 << 900 << 150 << QRect(40, 30, 900, 548);
    QTest::newRow("height 180 ignored") << 30 << 40 << 900 << 180 << QRect(40, 30, 900, 548);
    QTest::newRow("height 181 taken") << 30 << 40 << 900 << 181 << QRect(40, 30, 900, 181);
    QTest::newRow("width 480 ignored") << 30 << 40 << 480 << 600 << QRect(40, 30, 822, 600);
    // The centred left is (1280 - 900) / 2 = 190. At -39 the stored left is kept as it is.
    QTest::newRow("left -40 centres") << 30 << -40 << 900 << 600 << QRect((1280 - 900) / 2, 30, 900, 600);
    QTest::newRow("left -39 kept") << 30 << -39 << 900 << 600 << QRect(-39, 30, 900, 600);
    // The centred top is (1024 - 600) / 2 = 212.
    QTest::newRow("top -40 centres") << -40 << 10 << 900 << 600 << QRect(10, (1024 - 600) / 2, 900, 600);
    QTest::newRow("both centred, design size")
        << -100 << -100 << 100 << 100 << QRect((1280 - 822) / 2, (1024 - 548) / 2, 822, 548);
    Q_UNUSED(design);
}

void TstShellParts::restoredRect()
{
    QFETCH(int, top);
    QFETCH(int, left);
    QFETCH(int, width);
    QFETCH(int, height);
    // The rule is a plain function of the stored values, the design size and the screen, so no
    // window is needed.
    QTEST(RestoredMainWindowRect(top, left, width, height, QSize(822, 548), QRect(0, 0, 1280, 1024)), "expected");
}

void TstShellParts::storedPositionApplied_data()
{
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("heightTaken");
    QTest::addColumn<bool>("widthTaken");
    QTest::newRow("both taken") << 610 << 930 << true << true;
    QTest::newRow("height 150") << 150 << 930 << false << true;
    QTest::newRow("width 300") << 610 << 300 << true << false;
}

void TstShellParts::storedPositionApplied()
{
    QFETCH(int, height);
    QFETCH(int, width);
    QFETCH(bool, heightTaken);
    QFETCH(bool, widthTaken);
    // Client_0 holds the main window's own place.
    TestForm1 *w = makeShown(
        QuietIni({QStringLiteral("[settings/WinPos/Client_0]"), QStringLiteral("Top=20"), QStringLiteral("Left=30"),
                  QStringLiteral("Width=%1").arg(width), QStringLiteral("Height=%1").arg(height)}));
    QVERIFY(w->StartupDone());
    if (heightTaken)
        QCOMPARE(w->height(), height);
    else
        QVERIFY(w->height() != height && w->height() >= 548 - 1);
    if (widthTaken)
        QCOMPARE(w->width(), width);
    else
        QVERIFY(w->width() != width);
    // the position is written back at exit
    w->resize(1000, 700);
    w->CloseWithoutQuestion();
    const QString ini = ReadText(FIni);
    QVERIFY2(ini.contains(QLatin1String("Width=1000")) && ini.contains(QLatin1String("Height=700")), qPrintable(ini));
}

void TstShellParts::reopenWindows_data()
{
    // Every window is stored as open. The rows say which of them reopen in normal use, with
    // service modules switched on, and in service mode.
    QTest::addColumn<bool>("serviceModules");
    QTest::addColumn<bool>("service");
    QTest::addColumn<QList<int>>("reopened");
    QTest::newRow("normal") << false << false << QList<int>{1, 10, 11};
    QTest::newRow("service modules") << true << false << QList<int>{1, 3, 5, 6, 10, 11, 12};
    QTest::newRow("service mode") << false << true << QList<int>{1, 2, 3, 5, 6, 7, 8, 9, 10, 11, 12};
}

void TstShellParts::reopenWindows()
{
    QFETCH(bool, serviceModules);
    QFETCH(bool, service);
    QFETCH(QList<int>, reopened);
    const QList<int> all{1, 2, 3, 5, 6, 7, 8, 9, 10, 11, 12};
    // Every id is registered, so each one has a window to open.
    ProbeRegistration reg(all);
    QStringList lines = QuietIni({QStringLiteral("ServiceModules=%1").arg(serviceModules ? 1 : 0)});
    for (int id : all)
        lines << QStringLiteral("[settings/WinPos/Client_%1]").arg(id) << QStringLiteral("Open=1");
    TestForm1 *w = makeShown(lines, service ? QStringList{QStringLiteral("Service")} : QStringList{});
    QVERIFY(w->StartupDone());
    for (int id : all)
        QVERIFY2(w->ClientIsOpen(id) == reopened.contains(id), qPrintable(QString::number(id)));
    // No extra sub-windows appear beyond the reopened ones.
    QCOMPARE(w->MdiArea()->subWindowList().size(), reopened.size());
    // Reopening at start-up counts no adjustment warning.
    QCOMPARE(w->adjustmentWarnings, 0);
    w->CloseWithoutQuestion();
    // A fresh settings object is built with the program's definitions and read from the saved
    // file. The Open flags there must match what actually reopened, so windows that were not
    // reopened are now stored as closed.
    TSettings check;
    BuildProgramSettings(check);
    check.ReadFromFile(FIni);
    for (int id : all)
        QVERIFY2(check.GetBool(QStringLiteral("WinPos/Client_%1/Open").arg(id)) == reopened.contains(id),
                 qPrintable(QString::number(id)));
}

void TstShellParts::menusAndFactories_data()
{
    QTest::addColumn<bool>("serviceModules");
    QTest::addColumn<bool>("service");
    QTest::newRow("normal") << false << false;
    QTest::newRow("service modules") << true << false;
    QTest::newRow("service mode") << false << true;
}

void TstShellParts::menusAndFactories()
{
    QFETCH(bool, serviceModules);
    QFETCH(bool, service);
    // Only windows 1, 2 and 3 are registered, which makes the actions for the others disabled
    // whatever the menu rule says.
    ProbeRegistration reg({1, 3, 2}); // only these windows exist
    TestForm1 *w = makeShown(QuietIni({QStringLiteral("ServiceModules=%1").arg(serviceModules ? 1 : 0)}),
                             service ? QStringList{QStringLiteral("service")} : QStringList{});
    // The first service menu shows with service modules or in service mode. The second shows only
    // in service mode.
    const bool serviceMenu = serviceModules || service;
    QCOMPARE(w->findChild<QMenu *>(QStringLiteral("mnuService"))->menuAction()->isVisible(), serviceMenu);
    QCOMPARE(w->findChild<QMenu *>(QStringLiteral("mnuService2"))->menuAction()->isVisible(), service);
    for (const char *name :
         {"actAdjustment", "actFirmwareUpgrade", "actTextConfig", "actManualControl", "actServiceInformation"})
        QCOMPARE(w->Action(QString::fromLatin1(name))->isVisible(), serviceMenu);
    // entries without a window stay disabled, the others follow the menu rule
    QCOMPARE(w->Action(QStringLiteral("actDeviceSettings"))->isEnabled(), true);
    QCOMPARE(w->Action(QStringLiteral("actSamplingData"))->isEnabled(), false);
    QCOMPARE(w->Action(QStringLiteral("actFirmwareUpgrade"))->isEnabled(), serviceMenu);
    QCOMPARE(w->Action(QStringLiteral("actManualControl"))->isEnabled(), false);
    QCOMPARE(w->Action(QStringLiteral("actCounterValues"))->isEnabled(), service); // hidden actions are disabled
    // captions, access keys and shortcuts
    QCOMPARE(w->Action(QStringLiteral("actSystemMessages"))->text(), QStringLiteral("&Systemmeldungen"));
    QCOMPARE(w->Action(QStringLiteral("actSystemMessages"))->shortcut(), QKeySequence(Qt::Key_F3));
    QCOMPARE(w->Action(QStringLiteral("actDeviceSettings"))->shortcut(), QKeySequence(Qt::Key_F2));
    QCOMPARE(w->Action(QStringLiteral("actSamplingData"))->shortcut(), QKeySequence(Qt::Key_F6));
    QCOMPARE(w->findChild<QMenu *>(QStringLiteral("mnuService2"))->title(), QStringLiteral("S&ervice2"));
    // the tool bar: its actions in order with separators
    auto *tb = w->findChild<QToolBar *>(QStringLiteral("ToolBar1"));
    QStringList order;
    // The tool bar is read in order. Separators become "|", and actions without an object name are
    // left out.
    for (QAction *a : tb->actions()) {
        if (a->isSeparator())
            order << QStringLiteral("|");
        else if (!a->objectName().isEmpty())
            order << a->objectName();
    }
    QCOMPARE(order.join(QLatin1Char(' ')),
             QStringLiteral(
                 "actSystemMessages | actProgramSettings | actDeviceSettings actDeviceView actSamplingData | "
                 "actAdjustment actManualControl actTextConfig actFirmwareUpgrade actServiceInformation | actExit"));
    // choosing an entry opens its window; F3 toggles the system messages
    w->Action(QStringLiteral("actDeviceSettings"))->trigger();
    QVERIFY(w->ClientIsOpen(1));
    // F3 is checked as a toggle from whatever state the window is in, so the test does not depend
    // on start-up showing it.
    const bool before = w->SysMeld()->isVisible();
    w->Action(QStringLiteral("actSystemMessages"))->trigger();
    QCOMPARE(w->SysMeld()->isVisible(), !before);
    w->Action(QStringLiteral("actSystemMessages"))->trigger();
    QCOMPARE(w->SysMeld()->isVisible(), before);
}

void TstShellParts::confirmExit_data()
{
    QTest::addColumn<bool>("confirm");
    QTest::addColumn<bool>("answer");
    QTest::addColumn<int>("questions");
    QTest::addColumn<bool>("closed");
    QTest::newRow("off") << false << false << 0 << true;
    QTest::newRow("on, yes") << true << true << 1 << true;
    QTest::newRow("on, no") << true << false << 1 << false;
}

void TstShellParts::confirmExit()
{
    QFETCH(bool, confirm);
    QFETCH(bool, answer);
    QFETCH(int, questions);
    QFETCH(bool, closed);
    // answerYes is what the hooked question returns. questions counts how often the program asked.
    TestForm1 *w = makeShown(QuietIni({QStringLiteral("ConfirmExit=%1").arg(confirm ? 1 : 0)}));
    w->answerYes = answer;
    w->Action(QStringLiteral("actExit"))->trigger();
    QCOMPARE(w->questions, questions);
    if (questions)
        QCOMPARE(w->lastQuestion, QStringLiteral("Programm wirklich beenden?"));
    QCOMPARE(w->isVisible(), !closed);
    // the settings are written only when the program really closes
    QCOMPARE(ReadText(FIni).contains(QLatin1String("[settings/WinPos/Client_0]")), closed);
}

void TstShellParts::adjustmentWarning_data()
{
    QTest::addColumn<bool>("service");
    QTest::addColumn<bool>("accept");
    QTest::addColumn<int>("warnings");
    QTest::addColumn<bool>("opened");
    QTest::newRow("service mode: no warning") << true << false << 0 << true;
    QTest::newRow("accepted") << false << true << 1 << true;
    QTest::newRow("cancelled") << false << false << 1 << false;
}

void TstShellParts::adjustmentWarning()
{
    QFETCH(bool, service);
    QFETCH(bool, accept);
    QFETCH(int, warnings);
    QFETCH(bool, opened);
    // Only window 9 is registered. ServiceModules=1 keeps the adjustment action visible outside
    // service mode.
    ProbeRegistration reg({9});
    TestForm1 *w = makeShown(QuietIni({QStringLiteral("ServiceModules=1")}),
                             service ? QStringList{QStringLiteral("Service")} : QStringList{});
    // The hooked warning returns this answer. adjustmentWarnings counts how often it was shown.
    w->acceptAdjustment = accept;
    w->Action(QStringLiteral("actAdjustment"))->trigger();
    QCOMPARE(w->adjustmentWarnings, warnings);
    QCOMPARE(w->ClientIsOpen(9), opened);
}

void TstShellParts::settingsNotWritable()
{
    QTemporaryDir dir;
    const QString ini = dir.filePath(QStringLiteral("gone.ini"));
    WriteIni(ini, QuietIni());
    auto *w = new TestForm1(QStringList{QStringLiteral("-C"), ini});
    FForms << w;
    w->show();
    QVERIFY(w->StartupDone());
    // the settings file cannot be replaced: a folder stands in its place
    QVERIFY(QFile::remove(ini));
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("gone.ini")));
    QVERIFY(QDir(ini).mkdir(QStringLiteral("x")));
    w->CloseWithoutQuestion();
    QVERIFY(!w->isVisible()); // the program still ends
    // Exactly one warning, with a fixed head and some error text after it.
    QCOMPARE(w->warnings.size(), 1);
    QVERIFY2(
        w->warnings[0].startsWith(QStringLiteral("Konfiguration konnte nicht gespeichert werden.\nFehlermeldung:\n")),
        qPrintable(w->warnings[0]));
    QVERIFY(w->warnings[0].size()
            > QStringLiteral("Konfiguration konnte nicht gespeichert werden.\nFehlermeldung:\n").size());
}

void TstShellParts::settingsDialogSaveFails()
{
    QTemporaryDir dir;
    // The settings file sits in its own folder, which is later replaced by a file of the same
    // name.
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("conf")));
    const QString ini = dir.filePath(QStringLiteral("conf/Sorvex.ini"));
    WriteIni(ini, QuietIni({QStringLiteral("ServiceModules=0")}));
    auto *w = new TestForm1(QStringList{QStringLiteral("-C"), ini});
    FForms << w;
    w->show();
    QVERIFY(w->StartupDone());
    QVERIFY(!w->Action(QStringLiteral("actTextConfig"))->isVisible());
    // the settings file cannot be written any more: its folder is a file now
    QVERIFY(QDir(dir.filePath(QStringLiteral("conf"))).removeRecursively());
    // WriteIni creates a plain file with the folder's name, so no path inside "conf" can be
    // written.
    WriteIni(dir.filePath(QStringLiteral("conf")), {QStringLiteral("not a folder")});

    // the operator turns the service modules on in the real dialog and saves
    bool edited = false;
    // Triggering the action runs the settings dialog modally, so the test only regains control
    // through this timer, which fires inside the dialog's event loop.
    QTimer poll;
    poll.setInterval(20);
    // The edited flag makes the timer act once. Without it, later ticks would edit and save again
    // while the dialog closes.
    connect(&poll, &QTimer::timeout, w, [&] {
        auto *form = qobject_cast<TFSettingsForm *>(QApplication::activeModalWidget());
        if (!form || !form->isVisible() || edited)
            return;
        edited = true;
        QVERIFY(form->SelectGroup(QStringLiteral("General")));
        // The node for ServiceModules is cast as a value node. Its frame is checked to be a
        // boolean frame before the check box is used.
        auto *node = static_cast<TValueNode *>(form->GetNodeByPath(QStringLiteral("General/ServiceModules")));
        auto *frame = dynamic_cast<TBooleanFrame *>(node->frame);
        QVERIFY(frame);
        frame->CheckBox1->setChecked(true);
        QTest::mouseClick(form->btnSave, Qt::LeftButton);
        // reject() closes the dialog after the save, so trigger() returns to the test.
        form->reject();
    });
    poll.start();
    w->Action(QStringLiteral("actProgramSettings"))->trigger();
    poll.stop();
    QVERIFY(edited);

    // told as at exit ...
    QCOMPARE(w->warnings.size(), 1);
    const QString head = QStringLiteral("Konfiguration konnte nicht gespeichert werden.\nFehlermeldung:\n");
    QVERIFY2(w->warnings[0].startsWith(head) && w->warnings[0].size() > head.size(), qPrintable(w->warnings[0]));
    // ... and what the operator chose is in force, nothing fell back to a default
    QCOMPARE(w->Settings().GetBool(QStringLiteral("General/ServiceModules")), true);
    QVERIFY(w->Action(QStringLiteral("actTextConfig"))->isVisible());
    // Keys the operator did not touch keep their loaded values. The port stays the unusable one,
    // so no port search is started.
    QCOMPARE(w->Settings().GetBool(QStringLiteral("General/ConfirmExit")), false);
    QCOMPARE(w->Settings().GetStr(QStringLiteral("General/Com/ComPort")), QStringLiteral("/nonexistent/ttySorvexTest"));
    QVERIFY(!w->LinkBlocked()); // no port search started
    // The file standing in the folder's place is left as written, with WriteIni's line break after
    // its one line.
    QCOMPARE(ReadText(dir.filePath(QStringLiteral("conf"))), QStringLiteral("not a folder\n"));
}

void TstShellParts::unreadableValueCostsThatKeyOnly()
{
    // a German hand edit in one float key, good keys after it
    TestForm1 *w = makeShown(QuietIni({QStringLiteral("[settings/ControlTest]"), QStringLiteral("FlowLimitClose=0,5"),
                                       QStringLiteral("FlowLimitOpen=2.5"), QStringLiteral("BufferLimit=4"),
                                       QStringLiteral("Async=1"), QStringLiteral("WaitTime=9")}));
    QVERIFY(w->StartupDone());
    // The bytes on disk before any save are kept, to be compared with the backup later.
    const QByteArray before = ReadText(FIni).toUtf8();
    TSettings &s = w->Settings();
    QCOMPARE(s.GetFloat(QStringLiteral("ControlTest/FlowLimitClose")), 0.0);
    QCOMPARE(s.GetFloat(QStringLiteral("ControlTest/FlowLimitOpen")), 2.5);
    QCOMPARE(s.GetFloat(QStringLiteral("ControlTest/BufferLimit")), 4.0);
    QCOMPARE(s.GetBool(QStringLiteral("ControlTest/Async")), true);
    QCOMPARE(s.GetInt(QStringLiteral("ControlTest/WaitTime")), 9);
    // the operator is told which key, and where the file as it is will be kept
    const QString backup = FIni + QStringLiteral(".bak");
    bool keyNamed = false, backupNamed = false;
    // The system messages must name the bad key with its raw value, in red, and the backup path in
    // native separators.
    for (const TColoredLine &l : w->SysMeld()->Lines()) {
        if (l.text.contains(QLatin1String("FlowLimitClose=0,5"))) {
            keyNamed = true;
            QCOMPARE(l.color, SorvexColors::Red());
        }
        if (l.text.contains(QDir::toNativeSeparators(backup)))
            backupNamed = true;
    }
    QVERIFY(keyNamed);
    QVERIFY(backupNamed);

    // the exit save keeps the good keys and the file as it was
    w->CloseWithoutQuestion();
    // The save at exit succeeds with no warning, writes the bad key as "0" and leaves the others
    // as they were.
    QVERIFY(w->warnings.isEmpty());
    const TIniFile saved(FIni);
    const QString sec = QStringLiteral("settings/ControlTest");
    QCOMPARE(saved.readString(sec, QStringLiteral("FlowLimitClose"), QString()), QStringLiteral("0"));
    QCOMPARE(saved.readString(sec, QStringLiteral("FlowLimitOpen"), QString()), QStringLiteral("2.5"));
    QCOMPARE(saved.readString(sec, QStringLiteral("BufferLimit"), QString()), QStringLiteral("4"));
    QCOMPARE(saved.readString(sec, QStringLiteral("Async"), QString()), QStringLiteral("1"));
    QCOMPARE(saved.readString(sec, QStringLiteral("WaitTime"), QString()), QStringLiteral("9"));
    // The backup holds the file exactly as it was read.
    QCOMPARE(ReadText(backup).toUtf8(), before);
}

void TstShellParts::oldSettingsFileTakenOver()
{
    QTemporaryDir dir;
    const QString ini = dir.filePath(QStringLiteral("Sorvex.ini"));
    WriteIni(ini, QuietIni());
    // an old file with two keys beside the settings file
    WriteIni(dir.filePath(QStringLiteral("Sorvex-orig.ini")),
             {QStringLiteral("[General]"), QStringLiteral("AskAtClose=1"), QStringLiteral("EXCELPath=/daten/proben")});
    auto *w = new TestForm1(QStringList{QStringLiteral("-C"), ini});
    FForms << w;
    w->show();
    QVERIFY(w->StartupDone());
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("Sorvex-orig.ini"))));
    // nothing the old file lacked comes back as a value that cannot be read
    for (const TColoredLine &l : w->SysMeld()->Lines())
        QVERIFY2(!l.text.contains(QDir::toNativeSeparators(ini)), qPrintable(l.text));
    TSettings &s = w->Settings();
    // AskAtClose=1 becomes General/ConfirmExit and EXCELPath becomes SamplingData/Output.
    QCOMPARE(s.GetBool(QStringLiteral("General/ConfirmExit")), true);
    QCOMPARE(s.GetStr(QStringLiteral("SamplingData/Output")), QStringLiteral("/daten/proben"));
    // Keys that neither file sets keep their defaults: empty paths, and 1.0 for FlowLimitOpen.
    QCOMPARE(s.GetStr(QStringLiteral("SamplingData/SamplingTpl")), QString());
    QCOMPARE(s.GetStr(QStringLiteral("Paths/Log")), QString());
    QCOMPARE(s.GetFloat(QStringLiteral("ControlTest/FlowLimitOpen")), 1.0);
    QCOMPARE(s.GetStr(QStringLiteral("General/Com/ComPort")), QStringLiteral("/nonexistent/ttySorvexTest"));
    QVERIFY(!ReadText(ini).contains(QLatin1String("INVALID")));
}

void TstShellParts::missingCommandLineFileIsTold()
{
    QTemporaryDir dir;
    const QString named = dir.filePath(QStringLiteral("mine.ini")); // a typo: there is no such file
    // The second argument is the folder for the default settings file. A -C file that does not
    // exist falls back to the default file name in that folder.
    auto *w = new TestForm1(QStringList{QStringLiteral("-C"), named}, dir.filePath(QStringLiteral("conf")));
    FForms << w;
    // The port source is replaced by one that finds no ports, so start-up does not search real
    // hardware.
    w->SerialPort()->SetPortSource([] { return QList<TComPortList>(); });
    w->show();
    QVERIFY(w->StartupDone());
    QCOMPARE(w->SettingsFileName(), dir.filePath(QStringLiteral("conf/Sorvex.ini")));
    bool told = false;
    for (const TColoredLine &l : w->SysMeld()->Lines())
        if (l.text.contains(QDir::toNativeSeparators(named))
            && l.text.contains(QDir::toNativeSeparators(w->SettingsFileName()))) {
            told = true;
            QCOMPARE(l.color, SorvexColors::Red());
        }
    QVERIFY(told);
}

void TstShellParts::secondInstance()
{
    // The first window holds the single-instance lock while it is open.
    TestForm1 *first = makeShown(QuietIni());
    QVERIFY(first->StartupDone());
    const QString second = IniPath(QStringLiteral("second.ini"));
    WriteIni(second, QuietIni());
    const QString before = ReadText(second);
    auto *w2 = new TestForm1(QStringList{QStringLiteral("-C"), second});
    FForms << w2;
    w2->show();
    // The second start is refused with exactly one message, hides again, and must not write its
    // own settings file.
    QCOMPARE(w2->refusals,
             QStringList{QStringLiteral("Anwendung läuft bereits!\nEin zweiter Start ist nicht möglich.")});
    QVERIFY(w2->StartupRefused());
    QTRY_VERIFY(!w2->isVisible());
    QCOMPARE(ReadText(second), before); // the refused start writes nothing
    // when the first program ends, a new start is possible
    first->CloseWithoutQuestion();
    auto *w3 = new TestForm1(QStringList{QStringLiteral("-C"), second});
    FForms << w3;
    w3->show();
    QVERIFY(w3->StartupDone());
    QVERIFY(w3->refusals.isEmpty());
}

void TstShellParts::staleLockTakenOver()
{
    // a lock file as our own lock writes it, then made to name a process that has ended
    QByteArray content;
    {
        // Taking and releasing a QLockFile on the program's lock path produces a lock file in the
        // library's own format, whose first line is the process id. Leaving the scope unlocks it
        // and removes the file.
        QLockFile probe(TForm1::LockFileName());
        QVERIFY(probe.tryLock(0));
        QFile f(TForm1::LockFileName());
        QVERIFY(f.open(QIODevice::ReadOnly));
        content = f.readAll();
    }
    QVERIFY(!QFile::exists(TForm1::LockFileName()));
    QList<QByteArray> parts = content.split('\n');
    QVERIFY(parts.size() >= 3);
    QProcess child;
    // A short child process gives a process id that has surely ended once waitForFinished returns.
    child.start(QStringLiteral("sleep"), {QStringLiteral("0.1")});
    QVERIFY(child.waitForStarted(5000));
    const qint64 pid = child.processId();
    QVERIFY(child.waitForFinished(5000));
    // Only the id line is replaced. The other lines stay as the library wrote them, so the lock
    // looks stale rather than foreign.
    parts[0] = QByteArray::number(pid);
    QFile stale(TForm1::LockFileName());
    QVERIFY(stale.open(QIODevice::WriteOnly));
    stale.write(parts.join('\n'));
    stale.close();

    TestForm1 *w = makeShown(QuietIni());
    // The program must take over the stale lock without refusing to start.
    QVERIFY(w->refusals.isEmpty());
    QVERIFY(w->StartupDone());
    // the lock is ours now
    QFile now(TForm1::LockFileName());
    QVERIFY(now.open(QIODevice::ReadOnly));
    // After the takeover, the lock file names this test process.
    QCOMPARE(now.readAll().split('\n').value(0), QByteArray::number(QCoreApplication::applicationPid()));
}

void TstShellParts::openClientTwice()
{
    ProbeRegistration reg({1});
    TestForm1 *w = makeShown(QuietIni());
    // OpenClient returns the form inside its MDI sub-window.
    TQorForm *a = w->OpenClient(1);
    QVERIFY(a);
    auto *sub = qobject_cast<QMdiSubWindow *>(a->parentWidget());
    QVERIFY(sub);
    sub->showMinimized();
    QVERIFY(TForm1::IsFormShown(a)); // minimized still counts as shown
    // Opening the same id again returns the existing form, restores it from minimized, and adds no
    // second sub-window.
    TQorForm *b = w->OpenClient(1);
    QCOMPARE(b, a);
    QVERIFY(!sub->isMinimized());
    QCOMPARE(w->MdiArea()->subWindowList().size(), 1);
    // closing and opening again gives a fresh window
    sub->close();
    // The closed window is removed from the list only after events run, hence QTRY. The next
    // OpenClient then builds a new form.
    QTRY_VERIFY(!w->ClientIsOpen(1));
    QTRY_COMPARE(w->MdiArea()->subWindowList().size(), 0);
    TQorForm *c = w->OpenClient(1);
    QVERIFY(c);
    QVERIFY(w->ClientIsOpen(1));
    QCOMPARE(w->MdiArea()->subWindowList().size(), 1);
}

// ------------------------------------------------------------------------------------------------
// routing and the status display

namespace {
// A main window that records every status answer the monitor emits, as "status|tag|data". That is
// the same text the routing test expects in the probe windows.
class RecordingForm1 : public TestForm1
{
public:
    explicit RecordingForm1(const QStringList &args) : TestForm1(args)
    {
        // The monitor is the context object, so the connection ends when the monitor is destroyed.
        QObject::connect(Monitor(), &TDeviceMonitor::statusAnswer, Monitor(),
                         [this](int status, int tag, const QString &data) {
                             mainAnswers << QStringLiteral("%1|%2|%3").arg(status).arg(tag).arg(data);
                         });
    }
    QStringList mainAnswers;
};

// Builds a finished order as it would come back from the link: the sender id, command "GXX" and
// tag, plus a status and the answer as Latin-1 bytes.
TOrder Finished(int sender, int status, const QString &answer, int tag)
{
    TOrder o = BuildOrder(sender, QStringLiteral("GXX"), tag);
    o.Status = status;
    o.RXData = answer.toLatin1();
    return o;
}
} // namespace

void TstShellParts::routing_data()
{
    // The rows show the routing rule. An answer goes to its sender's window only if that window is
    // open. Sender 0 means the main window. Answered TIS or TAS lines, and any line containing
    // TAH, go to the main window as well.
    QTest::addColumn<QList<int>>("open"); // client windows open
    QTest::addColumn<int>("sender");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QList<int>>("reached"); // windows that get the answer
    QTest::addColumn<bool>("mainReached");
    QTest::newRow("own window") << QList<int>{1, 6} << 1 << int(OrderAnswered) << "TSB;1;" << QList<int>{1} << false;
    QTest::newRow("closed window: dropped")
        << QList<int>{1} << 6 << int(OrderAnswered) << "TMW;1;" << QList<int>{} << false;
    QTest::newRow("status answer also to main")
        << QList<int>{3} << 3 << int(OrderAnswered) << "TIS;4;0;0;0;0;" << QList<int>{3} << true;
    QTest::newRow("TAS also to main") << QList<int>{5} << 5 << int(OrderAnswered) << "TAS;1;" << QList<int>{5} << true;
    // TAH in the second field is enough to reach the main window, so the check is not only on the
    // line's start.
    QTest::newRow("TAH anywhere") << QList<int>{5} << 5 << int(OrderAnswered) << "TXX;TAH;" << QList<int>{5} << true;
    QTest::newRow("failed status answer not to main")
        << QList<int>{3} << 3 << int(OrderFailed) << "TIS;4;0;0;0;0;" << QList<int>{3} << false;
    QTest::newRow("sender 0 to main") << QList<int>{1} << 0 << int(OrderAnswered) << "TIN;X;" << QList<int>{} << true;
    QTest::newRow("sender 0 failed to main") << QList<int>{1} << 0 << int(OrderFailed) << "" << QList<int>{} << true;
    // A reserved order is routed like a finished one. An order that was only written is ignored
    // altogether.
    QTest::newRow("reserved status routed") << QList<int>{2} << 2 << int(OrderReserved) << "" << QList<int>{2} << false;
    QTest::newRow("unfinished status ignored")
        << QList<int>{2} << 2 << int(OrderWritten) << "" << QList<int>{} << false;
}

void TstShellParts::routing()
{
    QFETCH(QList<int>, open);
    QFETCH(int, sender);
    QFETCH(int, status);
    QFETCH(QString, answer);
    QFETCH(QList<int>, reached);
    QFETCH(bool, mainReached);
    ProbeRegistration reg({1, 2, 3, 5, 6});
    WriteIni(FIni, QuietIni({QStringLiteral("ServiceModules=1")}));
    // Service mode and service modules make every registered window openable.
    auto *w = new RecordingForm1(QStringList{QStringLiteral("-C"), FIni, QStringLiteral("Service")});
    FForms << w;
    w->show();
    for (int id : open)
        QVERIFY(w->OpenClient(id));
    // Answers recorded during start-up are dropped, so only the order below is counted.
    w->mainAnswers.clear();
    w->Monitor()->FinishedOrder(Finished(sender, status, answer, 7));
    for (int id : {1, 2, 3, 5, 6}) {
        // ClientWindow gives null for a closed window, and that window counts as having no
        // answers.
        auto *f = static_cast<ProbeForm *>(w->ClientWindow(id));
        const QStringList got = f ? f->answers : QStringList();
        if (reached.contains(id))
            QCOMPARE(got, QStringList{QStringLiteral("%1|7|%2").arg(status).arg(answer)});
        else
            QVERIFY2(got.isEmpty(), qPrintable(QString::number(id)));
    }
    QCOMPARE(!w->mainAnswers.isEmpty(), mainReached);
    if (mainReached)
        QCOMPARE(w->mainAnswers, QStringList{QStringLiteral("%1|7|%2").arg(status).arg(answer)});
}

// Without a device window the tick sleeps until the monitor's next poll; an opened window has its
// ticks at the full rate at once, and so does a flash of the data panel (it counts its time in
// ticks). Closing the window lets the tick sleep again.
void TstShellParts::tickSleepsWithoutWindows()
{
    ProbeRegistration reg({10});
    TestForm1 *w = makeShown(QuietIni());
    // With no window open, the next tick waits longer than the normal interval, but never past the
    // monitor's fast poll.
    QTRY_VERIFY(w->NextTickMs() > TForm1::TickInterval);
    QVERIFY(w->NextTickMs() <= TDeviceMonitor::FastPollMs);
    auto *form = static_cast<ProbeForm *>(w->OpenClient(10));
    QVERIFY(form);
    // Opening a window switches to the normal interval at once, and the first tick it gets reports
    // that interval.
    QCOMPARE(w->NextTickMs(), TForm1::TickInterval);
    form->ticks.clear();
    QTRY_VERIFY_WITH_TIMEOUT(form->ticks.size() >= 3, 5000);
    QCOMPARE(form->ticks.first(), unsigned(TForm1::TickInterval));
    // The QPointer shows when the closed form has been deleted, after which the tick may sleep
    // again.
    QPointer<ProbeForm> gone(form);
    form->frameWidget()->close();
    QTRY_VERIFY(gone.isNull());
    QTRY_VERIFY(w->NextTickMs() > TForm1::TickInterval);
    // A data flash alone is enough to need full-rate ticks until it ends.
    w->StatusPanels()->FlashDataPanel();
    QCOMPARE(w->NextTickMs(), TForm1::TickInterval);
    // the flash ends on the ticks, and the tick sleeps again
    QTRY_VERIFY(w->NextTickMs() > TForm1::TickInterval);
}

void TstShellParts::tickAndOnlineBroadcast()
{
    ProbeRegistration reg({1, 10, 11});
    TestForm1 *w = makeShown(QuietIni());
    auto *a = static_cast<ProbeForm *>(w->OpenClient(1));
    auto *b = static_cast<ProbeForm *>(w->OpenClient(10));
    auto *c = static_cast<ProbeForm *>(w->OpenClient(11));
    // Hiding the frame of window 11 excludes it from both broadcasts.
    c->frameWidget()->hide(); // a hidden window gets neither ticks nor online changes
    a->ticks.clear();
    b->ticks.clear();
    c->ticks.clear();
    // One direct timer call gives each shown window one tick of 50.
    w->Timer1Timer();
    QCOMPARE(a->ticks, QList<unsigned>{50});
    QCOMPARE(b->ticks, QList<unsigned>{50});
    QVERIFY(c->ticks.isEmpty());
    // Each shown window gets both changes in order, and the status bar ends at "Offline".
    w->SetOnOffline(true);
    w->SetOnOffline(false);
    QCOMPARE(a->onOff, (QList<bool>{true, false}));
    QCOMPARE(b->onOff, (QList<bool>{true, false}));
    QVERIFY(c->onOff.isEmpty());
    QCOMPARE(w->StatusPanels()->Panel(TStatusPanels::PanelOnline).Text, QStringLiteral("Offline"));
}

void TstShellParts::deviceState_data()
{
    // The states are single bits. A state with no text (0), or an unknown one such as 3, changes
    // nothing. Only state 8 shows the run LED.
    QTest::addColumn<int>("state");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QColor>("back"); // invalid: button face
    QTest::addColumn<QColor>("font"); // invalid: unchanged
    QTest::addColumn<bool>("runLed");
    QTest::newRow("0") << 0 << "" << QColor() << QColor() << false;
    QTest::newRow("1") << 1 << "Service-Modus" << SorvexColors::Red() << QColor(Qt::white) << false;
    QTest::newRow("2") << 2 << "Konfiguration" << SorvexColors::Blue() << QColor(Qt::white) << false;
    QTest::newRow("4") << 4 << "Bereit" << QColor(Qt::white) << SorvexColors::Green() << false;
    QTest::newRow("8") << 8 << "Probenahme" << SorvexColors::Yellow() << SorvexColors::Blue() << true;
    QTest::newRow("16") << 16 << "Bereitschaft" << SorvexColors::Olive() << QColor(Qt::white) << false;
    QTest::newRow("32") << 32 << "Initialisierung" << QColor(Qt::white) << SorvexColors::Purple() << false;
    QTest::newRow("64") << 64 << "Ausschalten" << QColor(Qt::white) << SorvexColors::Red() << false;
    QTest::newRow("128") << 128 << "Firmwareaktualisierung" << QColor(Qt::white) << SorvexColors::Red() << false;
}

void TstShellParts::deviceState()
{
    QFETCH(int, state);
    QFETCH(QString, text);
    QFETCH(QColor, back);
    QFETCH(QColor, font);
    QFETCH(bool, runLed);
    TestForm1 *w = makeShown(QuietIni());
    // The window is set online first, so status answers are shown.
    w->SetOnOffline(true);
    // start from "Probenahme" with its colours, then the state under test
    w->Monitor()->RXData(OrderAnswered, 0, QStringLiteral("TIS;8;0;0;0;0;"));
    QVERIFY(w->RunLed()->isVisible());
    const QColor fontBefore = w->StateField()->palette().color(QPalette::WindowText);
    w->Monitor()->RXData(OrderAnswered, 0, QStringLiteral("TIS;%1;0;0;0;0;").arg(state));
    QCOMPARE(w->DeviceInfo().DeviceState, state);
    // For row 8 the field already shows that text, so the check is the same.
    QCOMPARE(w->StateField()->text(), state == 8 ? QStringLiteral("Probenahme") : text);
    if (!back.isValid())
        back = w->palette().color(QPalette::Button);
    if (!font.isValid())
        font = fontBefore;
    QCOMPARE(w->StateField()->palette().color(QPalette::Window), back);
    QCOMPARE(w->StateField()->palette().color(QPalette::WindowText), font);
    QCOMPARE(w->RunLed()->isVisible(), runLed);
    // the field is drawn in its colour
    QCOMPARE(PixelAt(w->StateField(), QPoint(4, 3)), back);
    // the whole text fits into the field
    QVERIFY(w->StateField()->fontMetrics().horizontalAdvance(text) < w->StateField()->contentsRect().width());
    // an unknown state leaves everything as it is
    w->Monitor()->RXData(OrderAnswered, 0, QStringLiteral("TIS;3;0;0;0;0;"));
    QCOMPARE(w->StateField()->text(), state == 8 ? QStringLiteral("Probenahme") : text);
    QCOMPARE(w->RunLed()->isVisible(), runLed);
}

void TstShellParts::batteryDisplay_data()
{
    // Answer fields: 2 is the voltage, 4 the level and 5 the gauge position. In service mode the
    // caption adds the level. An unknown level keeps the colour, and a position that is not a
    // number gives 0.
    QTest::addColumn<bool>("service");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QColor>("color"); // invalid: unchanged
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("position");
    QTest::newRow("level 0") << false << "TIB;6.1;0;0;5;" << QColor(Qt::red) << "Akku" << 5;
    QTest::newRow("level 1") << false << "TIB;6.8;0;1;25;" << QColor(248, 159, 71) << "Akku" << 25;
    QTest::newRow("level 2 service") << true << "TIB;7.0;0;2;40;" << QColor(248, 159, 71) << "Akku 2" << 40;
    QTest::newRow("level 3") << false << "TIB;7.5;0;3;60;" << QColor(0, 128, 0) << "Akku" << 60;
    QTest::newRow("level 5 service") << true << "TIB;8.2;0;5;100;" << QColor(0, 255, 0) << "Akku 5" << 100;
    QTest::newRow("level 9 keeps colour") << false << "TIB;8.2;0;9;x;" << QColor() << "Akku" << 0;
}

void TstShellParts::batteryDisplay()
{
    QFETCH(bool, service);
    QFETCH(QString, answer);
    QFETCH(QColor, color);
    QFETCH(QString, caption);
    QFETCH(int, position);
    TestForm1 *w = makeShown(QuietIni(), service ? QStringList{QStringLiteral("Service")} : QStringList{});
    w->SetOnOffline(true);
    // Level 4 is set first, so "before" is its colour and the last row can show that it stays.
    w->Monitor()->RXData(OrderAnswered, 0, QStringLiteral("TIB;7.9;0;4;80;"));
    const QColor before = w->BatteryGauge()->color();
    w->Monitor()->RXData(OrderAnswered, 0, answer);
    QCOMPARE(w->BatteryGauge()->color(), color.isValid() ? color : before);
    QCOMPARE(w->findChild<QLabel *>(QStringLiteral("lblBattery"))->text(), caption);
    QCOMPARE(w->BatteryGauge()->position(), position);
    QString voltage;
    // FrameField counts from 1, so field 2 of "TIB;6.1;..." is "6.1".
    FrameField(answer, 2, voltage);
    // The language is German after cleanup, so the voltage is shown with a comma and " V".
    QCOMPARE(w->BatteryGauge()->text(), voltage.replace(QLatin1Char('.'), QLatin1Char(',')) + QStringLiteral(" V"));
}

void TstShellParts::offlineResets()
{
    TestForm1 *w = makeShown(QuietIni());
    // An identity answer alone sets the device online and stores the limits 20 and 8. Its climate
    // field shows the climate panel.
    w->Monitor()->RXData(OrderAnswered, 0, QStringLiteral("TID;1;2.4.1;0;1;1;3;0;20;8;"));
    QVERIFY(w->DeviceInfo().DeviceOnline);
    QCOMPARE(w->DeviceInfo().IntervalLimit1, 20);
    QVERIFY(w->ClimatePanel()->isVisible());
    w->Monitor()->RXData(OrderAnswered, 0, QStringLiteral("TIN;SV1;"));
    w->Monitor()->RXData(OrderAnswered, 0, QStringLiteral("TIO;0012:34;0;0;777;"));
    w->Monitor()->RXData(OrderAnswered, 0, QStringLiteral("TIE;1;21.5;°C;45.0;%;1;1013;"));
    // The last field of this status line raises the error panel and the alarm LED.
    w->Monitor()->RXData(OrderAnswered, 0, QStringLiteral("TIS;4;0;0;0;1;"));
    QVERIFY(w->ErrorPanel()->isVisible());
    QVERIFY(w->AlarmLed()->isVisible());
    QCOMPARE(w->findChild<QLabel *>(QStringLiteral("panTemp"))->text(), QStringLiteral("21,5"));
    w->SetOnOffline(false);
    for (const char *name :
         {"panBiStatus", "panSerNr", "panFirmware", "panVolume", "panTemp", "panHumidity", "panPressure"})
        QCOMPARE(w->findChild<QLabel *>(QString::fromLatin1(name))->text(), QStringLiteral("???"));
    QCOMPARE(w->findChild<QLabel *>(QStringLiteral("panRunTime"))->text(), QString());
    QCOMPARE(w->BatteryGauge()->text(), QString());
    QCOMPARE(w->BatteryGauge()->position(), w->BatteryGauge()->minimum());
    QVERIFY(!w->AlarmLed()->isVisible());
    QVERIFY(!w->ErrorPanel()->isVisible());
    QCOMPARE(w->DeviceInfo().IntervalLimit1, 10);
    QCOMPARE(w->DeviceInfo().IntervalLimit2, 5);
    // the same state after reconnecting is shown again
    w->Monitor()->RXData(OrderAnswered, 0, QStringLiteral("TID;1;2.4.1;0;1;1;3;"));
    w->Monitor()->RXData(OrderAnswered, 0, QStringLiteral("TIS;4;0;0;0;1;"));
    QCOMPARE(w->StateField()->text(), QStringLiteral("Bereit"));
    // and the alarm that is still there is reported again
    QVERIFY(w->ErrorPanel()->isVisible());
    QVERIFY(w->AlarmLed()->isVisible());
}

void TstShellParts::language_data()
{
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("fileMenu");
    QTest::addColumn<QString>("ready");
    QTest::addColumn<QString>("voltage");
    QTest::addColumn<QString>("serial");
    QTest::newRow("German") << "Deutsch"
                            << "&Datei"
                            << "Bereit"
                            << "7,9 V"
                            << "Serien-Nr.";
    QTest::newRow("English") << "English"
                             << "&File"
                             << "Ready"
                             << "7.9 V"
                             << "Serial no.";
}

void TstShellParts::language()
{
    QFETCH(QString, lang);
    ProbeRegistration reg({1});
    // a port search that finds nothing keeps the link blocked, so nothing takes the window offline
    WriteIni(FIni, {QStringLiteral("[settings/General/Com]"), QStringLiteral("ComPort=Auto"),
                    QStringLiteral("[settings/General]"), QStringLiteral("ConfirmExit=0"),
                    QStringLiteral("ProgLang=%1").arg(lang)});
    // The INI is written by hand rather than with QuietIni, so that ComPort is "Auto" and ProgLang
    // is the row's language.
    auto *w = new TestForm1(QStringList{QStringLiteral("-C"), FIni});
    FForms << w;
    // The empty port source is set before show(), so the search started by show() already finds
    // nothing.
    w->SerialPort()->SetPortSource([] { return QList<TComPortList>(); });
    w->show();
    QVERIFY(w->StartupDone());
    QTEST(w->findChild<QLabel *>(QStringLiteral("lblSerNr"))->text(), "serial");
    QTEST(w->findChild<QMenu *>(QStringLiteral("mnuFile"))->title(), "fileMenu");
    w->SetOnOffline(true);
    w->Monitor()->RXData(OrderAnswered, 0, QStringLiteral("TIS;4;0;0;0;0;"));
    w->Monitor()->RXData(OrderAnswered, 0, QStringLiteral("TIB;7.9;0;4;80;"));
    QTEST(w->StateField()->text(), "ready");
    QTEST(w->BatteryGauge()->text(), "voltage");
    // The program language also sets the default QLocale, which the decimal formatting follows.
    QCOMPARE(QLocale().name(), lang == QLatin1String("English") ? QStringLiteral("en_US") : QStringLiteral("de_DE"));

    // switching the language at run time relabels everything once
    auto *probe = static_cast<ProbeForm *>(w->OpenClient(1));
    QCoreApplication::processEvents();
    probe->languageSwitches = 0;
    // Index 0 is German and 1 is English, and other is the one not in use.
    const int other = lang == QLatin1String("English") ? 0 : 1;
    w->Settings().SetInt(QStringLiteral("General/ProgLang"), other);
    // The new language is saved first and then applied, as the settings dialog does.
    SaveProgramSettings(w->Settings());
    w->ApplySettings(false);
    // The open window gets exactly one language switch. After more events run, it is checked again
    // so a late second switch would show.
    QTRY_COMPARE(probe->languageSwitches, 1);
    QTRY_COMPARE(w->StateField()->text(), other == 1 ? QStringLiteral("Ready") : QStringLiteral("Bereit"));
    QCOMPARE(w->BatteryGauge()->text(), other == 1 ? QStringLiteral("7.9 V") : QStringLiteral("7,9 V"));
    QCoreApplication::processEvents();
    QCOMPARE(probe->languageSwitches, 1);
}

void TstShellParts::dialogs_data()
{
    QTest::addColumn<int>("lang");
    QTest::addColumn<QString>("warnTitle");
    QTest::addColumn<QString>("openButton");
    QTest::addColumn<QString>("aboutTitle");
    QTest::addColumn<QString>("versionLine");
    QTest::newRow("German") << 0 << "Achtung"
                            << "Ich kenne das Risiko - Formular öffnen"
                            << "Über Sorvex.exe"
                            << "Version 1.2.3";
    QTest::newRow("English") << 1 << "Attention"
                             << "I know the risk - open the form"
                             << "About Sorvex.exe"
                             << "Version 1.2.3";
}

void TstShellParts::dialogs()
{
    QFETCH(int, lang);
    // The language is set before any widget is built, so the texts are in it from the start.
    SwitchProgramLanguage(lang);
    QMainWindow owner;
    owner.resize(800, 500);
    owner.show();
    // the warning: Yes only through its open button
    for (const char *button : {"btnOpen", "btnCancel"}) {
        TfWarn warn(&owner);
        warn.show();
        QTEST(warn.windowTitle(), "warnTitle");
        QTEST(warn.findChild<QPushButton *>(QStringLiteral("btnOpen"))->text(), "openButton");
        auto *text = warn.findChild<QLabel *>(QStringLiteral("lblWarning"));
        // The exact wording is checked only for German.
        if (lang == 0) {
            QCOMPARE(warn.findChild<QLabel *>(QStringLiteral("lblHeading"))->text(), QStringLiteral("*** Achtung ***"));
            QCOMPARE(text->text(),
                     QStringLiteral("Änderungen an Justagedaten können zu Fehlfunktionen führen! Änderungen bitte nur "
                                    "nach Rücksprache mit dem Hersteller vornehmen."));
        }
        QCOMPARE(text->palette().color(QPalette::WindowText), SorvexColors::Red());
        QVERIFY(text->font().bold());
        QVERIFY(text->font().pointSizeF() > owner.font().pointSizeF());
        // nothing is cut off
        for (QLabel *l : warn.findChildren<QLabel *>())
            QVERIFY2(l->height() >= (l->wordWrap() ? l->heightForWidth(l->width()) : l->sizeHint().height()),
                     qPrintable(l->objectName()));
        for (QPushButton *b : warn.findChildren<QPushButton *>())
            QVERIFY2(b->width() >= b->sizeHint().width(), qPrintable(b->objectName()));
        // Screenshots are saved only when this environment variable is set.
        if (!qEnvironmentVariableIsEmpty("SORVEX_SHOT_DIR"))
            warn.grab().save(QStringLiteral("%1/warn_%2.png").arg(qEnvironmentVariable("SORVEX_SHOT_DIR")).arg(lang));
        warn.findChild<QPushButton *>(QString::fromLatin1(button))->click();
        QCOMPARE(warn.result(), qstrcmp(button, "btnOpen") == 0 ? int(QDialog::Accepted) : int(QDialog::Rejected));
    }
    // the about box
    TFormAbout about(&owner);
    about.SetVersion(QStringLiteral("1.2.3"));
    about.show();
    QTEST(about.windowTitle(), "aboutTitle");
    QTEST(about.findChild<QLabel *>(QStringLiteral("lblVersion"))->text(), "versionLine");
    QCOMPARE(about.findChild<QLabel *>(QStringLiteral("lblProduct"))->text(), QStringLiteral("Sorvex.exe"));
    // one maker: its name and address open the traffic log as they stand in the box
    const QStringList makerLines =
        about.findChild<QLabel *>(QStringLiteral("lblMaker"))->text().split(QLatin1Char('\n'));
    // The first three lines of the maker label, joined with ", ", must equal the maker text used
    // by the traffic log.
    QCOMPARE(makerLines.mid(0, 3).join(QStringLiteral(", ")), TTrafficLog::MakerText());
    for (QLabel *l : about.findChildren<QLabel *>())
        QVERIFY2(!l->isVisible() || l->height() >= l->sizeHint().height(), qPrintable(l->objectName()));
    if (!qEnvironmentVariableIsEmpty("SORVEX_SHOT_DIR"))
        about.grab().save(QStringLiteral("%1/about_%2.png").arg(qEnvironmentVariable("SORVEX_SHOT_DIR")).arg(lang));
    // Qt's own texts (standard buttons of questions, file dialogs) follow the program language
    QMessageBox question(QMessageBox::Question, QString(), QString(), QMessageBox::Yes | QMessageBox::No, &owner);
    QCOMPARE(question.button(QMessageBox::Yes)->text(), lang == 0 ? QStringLiteral("&Ja") : QStringLiteral("&Yes"));
    QCOMPARE(question.button(QMessageBox::No)->text(), lang == 0 ? QStringLiteral("&Nein") : QStringLiteral("&No"));
    QCOMPARE(QCoreApplication::translate("QFileDialog", "&Save").remove(QLatin1Char('&')),
             lang == 0 ? QStringLiteral("Speichern") : QStringLiteral("Save"));
    // a language switch while open relabels the box
    SwitchProgramLanguage(1 - lang);
    QTRY_COMPARE(about.windowTitle(),
                 lang == 0 ? QStringLiteral("About Sorvex.exe") : QStringLiteral("Über Sorvex.exe"));
}

void TstShellParts::dialogFolder()
{
    // A configured folder is taken as it stands, even one that does not exist (yet).
    QCOMPARE(DialogFolder(QStringLiteral("/daten/pumpe")), QStringLiteral("/daten/pumpe"));
    // Without one: the documents folder, or home where there is none; never the working directory.
    QTemporaryDir home;
    QVERIFY(home.isValid());
    const QByteArray oldHome = qgetenv("HOME");
    const QByteArray oldDocs = qgetenv("XDG_DOCUMENTS_DIR");
    // HOME points to an empty temporary folder and XDG_DOCUMENTS_DIR is removed, so Qt's documents
    // location lies under the new home and does not exist yet.
    qputenv("HOME", home.path().toLocal8Bit());
    qunsetenv("XDG_DOCUMENTS_DIR");
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // With no documents folder on disk, an empty setting gives the home folder.
    QCOMPARE(DialogFolder(QString()), QDir::homePath()); // no documents folder made yet
    QVERIFY(QDir().mkpath(documents));
    // A setting of only spaces counts as none. Once the documents folder exists, it is chosen.
    QCOMPARE(DialogFolder(QStringLiteral("  ")), documents);
    // HOME is restored. XDG_DOCUMENTS_DIR is set back only if it had a value before.
    qputenv("HOME", oldHome);
    if (!oldDocs.isEmpty())
        qputenv("XDG_DOCUMENTS_DIR", oldDocs);
}

SHELL_TEST_MAIN(TstShellParts)
#include "tst_shell_parts.moc"
