/*
 * Shows a settings dialog: a tree of group nodes on the left, and on the right a scroll area with
 * the editor frames of the chosen group's value nodes. A bottom panel holds Save, Close and a
 * debug dump of the tree. The factory set in the constructor creates frames hidden. TreeViewChange
 * places the frames of the chosen group into the layout, and TakeOutFrames removes them again,
 * optionally firing their exit event first so pending input gets checked. FRebuilding silences
 * tree signals and error marking while the tree is rebuilt. Saving stores every value node and
 * applies a language chosen during the save only afterwards.
 */
#include "settings/windows/settingsform.h"

#include "settings/catalog.h"
#include "settings/settingsnodes.h"
#include "settings/settingstranslation.h"
#include "settings/windows/frames/nodeframe.h"

#include <QApplication>
#include <QFileDialog>
#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSplitter>
#include <QStackedWidget>
#include <QStyle>
#include <QTimer>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// GroupRole holds the group node's pointer as void *. ErrorMarkRole holds the error state last
// shown on the item, and stays null until UpdateErrorStates first sets it.
constexpr int GroupRole = Qt::UserRole + 1;
constexpr int ErrorMarkRole = Qt::UserRole + 2;

// Message texts may carry CRLF line breaks. The message box gets plain LF.
QString BoxText(const QString &tableText)
{
    QString t = tableText;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return t;
}

} // namespace

TFSettingsForm::TFSettingsForm(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FSettingsForm"));
    setWindowTitle(tr("Programmeinstellungen"));
    resize(779, 595);

    auto *main = new QVBoxLayout(this);
    main->setContentsMargins(0, 0, 0, 0);
    main->setSpacing(0);

    // tree and editors, with the dump panel lying over both
    FPages = new QStackedWidget(this);
    // The splitter and the dump panel are the two pages of FPages, so the dump covers both the
    // tree and the editors.
    Splitter1 = new QSplitter(Qt::Horizontal, FPages);
    Splitter1->setObjectName(QStringLiteral("Splitter1"));
    Splitter1->setChildrenCollapsible(false);
    TreeView = new QTreeWidget(Splitter1);
    TreeView->setObjectName(QStringLiteral("TreeView"));
    TreeView->setHeaderHidden(true);
    TreeView->setColumnCount(1);
    TreeView->setIndentation(19);
    TreeView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    TreeView->setSelectionMode(QAbstractItemView::SingleSelection);
    TreeView->setMinimumWidth(80);
    {
        // the chosen group stays marked while an editor has the focus
        QPalette pal = TreeView->palette();
        pal.setColor(QPalette::Inactive, QPalette::Highlight, pal.color(QPalette::Active, QPalette::Highlight));
        pal.setColor(QPalette::Inactive, QPalette::HighlightedText,
                     pal.color(QPalette::Active, QPalette::HighlightedText));
        TreeView->setPalette(pal);
    }
    FrameContainer = new QScrollArea(Splitter1);
    FrameContainer->setObjectName(QStringLiteral("FrameContainer"));
    FrameContainer->setWidgetResizable(true);
    FrameContainer->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // FFrameHost is the parent of every frame. The trailing stretch keeps the frames at the top,
    // and TreeViewChange inserts frames before it.
    FFrameHost = new QWidget;
    FFrameLayout = new QVBoxLayout(FFrameHost);
    FFrameLayout->setContentsMargins(5, 5, 5, 5);
    FFrameLayout->setSpacing(4);
    FFrameLayout->addStretch(1);
    FrameContainer->setWidget(FFrameHost);
    Splitter1->addWidget(TreeView);
    Splitter1->addWidget(FrameContainer);
    Splitter1->setStretchFactor(0, 0);
    Splitter1->setStretchFactor(1, 1);
    // The tree starts TreeWidth wide, and the editors get the rest of the initial 779-pixel width.
    Splitter1->setSizes({TreeWidth, 779 - TreeWidth});

    panDump = new QWidget(FPages);
    panDump->setObjectName(QStringLiteral("panDump"));
    auto *dumpLay = new QVBoxLayout(panDump);
    memDump = new QPlainTextEdit(panDump);
    memDump->setObjectName(QStringLiteral("memDump"));
    memDump->setReadOnly(true);
    memDump->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    memDump->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memDump->setLineWrapMode(QPlainTextEdit::NoWrap);
    // Button texts start in German. RelabelControls sets them again in the current language.
    btnDumpClose = new QPushButton(SettingsMessage(smClose, slDE), panDump);
    btnDumpClose->setObjectName(QStringLiteral("btnDumpClose"));
    btnDumpClose->setAutoDefault(false);
    auto *dumpButtons = new QHBoxLayout;
    dumpButtons->addStretch(1);
    dumpButtons->addWidget(btnDumpClose);
    dumpLay->addWidget(memDump, 1);
    dumpLay->addLayout(dumpButtons);
    FPages->addWidget(Splitter1);
    FPages->addWidget(panDump);
    main->addWidget(FPages, 1);

    // bottom panel
    Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setMinimumHeight(41);
    auto *bottom = new QHBoxLayout(Panel1);
    bottom->setContentsMargins(8, 6, 8, 6);
    auto *labels = new QGridLayout;
    lblDebug = new QLabel(QStringLiteral("DebugMode"), Panel1);
    lblDebug->setObjectName(QStringLiteral("lblDebug"));
    lblSaved = new QLabel(tr("Gespeichert"), Panel1);
    lblSaved->setObjectName(QStringLiteral("lblSaved"));
    // Both labels share grid cell 0,0 and start hidden: lblDebug shows in debug mode, lblSaved
    // after a save.
    for (auto [label, color] : {std::pair{lblDebug, QColor(Qt::red)}, std::pair{lblSaved, QColor(0, 128, 0)}}) {
        QFont f = label->font();
        f.setBold(true);
        label->setFont(f);
        QPalette pal = label->palette();
        pal.setColor(QPalette::WindowText, color);
        label->setPalette(pal);
        label->hide();
        labels->addWidget(label, 0, 0);
    }
    bottom->addLayout(labels);
    bottom->addStretch(1);
    btnDump = new QPushButton(QStringLiteral("Dump Tree"), Panel1);
    btnDump->setObjectName(QStringLiteral("btnDump"));
    btnDump->hide();
    btnSave = new QPushButton(SettingsMessage(smSave, slDE), Panel1);
    btnSave->setObjectName(QStringLiteral("btnSave"));
    btnCancel = new QPushButton(SettingsMessage(smClose, slDE), Panel1);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    for (QPushButton *b : {btnDump, btnSave, btnCancel}) {
        // Enter in an editor must not press a button
        b->setAutoDefault(false);
        b->setMinimumWidth(85);
        bottom->addWidget(b);
    }
    main->addWidget(Panel1);

    SavedTimer = new QTimer(this);
    SavedTimer->setObjectName(QStringLiteral("SavedTimer"));
    // The timer repeats, but SavedTimerTimer stops it at its first timeout, so the label shows for
    // one interval.
    SavedTimer->setInterval(SavedShowMs);
    SavedTimer->setSingleShot(false);

    connect(TreeView, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem *item) { TreeViewChange(item); });
    connect(btnSave, &QPushButton::clicked, this, &TFSettingsForm::btnSaveClick);
    connect(btnCancel, &QPushButton::clicked, this, &TFSettingsForm::btnCancelClick);
    connect(btnDump, &QPushButton::clicked, this, &TFSettingsForm::btnDumpClick);
    connect(btnDumpClose, &QPushButton::clicked, this, &TFSettingsForm::btnDumpCloseClick);
    connect(SavedTimer, &QTimer::timeout, this, &TFSettingsForm::SavedTimerTimer);

    // every value node gets its editor from here
    SetFrameFactory([this](TValueNode &node, const QString &caption) -> TSettingsFrame * {
        // A new frame stays hidden until a group shows it. Its exit signal goes to the node's
        // OnFrameExit.
        TNodeFrame *frame = CreateNodeFrame(node, caption, *this, FFrameHost);
        frame->hide();
        connect(frame, &TNodeFrame::exited, this, [&node](QObject *sender) { node.OnFrameExit(sender); });
        return frame;
    });
}

TFSettingsForm::~TFSettingsForm()
{
    // The application-wide key filter is removed if the dialog was destroyed while still shown.
    if (FKeyWatch)
        qApp->removeEventFilter(this);
    FShownFrames.clear();
    SetFrameFactory(nullptr);
    // The frames go before the dialog's widgets, whose children they are. While they go, the
    // focus moves between them: none of them reads its input any more.
    FRebuilding = true;
    // Signals are blocked before any frame goes, so the exit signals raised by focus moving
    // between dying frames reach no node.
    ForEachValueNode([](TValueNode *node) {
        if (auto *frame = dynamic_cast<QObject *>(node->frame))
            frame->blockSignals(true);
    });
    ForEachValueNode([](TValueNode *node) { node->ResetFrame(); });
}

bool TFSettingsForm::Execute(QWidget *over)
{
    if (over) {
        const QRect g = over->window()->frameGeometry();
        // The dialog is centred on the window of the given widget.
        move(g.center() - QPoint(width() / 2, height() / 2));
    }
    exec();
    // The result is true when Save was pressed at least once during this showing, even if the
    // dialog was closed afterwards with errors.
    return FSaved;
}

// ------------------------------------------------------------------------------------------------
// tree

QString TFSettingsForm::DisplayText(const TSettingsNode *node) const
{
    // An empty result hides the node: a group gets no tree item and a value gets no editor. Nodes
    // without a caption show their identifier only in debug mode.
    if (!node->caption.isEmpty())
        return node->caption;
    return FDebugMode ? node->identifier : QString();
}

void TFSettingsForm::ForEachValueNode(const std::function<void(TValueNode *)> &fn) const
{
    // Walks the tree recursively: groups pass on to their children, value nodes go to fn, and any
    // other node is skipped.
    std::function<void(TSettingsNode *)> walk = [&](TSettingsNode *node) {
        if (auto *group = dynamic_cast<TGroupNode *>(node)) {
            for (TSettingsNode *c : group->children)
                walk(c);
        } else if (auto *value = dynamic_cast<TValueNode *>(node)) {
            fn(value);
        }
    };
    walk(settingsTree());
}

void TFSettingsForm::TakeOutFrames(bool fireExit)
{
    // Works on a copy that is already cleared, so anything FireExit sets off finds an empty list.
    // The QPointer catches frames deleted along the way.
    const QList<QPointer<TNodeFrame>> frames = FShownFrames;
    FShownFrames.clear();
    for (const QPointer<TNodeFrame> &f : frames) {
        if (!f)
            continue;
        if (fireExit)
            f->FireExit();
        // FireExit may delete the frame, so the pointer is checked again.
        if (!f)
            continue;
        FFrameLayout->removeWidget(f);
        // Frames are hidden, not deleted, and are kept for when their group is shown again.
        f->hide();
    }
}

void TFSettingsForm::BuildTreeItems(TSettingsNode *node, QTreeWidgetItem *parentItem)
{
    // A group without display text gets no item, and neither does anything below it.
    const QString text = DisplayText(node);
    if (text.isEmpty())
        return;
    auto *group = dynamic_cast<TGroupNode *>(node);
    if (!group)
        return;
    // Groups with no parent item become top-level items of the tree.
    auto *item = parentItem ? new QTreeWidgetItem(parentItem) : new QTreeWidgetItem(TreeView);
    item->setText(0, text);
    item->setData(0, GroupRole, QVariant::fromValue<void *>(group));
    for (TSettingsNode *c : group->children)
        BuildTreeItems(c, item);
}

void TFSettingsForm::RebuildTree(bool resetFrames)
{
    lblDebug->setVisible(FDebugMode);
    btnDump->setVisible(FDebugMode);
    FPages->setCurrentWidget(Splitter1);

    // Clearing the tree and setting the current item emit currentItemChanged. FRebuilding makes
    // TreeViewChange and UpdateErrorStates ignore that until the rebuild ends.
    FRebuilding = true;
    TakeOutFrames(false);
    TreeView->clear();
    // FormShow passes true. LanguageChanged and ToggleDebugMode pass false: their frames keep the
    // input typed so far and only get new captions, the caption or else the identifier.
    if (resetFrames) {
        // every editor starts from the stored value again, and with it no input is rejected
        ForEachValueNode([](TValueNode *node) {
            node->ResetFrame();
            node->error = false;
        });
    } else {
        ForEachValueNode([this](TValueNode *node) {
            if (node->frame)
                node->frame->Relabel(node->caption.isEmpty() ? node->identifier : node->caption);
        });
    }
    BuildTreeItems(settingsTree(), nullptr);
    TreeView->expandAll();
    // After a rebuild no group is chosen, and each caller selects one itself.
    TreeView->setCurrentItem(nullptr);
    FRebuilding = false;
    UpdateErrorStates();
}

void TFSettingsForm::TreeViewChange(QTreeWidgetItem *item)
{
    if (FRebuilding)
        return;
    TGroupNode *group = GroupOf(item);
    // Choosing a group without children leaves the shown frames in place. A null item takes them
    // out and shows none.
    if (group && group->children.isEmpty())
        return;

    // Painting is off while frames are swapped, so the new set appears in one update.
    FFrameHost->setUpdatesEnabled(false);
    TakeOutFrames(true);
    if (group) {
        // For example, with nothing but the stretch in the layout, count is 1 and the first frame
        // goes in at 0.
        int at = FFrameLayout->count() - 1; // before the closing stretch
        for (TSettingsNode *c : group->children) {
            auto *value = dynamic_cast<TValueNode *>(c);
            if (!value)
                continue;
            const QString text = DisplayText(value);
            if (text.isEmpty())
                continue;
            auto *frame = dynamic_cast<TNodeFrame *>(value->GetFrame(text));
            // Values whose frame is not a TNodeFrame get no place in the layout.
            if (!frame)
                continue;
            frame->setObjectName(QString());
            FFrameLayout->insertWidget(at++, frame);
            frame->show();
            FShownFrames << frame;
        }
    }
    FFrameHost->setUpdatesEnabled(true);
    // The layout is applied at once instead of waiting for the next event round.
    FFrameLayout->activate();
}

QTreeWidgetItem *TFSettingsForm::ItemOf(const TSettingsNode *group) const
{
    // Searches every item in tree order and compares the stored pointer.
    for (QTreeWidgetItemIterator it(TreeView); *it; ++it)
        if ((*it)->data(0, GroupRole).value<void *>() == group)
            return *it;
    return nullptr;
}

TGroupNode *TFSettingsForm::GroupOf(const QTreeWidgetItem *item) const
{
    if (!item)
        return nullptr;
    // Only group nodes are stored under GroupRole, so the cast gives back the stored group.
    return static_cast<TGroupNode *>(item->data(0, GroupRole).value<void *>());
}

bool TFSettingsForm::SelectGroup(const QString &path)
{
    TSettingsNode *node = nullptr;
    try {
        // An unknown path throws TSettingsError, which counts as not found. A path naming a node
        // without a tree item also gives false.
        node = GetNodeByPath(path);
    } catch (const TSettingsError &) {
        return false;
    }
    QTreeWidgetItem *item = ItemOf(node);
    if (!item)
        return false;
    TreeView->setCurrentItem(item);
    return true;
}

bool TFSettingsForm::GroupMarked(const QString &path) const
{
    try {
        const QTreeWidgetItem *item = ItemOf(GetNodeByPath(path));
        // This reports the mark last set by UpdateErrorStates, not a fresh check.
        return item && item->data(0, ErrorMarkRole).toBool();
    } catch (const TSettingsError &) {
        return false;
    }
}

QList<TNodeFrame *> TFSettingsForm::ShownFrames() const
{
    QList<TNodeFrame *> out;
    for (const QPointer<TNodeFrame> &f : FShownFrames)
        if (f)
            out << f.data();
    return out;
}

void TFSettingsForm::UpdateErrorStates()
{
    if (FRebuilding)
        return;
    // Items with no error get a transparent 16x16 icon instead of none at all.
    const QIcon mark = style()->standardIcon(QStyle::SP_MessageBoxCritical);
    // an empty image of the same size keeps the texts of all items in line
    static const QIcon none = [] {
        QPixmap blank(16, 16);
        blank.fill(Qt::transparent);
        return QIcon(blank);
    }();
    for (QTreeWidgetItemIterator it(TreeView); *it; ++it) {
        const TGroupNode *group = GroupOf(*it);
        const bool error = group && group->HasError(false);
        // Items whose mark has never been set (null) are always written once, so every item gets
        // an icon. After that, only changes are written.
        if ((*it)->data(0, ErrorMarkRole).toBool() == error && !(*it)->data(0, ErrorMarkRole).isNull())
            continue;
        (*it)->setData(0, ErrorMarkRole, error);
        (*it)->setIcon(0, error ? mark : none);
    }
}

// Gives the current item's position in tree order, so the same place can be chosen again after a
// rebuild creates new items. For example, with items A, A/B and C, C is 2.
int TFSettingsForm::SelectedIndex() const
{
    const QTreeWidgetItem *current = TreeView->currentItem();
    if (!current)
        return -1;
    int i = 0;
    for (QTreeWidgetItemIterator it(TreeView); *it; ++it, ++i)
        if (*it == current)
            return i;
    return -1;
}

// An index past the last item selects nothing.
void TFSettingsForm::SelectIndex(int index)
{
    if (index < 0)
        return;
    int i = 0;
    for (QTreeWidgetItemIterator it(TreeView); *it; ++it, ++i) {
        if (i == index) {
            TreeView->setCurrentItem(*it);
            return;
        }
    }
}

// ------------------------------------------------------------------------------------------------
// showing, saving, closing

void TFSettingsForm::showEvent(QShowEvent *event)
{
    // The filter is installed once per showing and removed by hideEvent.
    QDialog::showEvent(event);
    if (!FKeyWatch) {
        // the dialog sees key presses before its controls
        qApp->installEventFilter(this);
        FKeyWatch = true;
    }
    // A show sent by the window system, such as a restore from minimised, does not reset the
    // dialog.
    if (!event->spontaneous())
        FormShow();
}

void TFSettingsForm::hideEvent(QHideEvent *event)
{
    if (FKeyWatch && !event->spontaneous()) {
        qApp->removeEventFilter(this);
        FKeyWatch = false;
    }
    QDialog::hideEvent(event);
}

void TFSettingsForm::FormShow()
{
    // Each showing starts outside debug mode and unsaved, with every editor reloaded from the
    // stored values.
    FDebugMode = false;
    FSaved = false;
    SavedTimer->stop();
    lblSaved->hide();
    RebuildTree(true);
    // open on the first group that has values
    for (QTreeWidgetItemIterator it(TreeView); *it; ++it) {
        const TGroupNode *group = GroupOf(*it);
        const bool hasValues = group && std::any_of(group->children.begin(), group->children.end(), [](auto *c) {
                                   return dynamic_cast<TValueNode *>(c) != nullptr;
                               });
        if (hasValues) {
            TreeView->setCurrentItem(*it);
            break;
        }
    }
    TreeView->setFocus();
}

void TFSettingsForm::btnSaveClick()
{
    // A language chosen in the editor switches the tree only after every value is stored, so
    // that the switch cannot drop the editors still to be read.
    FInSave = true;
    // While FInSave is set, SetLanguage only records the language in FPendingLanguage. If a save
    // throws, the flag is cleared and the exception goes on before the saved label shows.
    FPendingLanguage = -1;
    try {
        ForEachValueNode([](TValueNode *node) { node->SaveValue(); });
    } catch (...) {
        FInSave = false;
        throw;
    }
    FInSave = false;
    // Only the last language asked for during the save is applied.
    if (FPendingLanguage >= 0) {
        const int lang = FPendingLanguage;
        FPendingLanguage = -1;
        SetLanguage(lang);
    }
    UpdateErrorStates();
    FSaved = true;
    lblSaved->setText(SettingsMessage(smSaved, FLanguage));
    lblSaved->show();
    SavedTimer->start();
}

void TFSettingsForm::SavedTimerTimer()
{
    lblSaved->hide();
    SavedTimer->stop();
}

void TFSettingsForm::btnCancelClick()
{
    // QDialog routes close through done, so closing here also asks FormCloseQuery.
    close();
}

bool TFSettingsForm::FormCloseQuery()
{
    // Without errors the dialog closes at once. Otherwise the question hook, if set, decides, or
    // else a warning box asks, with No as default.
    if (!settingsTree()->HasError(true))
        return true;
    const QString text = SettingsMessage(smCloseWithErrors, FLanguage);
    if (FQuestionHook)
        return FQuestionHook(text);
    return QMessageBox::warning(this, windowTitle(), BoxText(text), QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
           == QMessageBox::Yes;
}

void TFSettingsForm::done(int result)
{
    // every way of closing (the close button, the window's own, Escape) asks first
    if (!FormCloseQuery())
        return;
    // Reached only when closing is allowed.
    QDialog::done(result);
}

void TFSettingsForm::ToggleDebugMode()
{
    FDebugMode = !FDebugMode;
    // The tree is rebuilt without resetting the frames, so input typed so far survives the switch.
    // Afterwards no group is chosen and no editor is shown.
    RebuildTree(false);
    TreeView->setCurrentItem(nullptr);
    TreeViewChange(nullptr);
}

bool TFSettingsForm::eventFilter(QObject *watched, QEvent *event)
{
    // Only key presses aimed at widgets in this dialog's window count. Ctrl+D, with or without the
    // keypad flag, toggles debug mode and is consumed.
    if (event->type() == QEvent::KeyPress && watched->isWidgetType()
        && static_cast<QWidget *>(watched)->window() == this) {
        auto *key = static_cast<QKeyEvent *>(event);
        const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
        if (key->key() == Qt::Key_D && mods == Qt::ControlModifier) {
            ToggleDebugMode();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TFSettingsForm::btnDumpClick()
{
    // The dump page shows the lines of DumpTree.
    memDump->setPlainText(DumpTree().join(u'\n'));
    FPages->setCurrentWidget(panDump);
}

void TFSettingsForm::btnDumpCloseClick()
{
    FPages->setCurrentWidget(Splitter1);
}

// ------------------------------------------------------------------------------------------------
// language

void TFSettingsForm::SetLanguage(int lang)
{
    // During a save, a negative language still throws at once. A valid one is kept until every
    // node is saved. Outside a save, the base class switches at once.
    if (FInSave) {
        if (lang < 0)
            throw TSettingsError(QCoreApplication::translate("TSettingsNode", "Sprachindex muss >= 0 sein"));
        FPendingLanguage = lang;
        return;
    }
    TSettings::SetLanguage(lang);
}

void TFSettingsForm::LanguageChanged()
{
    // The position is read before RebuildTree replaces the items.
    const int selected = SelectedIndex();
    RebuildTree(false);
    // inputs that were rejected tell why in the new language
    ForEachValueNode([](TValueNode *node) {
        if (node->frame && node->error)
            node->OnFrameExit(nullptr);
    });
    // The earlier position is chosen again. With none, TreeViewChange(nullptr) leaves no editor
    // shown.
    if (selected >= 0)
        SelectIndex(selected);
    else
        TreeViewChange(nullptr);
    RelabelControls();
}

void TFSettingsForm::RelabelControls()
{
    setWindowTitle(SettingsMessage(smSettings, FLanguage));
    btnSave->setText(SettingsMessage(smSave, FLanguage));
    btnCancel->setText(SettingsMessage(smClose, FLanguage));
    btnDumpClose->setText(SettingsMessage(smClose, FLanguage));
}

// ------------------------------------------------------------------------------------------------
// boxes and ports

void TFSettingsForm::ShowWarning(const QString &text)
{
    // A hook, when set, replaces the message box. ChooseFile and ChooseDirectory treat their hooks
    // the same way.
    if (FWarningHook) {
        FWarningHook(text);
        return;
    }
    QMessageBox::warning(this, windowTitle(), text);
}

QString TFSettingsForm::ChooseFile(const QString &title, const QString &startDir, const QString &filter,
                                   const QString &defaultExt)
{
    if (FFileHook)
        return FFileHook(title, startDir, filter, defaultExt);
    QFileDialog dlg(this, title, startDir, filter);
    dlg.setFileMode(QFileDialog::ExistingFile);
    dlg.setAcceptMode(QFileDialog::AcceptOpen);
    if (!defaultExt.isEmpty())
        dlg.setDefaultSuffix(defaultExt);
    // A cancelled dialog, or one without a chosen file, gives an empty string.
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty())
        return QString();
    return dlg.selectedFiles().constFirst();
}

QString TFSettingsForm::ChooseDirectory(const QString &title, const QString &startDir)
{
    if (FDirHook)
        return FDirHook(title, startDir);
    return QFileDialog::getExistingDirectory(this, title, startDir);
}

QList<TComPortList> TFSettingsForm::ListPorts()
{
    // Ports are listed through a temporary TfRS232. FPortSource, when set, is handed to it as its
    // port source.
    TfRS232 rs232;
    if (FPortSource)
        rs232.SetPortSource(FPortSource);
    rs232.ListSerialPorts();
    return rs232.PortList();
}

// ------------------------------------------------------------------------------------------------

std::unique_ptr<TSettings> CreateSettingsForm()
{
    // The dialog is created, filled with the program's settings tree and handed out as its
    // TSettings base.
    auto form = std::make_unique<TFSettingsForm>();
    BuildProgramSettings(*form);
    return form;
}

bool ShowSettingsDialog(TSettings &settings, QWidget *parent)
{
    // Only a settings object that is a TFSettingsForm can be shown. Any other gives a warning and
    // false.
    auto *form = dynamic_cast<TFSettingsForm *>(&settings);
    if (!form) {
        qWarning("ShowSettingsDialog: the settings object is no settings dialog");
        return false;
    }
    return form->Execute(parent);
}
