#include "qorform.h"

#include "settings/settings.h"
#include "settings/settingsnodes.h"
#include "settings/settingspaths.h"
#include "shellinterface.h"

#include <QCloseEvent>
#include <QEvent>
#include <QGuiApplication>
#include <QHash>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QStatusBar>

namespace {
// The last fault each window reported: ticks and polled answers would repeat it every few
// milliseconds, so a window reports a fault again only after a different one.
QHash<const TQorForm *, QString> &LastFaults()
{
    static QHash<const TQorForm *, QString> faults;
    return faults;
}
} // namespace

TQorForm::TQorForm(IShell &shell, QWidget *parent) : QWidget(parent), FShell(shell)
{}

TQorForm::~TQorForm()
{
    LastFaults().remove(this);
    if (!FClosed && FClientID >= 0 && FShownOnce)
        FShell.SetClientOpen(FClientID, false);
}

void TQorForm::ShowStatusText(const QString &text, bool alarm)
{
    FStatusText = text;
    FStatusAlarm = alarm;
    if (FStatusLabel) {
        FStatusLabel->setText(text);
        QPalette pal = FStatusLabel->palette();
        pal.setColor(QPalette::WindowText, alarm ? QColor(Qt::red) : palette().color(QPalette::WindowText));
        FStatusLabel->setPalette(pal);
    }
}

void TQorForm::AttachStatusBar(QStatusBar *bar)
{
    FStatusBar = bar;
    if (!bar)
        return;
    if (!FStatusLabel) {
        FStatusLabel = new QLabel(bar);
        FStatusLabel->setObjectName(QStringLiteral("lblStatusText"));
        FStatusLabel->setContentsMargins(2, 0, 0, 0);
        bar->addWidget(FStatusLabel, 1);
    }
    bar->installEventFilter(this);
    FStatusLabel->installEventFilter(this);
    ShowStatusText(FStatusText, FStatusAlarm);
}

bool TQorForm::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonDblClick && (watched == FStatusBar || watched == FStatusLabel)) {
        ShowStatusText(QString());
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

QWidget *TQorForm::frameWidget()
{
    if (auto *sub = qobject_cast<QMdiSubWindow *>(parentWidget()))
        return sub;
    return this;
}

namespace {
// The catalog's starting values stand for "never stored": no window is that small.
bool IsStartingValue(TSettings &s, const QString &path)
{
    const auto *node = dynamic_cast<const TIntegerNode *>(s.GetNodeByPath(path));
    return node && node->value == node->defaultValue;
}
} // namespace

bool TQorForm::SizeStored(TSettings &s, const QString &base)
{
    const int h = s.GetInt(base + SettingsPath::WindowHeight);
    const int wd = s.GetInt(base + SettingsPath::WindowWidth);
    if (h <= 0 || wd <= 0)
        return false;
    return !(IsStartingValue(s, base + SettingsPath::WindowHeight)
             && IsStartingValue(s, base + SettingsPath::WindowWidth));
}

QSize TQorForm::FirstOpenSize()
{
    QWidget *w = frameWidget();
    // what the layout asks for, with the sub-window's frame around it
    QSize want = w->sizeHint().expandedTo(w->minimumSizeHint()).expandedTo(w->minimumSize());
    QSize design = FDesignSize;
    if (!design.isValid() && w == this && testAttribute(Qt::WA_Resized))
        design = size();
    if (design.isValid()) {
        const QSize frame = w == this ? QSize() : w->sizeHint() - sizeHint();
        design += frame.expandedTo(QSize(0, 0));
        // a designed size never grows past the area the window opens in
        if (auto *sub = qobject_cast<QMdiSubWindow *>(w); sub && sub->mdiArea())
            design = design.boundedTo(sub->mdiArea()->viewport()->size());
        want = want.expandedTo(design);
    }
    return want.boundedTo(w->maximumSize());
}

void TQorForm::CloseWindow()
{
    frameWidget()->close();
}

bool TQorForm::Guarded(const std::function<void()> &action)
{
    QString fault;
    try {
        action();
        return true;
    } catch (const TSettingsError &e) {
        fault = e.message();
    } catch (const std::exception &e) {
        fault = QString::fromLocal8Bit(e.what());
    }
    QString &last = LastFaults()[this];
    if (fault != last) {
        last = fault;
        FShell.ReportMessage(fault, true);
    }
    return false;
}

void TQorForm::DoShow()
{
    if (FClientID < 0)
        return;
    const QString base = SettingsPath::WindowGroup(FClientID);
    QWidget *w = frameWidget();
    try {
        TSettings &s = FShell.Settings();
        const int h = s.GetInt(base + SettingsPath::WindowHeight);
        const int wd = s.GetInt(base + SettingsPath::WindowWidth);
        const int top = s.GetInt(base + SettingsPath::WindowTop);
        const int left = s.GetInt(base + SettingsPath::WindowLeft);
        const bool stored = SizeStored(s, base);
        if (!stored) {
            // nothing stored yet: the area places the window, at the size it asks for
            w->resize(FirstOpenSize());
        } else if (h > 0 && wd > 0) {
            // a stored size below what the window's layout needs (the catalog's 200 x 100 on a
            // first start) would cut its controls off
            const QSize least = w->minimumSizeHint().expandedTo(w->minimumSize());
            w->resize(qMax(wd, least.width()), qMax(h, least.height()));
        }
        // a place the operator chose is kept even where the size is still the starting one
        const bool placed = stored
                            || !(IsStartingValue(s, base + SettingsPath::WindowTop)
                                 && IsStartingValue(s, base + SettingsPath::WindowLeft));
        if (placed && top >= 0 && left >= 0 && (top > 0 || left > 0))
            w->move(left, top);
        // a window of its own (not a child window) stays on the screen it was last on
        if (w->isWindow()) {
            QScreen *scr = QGuiApplication::screenAt(w->geometry().center());
            if (!scr)
                scr = QGuiApplication::primaryScreen();
            if (scr) {
                const QRect avail = scr->availableGeometry();
                QRect g = w->frameGeometry();
                g.setWidth(qMin(g.width(), avail.width()));
                g.setHeight(qMin(g.height(), avail.height()));
                if (g.right() > avail.right())
                    g.moveRight(avail.right());
                if (g.bottom() > avail.bottom())
                    g.moveBottom(avail.bottom());
                if (g.left() < avail.left())
                    g.moveLeft(avail.left());
                if (g.top() < avail.top())
                    g.moveTop(avail.top());
                if (g.topLeft() != w->frameGeometry().topLeft())
                    w->move(g.topLeft());
            }
        }
    } catch (const TSettingsError &) {
        // a settings tree without window positions (tests) leaves the design size
    }
    FShell.SetClientOpen(FClientID, true);
}

void TQorForm::DoClose()
{
    if (FClientID < 0)
        return;
    const QString base = SettingsPath::WindowGroup(FClientID);
    QWidget *w = frameWidget();
    try {
        TSettings &s = FShell.Settings();
        s.SetInt(base + SettingsPath::WindowHeight, w->height());
        s.SetInt(base + SettingsPath::WindowWidth, w->width());
        s.SetInt(base + SettingsPath::WindowTop, w->y());
        s.SetInt(base + SettingsPath::WindowLeft, w->x());
    } catch (const TSettingsError &) {
    }
    FShell.SetClientOpen(FClientID, false);
}

void TQorForm::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Only opening the window runs its showing steps: the first show, or a show after a close.
    // Maximising, restoring or un-minimising a sub-window hides and shows its widget too, and
    // must not reset what the operator has in it.
    if (!FShownOnce || FClosed) {
        FShownOnce = true;
        FClosed = false;
        Guarded([this] { DoShow(); });
    }
}

void TQorForm::closeEvent(QCloseEvent *event)
{
    if (!FClosed) {
        FClosed = true;
        Guarded([this] { DoClose(); });
    }
    QWidget::closeEvent(event);
    // A window that closes itself must not leave its empty frame behind, still shown and so
    // still ticked and polling: the sub-window closes with it (it is closing already when the
    // close began at the frame, and then this returns at once).
    if (event->isAccepted()) {
        if (auto *sub = qobject_cast<QMdiSubWindow *>(parentWidget()))
            sub->close();
    }
}

void TQorForm::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        Guarded([this] { SwitchLanguage(); });
    QWidget::changeEvent(event);
}
