// The settings dialog, which is at the same time the program's one settings object.
//
// The left side lists the groups of the settings tree, the right side shows one editor frame per
// value of the selected group. Input is checked when an editor is left; Save stores the valid
// inputs and keeps the stored values of the others; the main window writes the file afterwards
// when Saved() tells it to. Ctrl+D toggles a debug mode in which the groups without caption
// (window positions, memory monitor, endurance test) appear under their identifiers.
#pragma once

#include "link/rs232.h"
#include "settings/settings.h"
#include "settings/windows/frames/framehost.h"

#include <QDialog>
#include <QList>
#include <QPointer>
#include <functional>
#include <memory>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QScrollArea;
class QSplitter;
class QStackedWidget;
class QTimer;
class QTreeWidget;
class QTreeWidgetItem;
class QVBoxLayout;
class TNodeFrame;

class TFSettingsForm : public QDialog, public TSettings, public TFrameHost
{
    Q_OBJECT
public:
    static constexpr int SavedShowMs = 2000;
    static constexpr int TreeWidth = 185;

    explicit TFSettingsForm(QWidget *parent = nullptr);
    ~TFSettingsForm() override;

    // Shows the dialog modally (centred over the given window) and tells whether Save was
    // pressed while it was shown.
    bool Execute(QWidget *over = nullptr);
    bool Saved() const { return FSaved; }
    bool DebugMode() const { return FDebugMode; }

    // Switches tree and dialog to a language (0 German, 1 English, 2 French, 3 Spanish). A switch
    // asked for while Save runs (the language editor) happens when every value is stored.
    void SetLanguage(int lang) override;
    void UpdateErrorStates() override;

    // Refills the tree view from the settings tree. With resetFrames every editor is dropped, so
    // that it starts from the stored value when it is shown next (showing the dialog); without,
    // the editors keep their input and are relabelled (debug mode, language switch).
    void RebuildTree(bool resetFrames);

    // The text a node shows: its caption, or in debug mode its identifier when it has none.
    QString DisplayText(const TSettingsNode *node) const;

    // --- events of the controls
    void TreeViewChange(QTreeWidgetItem *item);
    void btnSaveClick();
    void btnCancelClick();
    bool FormCloseQuery();
    void ToggleDebugMode();
    void btnDumpClick();
    void btnDumpCloseClick();
    void SavedTimerTimer();

    // --- for the main window's tests and the dialog's own
    // Selects the tree item of the group at the path (identifiers, e.g. "General"); false when
    // the group is not shown.
    bool SelectGroup(const QString &path);
    QTreeWidgetItem *ItemOf(const TSettingsNode *group) const;
    // The group of a tree item.
    TGroupNode *GroupOf(const QTreeWidgetItem *item) const;
    // Whether the tree marks the group as holding a rejected input.
    bool GroupMarked(const QString &path) const;
    // The frames in the editor area, top to bottom.
    QList<TNodeFrame *> ShownFrames() const;

    // --- modal boxes; tests put hooks in their place
    using QuestionHook = std::function<bool(const QString &text)>;
    using WarningHook = std::function<void(const QString &text)>;
    using FileHook = std::function<QString(const QString &title, const QString &startDir, const QString &filter,
                                           const QString &defaultExt)>;
    using DirHook = std::function<QString(const QString &title, const QString &startDir)>;
    void SetQuestionHook(QuestionHook hook) { FQuestionHook = std::move(hook); }
    void SetWarningHook(WarningHook hook) { FWarningHook = std::move(hook); }
    void SetFileHook(FileHook hook) { FFileHook = std::move(hook); }
    void SetDirHook(DirHook hook) { FDirHook = std::move(hook); }
    // Where the port editor finds the system's ports (the system itself when not set).
    void SetPortSource(TfRS232::PortSource source) { FPortSource = std::move(source); }

    // --- TFrameHost
    void ShowWarning(const QString &text) override;
    QString ChooseFile(const QString &title, const QString &startDir, const QString &filter,
                       const QString &defaultExt) override;
    QString ChooseDirectory(const QString &title, const QString &startDir) override;
    QList<TComPortList> ListPorts() override;

    // --- controls
    QSplitter *Splitter1 = nullptr;
    QTreeWidget *TreeView = nullptr;
    QScrollArea *FrameContainer = nullptr;
    QWidget *Panel1 = nullptr;
    QLabel *lblDebug = nullptr;
    QLabel *lblSaved = nullptr;
    QPushButton *btnDump = nullptr;
    QPushButton *btnSave = nullptr;
    QPushButton *btnCancel = nullptr;
    QWidget *panDump = nullptr;
    QPlainTextEdit *memDump = nullptr;
    QPushButton *btnDumpClose = nullptr;
    QTimer *SavedTimer = nullptr;

protected:
    void LanguageChanged() override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void done(int result) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void FormShow();
    void BuildTreeItems(TSettingsNode *node, QTreeWidgetItem *parentItem);
    void TakeOutFrames(bool fireExit);
    void ForEachValueNode(const std::function<void(TValueNode *)> &fn) const;
    int SelectedIndex() const;
    void SelectIndex(int index);
    void RelabelControls();

    bool FDebugMode = false;
    bool FSaved = false;
    bool FRebuilding = false;
    bool FInSave = false;
    int FPendingLanguage = -1;
    bool FKeyWatch = false;

    QStackedWidget *FPages = nullptr;
    QWidget *FFrameHost = nullptr;
    QVBoxLayout *FFrameLayout = nullptr;
    QList<QPointer<TNodeFrame>> FShownFrames;

    QuestionHook FQuestionHook;
    WarningHook FWarningHook;
    FileHook FFileHook;
    DirHook FDirHook;
    TfRS232::PortSource FPortSource;
};

// The program's settings object: a settings dialog with the whole catalog built. Needs the
// application object.
std::unique_ptr<TSettings> CreateSettingsForm();

// Shows the settings dialog of the settings object modally; true when the operator saved.
// The object must be the one CreateSettingsForm made (any other shows nothing and gives false).
bool ShowSettingsDialog(TSettings &settings, QWidget *parent);
