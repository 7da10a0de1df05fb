// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#pragma once

#include <QWidget>

namespace velt {

// The brick's liquid-crystal display, drawn: the selected program slot as the brick shows it (1
// to 5, at the right), a walking figure while a program runs, the watch (minutes and seconds of
// the brick's clock), and a note while the brick plays a sound. Dark when the brick is off.
class BrickDisplay : public QWidget {
    Q_OBJECT
public:
    explicit BrickDisplay(QWidget *parent = nullptr);

    struct State {
        bool on = true;
        int slot = 0;  // 0..4
        bool running = false;
        qint64 clock = 0;  // ms
        bool sounding = false;

        friend bool operator==(const State &, const State &) = default;
    };
    void setState(const State &state);
    const State &state() const { return state_; }

    QSize sizeHint() const override { return {220, 84}; }
    QSize minimumSizeHint() const override { return {180, 70}; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void paintFigure(QPainter &painter, const QRectF &box) const;
    void paintNote(QPainter &painter, const QRectF &box) const;

    State state_;
};

}  // namespace velt
