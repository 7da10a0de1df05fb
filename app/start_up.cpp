#include "start_up.h"

#include "pending_window.h"
#include "window_geometry.h"

#include <QApplication>
#include <QDir>
#include <QIcon>

namespace velt {

void InitialiseApplication()
{
    QIcon icon;
    for (int size : {32, 64, 128})
        icon.addFile(QStringLiteral(":/velt/velt-%1.png").arg(size), QSize(size, size));
    QApplication::setWindowIcon(icon);
    // Lets the desktop match the windows to velt.desktop (its icon in the task bar).
    QGuiApplication::setDesktopFileName(QStringLiteral("velt"));
}

QStringList HelpDataFolders()
{
    return {QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral(VELT_DATA_RELATIVE_TO_BIN)),
            QStringLiteral(VELT_DATA_DIR)};
}

std::unique_ptr<VeltWindows> CreateWindows()
{
    auto windows = std::make_unique<VeltWindows>();

    windows->FormVelt = std::make_unique<TFormVelt>();
    SetOuterGeometry(windows->FormVelt.get(), QRect(142, 94, 476, 446));

    windows->FormResetTobo1 = std::make_unique<PendingWindow>(QStringLiteral("FormResetTobo1"),
                                                              QStringLiteral("VELT-Parameter"));
    SetOuterGeometry(windows->FormResetTobo1.get(), CentredOnScreen(QSize(440, 246)));

    windows->FormHelp = std::make_unique<TFormHelp>(HelpDataFolders());
    SetOuterGeometry(windows->FormHelp.get(), QRect(200, 108, 435, 300));

    // Dialog borders: their client areas are given, not their outer sizes.
    windows->FormGrid = std::make_unique<PendingWindow>(QStringLiteral("FormGrid"), QStringLiteral("VELT"));
    windows->FormGrid->setGeometry(213, 135, 223, 115);

    windows->FormSlot = std::make_unique<PendingWindow>(QStringLiteral("FormSlot"), QStringLiteral("RCX"));
    windows->FormSlot->setGeometry(200, 108, 315, 171);

    windows->FormVelt->reachWindows(windows.get());
    return windows;
}

} // namespace velt
