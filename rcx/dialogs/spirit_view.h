// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#pragma once

#include "SPIRIT.h"

#include <QWidget>

namespace velt::rcx {

// The picture of the brick on the main window (35 x 34 pixels, as the brick control drew itself):
// a yellow RCX whose display shows what the link is doing: blank when idle, signal dots while
// the probe looks for the brick, a bar filling with the bytes sent while pieces are transferred,
// a red cross when the last transfer failed.
class SpiritView : public QWidget {
    Q_OBJECT
public:
    static constexpr int PictureWidth = 35;
    static constexpr int PictureHeight = 34;

    // Follows spirit's state from now on.
    explicit SpiritView(TSpirit &spirit, QWidget *parent = nullptr);

    QSize sizeHint() const override;
    TSpirit::LinkState state() const { return state_; }
    // The display's area, pixels of the widget.
    static QRect displayRect();

public slots:
    void showState(velt::rcx::TSpirit::LinkState state);
    void showProgress(int bytesSent, int bytesToSend);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void updateToolTip();

    TSpirit::LinkState state_ = TSpirit::LinkState::Idle;
    int bytesSent_ = 0;
    int bytesToSend_ = 0;
};

}  // namespace velt::rcx
