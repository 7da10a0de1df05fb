// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#include "spirit_view.h"

#include "brick_colours.h"

#include <QPainter>

namespace velt::rcx {

namespace {
const QColor DisplayGrey(0xA9, 0xB4, 0x9C);
const QColor Ink(0x20, 0x28, 0x20);
const QColor ButtonGrey(0x50, 0x50, 0x50);
const QColor FailedRed(0xD0, 0x10, 0x10);
}  // namespace

// The signals tell only of changes, so the present state and byte counts are fetched once here. A
// view created in the middle of a transfer thus shows the right bar at once.
SpiritView::SpiritView(TSpirit &spirit, QWidget *parent)
    : QWidget(parent)
{
    // The painting uses fixed pixel positions and does not scale, hence the fixed size.
    setFixedSize(PictureWidth, PictureHeight);
    // The tooltip, which follows the link's state, is the description.
    setAccessibleName(tr("RCX brick"));
    connect(&spirit, &TSpirit::linkStateChanged, this, &SpiritView::showState);
    connect(&spirit, &TSpirit::transferProgress, this, &SpiritView::showProgress);
    state_ = spirit.linkState();
    bytesSent_ = spirit.bytesSent();
    bytesToSend_ = spirit.bytesToSend();
    updateToolTip();
}

QSize SpiritView::sizeHint() const
{
    return {PictureWidth, PictureHeight};
}

// Covers x 8 to 26 and y 9 to 18, both ends included, since QRect's right and bottom are the last
// pixels inside.
QRect SpiritView::displayRect()
{
    return {8, 9, 19, 10};
}

void SpiritView::showState(TSpirit::LinkState state)
{
    state_ = state;
    updateToolTip();
    update();
}

// The counts are kept in any state, but only Sending shows them.
void SpiritView::showProgress(int bytesSent, int bytesToSend)
{
    bytesSent_ = bytesSent;
    bytesToSend_ = bytesToSend;
    updateToolTip();
    update();
}

void SpiritView::updateToolTip()
{
    switch (state_) {
    case TSpirit::LinkState::Idle:
        setToolTip(tr("RCX brick"));
        break;
    case TSpirit::LinkState::Probing:
        setToolTip(tr("Looking for the RCX brick"));
        break;
    case TSpirit::LinkState::Sending:
        // tr() fills %n with the total and picks the plural form by it; arg() then fills %1 with
        // the bytes sent.
        setToolTip(tr("Sending to the RCX brick: %1 of %n byte(s)", nullptr, bytesToSend_).arg(bytesSent_));
        break;
    case TSpirit::LinkState::Failed:
        setToolTip(tr("The last transfer to the RCX brick failed"));
        break;
    }
}

void SpiritView::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setPen(BrickEdge);
    p.setBrush(BrickYellow);
    // The outline reaches one pixel beyond the rectangle, to x 33 and y 32, which leaves a free
    // pixel on each side.
    p.drawRoundedRect(QRect(1, 1, PictureWidth - 3, PictureHeight - 3), 4, 4);
    // The four buttons around the display, and the three sensor inputs along the top.
    p.setPen(Qt::NoPen);
    p.setBrush(ButtonGrey);
    for (int x : {7, 15, 23})
        p.drawRect(x, 3, 5, 3);
    p.drawRect(4, 23, 6, 6);
    p.drawRect(25, 23, 6, 6);
    p.setBrush(Qt::red);
    p.drawRect(14, 23, 7, 6);

    const QRect display = displayRect();
    p.setBrush(DisplayGrey);
    // With no pen the fill is exactly the 19 x 10 pixels of the rectangle.
    p.drawRect(display);
    switch (state_) {
    case TSpirit::LinkState::Idle:
        break;
    case TSpirit::LinkState::Probing:
        p.setBrush(Ink);
        // The dots start at x 11, 16 and 21, which leaves three pixels free at either end of the
        // display.
        for (int i = 0; i < 3; ++i)
            p.drawRect(display.left() + 3 + 5 * i, display.center().y() - 1, 3, 3);
        break;
    case TSpirit::LinkState::Sending: {
        // A total of 0 gives an empty bar, and the clamp keeps the bar inside the display. Half
        // sent gives int(17 * 0.5) = 8 pixels.
        const double share = bytesToSend_ > 0 ? std::clamp(double(bytesSent_) / bytesToSend_, 0.0, 1.0) : 0.0;
        p.setBrush(Ink);
        p.drawRect(display.left() + 1, display.top() + 2, int((display.width() - 2) * share),
                   display.height() - 4);
        break;
    }
    case TSpirit::LinkState::Failed:
        p.setPen(QPen(FailedRed, 2));
        // The two strokes run from (12, 10) to (22, 17) and from (12, 17) to (22, 10).
        p.drawLine(display.topLeft() + QPoint(4, 1), display.bottomRight() - QPoint(4, 1));
        p.drawLine(display.bottomLeft() + QPoint(4, -1), display.topRight() + QPoint(-4, 1));
        break;
    }
}

}  // namespace velt::rcx
