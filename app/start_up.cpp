#include "start_up.h"

#include "accessible_names.h"
#include "shared_shortcuts.h"
#include "user_language.h"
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
    NameMainWindow(windows->FormVelt.get());
    SetOuterGeometry(windows->FormVelt.get(), QRect(142, 94, 476, 446));

    // The dialogs place themselves.
    windows->FormResetTobo1 = std::make_unique<rcx::TFormResetTobo1>();

    windows->FormHelp = std::make_unique<TFormHelp>(LanguageFolders(HelpDataFolders()));
    NameHelpWindow(windows->FormHelp.get());
    ShareMenuShortcuts(windows->FormVelt.get(), windows->FormHelp.get());
    SetOuterGeometry(windows->FormHelp.get(), QRect(200, 108, 435, 300));
    windows->FormGrid = std::make_unique<TFormGrid>();
    windows->FormSlot = std::make_unique<rcx::TFormSlot>();

    windows->FormVelt->reachWindows(windows.get());
    return windows;
}

} // namespace velt
