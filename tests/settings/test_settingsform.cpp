// The settings dialog and its editor frames: input checks on leaving an editor, Save, closing
// with rejected input, debug mode, the port editor, tables, and the dialog's language.
#include "settings/catalog.h"
#include "settings/settingsnodes.h"
#include "settings/windows/frames/booleanframe.h"
#include "settings/windows/frames/buttonededitframe.h"
#include "settings/windows/frames/commframe.h"
#include "settings/windows/frames/errorframe.h"
#include "settings/windows/frames/radioframe.h"
#include "settings/windows/frames/richeditframe.h"
#include "settings/windows/frames/spinframe.h"
#include "settings/windows/frames/stringframe.h"
#include "settings/windows/frames/tableframe.h"
#include "settings/windows/settingsform.h"
#include "widgets/textspinner.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTimer>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QtTest>

#include <cmath>
#include <memory>

// Drives the settings dialog through QtTest, one scenario per test slot. Each test builds a
// Fixture, which adds the program's catalog plus a Test group to a TFSettingsForm. The Fixture
// also replaces the form's question, warning, file, folder and port-source hooks with lambdas that
// record each request and return scripted answers. Tests then show the form and select a group so
// its frames exist. They type into editors with simulated keys, move focus away so the input is
// checked, press Save or Close, and read back what was stored through the form's Get* calls. The
// metatype declaration lets TComPortList, and lists of it, travel in QVariant-based data-table
// columns.
Q_DECLARE_METATYPE(TComPortList)

namespace {

// The dialog with the program's catalog and a group of our own that holds one node of each
// kind with a range that tests can step out of.
struct Fixture
{
    // The dialog under test, rebuilt with default values for every Fixture. The hook lambdas
    // installed in the constructor capture this Fixture, so the form must not be used after it.
    TFSettingsForm form;
    // Every text the form asked a yes/no question with, in order. Tests compare its size to tell
    // how many times closing asked.
    QStringList questions;
    // For example, answers {false, true} keeps the form open on the first close and lets the
    // second close go through.
    QList<bool> answers; // taken from the front; No when empty
    // Texts the form passed to its warning hook, such as the notice the port-list button gives
    // when no ports are found.
    QStringList warnings;
    // Handed out on each request from the form, so changing it between clicks changes what the
    // next request sees; portListButton clears it before its last click.
    QList<TComPortList> ports;
    // One call of the file or folder hook. The folder hook leaves filter and defaultExt empty,
    // which the folder rows of fileEditorBrowse expect.
    struct FileRequest
    {
        QString title, startDir, filter, defaultExt;
    };
    // Appended on every browse click, whether or not fileAnswer is empty.
    QList<FileRequest> fileRequests;
    // What both hooks return. Left empty, it acts as a cancelled dialog, which is what the first
    // browse click in fileEditorBrowse expects.
    QString fileAnswer;

    // Builds the catalog first and then the Test group, so both General/... and Test/... paths
    // resolve. The Test nodes have ranges a test can step outside: Int 5 in 1..10, Float 2.5 with
    // two decimals in 0..100, and Text "abc" of at most 5 characters.
    Fixture()
    {
        BuildProgramSettings(form);
        // Caption lists are indexed by language: index 0 is shown for German and index 1 for
        // English, as errorLineFollowsLanguage and iniInEnglishOpensEnglish check.
        TGroupNode *test = form.AddTreeNode(nullptr, "Test", QStringList{"Prüfung", "Test"});
        form.AddIntegerNode(test, "Int", QStringList{"Ganzzahl", "Integer"}, 5, 1, 10);
        form.AddFloatNode(test, "Float", QStringList{"Kommazahl", "Float"}, 2.5, 2, 0, 100);
        form.AddStringNode(test, "Text", QStringList{"Text", "Text"}, "abc", 5);
        form.AddBooleanNode(test, "Flag", QStringList{"Schalter", "Switch"}, false);
        // One item list per language, with index 1 ("zwei") chosen at the start;
        // spinFrameYieldsNumber steps from there to index 2.
        form.AddSpinNode(test, "Spin", QStringList{"Auswahl", "Choice"},
                         TStringArrArr{{"eins", "zwei", "drei"}, {"one", "two", "three"}}, 1);
        // 3 columns by 2 rows, with the values given column by column ({1,2} is column 0), one
        // decimal, and column ranges 0..10, -5..5 and 100..200, which tableCellOutOfRange relies
        // on.
        form.AddFloatTableNode(test, "Table", QStringList{"Tabelle", "Table"}, 3, 2,
                               TStringArrArr{{"A", "B", "C"}, {"a", "b", "c"}}, {{1, 2}, {0, 1}, {150, 160}}, 1,
                               {0, -5, 100}, {10, 5, 200});
        // A list of four values with two decimals and range 0..50. tableShapeAndEqualColumns
        // treats it as a TFloatTableNode just like the table.
        form.AddFloatListNode(test, "List", QStringList{"Liste", "List"}, 4, {1, 2, 3, 4}, 2, 0, 50);
        // Stored port, baud rate and log flag, then time-out 300 and interval 200.
        // comLabelsAndBaud treats this node as the one that shows its baud rate, unlike the
        // catalog's General/Com.
        form.AddComPortNode(test, "Link", QStringList{"Verbindung", "Link"}, "ttyUSB0", "9600", true, 300, 200, true);
        // The filter uses the catalog's "description|pattern" form, once per language.
        // fileDialogFilter shows how it becomes the dialog's filter string.
        form.AddFileSelNode(test, "File", QStringList{"Datei", "File"},
                            QStringList{"HEX-Dateien (*.hex)|*.HEX", "HEX files (*.hex)|*.HEX"}, "hex", QString(),
                            true);
        // Records the question, then answers with the next queued answer, or No once the queue is
        // empty.
        form.SetQuestionHook([this](const QString &text) {
            questions << text;
            return answers.isEmpty() ? false : answers.takeFirst();
        });
        form.SetWarningHook([this](const QString &text) { warnings << text; });
        // Records title, start folder, filter and extension so tests can check what the dialog
        // would have opened with.
        form.SetFileHook([this](const QString &title, const QString &dir, const QString &filter, const QString &ext) {
            fileRequests.append({title, dir, filter, ext});
            return fileAnswer;
        });
        // Folder requests go into the same list, with an empty filter and extension.
        form.SetDirHook([this](const QString &title, const QString &dir) {
            fileRequests.append({title, dir, QString(), QString()});
            return fileAnswer;
        });
        // Called when the form wants the port list, so the current contents of ports are used, not
        // those present when the hook was installed.
        form.SetPortSource([this] { return ports; });
    }

    // Activation is needed because the tests send key clicks and move focus between widgets;
    // qWaitForWindowActive waits until the window manager reports the form active.
    void show()
    {
        form.show();
        QApplication::setActiveWindow(&form);
        QVERIFY(QTest::qWaitForWindowActive(&form));
    }

    // Unchecked cast: callers pass only paths of value nodes, whose frame and error fields the
    // tests read.
    TValueNode *node(const QString &path) { return static_cast<TValueNode *>(form.GetNodeByPath(path)); }

    // When the node has no frame yet, its parent group is selected, e.g. "Test/Float" selects
    // "Test" and "WinPos/Client_3/Top" selects "WinPos/Client_3". dynamic_cast yields null if the
    // frame is of another class, which callers QVERIFY.
    template <class F> F *frame(const QString &path)
    {
        // the frame exists once its group was shown
        const QString group = path.section(u'/', 0, -2);
        if (!node(path)->frame)
            form.SelectGroup(group);
        return dynamic_cast<F *>(node(path)->frame);
    }

    // Moves the keyboard focus into the widget and out of its frame again.
    void typeAndLeave(QLineEdit *edit, const QString &text)
    {
        // Focus goes in first so that moving it to the tree afterwards is a focus change the frame
        // reacts to.
        edit->setFocus();
        // Typed text replaces the old value instead of being appended to it.
        edit->selectAll();
        QTest::keyClicks(edit, text);
        // keyClicks with an empty text types nothing, which would leave the selected old value in
        // place; clearing makes the "empty input" rows really empty.
        if (text.isEmpty())
            edit->clear();
        // Leaving the frame is what triggers the check of the typed input.
        form.TreeView->setFocus();
    }

    // The iterator visits every item, including those in collapsed branches, so a group is missing
    // from this list only when the form left it out of the tree.
    QStringList treeTexts() const
    {
        QStringList out;
        for (QTreeWidgetItemIterator it(form.TreeView); *it; ++it)
            out << (*it)->text(0);
        return out;
    }
};

// A vendor id of 0 means "no ids": both Has flags follow vid, so a product id is reported only
// together with a non-zero vendor id.
TComPortList Port(const QString &name, const QString &description, quint16 vid = 0, quint16 pid = 0)
{
    TComPortList p;
    p.Port = name;
    p.PBeschr = description;
    p.HasVendorId = p.HasProductId = vid != 0;
    p.VendorId = vid;
    p.ProductId = pid;
    return p;
}

// Pictures of the dialog for a look by eye, when SORVEX_SHOT_DIR names a folder.
void Shot(QWidget *w, const QString &name)
{
    // Without the shot folder variable nothing is grabbed, so normal runs write no files.
    const QString dir = qEnvironmentVariable("SORVEX_SHOT_DIR");
    if (!dir.isEmpty())
        w->window()->grab().save(QDir(dir).filePath(name + QStringLiteral(".png")));
}

// The handler that was active before DropPlatformNoise, so all other messages still reach the test
// log.
QtMessageHandler g_previousHandler = nullptr;

// The offscreen platform tells about window hints it cannot pass on; nothing to see there.
void DropPlatformNoise(QtMsgType type, const QMessageLogContext &context, const QString &msg)
{
    // Matched by substring, so any message mentioning that call is dropped.
    if (msg.contains(QLatin1String("propagateSizeHints")))
        return;
    // Without a recorded earlier handler, the message is dropped as well.
    if (g_previousHandler)
        g_previousHandler(type, context, msg);
}

// Formats the way the editors are expected to show a number: the default locale's decimal
// separator, no thousands separator, and a fixed count of decimals. E.g. 3.14159 with 2 decimals
// gives "3,14" under de_DE, and 1234.5 with 1 decimal gives "1234,5".
QString Decimal(double v, int decimals)
{
    QLocale loc;
    loc.setNumberOptions(QLocale::OmitGroupSeparator);
    return loc.toString(v, 'f', decimals);
}

} // namespace

// QTest runs the private slots in declaration order. Each name_data slot fills the rows for the
// slot of the same name, and init runs before every row of every test.
class TestSettingsForm : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void floatEditorTakesCommaAndPoint_data();
    void floatEditorTakesCommaAndPoint();
    void floatDigitsBeyondShownSurviveSave();
    void rejectedInputIsMarkedAndKept_data();
    void rejectedInputIsMarkedAndKept();
    void saveShowsConfirmation_data();
    void saveShowsConfirmation();
    void executeTellsWhetherSaved_data();
    void executeTellsWhetherSaved();
    void showingDropsUnsavedInput();
    void ctrlDTogglesHiddenGroups_data();
    void ctrlDTogglesHiddenGroups();
    void dumpShowsTree();
    void directoryEditor_data();
    void directoryEditor();
    void fileEditorBrowse_data();
    void fileEditorBrowse();
    void fileDialogFilter_data();
    void fileDialogFilter();
    void tableCellOutOfRange_data();
    void tableCellOutOfRange();
    void tableShapeAndEqualColumns_data();
    void tableShapeAndEqualColumns();
    void radioFrame_data();
    void radioFrame();
    void spinFrameYieldsNumber();
    void portSpinnerItems_data();
    void portSpinnerItems();
    void portNotInListIsKept_data();
    void portNotInListIsKept();
    void portListButton_data();
    void portListButton();
    void comIntegersAllOrNothing_data();
    void comIntegersAllOrNothing();
    void comLabelsAndBaud_data();
    void comLabelsAndBaud();
    void infoFrameText_data();
    void infoFrameText();
    void iniInEnglishOpensEnglish();
    void languageChosenInDialogRelabelsAtOnce();
    void frenchIndexShowsFrenchButtonsAndMessages();
    void errorLineFollowsLanguage();
    void layoutOfEveryGroup_data();
    void layoutOfEveryGroup();
};

void TestSettingsForm::init()
{
    // the test log puts its own handler in place for every test function
    const QtMessageHandler previous = qInstallMessageHandler(DropPlatformNoise);
    // When the log did not put a new handler in place, installing again returns DropPlatformNoise
    // itself; keeping the older value then stops the handler from calling itself.
    if (previous != DropPlatformNoise)
        g_previousHandler = previous;
    // German is the default for every test, so rows that switch the locale do not leak into the
    // next one, and the expected messages are German unless a row says otherwise.
    QLocale::setDefault(QLocale(QStringLiteral("de_DE")));
}

// ------------------------------------------------------------------------------------------------

void TestSettingsForm::floatEditorTakesCommaAndPoint_data()
{
    // Every row expects the same value whatever the locale's own separator: comma and point are
    // both read as a decimal separator, surrounding blanks are dropped, and an integer text is
    // accepted.
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("input");
    QTest::addColumn<double>("expected");
    QTest::newRow("de comma") << "de_DE"
                              << "1,5" << 1.5;
    QTest::newRow("de point") << "de_DE"
                              << "1.5" << 1.5;
    QTest::newRow("en comma") << "en_US"
                              << "1,5" << 1.5;
    QTest::newRow("en point") << "en_US"
                              << "1.5" << 1.5;
    QTest::newRow("blanks around") << "de_DE"
                                   << " 12,25 " << 12.25;
    QTest::newRow("integer text") << "en_US"
                                  << "7" << 7.0;
}

void TestSettingsForm::floatEditorTakesCommaAndPoint()
{
    QFETCH(QString, locale);
    QFETCH(QString, input);
    QFETCH(double, expected);
    // Set before the Fixture is built, so the form and its editors are created under this locale.
    QLocale::setDefault(QLocale(locale));
    Fixture f;
    f.show();
    QVERIFY(f.form.SelectGroup("Test"));
    auto *frame = f.frame<TStringFrame>("Test/Float");
    QVERIFY(frame);
    // Typing and leaving must not raise an error for any row, even a point under de_DE or a comma
    // under en_US.
    f.typeAndLeave(frame->Edit1, input);
    QVERIFY(!f.node("Test/Float")->error);
    QVERIFY(frame->ErrorLine()->isHidden());
    // Save stores the parsed value, which GetFloat returns as a double.
    QTest::mouseClick(f.form.btnSave, Qt::LeftButton);
    QCOMPARE(f.form.GetFloat("Test/Float"), expected);
    // shown again in the language's own separator
    f.form.hide();
    f.show();
    QVERIFY(f.form.SelectGroup("Test"));
    // Two places match the node's two decimals: 1.5 shows as "1,50" under de_DE and as "1.50"
    // under en_US.
    QCOMPARE(f.frame<TStringFrame>("Test/Float")->Edit1->text(), Decimal(expected, 2));
}

// Saving an editor that was not touched must not round the stored value to the digits shown. The
// editor shows "3,14", and after Save 3.14159 must still be stored; likewise 1.23456 in table cell
// (0, 1).
void TestSettingsForm::floatDigitsBeyondShownSurviveSave()
{
    Fixture f;
    QString msg;
    // SetFloat reports success and fills msg otherwise; the value is set before show, so the
    // editors load it.
    QVERIFY(f.form.SetFloat("Test/Float", 3.14159, msg));
    QVERIFY(f.form.SetFloat("Test/Table", 1.23456, msg, 0, 1));
    f.show();
    QVERIFY(f.form.SelectGroup("Test"));
    QCOMPARE(f.frame<TStringFrame>("Test/Float")->Edit1->text(), Decimal(3.14159, 2));
    QTest::mouseClick(f.form.btnSave, Qt::LeftButton);
    QCOMPARE(f.form.GetFloat("Test/Float"), 3.14159);
    QCOMPARE(f.form.GetFloat("Test/Table", 0, 1), 1.23456);
}

// Each row pairs a bad input with the German message (the default from init) and the answer to the
// close question, so both the "close anyway" and the "stay open" paths run. The float rows show
// the limit with the node's two decimals, as in "100,00".
void TestSettingsForm::rejectedInputIsMarkedAndKept_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("answer");
    QTest::newRow("letter") << "Test/Int"
                            << "x"
                            << "Kein gültiger Integer-Wert" << true;
    QTest::newRow("digit and letter") << "Test/Int"
                                      << "12a"
                                      << "Kein gültiger Integer-Wert" << false;
    QTest::newRow("empty") << "Test/Int"
                           << ""
                           << "Kein gültiger Integer-Wert" << true;
    QTest::newRow("below range") << "Test/Int"
                                 << "0"
                                 << "Wert muss größer als 1 sein." << false;
    QTest::newRow("above range") << "Test/Int"
                                 << "11"
                                 << "Wert muss kleiner als 10 sein." << true;
    QTest::newRow("float letter") << "Test/Float"
                                  << "1,5x"
                                  << "Kein gültiger Float-Wert" << true;
    QTest::newRow("float two separators") << "Test/Float"
                                          << "1.000,5"
                                          << "Kein gültiger Float-Wert" << false;
    QTest::newRow("float above") << "Test/Float"
                                 << "100,01"
                                 << "Wert muss kleiner als 100,00 sein." << true;
    QTest::newRow("text too long") << "Test/Text"
                                   << "abcdef"
                                   << "Text muss kürzer als 5 Zeichen sein." << false;
}

void TestSettingsForm::rejectedInputIsMarkedAndKept()
{
    QFETCH(QString, path);
    QFETCH(QString, input);
    QFETCH(QString, message);
    QFETCH(bool, answer);
    Fixture f;
    f.show();
    // Read before typing, because a rejected input must leave the stored value as it was.
    const QString before = f.form.GetStr(path);
    QVERIFY(f.form.SelectGroup("Test"));
    auto *frame = f.frame<TStringFrame>(path);
    QVERIFY(frame);
    // No mark before the edit, so the later mark comes from the rejected input alone.
    QVERIFY(!f.form.GroupMarked("Test"));

    f.typeAndLeave(frame->Edit1, input);
    QVERIFY(frame->ErrorLine()->isVisible());
    QCOMPARE(frame->ErrorLine()->text(), message);
    // The error line is drawn in red and bold, as its label's palette and font show.
    QCOMPARE(frame->ErrorLine()->Label1->palette().color(QPalette::WindowText), QColor(Qt::red));
    QVERIFY(frame->ErrorLine()->Label1->font().bold());
    // next to the field
    QVERIFY(frame->ErrorLine()->geometry().left() >= frame->Edit1->geometry().right());
    // Only the group holding the bad editor is marked; General stays unmarked.
    QVERIFY(f.form.GroupMarked("Test"));
    QVERIFY(!f.form.GroupMarked("General"));

    // Save still counts as done although the bad value is not stored, and the group keeps its
    // mark.
    QTest::mouseClick(f.form.btnSave, Qt::LeftButton);
    QCOMPARE(f.form.GetStr(path), before);
    QVERIFY(f.form.Saved());
    QVERIFY(f.form.GroupMarked("Test"));

    // Queued before the click, because the question is asked while Close is handled.
    f.answers << answer;
    QTest::mouseClick(f.form.btnCancel, Qt::LeftButton);
    // Closing with a rejected input asks exactly once, with the German close-with-errors text.
    QCOMPARE(f.questions, QStringList{SettingsMessage(smCloseWithErrors, 0)});
    // Yes closes the form; No keeps it visible for the steps below.
    QCOMPARE(f.form.isVisible(), !answer);

    if (!answer) {
        // a valid input takes the mark away, and closing no longer asks
        f.typeAndLeave(frame->Edit1, "7");
        QVERIFY(!f.form.GroupMarked("Test"));
        QVERIFY(frame->ErrorLine()->isHidden());
        QTest::mouseClick(f.form.btnCancel, Qt::LeftButton);
        // No new question: closing without errors does not ask.
        QCOMPARE(f.questions.size(), 1);
        QVERIFY(!f.form.isVisible());
    }
}

// Only the German row waits out the 2000 ms timer; the English row checks the label's text alone,
// which keeps the run short.
void TestSettingsForm::saveShowsConfirmation_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<bool>("waitForTimer");
    QTest::newRow("German") << 0 << true;
    QTest::newRow("English") << 1 << false;
}

void TestSettingsForm::saveShowsConfirmation()
{
    QFETCH(int, language);
    QFETCH(bool, waitForTimer);
    Fixture f;
    // Set before show, so the confirmation label is created in that language.
    f.form.SetInt("General/ProgLang", language);
    f.show();
    QVERIFY(!f.form.Saved());
    QVERIFY(!f.form.lblSaved->isVisible());
    // Started before the click, so the elapsed time covers the whole time the label is shown.
    QElapsedTimer clock;
    clock.start();
    QTest::mouseClick(f.form.btnSave, Qt::LeftButton);
    QVERIFY(f.form.Saved());
    QVERIFY(f.form.lblSaved->isVisible());
    QCOMPARE(f.form.lblSaved->text(), SettingsMessage(smSaved, language));
    QVERIFY(f.form.SavedTimer->isActive());
    QCOMPARE(f.form.SavedTimer->interval(), 2000);
    if (waitForTimer) {
        // 4000 ms leaves room above the 2000 ms interval on a slow machine.
        QTRY_VERIFY_WITH_TIMEOUT(!f.form.lblSaved->isVisible(), 4000);
        // 1900 allows 100 ms of timer imprecision, yet still tells the label did not vanish right
        // away.
        QVERIFY(clock.elapsed() >= 1900);
        QVERIFY(!f.form.SavedTimer->isActive());
    }
}

void TestSettingsForm::executeTellsWhetherSaved_data()
{
    QTest::addColumn<bool>("save");
    QTest::addColumn<bool>("reject");
    QTest::newRow("closed without saving") << false << false;
    QTest::newRow("saved, then closed") << true << false;
    QTest::newRow("rejected input, asked twice") << true << true;
}

// Execute must report whether this showing saved, and must ask once per close while rejected input
// is present.
void TestSettingsForm::executeTellsWhetherSaved()
{
    QFETCH(bool, save);
    QFETCH(bool, reject);
    Fixture f;
    // an earlier showing that saved does not count
    f.show();
    QTest::mouseClick(f.form.btnSave, Qt::LeftButton);
    f.form.hide();
    // The first close is refused with No and the second accepted, which gives the two questions
    // counted at the end.
    if (reject)
        f.answers << false << true;
    bool ran = false;
    // A zero timer fires once events are processed, which the lambda expects to happen while
    // Execute is running, since it checks the form is visible and clicks its buttons.
    QTimer::singleShot(0, &f.form, [&] {
        ran = true;
        QVERIFY(f.form.isVisible());
        // The Saved flag starts again with each showing.
        QVERIFY(!f.form.Saved());
        if (reject) {
            QVERIFY(f.form.SelectGroup("Test"));
            // "zz" is no integer, so the group is marked and closing asks.
            f.typeAndLeave(f.frame<TStringFrame>("Test/Int")->Edit1, "zz");
        }
        if (save)
            QTest::mouseClick(f.form.btnSave, Qt::LeftButton);
        QTest::mouseClick(f.form.btnCancel, Qt::LeftButton);
        if (reject) {
            QVERIFY(f.form.isVisible()); // the first answer was No
            QTest::mouseClick(f.form.btnCancel, Qt::LeftButton);
        }
    });
    // The rejected rows also press Save, so the result is true for them as well.
    const bool result = f.form.Execute();
    QVERIFY(ran);
    QCOMPARE(result, save);
    QCOMPARE(f.questions.size(), reject ? 2 : 0);
    QVERIFY(!f.form.isVisible());
}

void TestSettingsForm::showingDropsUnsavedInput()
{
    Fixture f;
    f.show();
    QVERIFY(f.form.SelectGroup("Test"));
    // A valid but unsaved value, which the next showing must drop.
    f.typeAndLeave(f.frame<TStringFrame>("Test/Int")->Edit1, "9");
    // A rejected input, whose mark and error line the next showing must clear.
    f.typeAndLeave(f.frame<TStringFrame>("Test/Float")->Edit1, "abc");
    QVERIFY(f.form.GroupMarked("Test"));
    // Closing with the rejected input asks; Yes lets the form close.
    f.answers << true;
    f.form.close();
    QVERIFY(!f.form.isVisible());
    // Showing again reloads the editors from the stored values: Int is back to its default 5 and
    // no error remains.
    f.show();
    QVERIFY(!f.form.HasError(true));
    QVERIFY(!f.form.GroupMarked("Test"));
    QVERIFY(f.form.SelectGroup("Test"));
    QCOMPARE(f.frame<TStringFrame>("Test/Int")->Edit1->text(), QStringLiteral("5"));
    QVERIFY(f.frame<TStringFrame>("Test/Float")->ErrorLine()->isHidden());
    // This close asks nothing, so the count stays at the single question from the first close.
    f.form.close();
    QVERIFY(!f.form.isVisible());
    QCOMPARE(f.questions.size(), 1);
}

void TestSettingsForm::ctrlDTogglesHiddenGroups_data()
{
    // Ctrl+D toggles both from the dialog and from inside an editor; an added Shift, or Alt alone,
    // does nothing.
    QTest::addColumn<bool>("fromEditor");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("toggles");
    QTest::newRow("dialog, Ctrl") << false << int(Qt::ControlModifier) << true;
    QTest::newRow("editor, Ctrl") << true << int(Qt::ControlModifier) << true;
    QTest::newRow("editor, Ctrl+Shift") << true << int(Qt::ControlModifier | Qt::ShiftModifier) << false;
    QTest::newRow("dialog, Alt") << false << int(Qt::AltModifier) << false;
}

void TestSettingsForm::ctrlDTogglesHiddenGroups()
{
    QFETCH(bool, fromEditor);
    QFETCH(int, modifiers);
    QFETCH(bool, toggles);
    Fixture f;
    f.show();
    // Catalog groups that are shown only in debug mode.
    const QStringList hidden{"WinPos", "MemoryMon", "ControlTest"};
    for (const QString &g : hidden)
        QVERIFY(!f.treeTexts().contains(g));
    QVERIFY(!f.form.lblDebug->isVisible());
    QVERIFY(!f.form.btnDump->isVisible());

    auto press = [&] {
        QWidget *target = &f.form;
        // With focus in an editor the key goes to that editor, so the toggle must also work from
        // there.
        if (fromEditor) {
            QVERIFY(f.form.SelectGroup("Test"));
            QLineEdit *edit = f.frame<TStringFrame>("Test/Int")->Edit1;
            edit->setFocus();
            target = edit;
        }
        // The modifiers travel as an int in the data table and are turned back into flags here.
        QTest::keyClick(target, Qt::Key_D, Qt::KeyboardModifiers(modifiers));
    };
    press();
    QCOMPARE(f.form.DebugMode(), toggles);
    for (const QString &g : hidden)
        QCOMPARE(f.treeTexts().contains(g), toggles);
    QCOMPARE(f.form.lblDebug->isVisible(), toggles);
    QCOMPARE(f.form.btnDump->isVisible(), toggles);
    if (toggles) {
        // Switching the mode leaves no group selected and no frames shown.
        QCOMPARE(f.form.TreeView->currentItem(), nullptr);
        QVERIFY(f.form.ShownFrames().isEmpty());
        QVERIFY(f.treeTexts().contains("Client_12"));
        // the values without caption are edited under their identifiers
        QVERIFY(f.form.SelectGroup("WinPos/Client_3"));
        QStringList captions;
        for (TNodeFrame *fr : f.form.ShownFrames())
            captions << fr->Caption();
        // Captions fall back to the node identifiers, in the order the nodes were added.
        QCOMPARE(captions, (QStringList{"Top", "Left", "Width", "Height", "Open"}));
        auto *top = f.frame<TStringFrame>("WinPos/Client_3/Top");
        f.typeAndLeave(top->Edit1, "42");
        QTest::mouseClick(f.form.btnSave, Qt::LeftButton);
        // A debug-only value is stored like any other.
        QCOMPARE(f.form.GetInt("WinPos/Client_3/Top"), 42);
    }
    // A second press returns to normal mode on toggling rows and changes nothing on the others, so
    // every row ends with the hidden groups gone.
    press();
    QVERIFY(!f.form.DebugMode());
    for (const QString &g : hidden)
        QVERIFY(!f.treeTexts().contains(g));
    QVERIFY(!f.form.lblDebug->isVisible());
}

void TestSettingsForm::dumpShowsTree()
{
    Fixture f;
    f.show();
    // The dump button appears only in debug mode, so the mode is switched on first.
    QTest::keyClick(&f.form, Qt::Key_D, Qt::ControlModifier);
    QVERIFY(f.form.btnDump->isVisible());
    QVERIFY(!f.form.panDump->isVisible());
    QTest::mouseClick(f.form.btnDump, Qt::LeftButton);
    QVERIFY(f.form.panDump->isVisible());
    QVERIFY(!f.form.TreeView->isVisible());
    // The text shown is DumpTree's lines joined with newlines.
    QCOMPARE(f.form.memDump->toPlainText().split(u'\n'), f.form.DumpTree());
    Shot(&f.form, QStringLiteral("dump"));
    QVERIFY(f.form.memDump->isReadOnly());
    // A fixed-pitch font keeps the columns of the dump aligned.
    QVERIFY(QFontInfo(f.form.memDump->font()).fixedPitch());
    QTest::mouseClick(f.form.btnDumpClose, Qt::LeftButton);
    QVERIFY(!f.form.panDump->isVisible());
    // The dump panel takes the place of the tree and gives it back on close.
    QVERIFY(f.form.TreeView->isVisible());
}

void TestSettingsForm::directoryEditor_data()
{
    // Output must name an existing folder, and an empty value fails there; Paths/Log accepts an
    // empty value. A path naming a file counts as a missing folder.
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("text"); // "<tmp>" stands for an existing folder
    QTest::addColumn<QString>("message");
    QTest::newRow("output empty") << "SamplingData/Output"
                                  << ""
                                  << "Verzeichnis existiert nicht";
    QTest::newRow("output missing") << "SamplingData/Output"
                                    << "<tmp>/nicht-da"
                                    << "Verzeichnis existiert nicht";
    QTest::newRow("output a file") << "SamplingData/Output"
                                   << "<tmp>/datei.txt"
                                   << "Verzeichnis existiert nicht";
    QTest::newRow("output exists") << "SamplingData/Output"
                                   << "<tmp>"
                                   << "";
    QTest::newRow("log empty allowed") << "Paths/Log"
                                       << ""
                                       << "";
    QTest::newRow("log missing") << "Paths/Log"
                                 << "<tmp>/weg"
                                 << "Verzeichnis existiert nicht";
}

void TestSettingsForm::directoryEditor()
{
    QFETCH(QString, path);
    QFETCH(QString, text);
    QFETCH(QString, message);
    QTemporaryDir tmp;
    // Creates a real file, so the "<tmp>/datei.txt" row names a file rather than nothing.
    QFile file(tmp.filePath("datei.txt"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    // The temporary folder's path is only known at run time, so the placeholder is filled in here.
    text.replace("<tmp>", tmp.path());
    Fixture f;
    f.show();
    const QString before = f.form.GetStr(path);
    // Looking up the frame selects its group, which is what makes the frame visible.
    auto *frame = f.frame<TButtonedEditFrame>(path);
    QVERIFY(frame);
    QVERIFY(frame->isVisible());
    f.typeAndLeave(frame->Edit1, text);
    QCOMPARE(frame->ErrorLine()->text(), message);
    // The mark goes on the top group, the first part of the path, and only when the text was
    // rejected.
    QCOMPARE(f.form.GroupMarked(path.section(u'/', 0, 0)), !message.isEmpty());
    QTest::mouseClick(f.form.btnSave, Qt::LeftButton);
    // Save stores accepted text and keeps the old value otherwise.
    QCOMPARE(f.form.GetStr(path), message.isEmpty() ? text : before);
}

void TestSettingsForm::fileEditorBrowse_data()
{
    // The browse dialog starts in the file's folder for an existing file and in the folder itself
    // for an existing folder; otherwise it starts in the current folder. The filter is the catalog
    // filter converted as fileDialogFilter shows, and folder requests carry none.
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("text");     // "<tmp>" stands for a folder with a file "fw.hex"
    QTest::addColumn<QString>("startDir"); // "<cwd>" the current folder
    QTest::addColumn<QString>("filter");
    QTest::newRow("file exists") << "Test/File"
                                 << "<tmp>/sub/fw.hex"
                                 << "<tmp>/sub"
                                 << "HEX-Dateien (*.HEX *.hex)";
    QTest::newRow("file missing") << "Test/File"
                                  << "<tmp>/nix.hex"
                                  << "<cwd>"
                                  << "HEX-Dateien (*.HEX *.hex)";
    QTest::newRow("file empty") << "Test/File"
                                << ""
                                << "<cwd>"
                                << "HEX-Dateien (*.HEX *.hex)";
    QTest::newRow("dir exists") << "Paths/Config"
                                << "<tmp>/sub"
                                << "<tmp>/sub"
                                << "";
    QTest::newRow("dir missing") << "Paths/Config"
                                 << "<tmp>/weg"
                                 << "<cwd>"
                                 << "";
}

void TestSettingsForm::fileEditorBrowse()
{
    QFETCH(QString, path);
    QFETCH(QString, text);
    QFETCH(QString, startDir);
    QFETCH(QString, filter);
    QTemporaryDir tmp;
    // The file lies in a subfolder, so its start folder differs from the temporary folder itself.
    QVERIFY(QDir(tmp.path()).mkdir("sub"));
    QFile file(tmp.filePath("sub/fw.hex"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    text.replace("<tmp>", tmp.path());
    startDir.replace("<tmp>", tmp.path());
    // The current folder is read here because it depends on where the tests run.
    startDir.replace("<cwd>", QDir::currentPath());
    Fixture f;
    f.show();
    auto *frame = f.frame<TButtonedEditFrame>(path);
    QVERIFY(frame);
    // setText triggers no focus change, so the field holds this text unchecked when Browse is
    // clicked.
    frame->Edit1->setText(text);

    // cancelled: nothing changes
    QTest::mouseClick(frame->Button1, Qt::LeftButton);
    QCOMPARE(f.fileRequests.size(), 1);
    // cleanPath drops trailing separators and "." parts, so only the folder itself is compared.
    QCOMPARE(QDir::cleanPath(f.fileRequests[0].startDir), QDir::cleanPath(startDir));
    // The dialog title is the node's caption in the current language.
    QCOMPARE(f.fileRequests[0].title, f.node(path)->caption);
    QCOMPARE(f.fileRequests[0].filter, filter);
    QCOMPARE(frame->Edit1->text(), text);

    // a choice goes into the field and is checked at once
    f.fileAnswer = path == "Test/File" ? tmp.filePath("sub/fw.hex") : tmp.filePath("sub");
    QTest::mouseClick(frame->Button1, Qt::LeftButton);
    // The field may show native separators, so they are converted back before the compare.
    QCOMPARE(QDir::fromNativeSeparators(frame->Edit1->text()), f.fileAnswer);
    QVERIFY(frame->ErrorLine()->isHidden());
    QVERIFY(!f.node(path)->error);
    QTest::mouseClick(f.form.btnSave, Qt::LeftButton);
    QCOMPARE(QDir::fromNativeSeparators(f.form.GetStr(path)), f.fileAnswer);
}

void TestSettingsForm::fileDialogFilter_data()
{
    // Catalog filters alternate description and pattern list, separated by '|'. The expected
    // dialog form lists the patterns after '|' (split at ';') first and then those inside the
    // description's parentheses (split at ", "), each once. Pairs are joined with ";;", and a
    // trailing description without patterns is dropped.
    QTest::addColumn<QString>("catalog");
    QTest::addColumn<QString>("dialog");
    QTest::newRow("hex") << "HEX-Dateien (*.hex)|*.HEX"
                         << "HEX-Dateien (*.HEX *.hex)";
    QTest::newRow("excel") << "EXCEL-Dateien (*.xls, *.xlsx)|*.XLS;*.XLSX|Alle Dateien (*.*)|*.*"
                           << "EXCEL-Dateien (*.XLS *.XLSX *.xls *.xlsx);;Alle Dateien (*.*)";
    QTest::newRow("no parentheses") << "Text|*.txt"
                                    << "Text (*.txt)";
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("odd part dropped") << "Text|*.txt|Rest"
                                      << "Text (*.txt)";
}

void TestSettingsForm::fileDialogFilter()
{
    QFETCH(QString, catalog);
    QFETCH(QString, dialog);
    // A free function, so no form is needed for this check.
    QCOMPARE(FileDialogFilter(catalog), dialog);
}

void TestSettingsForm::tableCellOutOfRange_data()
{
    // Test/Table: 3 columns x 2 rows, ranges 0..10, -5..5, 100..200, one decimal
    QTest::addColumn<int>("badX");
    QTest::addColumn<int>("badY");
    QTest::addColumn<QString>("badText");
    QTest::addColumn<QString>("message");
    // badX is the column and badY the row, matching the (c, r) of the loops. The last row writes
    // its number with a point, which is still read as a number, so the range message appears.
    QTest::newRow("first cell above") << 0 << 0 << "11"
                                      << "Wert muss kleiner als 10,0 sein.";
    QTest::newRow("middle below") << 1 << 0 << "-5,5"
                                  << "Wert muss größer als -5,0 sein.";
    QTest::newRow("second row letter") << 1 << 1 << "x"
                                       << "Kein gültiger Float-Wert";
    QTest::newRow("last cell below") << 2 << 1 << "99.9"
                                     << "Wert muss größer als 100,0 sein.";
}

void TestSettingsForm::tableCellOutOfRange()
{
    QFETCH(int, badX);
    QFETCH(int, badY);
    QFETCH(QString, badText);
    QFETCH(QString, message);
    Fixture f;
    f.show();
    auto *node = static_cast<TFloatTableNode *>(f.node("Test/Table"));
    // A copy, so the cells Save leaves alone can still be compared after Save.
    const QList<TFloatArr> before = node->values;
    auto *frame = f.frame<TTableFrame>("Test/Table");
    QVERIFY(frame);
    // every cell gets a new valid value (the middle of its column's range), then one a bad text
    QList<TFloatArr> wanted = before;
    for (int c = 0; c < node->cols; ++c)
        for (int r = 0; r < node->rows; ++r) {
            // For example, column 0 gives (0+10)/2 = 5 and 5.5, column 1 gives 0 and 0.5, and
            // column 2 gives 150 and 150.5, all inside their ranges.
            wanted[c][r] = (node->minVals[c] + node->maxVals[c]) / 2 + r * 0.5;
            // Grid items are addressed (row, column), the reverse of the node's values[c][r].
            // Setting an item's text triggers the check without any focus change.
            frame->StringGrid1->item(r, c)->setText(Decimal(wanted[c][r], 1));
        }
    QVERIFY(!node->error);
    QVERIFY(frame->ErrorLine()->isHidden());
    // an edit of a cell checks the whole table at once
    frame->StringGrid1->item(badY, badX)->setText(badText);
    QCOMPARE(frame->ErrorLine()->text(), message);
    QVERIFY(f.form.GroupMarked("Test"));
    for (int c = 0; c < node->cols; ++c)
        for (int r = 0; r < node->rows; ++r)
            QCOMPARE(frame->isHilighted(c, r), c == badX && r == badY);
    // painted light red
    QVERIFY(QTest::qWaitForWindowExposed(&f.form));
    // Lets the pending paint happen before the viewport is grabbed.
    QApplication::processEvents();
    const QRect cell = frame->StringGrid1->visualRect(frame->StringGrid1->model()->index(badY, badX));
    const QImage shot = frame->StringGrid1->viewport()->grab().toImage();
    // Sampled near the lower-right corner of the cell, inside it but away from its text.
    QCOMPARE(QColor(shot.pixel(cell.right() - 3, cell.bottom() - 2)), QColor(255, 85, 85));
    // badY ^ 1 picks the other of the two rows in the same column, as a cell that must not be
    // painted.
    const QRect other = frame->StringGrid1->visualRect(frame->StringGrid1->model()->index(badY ^ 1, badX));
    QVERIFY(QColor(shot.pixel(other.right() - 3, other.bottom() - 2)) != QColor(255, 85, 85));

    // Save stores the cells before the bad one (column by column, row by row) and stops there
    QTest::mouseClick(f.form.btnSave, Qt::LeftButton);
    // Cells are stored in column-major order. For example, badX = 1 and badY = 0 with 2 rows gives
    // stop = 2: cells (0,0) and (0,1) take their new values, and (1,0) onward keep the old ones.
    const int stop = badX * node->rows + badY;
    for (int c = 0; c < node->cols; ++c)
        for (int r = 0; r < node->rows; ++r) {
            const int order = c * node->rows + r;
            QCOMPARE(node->values[c][r], order < stop ? wanted[c][r] : before[c][r]);
        }
    // Save leaves the node in error, so the mark and the close question remain.
    QVERIFY(node->error);

    // correcting the cell takes the mark away
    frame->StringGrid1->item(badY, badX)->setText(Decimal(wanted[badX][badY], 1));
    // Fixing the single bad cell clears the node's error, since every other cell already holds a
    // valid value.
    QVERIFY(!node->error);
    QVERIFY(!frame->isHilighted(badX, badY));
    QVERIFY(!f.form.GroupMarked("Test"));
}

void TestSettingsForm::tableShapeAndEqualColumns_data()
{
    // Two dialog widths for the table, so equal column widths are checked under different widths,
    // plus the float list.
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("dialogWidth");
    QTest::newRow("table narrow") << "Test/Table" << 700;
    QTest::newRow("table wide") << "Test/Table" << 1111;
    QTest::newRow("list") << "Test/List" << 853;
}

void TestSettingsForm::tableShapeAndEqualColumns()
{
    QFETCH(QString, path);
    QFETCH(int, dialogWidth);
    Fixture f;
    f.show();
    auto *node = static_cast<TFloatTableNode *>(f.node(path));
    auto *frame = f.frame<TTableFrame>(path);
    QVERIFY(frame);
    QTableWidget *grid = frame->StringGrid1;
    QCOMPARE(grid->columnCount(), node->cols);
    QCOMPARE(grid->rowCount(), node->rows);
    // The row header shows only when there is more than one row, and then has the fixed width.
    QCOMPARE(grid->verticalHeader()->isVisible(), node->rows > 1);
    if (node->rows > 1)
        QCOMPARE(grid->verticalHeader()->width(), TTableFrame::FixedColWidth);
    for (int c = 0; c < node->cols; ++c) {
        const QString head = grid->horizontalHeaderItem(c)->text();
        // Column headers come from the captions, or are numbered from 1 when there are none.
        QCOMPARE(head, node->colCaps.isEmpty() ? QString::number(c + 1) : node->colCaps[c]);
        for (int r = 0; r < node->rows; ++r)
            QCOMPARE(frame->getString(c, r), node->GetStr(c, r));
    }
    QCOMPARE(grid->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(grid->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    // every row is visible
    QVERIFY(grid->viewport()->height() >= node->rows * grid->rowHeight(0));

    // Resizing must spread the columns over the new width again.
    f.form.resize(dialogWidth, f.form.height());
    // Waits until the layout has given the viewport a width.
    QTRY_VERIFY(grid->viewport()->width() > 0);
    QApplication::processEvents();
    const int vw = grid->viewport()->width();
    int sum = 0;
    for (int c = 0; c < node->cols; ++c) {
        QCOMPARE(grid->columnWidth(c), grid->columnWidth(0));
        sum += grid->columnWidth(c);
    }
    // Columns share the width equally: all of them match column 0, their sum fits the viewport,
    // and integer division may lose less than 2 pixels per column. E.g. a 601-pixel viewport with
    // 3 columns gives 200 each, a sum of 600, inside 595..601.
    QVERIFY2(sum <= vw && sum > vw - 2 * node->cols,
             qPrintable(QStringLiteral("columns %1, viewport %2").arg(sum).arg(vw)));
}

void TestSettingsForm::radioFrame_data()
{
    // Counts of 1, 3, 4 and 7 give one, one, two and three rows under the three-column layout.
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("choose");
    QTest::newRow("one") << 1 << 0;
    QTest::newRow("three") << 3 << 2;
    QTest::newRow("four") << 4 << 3;
    QTest::newRow("seven") << 7 << 5;
}

void TestSettingsForm::radioFrame()
{
    QFETCH(int, count);
    QFETCH(int, choose);
    Fixture f;
    QStringList items;
    for (int i = 0; i < count; ++i)
        items << QStringLiteral("Punkt %1").arg(i + 1);
    // Added after the catalog and before show, so the new group is in the tree when the form is
    // shown.
    TGroupNode *g = f.form.AddTreeNode(nullptr, "Radio", "Radio");
    // -1 starts with no button selected.
    f.form.AddRadioNode(g, "R", "Wahl", items, -1);
    f.show();
    auto *frame = f.frame<TRadioFrame>("Radio/R");
    QVERIFY(frame);
    QCOMPARE(frame->Buttons.size(), count);
    QCOMPARE(frame->Selected(), -1);
    // Three buttons per row, rounded up: 1 gives 1 row, 3 gives 1, 4 gives 2, and 7 gives 3.
    const int rows = (count + 2) / 3;
    // For example, 3 rows give 3*20+25 = 85.
    QCOMPARE(frame->height(), rows * 20 + 25);
    // filled column by column
    for (int i = 0; i < count; ++i) {
        QCOMPARE(frame->Buttons[i]->text(), items[i]);
        // Button i lies right of button i-rows: with 7 items and 3 rows, item 3 starts the second
        // column.
        if (i >= rows)
            QVERIFY(frame->Buttons[i]->x() > frame->Buttons[i - rows]->x());
        // Within a column, each button lies below the one before it.
        if (i % rows)
            QVERIFY(frame->Buttons[i]->y() > frame->Buttons[i - 1]->y());
    }
    // on the round button itself: the rest of the row does not take clicks
    QTest::mouseClick(frame->Buttons[choose], Qt::LeftButton, {}, QPoint(8, frame->Buttons[choose]->height() / 2));
    QVERIFY(frame->Buttons[choose]->isChecked());
    QTest::mouseClick(f.form.btnSave, Qt::LeftButton);
    QCOMPARE(f.form.GetInt("Radio/R"), choose);
    // GetStr gives the chosen item's text, and GetInt its index.
    QCOMPARE(f.form.GetStr("Radio/R"), items[choose]);
    // the catalog's radio node shows its stored item
    auto *ext = f.frame<TRadioFrame>("SamplingData/Extension");
    QCOMPARE(ext->Selected(), f.form.GetInt("SamplingData/Extension"));
}

void TestSettingsForm::spinFrameYieldsNumber()
{
    Fixture f;
    f.show();
    auto *spin = f.frame<TSpinFrame>("Test/Spin");
    QVERIFY(spin);
    // Each item carries its index after '|', which is how the frame yields a number.
    QCOMPARE(spin->TextSpin1->items(), (QStringList{"eins|0", "zwei|1", "drei|2"}));
    QCOMPARE(spin->TextSpin1->currentText(), QStringLiteral("zwei"));
    // One step from "zwei" (index 1) leads to "drei" (index 2).
    spin->TextSpin1->stepBy(1);
    auto *lang = f.frame<TSpinFrame>("General/ProgLang");
    QVERIFY(lang);
    QCOMPARE(lang->TextSpin1->currentText(), QStringLiteral("Deutsch"));
    // The language spinner yields 0 for German, matching Language() after Save.
    QCOMPARE(lang->InputInt(), 0);
    QTest::mouseClick(f.form.btnSave, Qt::LeftButton);
    QCOMPARE(f.form.GetInt("Test/Spin"), 2);
    QCOMPARE(f.form.GetStr("Test/Spin"), QStringLiteral("drei"));
    QCOMPARE(f.form.Language(), 0);
}

void TestSettingsForm::portSpinnerItems_data()
{
    // With COM names, the list offers COM1..COM20 after "Auto" and adds a detected port only when
    // it lies beyond them: COM5 is already present and COM23 is appended. Otherwise the detected
    // names follow "Auto" in the order given.
    QTest::addColumn<QList<TComPortList>>("ports");
    QTest::addColumn<bool>("comNames");
    QTest::addColumn<QStringList>("items");
    QStringList com;
    for (int i = 1; i <= 20; ++i)
        com << QStringLiteral("COM%1").arg(i);
    QTest::newRow("linux") << QList<TComPortList>{Port("ttyS0", ""), Port("ttyUSB0", "CP2102")} << false
                           << QStringList{"Auto", "ttyS0", "ttyUSB0"};
    QTest::newRow("no ports") << QList<TComPortList>{} << false << QStringList{"Auto"};
    QTest::newRow("windows") << QList<TComPortList>{Port("COM5", "CP210x"), Port("COM23", "USB")} << true
                             << (QStringList{"Auto"} + com + QStringList{"COM23"});
    QTest::newRow("windows none") << QList<TComPortList>{} << true << (QStringList{"Auto"} + com);
}

void TestSettingsForm::portSpinnerItems()
{
    QFETCH(QList<TComPortList>, ports);
    QFETCH(bool, comNames);
    QFETCH(QStringList, items);
    QCOMPARE(TCommFrame::PortItems(ports, comNames), items);
    // The dialog itself is checked only on rows matching the running system's naming, because the
    // frame uses the system's choice.
    if (comNames == TCommFrame::SystemUsesComNames()) {
        Fixture f;
        f.ports = ports;
        f.show();
        auto *frame = f.frame<TCommFrame>("General/Com");
        QVERIFY(frame);
        QCOMPARE(frame->tsComPort->items(), items);
    }
}

void TestSettingsForm::portNotInListIsKept_data()
{
    // A stored name that is missing from the detected ports, or lies beyond COM20, is still shown
    // and saved unchanged, and a typed name is taken as well.
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("typed"); // empty: nothing typed
    QTest::newRow("stored present") << "ttyUSB0"
                                    << "";
    QTest::newRow("stored absent") << "ttyUSB7"
                                   << "";
    QTest::newRow("stored above COM20") << "COM25"
                                        << "";
    QTest::newRow("auto") << "Auto"
                          << "";
    QTest::newRow("typed absent") << "Auto"
                                  << "rfcomm0";
}

void TestSettingsForm::portNotInListIsKept()
{
    QFETCH(QString, stored);
    QFETCH(QString, typed);
    Fixture f;
    f.ports = {Port("ttyS0", "16550A"), Port("ttyUSB0", "CP2102 USB to UART Bridge Controller", 0x10C4, 0xEA60)};
    // The port is addressed as a sub-path of the com node and set before show, so the frame loads
    // it.
    f.form.SetStr("General/Com/ComPort", stored);
    f.show();
    auto *frame = f.frame<TCommFrame>("General/Com");
    QVERIFY(frame);
    QCOMPARE(frame->tsComPort->currentText(), stored);
    if (!typed.isEmpty()) {
        frame->tsComPort->lineEdit()->setFocus();
        frame->tsComPort->lineEdit()->selectAll();
        QTest::keyClicks(frame->tsComPort->lineEdit(), typed);
        // Leaving the field is what makes the typed text current.
        f.form.TreeView->setFocus();
        QCOMPARE(frame->tsComPort->currentText(), typed);
    }
    QTest::mouseClick(f.form.btnSave, Qt::LeftButton);
    // Save keeps the stored or typed name even though it is not among the detected ports.
    QCOMPARE(f.form.GetStr("General/Com/ComPort"), typed.isEmpty() ? stored : typed);
}

void TestSettingsForm::portListButton_data()
{
    // The stored port is looked up without regard to case; "Auto" matches no list entry.
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("selected"); // -1 none
    QTest::newRow("same case") << "ttyUSB0" << 1;
    QTest::newRow("other case") << "TTYusb0" << 1;
    QTest::newRow("not listed") << "Auto" << -1;
}

void TestSettingsForm::portListButton()
{
    QFETCH(QString, stored);
    QFETCH(int, selected);
    Fixture f;
    f.ports = {Port("ttyS0", "16550A"), Port("ttyUSB0", "CP2102 USB to UART Bridge Controller", 0x10C4, 0xEA60),
               Port("ttyACM0", "Modem")};
    f.form.SetStr("General/Com/ComPort", stored);
    f.show();
    auto *frame = f.frame<TCommFrame>("General/Com");
    // The list stays hidden until the button is pressed.
    QVERIFY(!frame->lbComPort->isVisible());
    QTest::mouseClick(frame->btnLFCP, Qt::LeftButton);
    QVERIFY(frame->lbComPort->isVisible());
    QCOMPARE(frame->lbComPort->height(), TCommFrame::ListHeight);
    QCOMPARE(frame->lbComPort->count(), f.ports.size());
    for (int i = 0; i < f.ports.size(); ++i) {
        const QString line = frame->lbComPort->item(i)->text();
        // the name right-aligned in (at least) six places, two blanks, the description
        const QString port = f.ports[i].Port;
        // For example, "ttyS0" has 5 characters and gets one blank before it, while "ttyUSB0" has
        // 7 and gets none.
        const QString head = QString(qMax(0, 6 - int(port.size())), u' ') + port + QStringLiteral("  ");
        QVERIFY2(line.startsWith(head + f.ports[i].PBeschr), qPrintable(line));
        QVERIFY(line.endsWith(u' '));
        // The id tag appears only for the port that has a vendor id.
        QCOMPARE(line.contains("[10C4:EA60]"), f.ports[i].HasVendorId);
    }
    const QList<QListWidgetItem *> chosen = frame->lbComPort->selectedItems();
    QCOMPARE(chosen.isEmpty() ? -1 : frame->lbComPort->row(chosen.first()), selected);
    // Blanks in the row tag become underscores in the file name.
    Shot(frame, QStringLiteral("portlist-%1").arg(QTest::currentDataTag()).replace(u' ', u'_'));
    // a double click takes the port and closes the list
    QListWidgetItem *item = frame->lbComPort->item(2);
    // Emitting the signal directly takes the port without having to aim a real double click at the
    // row.
    emit frame->lbComPort->itemDoubleClicked(item);
    QCOMPARE(frame->tsComPort->currentText(), f.ports[2].Port);
    QVERIFY(!frame->lbComPort->isVisible());
    QTest::mouseClick(f.form.btnSave, Qt::LeftButton);
    QCOMPARE(f.form.GetStr("General/Com/ComPort"), f.ports[2].Port);

    // no ports: a warning, no list
    f.ports.clear();
    QTest::mouseClick(frame->btnLFCP, Qt::LeftButton);
    // The warning goes through the warning hook in German, the default language.
    QCOMPARE(f.warnings, QStringList{"Keine ComPorts verfügbar"});
    QVERIFY(!frame->lbComPort->isVisible());
}

void TestSettingsForm::comIntegersAllOrNothing_data()
{
    // Both fields are checked together. The message lists every bad field, joined by ", ", and an
    // empty field counts as no integer.
    QTest::addColumn<QString>("timeOut");
    QTest::addColumn<QString>("interval");
    QTest::addColumn<QString>("message");
    QTest::newRow("both valid") << "500"
                                << "100"
                                << "";
    QTest::newRow("time-out bad") << "5x"
                                  << "100"
                                  << "Timeout ist kein gültiger Integer-Wert";
    QTest::newRow("interval bad") << "500"
                                  << ""
                                  << "Abfrageintervall ist kein gültiger Integer-Wert";
    QTest::newRow("both bad") << "a"
                              << "b"
                              << "Timeout ist kein gültiger Integer-Wert, "
                                 "Abfrageintervall ist kein gültiger Integer-Wert";
}

void TestSettingsForm::comIntegersAllOrNothing()
{
    QFETCH(QString, timeOut);
    QFETCH(QString, interval);
    QFETCH(QString, message);
    Fixture f;
    f.ports = {Port("ttyS0", "16550A"), Port("ttyUSB0", "CP2102")};
    f.show();
    auto *node = static_cast<TComPortNode *>(f.node("Test/Link"));
    // A copy of all five values, for the compare after a refused Save.
    const TComPortVals before = node->values;
    auto *frame = f.frame<TCommFrame>("Test/Link");
    QVERIFY(frame);
    QCOMPARE(frame->tsComPort->currentText(), before.ComPort);
    QCOMPARE(frame->tsBaud->currentText(), before.BaudRate);
    QCOMPARE(frame->cbLog->isChecked(), before.Log);
    // These changes need no check of their own, but Save must store or drop them together with the
    // two integers.
    frame->tsComPort->setCurrentText("ttyS0");
    frame->tsBaud->setCurrentText("115200");
    frame->cbLog->setChecked(!before.Log);
    f.typeAndLeave(frame->eTimeOut, timeOut);
    f.typeAndLeave(frame->eInterval, interval);
    QCOMPARE(frame->ErrorLine()->text(), message);
    QCOMPARE(f.form.GroupMarked("Test"), !message.isEmpty());
    QTest::mouseClick(f.form.btnSave, Qt::LeftButton);
    if (message.isEmpty()) {
        // All five values are stored together only when both integers are valid; otherwise even
        // the port, baud rate and log flag stay as they were.
        const TComPortVals want{"ttyS0", "115200", !before.Log, timeOut.toInt(), interval.toInt()};
        QCOMPARE(node->values, want);
    } else {
        QCOMPARE(node->values, before);
    }
}

void TestSettingsForm::comLabelsAndBaud_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("language");
    QTest::newRow("catalog, German") << "General/Com" << 0;
    QTest::newRow("catalog, English") << "General/Com" << 1;
    QTest::newRow("with baud, German") << "Test/Link" << 0;
    QTest::newRow("with baud, English") << "Test/Link" << 1;
}

void TestSettingsForm::comLabelsAndBaud()
{
    QFETCH(QString, path);
    QFETCH(int, language);
    Fixture f;
    // Set before show, so the frame's labels are created in that language.
    f.form.SetInt("General/ProgLang", language);
    f.show();
    auto *node = static_cast<TComPortNode *>(f.node(path));
    auto *frame = f.frame<TCommFrame>(path);
    QVERIFY(frame);
    // The group box title is the node's caption in the current language.
    QCOMPARE(frame->GroupBox1->title(), node->caption);
    QCOMPARE(frame->lblBaud->isVisible(), node->withBaud);
    QCOMPARE(frame->tsBaud->isVisible(), node->withBaud);
    // The labels end in a colon, while the check box text has none.
    QCOMPARE(frame->lblBaud->text(), SettingsMessage(smBaudRateLabel, language) + ":");
    QCOMPARE(frame->lblTimeOut->text(), SettingsMessage(smTimeoutLabel, language) + ":");
    QCOMPARE(frame->lblInterval->text(), SettingsMessage(smIntervalLabel, language) + ":");
    QCOMPARE(frame->cbLog->text(), SettingsMessage(smLogCommLabel, language));
    QCOMPARE(frame->eTimeOut->text(), QString::number(node->values.TimeOut));
    QCOMPARE(frame->eInterval->text(), QString::number(node->values.Interval));
    // The first nine baud items are the frame's own rate list; items beyond them are not compared.
    QCOMPARE(frame->tsBaud->items().mid(0, 9), TCommFrame::BaudRates());
    // without a shown baud rate the stored one stays whatever the hidden spinner holds
    const QString baud = node->values.BaudRate;
    // Changed on both nodes, even where the spinner is hidden.
    frame->tsBaud->setCurrentText("2400");
    QTest::mouseClick(f.form.btnSave, Qt::LeftButton);
    QCOMPARE(node->values.BaudRate, node->withBaud ? QStringLiteral("2400") : baud);
}

void TestSettingsForm::infoFrameText_data()
{
    // Plain and multi-line text is shown as it is, and RTF input is shown as the plain text in the
    // shown column.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    QTest::newRow("plain") << "/home/user/.config/Sorvex/Sorvex.ini"
                           << "/home/user/.config/Sorvex/Sorvex.ini";
    QTest::newRow("rtf") << "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}{\\colortbl;\\red255\\green0\\blue0;}"
                            "\\f0 Zeile eins\\par \\cf1 Gr\\'fc\\'dfe \\{x\\}\\par\\u8364?}"
                         << "Zeile eins\nGrüße {x}\n€";
    QTest::newRow("several lines") << "eins\nzwei\ndrei\nvier"
                                   << "eins\nzwei\ndrei\nvier";
}

void TestSettingsForm::infoFrameText()
{
    QFETCH(QString, text);
    QFETCH(QString, shown);
    Fixture f;
    // One line first, so the frame's height for a single line can be measured.
    f.form.SetStr("General/IniFile", "eine Zeile");
    f.show();
    auto *frame = f.frame<TRichEditFrame>("General/IniFile");
    QVERIFY(frame);
    QVERIFY(frame->RichEdit1->isReadOnly());
    QCOMPARE(frame->GroupBox1->title(), f.node("General/IniFile")->caption);
    const int oneLine = frame->height();
    f.form.SetStr("General/IniFile", text);
    // SetStr after the frame exists is followed by LoadValue, so the frame shows the new text.
    frame->LoadValue();
    QCOMPARE(frame->RichEdit1->toPlainText(), shown);
    QApplication::processEvents();
    // The editor is at least as tall as its document, so no line is hidden behind a scroll.
    QVERIFY(frame->RichEdit1->height() >= int(frame->RichEdit1->document()->size().height()));
    // The frame grows only when the text has more than one line.
    QCOMPARE(frame->height() > oneLine, shown.count(u'\n') > 0);
}

// ------------------------------------------------------------------------------------------------
// language

void TestSettingsForm::iniInEnglishOpensEnglish()
{
    QTemporaryDir tmp;
    const QString ini = tmp.filePath("Sorvex.ini");
    QFile file(ini);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // CRLF line ends, and the language given by name rather than by index.
    file.write("[settings/General]\r\nProgLang=English\r\nConfirmExit=0\r\n");
    file.close();
    Fixture f;
    // Read before show, so the dialog opens directly in English.
    f.form.ReadFromFile(ini);
    QCOMPARE(f.form.Language(), 1);
    f.show();
    QCOMPARE(f.form.windowTitle(), QStringLiteral("Settings"));
    QCOMPARE(f.form.btnSave->text(), QStringLiteral("Save"));
    QCOMPARE(f.form.btnCancel->text(), QStringLiteral("Close"));
    const QStringList texts = f.treeTexts();
    // The root item is captioned with the window title.
    QCOMPARE(texts.value(0), QStringLiteral("Settings"));
    for (const char *path : {"General", "Paths", "SamplingData"}) {
        const TSettingsNode *group = f.form.GetNodeByPath(path);
        // Groups are labelled with their index-1 captions.
        QCOMPARE(f.form.ItemOf(group)->text(0), group->captions.at(1));
    }
    auto *confirm = f.frame<TBooleanFrame>("General/ConfirmExit");
    QCOMPARE(confirm->CheckBox1->text(), f.node("General/ConfirmExit")->captions.at(1));
    // ConfirmExit=0 from the file shows as an unchecked box.
    QVERIFY(!confirm->CheckBox1->isChecked());
    QCOMPARE(f.frame<TSpinFrame>("General/ProgLang")->TextSpin1->currentText(), QStringLiteral("English"));
}

void TestSettingsForm::languageChosenInDialogRelabelsAtOnce()
{
    // An existing folder, so the typed log folder is accepted.
    QTemporaryDir tmp;
    Fixture f;
    f.form.SetInt("General/ProgLang", 1);
    f.show();
    // an editor of a later group, changed in the same save as the language
    QVERIFY(f.form.SelectGroup("Paths"));
    auto *log = f.frame<TButtonedEditFrame>("Paths/Log");
    // Typed and left but not saved, so the later Save must store it together with the language.
    f.typeAndLeave(log->Edit1, tmp.path());
    QVERIFY(f.form.SelectGroup("General"));
    auto *item = f.form.TreeView->currentItem();
    // The selected item's position in the tree, to check that the selection survives relabelling.
    const int row = f.treeTexts().indexOf(item->text(0));
    auto *lang = f.frame<TSpinFrame>("General/ProgLang");
    // setCurrentValue reports whether a matching item exists; 0 is German.
    QVERIFY(lang->TextSpin1->setCurrentValue(0));
    QCOMPARE(lang->TextSpin1->currentText(), QStringLiteral("Deutsch"));
    auto *confirm = f.frame<TBooleanFrame>("General/ConfirmExit");
    // A click flips the box, whatever its start state.
    QTest::mouseClick(confirm->CheckBox1, Qt::LeftButton);
    const bool confirmWanted = confirm->CheckBox1->isChecked();

    // Save applies the new language at once, while the dialog stays open.
    QTest::mouseClick(f.form.btnSave, Qt::LeftButton);
    QCOMPARE(f.form.Language(), 0);
    QCOMPARE(f.form.windowTitle(), QStringLiteral("Einstellungen"));
    QCOMPARE(f.form.btnSave->text(), QStringLiteral("Speichern"));
    QCOMPARE(f.form.btnCancel->text(), QStringLiteral("Schließen"));
    QCOMPARE(f.form.btnDumpClose->text(), QStringLiteral("Schließen"));
    QCOMPARE(f.form.lblSaved->text(), QStringLiteral("Einstellungen gespeichert"));
    QCOMPARE(f.form.ItemOf(f.form.GetNodeByPath("General"))->text(0), QStringLiteral("Allgemein"));
    // the selection stays, and so do the editors, now in German
    QCOMPARE(f.treeTexts().indexOf(f.form.TreeView->currentItem()->text(0)), row);
    QCOMPARE(f.form.GroupOf(f.form.TreeView->currentItem()), f.form.GetNodeByPath("General"));
    QCOMPARE(confirm->CheckBox1->text(), f.node("General/ConfirmExit")->captions.at(0));
    QVERIFY(!f.form.ShownFrames().isEmpty());
    // everything of that save was stored
    QCOMPARE(f.form.GetStr("Paths/Log"), tmp.path());
    QCOMPARE(f.form.GetBool("General/ConfirmExit"), confirmWanted);
    QCOMPARE(f.form.GetStr("General/ProgLang"), QStringLiteral("Deutsch"));
}

void TestSettingsForm::frenchIndexShowsFrenchButtonsAndMessages()
{
    Fixture f;
    f.show();
    QVERIFY(f.form.SelectGroup("Test"));
    // Language index 2 after showing: buttons, title and messages change at once.
    f.form.SetLanguage(2);
    QCOMPARE(f.form.btnSave->text(), QStringLiteral("Enregistrer"));
    QCOMPARE(f.form.btnCancel->text(), QStringLiteral("Fermer"));
    QCOMPARE(f.form.windowTitle(), QStringLiteral("Paramètres"));
    // the catalog has no French captions: German ones
    for (const char *path : {"General", "Paths", "Test"}) {
        const TSettingsNode *group = f.form.GetNodeByPath(path);
        QCOMPARE(f.form.ItemOf(group)->text(0), group->captions.at(0));
    }
    // Switching the language keeps the selected group.
    QCOMPARE(f.form.GroupOf(f.form.TreeView->currentItem()), f.form.GetNodeByPath("Test"));
    f.typeAndLeave(f.frame<TStringFrame>("Test/Int")->Edit1, "x");
    // Rejection messages for index 2 are this fixed text.
    QCOMPARE(f.frame<TStringFrame>("Test/Int")->ErrorLine()->text(), QStringLiteral("Je ne parle pas français"));
    f.typeAndLeave(f.frame<TCommFrame>("Test/Link")->eTimeOut, "y");
    QCOMPARE(f.frame<TCommFrame>("Test/Link")->ErrorLine()->text(), QStringLiteral("Je ne parle pas français"));
    QCOMPARE(f.frame<TCommFrame>("Test/Link")->lblInterval->text(), QStringLiteral("Intervalle d'interrogation:"));
    f.form.close();
    // Closing with rejected input asks its question in that language too.
    QCOMPARE(f.questions, QStringList{"Je ne parle pas français"});
}

void TestSettingsForm::errorLineFollowsLanguage()
{
    Fixture f;
    f.show();
    QVERIFY(f.form.SelectGroup("Test"));
    auto *frame = f.frame<TStringFrame>("Test/Int");
    f.typeAndLeave(frame->Edit1, "abc");
    QCOMPARE(frame->ErrorLine()->text(), SettingsMessage(smInvalidInt, 0));
    // Switching the language without saving.
    f.form.SetLanguage(1);
    // the rejected input stays in its editor and says why in English
    QCOMPARE(frame->Edit1->text(), QStringLiteral("abc"));
    QCOMPARE(frame->ErrorLine()->text(), SettingsMessage(smInvalidInt, 1));
    // The editor's label follows the language as well.
    QCOMPARE(frame->Label1->text(), f.node("Test/Int")->captions.at(1));
    // The group's mark survives the switch.
    QVERIFY(f.form.GroupMarked("Test"));
}

// ------------------------------------------------------------------------------------------------
// layout: every group in both languages, in debug mode and with an error shown. The frames lie
// one below the other without overlap, every control lies inside its frame, and texts fit.

void TestSettingsForm::layoutOfEveryGroup_data()
{
    // Debug mode is checked in German only, and errors in both languages.
    QTest::addColumn<int>("language");
    QTest::addColumn<bool>("debug");
    QTest::addColumn<bool>("errors");
    QTest::newRow("German") << 0 << false << false;
    QTest::newRow("English") << 1 << false << false;
    QTest::newRow("German, debug") << 0 << true << false;
    QTest::newRow("German, errors") << 0 << false << true;
    QTest::newRow("English, errors") << 1 << false << true;
}

void TestSettingsForm::layoutOfEveryGroup()
{
    QFETCH(int, language);
    QFETCH(bool, debug);
    QFETCH(bool, errors);
    // Read once; when set, each group's picture is saved after its checks.
    const QString shots = qEnvironmentVariable("SORVEX_SHOT_DIR");
    Fixture f;
    f.ports = {Port("ttyS0", "16550A"), Port("ttyUSB0", "CP2102 USB to UART Bridge Controller", 0x10C4, 0xEA60)};
    // A long path, so the info frame has a long text that must fit.
    f.form.SetStr("General/IniFile", "/home/bediener/.config/Sorvex/Sorvex.ini");
    // Set before show, so the dialog opens in that language.
    f.form.SetLanguage(language);
    f.show();
    // Debug mode adds the hidden groups to the tree, and so to the loop below.
    if (debug)
        QTest::keyClick(&f.form, Qt::Key_D, Qt::ControlModifier);
    QStringList groups;
    for (QTreeWidgetItemIterator it(f.form.TreeView); *it; ++it)
        groups << f.form.GroupOf(*it)->ToString().section(u'/', 1);
    int checked = 0;
    for (const QString &g : groups) {
        // Skips the root and any group SelectGroup refuses.
        if (g.isEmpty() || !f.form.SelectGroup(g))
            continue;
        if (errors) {
            // every editor that can reject gets a bad input
            for (TNodeFrame *fr : f.form.ShownFrames()) {
                if (auto *s = dynamic_cast<TStringFrame *>(fr))
                    f.typeAndLeave(s->Edit1, "falsch!");
                else if (auto *b = dynamic_cast<TButtonedEditFrame *>(fr))
                    f.typeAndLeave(b->Edit1, "/gibt/es/nicht");
                else if (auto *c = dynamic_cast<TCommFrame *>(fr))
                    f.typeAndLeave(c->eTimeOut, "x"), f.typeAndLeave(c->eInterval, "y");
                else if (auto *t = dynamic_cast<TTableFrame *>(fr))
                    t->StringGrid1->item(0, 0)->setText("9999");
            }
        }
        // layout requests travel up one level per pass
        for (int i = 0; i < 5; ++i)
            QApplication::processEvents();
        const QList<TNodeFrame *> frames = f.form.ShownFrames();
        // -1 lets the first frame start at 0.
        int bottom = -1;
        for (TNodeFrame *fr : frames) {
            QVERIFY(fr->isVisible());
            const QRect r = fr->geometry();
            // Each frame must start strictly below the bottom of the one before it.
            QVERIFY2(r.top() > bottom, qPrintable(g + ": " + fr->Caption()));
            bottom = r.bottom();
            // frames line up on the left and take the area's width
            QCOMPARE(r.left(), frames.first()->geometry().left());
            QCOMPARE(r.width(), frames.first()->geometry().width());
            // Every descendant widget, not only direct children.
            for (QWidget *w : fr->findChildren<QWidget *>()) {
                // Skips hidden widgets, the port list, widgets without a parent, children of
                // scroll areas, and header sections.
                if (!w->isVisible() || w->objectName() == QLatin1String("lbComPort") || !w->parentWidget()
                    || qobject_cast<QAbstractScrollArea *>(w->parentWidget())
                    || w->parentWidget()->inherits("QHeaderView"))
                    continue;
                // The parent's rect is in the parent's own coordinates, the same system as the
                // child's geometry.
                const QRect inner = w->parentWidget()->rect();
                QVERIFY2(inner.contains(w->geometry()),
                         qPrintable(QStringLiteral("%1: %2 (%3) outside its parent")
                                        .arg(g, fr->Caption(), QString::fromLatin1(w->metaObject()->className()))));
                if (auto *label = qobject_cast<QLabel *>(w); label && !label->text().isEmpty()) {
                    // A wrapping label must be tall enough for its text at its width; any other
                    // label must be as wide as its size hint, with one pixel of slack.
                    const bool fits = label->wordWrap() ? label->height() >= label->heightForWidth(label->width())
                                                        : label->width() >= label->sizeHint().width() - 1;
                    QVERIFY2(fits, qPrintable(QStringLiteral("%1: \"%2\" cut off").arg(g, label->text())));
                }
                if (auto *box = qobject_cast<QCheckBox *>(w))
                    QVERIFY(box->width() >= box->sizeHint().width());
            }
            // Each frame whose node is in error shows a non-empty error line.
            if (errors && fr->Node()->error) {
                QVERIFY(fr->ErrorLine()->isVisible());
                QVERIFY(!fr->ErrorLine()->text().isEmpty());
            }
            // Counts the frames checked across all groups.
            ++checked;
        }
        if (!shots.isEmpty()) {
            // For example, "WinPos/Client_3" in German debug mode gives
            // "WinPos_Client_3-de-debug.png".
            QString name = QStringLiteral("%1-%2%3%4.png")
                               .arg(g.isEmpty() ? QStringLiteral("root") : QString(g).replace(u'/', u'_'))
                               .arg(language ? "en" : "de")
                               .arg(debug ? "-debug" : "")
                               .arg(errors ? "-errors" : "");
            f.form.grab().save(QDir(shots).filePath(name));
        }
    }
    // Fails when every group was skipped, so an empty tree cannot pass.
    QVERIFY(checked > 0);
}

// Creates the QApplication and runs every private slot. The moc include below supplies the
// meta-object for the Q_OBJECT class declared in this .cpp file.
QTEST_MAIN(TestSettingsForm)
#include "test_settingsform.moc"
