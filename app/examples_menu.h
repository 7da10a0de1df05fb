// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#pragma once

#include <QObject>
#include <QString>

#include <functional>

class QMenu;

namespace velt {

class ProgramFolders;

// File > Examples: the example programs that come with VELT, by name. Choosing one hands its
// text on, to be opened as an untitled program (so that Save asks where, and no example is saved
// over). The list is read again each time the menu opens.
class ExamplesMenu : public QObject {
    Q_OBJECT
public:
    using OpenExample = std::function<void(const QString &program)>;

    ExamplesMenu(QMenu *fileMenu, const ProgramFolders &folders, OpenExample open, QObject *parent = nullptr);

    QMenu *menu() const { return menu_; }

private:
    void fill();

    QMenu *menu_;
    const ProgramFolders &folders_;
    OpenExample open_;
};

}  // namespace velt
