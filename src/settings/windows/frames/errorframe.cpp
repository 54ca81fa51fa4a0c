/*
 * Shows one error message as a red bold line after a critical-message icon. showMsg sets the text
 * and tooltip and shows the widget, hideMsg clears both and hides it, and text reads what is
 * shown.
 */
#include "settings/windows/frames/errorframe.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QStyle>

TErrorFrame::TErrorFrame(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("ErrorFrame1"));
    auto *lay = new QHBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->setSpacing(4);
    Icon = new QLabel(this);
    Icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxCritical).pixmap(16, 16));
    Icon->setFixedSize(16, 16);
    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    QFont f = Label1->font();
    f.setBold(true);
    Label1->setFont(f);
    QPalette pal = Label1->palette();
    pal.setColor(QPalette::WindowText, Qt::red);
    Label1->setPalette(pal);
    // Plain text format shows any markup in a message literally.
    Label1->setTextFormat(Qt::PlainText);
    // a long message takes a second line rather than being cut off
    Label1->setWordWrap(true);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // The icon stays at the top, by the first line, when the text wraps.
    lay->addWidget(Icon, 0, Qt::AlignTop);
    lay->addWidget(Label1, 1);
    setMinimumHeight(18);
    hide();
}

void TErrorFrame::showMsg(const QString &text)
{
    Label1->setText(text);
    Label1->setToolTip(text);
    show();
}

void TErrorFrame::hideMsg()
{
    Label1->clear();
    Label1->setToolTip(QString());
    hide();
}

QString TErrorFrame::text() const
{
    // A hidden line reports no message, whatever the label holds.
    return isHidden() ? QString() : Label1->text();
}
