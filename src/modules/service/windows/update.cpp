/*
 * Hosts a TFirmwareUpgrade and turns its signals into the window's state, while forwarding the
 * main window's timer ticks and the received answers to it. The started signal disables the start
 * and close buttons, loaderStarted sets a wait cursor and shows the progress bar, transferStarted
 * shows the cancel button, and progress moves the bar. The finished signal undoes all of this and
 * emits updateEnded. Messages are appended in colour to a read-only text view. While the upgrade
 * runs, closing is refused and a second start is ignored.
 */
#include "update.h"

#include "shell/shellinterface.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTextCursor>
#include <QTextEdit>
#include <QVBoxLayout>

TfUpdate::TfUpdate(IShell &shell, QWidget *parent) : TQorForm(shell, parent)
{
    setClientID(ClientId);
    setObjectName(QStringLiteral("fUpdate"));

    mem1 = new QTextEdit(this);
    mem1->setObjectName(QStringLiteral("mem1"));
    mem1->setReadOnly(true);
    mem1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    pb1 = new QProgressBar(this);
    pb1->setObjectName(QStringLiteral("pb1"));
    pb1->setRange(0, 100);
    pb1->setValue(0);
    // The bar stays hidden until the loader starts.
    pb1->hide();

    btnStart = new QPushButton(this);
    btnStart->setObjectName(QStringLiteral("btnStart"));
    btnCancel = new QPushButton(this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    // Cancelling is offered only once the transfer has started.
    btnCancel->hide();
    btnClose = new QPushButton(this);
    btnClose->setObjectName(QStringLiteral("btnClose"));

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(btnStart);
    buttons->addStretch(1);
    buttons->addWidget(btnCancel);
    buttons->addWidget(btnClose);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(mem1, 1);
    layout->addWidget(pb1);
    layout->addLayout(buttons);

    FUpgrade = new TFirmwareUpgrade(shell, ClientId, this);
    connect(FUpgrade, &TFirmwareUpgrade::started, this, &TfUpdate::upgradeStarted);
    connect(FUpgrade, &TFirmwareUpgrade::message, this, &TfUpdate::addMessage);
    connect(FUpgrade, &TFirmwareUpgrade::loaderStarted, this, &TfUpdate::loaderStarted);
    connect(FUpgrade, &TFirmwareUpgrade::transferStarted, btnCancel, &QWidget::show);
    // Only the done count is used; the bar keeps the fixed 0..100 range set above.
    connect(FUpgrade, &TFirmwareUpgrade::progress, pb1, [this](int done, int) { pb1->setValue(done); });
    connect(FUpgrade, &TFirmwareUpgrade::finished, this, &TfUpdate::upgradeFinished);

    connect(btnStart, &QPushButton::clicked, this, &TfUpdate::btnStartClick);
    connect(btnCancel, &QPushButton::clicked, this, &TfUpdate::btnCancelClick);
    connect(btnClose, &QPushButton::clicked, this, &TfUpdate::btnCloseClick);

    retranslate();
    resize(520, 360);
}

// Override cursors stack in QApplication, so exactly one restore is owed for the one cursor set in
// loaderStarted, and FWaitCursor records whether it is still set.
TfUpdate::~TfUpdate()
{
    // The upgrade leaves the port in line mode when it is destroyed in the middle of the loader
    // dialogue (the program ends).
    if (FWaitCursor)
        QApplication::restoreOverrideCursor();
}

void TfUpdate::retranslate()
{
    setWindowTitle(tr("Firmwareaktualisierung"));
    btnStart->setText(tr("Aktualisierung starten"));
    btnCancel->setText(tr("Abbrechen"));
    btnClose->setText(tr("&Schließen"));
}

void TfUpdate::SwitchLanguage()
{
    retranslate();
}

void TfUpdate::DoShow()
{
    // A window opened again starts with an empty list; the messages of a running upgrade stay,
    // and so do those of a finished one while the window is only maximised or restored.
    if (!Running())
        mem1->clear();
    TQorForm::DoShow();
}

void TfUpdate::closeEvent(QCloseEvent *event)
{
    // Closing now would leave the pump in its loader and the link blocked.
    if (Running()) {
        event->ignore();
        return;
    }
    TQorForm::closeEvent(event);
}

void TfUpdate::SetOnOffLine(bool online)
{
    Q_UNUSED(online);
    // The upgrade itself takes the program offline; the start button waits for its end.
    if (!Running())
        btnStart->setEnabled(true);
}

// The interval is ignored; the upgrade gets the shell's clock in milliseconds instead.
void TfUpdate::TimerEvent(unsigned interval)
{
    Q_UNUSED(interval);
    FUpgrade->Tick(Shell().ClockMs());
}

void TfUpdate::RXData(int status, int tag, const QString &data)
{
    FUpgrade->RXData(status, tag, data);
}

void TfUpdate::btnStartClick()
{
    StartUpdate();
}

// Ignored while an upgrade runs, so a second click or call cannot restart it midway; the file name
// is set before start() is called.
void TfUpdate::StartUpdate(const QString &fileName)
{
    if (Running())
        return;
    FUpgrade->SetFileName(fileName);
    FUpgrade->start();
}

void TfUpdate::btnCancelClick()
{
    FUpgrade->cancel();
}

void TfUpdate::btnCloseClick()
{
    CloseWindow();
}

void TfUpdate::upgradeStarted()
{
    btnStart->setEnabled(false);
    btnClose->setEnabled(false);
}

// The flag keeps repeated loaderStarted signals from pushing more than one override cursor; the
// bar is reset to 0 at each loader start.
void TfUpdate::loaderStarted()
{
    if (!FWaitCursor) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        FWaitCursor = true;
    }
    pb1->setValue(0);
    pb1->show();
}

// Restores the cursor only if loaderStarted set it, so an upgrade that ends before the loader
// leaves the cursor stack unchanged.
void TfUpdate::upgradeFinished()
{
    if (FWaitCursor) {
        QApplication::restoreOverrideCursor();
        FWaitCursor = false;
    }
    btnCancel->hide();
    pb1->hide();
    btnStart->setEnabled(true);
    btnClose->setEnabled(true);
    emit updateEnded();
}

// Each message after the first goes into a new block, so the view has no leading empty line. The
// view is then scrolled to the end, and a visible view is repainted at once rather than at the
// next event loop pass.
void TfUpdate::addMessage(const QString &text, const QColor &color)
{
    QTextCursor cursor(mem1->document());
    cursor.movePosition(QTextCursor::End);
    if (!mem1->document()->isEmpty())
        cursor.insertBlock();
    QTextCharFormat format;
    format.setForeground(color);
    cursor.insertText(text, format);
    mem1->verticalScrollBar()->setValue(mem1->verticalScrollBar()->maximum());
    if (mem1->isVisible())
        mem1->viewport()->repaint();
}
