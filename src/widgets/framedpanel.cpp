/*
 * Draws a frame like a group box around a layout the caller installs, with a bold caption set into
 * the top edge. updateMargins derives the contents margins from the font height so that the layout
 * clears the caption. The margins are recomputed whenever the caption or the font changes.
 * frameRect, sizeHint and paintEvent all measure with the same font metrics, which keeps the
 * frame, the caption and the size hints in step.
 */
#include "widgets/framedpanel.h"

#include <QEvent>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

TFramedPanel::TFramedPanel(QWidget *parent) : TFramedPanel(QString(), parent)
{}

TFramedPanel::TFramedPanel(const QString &caption, QWidget *parent) : QWidget(parent), FCaption(caption)
{
    updateMargins();
}

void TFramedPanel::setCaption(const QString &caption)
{
    FCaption = caption;
    updateMargins();
    update();
}

void TFramedPanel::setFillColor(const QColor &color)
{
    FFillColor = color;
    update();
}

void TFramedPanel::setFrameColor(const QColor &color)
{
    FFrameColor = color;
    update();
}

void TFramedPanel::updateMargins()
{
    // The caption sits in the top edge; the contents start below it.
    const int h = fontMetrics().height();
    // Example: with a font 15 px high, pad is 5 and the margins are 7, 20, 7, 7 with a caption, or
    // 7, 10, 7, 7 without one.
    const int pad = std::max(4, h / 3);
    setContentsMargins(pad + 2, (FCaption.isEmpty() ? pad : h) + pad, pad + 2, pad + 2);
}

QRect TFramedPanel::frameRect() const
{
    // The top line of the frame starts half a text height down, so it runs through the middle of
    // the caption.
    const int top = FCaption.isEmpty() ? 0 : fontMetrics().height() / 2;
    return rect().adjusted(0, top, -1, -1);
}

QSize TFramedPanel::sizeHint() const
{
    // The layout's wish (margins included), but never narrower than the caption.
    const QFontMetrics fm = fontMetrics();
    const QMargins m = contentsMargins();
    QSize s = QWidget::sizeHint();
    // An invalid hint means no layout supplies one, so the fallback leaves room for about six text
    // heights across and two down inside the margins.
    if (!s.isValid())
        s = QSize(m.left() + m.right() + fm.height() * 6, m.top() + m.bottom() + fm.height() * 2);
    // Two text heights of slack beyond the caption width allow for its inset from the frame
    // corner.
    const int captionW = FCaption.isEmpty() ? 0 : fm.horizontalAdvance(FCaption) + fm.height() * 2;
    return {std::max(s.width(), captionW), s.height()};
}

QSize TFramedPanel::minimumSizeHint() const
{
    QSize s = QWidget::minimumSizeHint();
    const QFontMetrics fm = fontMetrics();
    const int captionW = FCaption.isEmpty() ? 0 : fm.horizontalAdvance(FCaption) + fm.height() * 2;
    const QMargins m = contentsMargins();
    if (!s.isValid())
        s = QSize(0, 0);
    return {std::max(s.width(), captionW), std::max(s.height(), m.top() + m.bottom() + fm.height() / 2)};
}

void TFramedPanel::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QFontMetrics fm = fontMetrics();
    // The half-pixel inset puts the 1-pixel pen on pixel centres, so the antialiased lines stay
    // sharp.
    const QRectF fr = QRectF(frameRect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const double radius = 5;

    if (FFillColor.isValid()) {
        p.setPen(Qt::NoPen);
        p.setBrush(FFillColor);
        p.drawRoundedRect(fr, radius, radius);
    }

    QRectF captionRect;
    QFont bold = font();
    bold.setBold(true);
    const QFontMetricsF bfm(bold);
    if (!FCaption.isEmpty()) {
        const double w = bfm.horizontalAdvance(FCaption) + fm.height() * 0.6;
        // The caption box is capped at the frame width less one text height, and its text is
        // elided to fit.
        captionRect = QRectF(fr.left() + fm.height() * 0.6, 0, std::min(w, fr.width() - fm.height()), bfm.height());
    }

    // Frame with a gap for the caption: an etched double line.
    p.save();
    if (!captionRect.isEmpty()) {
        QPainterPath clip;
        clip.addRect(QRectF(rect()));
        QPainterPath hole;
        hole.addRect(captionRect);
        // The clip cuts the caption box out of the painting area, which leaves the gap in both
        // frame lines.
        p.setClipPath(clip.subtracted(hole));
    }
    const QColor frameColor = FFrameColor.isValid() ? FFrameColor : palette().color(QPalette::Mid);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(palette().color(QPalette::Light), 1));
    // A light line shifted one pixel right and down, drawn under the darker frame line, gives the
    // etched look.
    p.drawRoundedRect(fr.translated(1, 1).adjusted(0, 0, -1, -1), radius, radius);
    p.setPen(QPen(frameColor, 1));
    p.drawRoundedRect(fr.adjusted(0, 0, -1, -1), radius, radius);
    p.restore();

    if (!captionRect.isEmpty()) {
        p.setFont(bold);
        p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
        p.drawText(captionRect, Qt::AlignCenter, bfm.elidedText(FCaption, Qt::ElideRight, captionRect.width()));
    }
}

void TFramedPanel::changeEvent(QEvent *event)
{
    // The margins depend on the font height, so a font change must recompute them.
    if (event->type() == QEvent::FontChange)
        updateMargins();
    QWidget::changeEvent(event);
}
