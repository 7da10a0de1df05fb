// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#pragma once

#include "command_list.h"
#include "turtle.h"

#include <QObject>

namespace velt {

class RobotPathView;
class Surface;

// Keeps the preview control's accessible description saying what the picture shows: the grid
// alone, or the path Test drew ("path of 8 moves, 80 cm, ends at the start") and, once the robot's
// path is drawn over it, where the robot ends ("Tobo 2 ends 0.5 cm away"). A clearing of the
// picture (seen at the control's next paint) takes the path's words away.
class PreviewDescription : public QObject {
    Q_OBJECT
public:
    PreviewDescription(QWidget *preview, const Surface &surface, RobotPathView &robotPath);

    // Test has drawn the path of this list on the surface.
    void describe(const CommandList &list);

    // The sentence for a path drawn on the floor given (none: drives until touch run to their
    // limits).
    static QString PathSentence(const CommandList &list, std::shared_ptr<const TouchFloor> floor = nullptr);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void show();

    QWidget *preview_;
    const Surface &surface_;
    RobotPathView &robotPath_;
    QString path_;
    quint64 drawnClearCount_ = 0;
};

}  // namespace velt
