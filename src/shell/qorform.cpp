/*
 * Base of the client windows: it restores and stores each window's geometry under
 * WinPos/Client_<id>, tells the shell when the window opens and closes, shows a status text, and
 * passes language changes on to SwitchLanguage. showEvent and closeEvent run DoShow and DoClose
 * once per opening, guarded by FShownOnce and FClosed. The status text is kept in fields, so text
 * set before a status bar is attached appears once AttachStatusBar is called.
 */
#include "qorform.h"

#include "shellinterface.h"
#include "settings/settings.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QEvent>
#include <QMdiSubWindow>
#include <QStatusBar>

TQorForm::TQorForm(IShell &shell, QWidget *parent)
    : QWidget(parent), FShell(shell)
{
}

TQorForm::~TQorForm()
{
    // A window destroyed after being shown but without a close event still reports itself closed
    // to the shell.
    if (!FClosed && FClientID >= 0 && FShownOnce)
        FShell.SetClientOpen(FClientID, false);
}

void TQorForm::ShowStatusText(const QString &text, bool alarm)
{
    // The text is kept even while there is no label, so AttachStatusBar can show it later.
    FStatusText = text;
    FStatusAlarm = alarm;
    if (FStatusLabel) {
        FStatusLabel->setText(text);
        QPalette pal = FStatusLabel->palette();
        // Without an alarm, the colour falls back to the form's own text colour, which undoes an
        // earlier red.
        pal.setColor(QPalette::WindowText, alarm ? QColor(Qt::red) : palette().color(QPalette::WindowText));
        FStatusLabel->setPalette(pal);
    }
}

void TQorForm::AttachStatusBar(QStatusBar *bar)
{
    FStatusBar = bar;
    if (!bar)
        return;
    // The label is created only once; a later call with another bar keeps the same label.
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
        // Returning true consumes the double-click, so the bar and the label do nothing else with
        // it.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

QWidget *TQorForm::frameWidget()
{
    // Inside an MDI area, the sub-window frame carries the size and position, so that frame is
    // what is stored and restored.
    if (auto *sub = qobject_cast<QMdiSubWindow *>(parentWidget()))
        return sub;
    return this;
}

void TQorForm::DoShow()
{
    if (FClientID < 0)
        return;
    const QString base = QStringLiteral("WinPos/Client_%1/").arg(FClientID);
    QWidget *w = frameWidget();
    try {
        TSettings &s = FShell.Settings();
        const int h = s.GetInt(base + QStringLiteral("Height"));
        const int wd = s.GetInt(base + QStringLiteral("Width"));
        const int top = s.GetInt(base + QStringLiteral("Top"));
        const int left = s.GetInt(base + QStringLiteral("Left"));
        // A size is applied only when both stored values are positive.
        if (h > 0 && wd > 0) {
            // a stored size below what the window's layout needs (the catalog's 200 x 100 on a
            // first start) would cut its controls off
            const QSize least = w->minimumSizeHint().expandedTo(w->minimumSize());
            w->resize(qMax(wd, least.width()), qMax(h, least.height()));
        }
        // Applied only when neither coordinate is negative and they are not both 0.
        if (top >= 0 && left >= 0 && (top > 0 || left > 0))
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
                // Example: an available area 1920 wide at left 0 (right 1919) and a window at left
                // 1800, width 400, end with the window moved to left 1520.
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
    // Reached after a settings error as well, so the shell always learns of the opening.
    FShell.SetClientOpen(FClientID, true);
}

void TQorForm::DoClose()
{
    if (FClientID < 0)
        return;
    const QString base = QStringLiteral("WinPos/Client_%1/").arg(FClientID);
    QWidget *w = frameWidget();
    try {
        TSettings &s = FShell.Settings();
        s.SetInt(base + QStringLiteral("Height"), w->height());
        s.SetInt(base + QStringLiteral("Width"), w->width());
        s.SetInt(base + QStringLiteral("Top"), w->y());
        s.SetInt(base + QStringLiteral("Left"), w->x());
    } catch (const TSettingsError &) {
    }
    // The shell learns of the closing even when the geometry could not be stored.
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
        DoShow();
    }
}

void TQorForm::closeEvent(QCloseEvent *event)
{
    if (!FClosed) {
        // Set first, so a second close event does not store the geometry again before the next
        // show.
        FClosed = true;
        DoClose();
    }
    QWidget::closeEvent(event);
}

void TQorForm::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        SwitchLanguage();
    QWidget::changeEvent(event);
}
