/*
 * Builds the shell's two modal dialogs, a risk warning and an about box, plus helpers that pick
 * where file dialogs start, defer a question until the current handler has returned, close every
 * open dialog at once and draw the program icon. Both dialogs create their labels and buttons once
 * in the constructor and set every visible text in Retranslate. Retranslate runs again on each
 * show and on every language change, so the texts follow the current translation without
 * rebuilding the widgets. The icon and the about box's logo come from one painter routine.
 */
#include "dialogs.h"

#include "colors.h"
#include "link/maker.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QStandardPaths>
#include <QVBoxLayout>

QString DialogFolder(const QString &configured)
{
    // Only a blank or whitespace-only setting counts as unset; any other value is returned as
    // given, untrimmed, surrounding spaces included.
    if (!configured.trimmed().isEmpty())
        return configured;
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // The documents location can be reported and yet not exist; only an existing folder is used,
    // otherwise the home folder.
    if (!documents.isEmpty() && QDir(documents).exists())
        return documents;
    return QDir::homePath();
}

void AfterHandler(QObject *context, std::function<void()> ask)
{
    // A queued call runs on a later pass of the event loop, after the current handler has
    // returned; Qt drops it if context is destroyed before then.
    QMetaObject::invokeMethod(context, std::move(ask), Qt::QueuedConnection);
}

int CancelOpenDialogs()
{
    // Guarded pointers: cancelling one dialog can delete another, for instance a child or one that
    // deletes itself on close, and such an entry then reads as null and is skipped.
    QList<QPointer<QDialog>> open;
    const auto tops = QApplication::topLevelWidgets();
    for (QWidget *w : tops) {
        // Only visible dialogs are collected; hidden ones kept alive for reuse are left alone.
        if (auto *d = qobject_cast<QDialog *>(w); d && d->isVisible())
            open << d;
    }
    // QDialog's own done(): a dialog's "close anyway?" question would only hold the end up
    for (const QPointer<QDialog> &d : open) {
        // Checked again because an earlier cancellation in this loop may already have closed or
        // deleted this one.
        if (d && d->isVisible())
            d->QDialog::done(QDialog::Rejected);
    }
    // Counts the dialogs that were visible when collected, including any an earlier cancellation
    // closed meanwhile; zero tells the caller nothing was open.
    return int(open.size());
}

TfWarn::TfWarn(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("fWarn"));
    // Modal, so exec() blocks input to the window beneath until the user answers.
    setModal(true);
    FHeading = new QLabel(this);
    FHeading->setObjectName(QStringLiteral("lblHeading"));
    FHeading->setAlignment(Qt::AlignCenter);
    QFont hf = FHeading->font();
    hf.setBold(true);
    // The heading is bold at 1.4 times the label's default size; the warning text below is bold at
    // 1.6 times.
    hf.setPointSizeF(hf.pointSizeF() * 1.4);
    FHeading->setFont(hf);

    FText = new QLabel(this);
    FText->setObjectName(QStringLiteral("lblWarning"));
    FText->setWordWrap(true);
    FText->setAlignment(Qt::AlignCenter);
    QFont tf = FText->font();
    tf.setBold(true);
    tf.setPointSizeF(tf.pointSizeF() * 1.6);
    FText->setFont(tf);
    QPalette pal = FText->palette();
    // Only this label's text colour changes; the heading keeps the default colour.
    pal.setColor(QPalette::WindowText, SorvexColors::Red());
    FText->setPalette(pal);

    FOk = new QPushButton(this);
    FOk->setObjectName(QStringLiteral("btnOpen"));
    FCancel = new QPushButton(this);
    FCancel->setObjectName(QStringLiteral("btnCancel"));
    // Cancel is the default button, so pressing Enter declines rather than opens the form.
    FCancel->setDefault(true);
    connect(FOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(FCancel, &QPushButton::clicked, this, &QDialog::reject);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(FOk);
    buttons->addWidget(FCancel);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(FHeading);
    layout->addSpacing(8);
    layout->addWidget(FText, 1);
    layout->addSpacing(8);
    layout->addLayout(buttons);
    setMinimumWidth(520);
    // Texts are set once here so the dialog has them even before its first show.
    Retranslate();
}

void TfWarn::Retranslate()
{
    setWindowTitle(tr("Achtung"));
    FHeading->setText(tr("*** Achtung ***"));
    FText->setText(tr("Änderungen an Justagedaten können zu Fehlfunktionen führen! Änderungen bitte nur nach "
                      "Rücksprache mit dem Hersteller vornehmen."));
    FOk->setText(tr("Ich kenne das Risiko - Formular öffnen"));
    FCancel->setText(tr("Abbrechen"));
}

void TfWarn::showEvent(QShowEvent *event)
{
    Retranslate();
    QDialog::showEvent(event);
}

void TfWarn::changeEvent(QEvent *event)
{
    // LanguageChange arrives when the application's translators change; the base handler still
    // runs afterwards.
    if (event->type() == QEvent::LanguageChange)
        Retranslate();
    QDialog::changeEvent(event);
}

namespace {
// A plain logo of our own: a blue disc with the program's initial.
QPixmap MakerLogo(int size)
{
    QPixmap pm(size, size);
    // A transparent fill keeps the corners outside the disc see-through.
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(SorvexColors::Navy());
    p.setPen(Qt::NoPen);
    // Inset by one pixel on each side so the antialiased edge of the disc is not clipped at the
    // pixmap border.
    p.drawEllipse(pm.rect().adjusted(1, 1, -1, -1));
    QFont f;
    f.setBold(true);
    // The initial's pixel size is 60 percent of the side, by integer division: 64 gives 38, 16
    // gives 9.
    f.setPixelSize(size * 6 / 10);
    p.setFont(f);
    p.setPen(Qt::white);
    // Centred over the whole pixmap, on top of the disc.
    p.drawText(pm.rect(), Qt::AlignCenter, QStringLiteral("S"));
    return pm;
}
} // namespace

QIcon SorvexIcon()
{
    QIcon icon;
    // One pixmap per common icon size, so Qt can pick the closest size for each use instead of
    // scaling a single image.
    for (int size : {16, 24, 32, 48, 64})
        icon.addPixmap(MakerLogo(size));
    return icon;
}

TFormAbout::TFormAbout(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FormAbout"));
    setModal(true);
    FLogo = new QLabel(this);
    FLogo->setObjectName(QStringLiteral("imgLogo"));
    // The same painter routine as the program icon, at 64 pixels.
    FLogo->setPixmap(MakerLogo(64));
    FName = new QLabel(QStringLiteral("Sorvex.exe"), this);
    FName->setObjectName(QStringLiteral("lblProduct"));
    QFont nf = FName->font();
    nf.setBold(true);
    nf.setPointSizeF(nf.pointSizeF() * 1.5);
    FName->setFont(nf);
    FPurpose = new QLabel(this);
    FPurpose->setObjectName(QStringLiteral("lblPurpose"));
    FVersion = new QLabel(this);
    FVersion->setObjectName(QStringLiteral("lblVersion"));
    FNotice = new QLabel(this);
    FNotice->setObjectName(QStringLiteral("lblNotice"));
    FNotice->setVisible(false); // the notice is empty
    FMaker = new QLabel(this);
    FMaker->setObjectName(QStringLiteral("lblMaker"));
    // Selectable, so the address text can be copied with the mouse.
    FMaker->setTextInteractionFlags(Qt::TextSelectableByMouse);
    FClose = new QPushButton(this);
    FClose->setObjectName(QStringLiteral("btnClose"));
    // Close is the default button, so pressing Enter ends the box through accept.
    FClose->setDefault(true);
    connect(FClose, &QPushButton::clicked, this, &QDialog::accept);

    auto *text = new QVBoxLayout;
    text->addWidget(FName);
    text->addWidget(FPurpose);
    text->addWidget(FVersion);
    text->addWidget(FNotice);
    text->addSpacing(10);
    text->addWidget(FMaker);
    auto *top = new QHBoxLayout;
    top->addWidget(FLogo, 0, Qt::AlignTop);
    top->addSpacing(12);
    top->addLayout(text, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(FClose);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addSpacing(8);
    layout->addLayout(buttons);
    Retranslate();
}

void TFormAbout::Retranslate()
{
    setWindowTitle(tr("Über Sorvex.exe"));
    FPurpose->setText(tr("zum Bedienen, Einstellen und Kalibrieren"));
    // With no version set this line reads the word and a trailing space; SetVersion stores the
    // text and renders the line again.
    FVersion->setText(tr("Version") + QLatin1Char(' ') + FVersionText);
    FNotice->setText(QString());
    // the maker's details are neutral placeholders, the same as in the traffic log
    FMaker->setText(MakerAddressLines().join(QLatin1Char('\n')) + QLatin1Char('\n')
                    + tr("Telefon: %1").arg(QStringLiteral("+49 000 000000-0")) + QLatin1Char('\n')
                    + tr("Fax: %1").arg(QStringLiteral("+49 000 000000-9")) + QLatin1Char('\n')
                    + QStringLiteral("www.example.com\ninfo@example.com"));
    FClose->setText(tr("Schließen"));
}

void TFormAbout::showEvent(QShowEvent *event)
{
    Retranslate();
    QDialog::showEvent(event);
}

void TFormAbout::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        Retranslate();
    QDialog::changeEvent(event);
}
