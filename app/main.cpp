#include "app_error.h"
#include "start_up.h"
#include "user_language.h"
#include "velt_application.h"

#include <QFileInfo>
#include <QSettings>
#include <QTimer>

#include <cstdio>

// VELT takes no options. A single file argument, as a desktop passes it when a .vlt file is
// opened with VELT, is opened as if chosen in the open dialog.
int main(int argc, char **argv)
{
    velt::VeltApplication app(argc, argv);
    velt::InstallTranslations();
    const QStringList args = QCoreApplication::arguments().mid(1);
    if (args.size() > 1) {
        std::fputs(qPrintable(QCoreApplication::translate("velt::Main", "usage: velt [FILE.VLT]\n")), stderr);
        return 2;
    }

    velt::InitialiseApplication();
    const std::unique_ptr<velt::VeltWindows> windows = velt::CreateWindows();
    velt::TFormVelt *FormVelt = windows->FormVelt.get();
    QSettings settings(QStringLiteral("VELT"), QStringLiteral("VELT"));
    FormVelt->keepSettingsIn(&settings);
    // The help window may still be open: the program ends with the main window, not the last one.
    QApplication::setQuitOnLastWindowClosed(false);
    QObject::connect(FormVelt, &velt::TFormVelt::closed, &app, &QCoreApplication::quit);

    FormVelt->show();
    if (!args.isEmpty()) {
        const QString path = QFileInfo(args.constFirst()).absoluteFilePath();
        // After the first paint, so that an error box stands over the window.
        QTimer::singleShot(0, FormVelt, [FormVelt, path] {
            velt::RunGuarded([FormVelt, path] { FormVelt->OpenFile(path); });
        });
    }
    return app.exec();
}
