// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#include "brick_display.h"

#include <QPainter>
#include <QPainterPath>

namespace velt {

namespace {

// Glass fills the panel while the brick is on and GlassOff while it is off. Ink draws what stands
// on it; Frame outlines it in both states.
const QColor Glass(168, 184, 150);
const QColor GlassOff(92, 100, 86);
const QColor Ink(32, 40, 30);
const QColor Frame(70, 70, 70);

// The figure takes a step every this many ms of the brick's clock.
constexpr qint64 StepMilliseconds = 250;

}  // namespace

BrickDisplay::BrickDisplay(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("BrickDisplay"));
}

void BrickDisplay::setState(const State &state)
{
    if (state == state_)
        return;
    // The watch shows whole seconds; a repaint for every millisecond would show nothing new.
    const bool samePicture = state.on == state_.on && state.slot == state_.slot
                          && state.running == state_.running && state.sounding == state_.sounding
                          && state.clock / StepMilliseconds == state_.clock / StepMilliseconds;
    // Stored even when no repaint follows, so that state() gives the exact clock. Small advances
    // can't slip by unpainted, since steps are compared and not time differences: 240 to 249 ms
    // stays in step 0, then 251 enters step 1. A new second always begins a new step, as 1000 is a
    // multiple of 250.
    state_ = state;
    if (!samePicture)
        update();
}

void BrickDisplay::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The outline is 3 wide and centred on this edge, so 1.5 of it falls outside; the inset of 2
    // keeps it within the widget.
    const QRectF glass = QRectF(rect()).adjusted(2, 2, -2, -2);
    painter.setPen(QPen(Frame, 3));
    painter.setBrush(state_.on ? Glass : GlassOff);
    painter.drawRoundedRect(glass, 8, 8);
    if (!state_.on)
        return;

    const double h = glass.height();
    const QRectF figureBox(glass.left() + 10, glass.top() + h * 0.18, h * 0.5, h * 0.64);
    if (state_.running)
        paintFigure(painter, figureBox);

    QFont digits = font();
    digits.setFamily(QStringLiteral("DejaVu Sans Mono"));
    digits.setBold(true);
    digits.setPixelSize(int(h * 0.42));
    painter.setFont(digits);
    painter.setPen(Ink);
    const qint64 seconds = state_.clock / 1000;
    // Minutes wrap at 100 to keep two digits: 754000 ms gives 12:34, and 6000000 ms gives 00:00
    // again.
    const QString watch = QStringLiteral("%1:%2")
                              .arg(seconds / 60 % 100, 2, 10, QLatin1Char('0'))
                              .arg(seconds % 60, 2, 10, QLatin1Char('0'));
    // Placed from the figure's box even when no figure is drawn, so that the watch doesn't jump
    // when a program starts or ends.
    const QRectF watchBox(figureBox.right() + 6, glass.top(), glass.width() * 0.45, h);
    painter.drawText(watchBox, Qt::AlignVCenter | Qt::AlignLeft, watch);

    // The program slot, large, at the right end of the display as on the brick.
    digits.setPixelSize(int(h * 0.62));
    // The painter holds its own copy of the font, so the new size counts only once it is set
    // again.
    painter.setFont(digits);
    const QRectF slotBox(glass.right() - h * 0.55, glass.top(), h * 0.45, h);
    painter.drawText(slotBox, Qt::AlignCenter, QString::number(state_.slot + 1));

    if (state_.sounding)
        paintNote(painter, QRectF(slotBox.left() - h * 0.5, glass.top() + h * 0.15, h * 0.4, h * 0.6));
}

void BrickDisplay::paintFigure(QPainter &painter, const QRectF &box) const
{
    // A stick figure whose legs swing with the brick's clock, as the brick's running man does.
    const bool stride = (state_.clock / StepMilliseconds) % 2 == 0;
    const double w = box.width();
    const double hh = box.height();
    const QPointF head(box.center().x(), box.top() + hh * 0.12);
    const QPointF neck(head.x(), box.top() + hh * 0.26);
    const QPointF hip(head.x(), box.top() + hh * 0.62);
    painter.setPen(QPen(Ink, 2.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Ink);
    painter.drawEllipse(head, hh * 0.1, hh * 0.1);
    painter.drawLine(neck, hip);
    // The sign flips every step, so a full stride takes 500 ms. The limbs of each pair are drawn
    // unequal (0.26 against 0.22, 1 against 0.8), because equal ones would look the same after the
    // flip.
    const double swing = stride ? 0.4 : -0.4;
    painter.drawLine(neck + QPointF(0, hh * 0.06), neck + QPointF(w * swing, hh * 0.26));
    painter.drawLine(neck + QPointF(0, hh * 0.06), neck + QPointF(-w * swing, hh * 0.22));
    painter.drawLine(hip, QPointF(hip.x() + w * swing, box.bottom()));
    painter.drawLine(hip, QPointF(hip.x() - w * swing * 0.8, box.bottom()));
}

void BrickDisplay::paintNote(QPainter &painter, const QRectF &box) const
{
    // An eighth note: head, stem and flag.
    painter.setPen(QPen(Ink, 2.2, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Ink);
    const QPointF headCentre(box.left() + box.width() * 0.35, box.bottom() - box.height() * 0.15);
    painter.drawEllipse(headCentre, box.width() * 0.22, box.height() * 0.13);
    // 0.2 lies just inside the head's radius of 0.22, so the stem joins its right edge.
    const QPointF stemTop(headCentre.x() + box.width() * 0.2, box.top());
    painter.drawLine(QPointF(stemTop.x(), headCentre.y()), stemTop);
    QPainterPath flag(stemTop);
    flag.cubicTo(stemTop + QPointF(box.width() * 0.1, box.height() * 0.2),
                 stemTop + QPointF(box.width() * 0.5, box.height() * 0.2),
                 stemTop + QPointF(box.width() * 0.4, box.height() * 0.5));
    // With the brush still set, drawPath() would fill the open curve as if it were closed.
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(flag);
}

}  // namespace velt
