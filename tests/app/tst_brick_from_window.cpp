#include "Slots.h"
#include "VELT_Tobo1.h"
#include "dialog_answerer.h"
#include "radio_group.h"
#include "start_up.h"
#include "velt_application.h"
#include "virtual_brick_process.h"

#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>

using namespace velt;

namespace {
// What an install writes into its slot: the main program, its four subroutines, the sample task.
constexpr std::array InstalledPieces = {"task 0 (", "task 1 (", "subroutine 0 (", "subroutine 1 (",
                                        "subroutine 2 (", "subroutine 4 ("};
}

// The main window's brick commands the whole way to velt-brick over its pseudo-terminal: the slot
// dialog, an install, a Download, and the path that the virtual robot then drives.
class TstBrickFromWindow : public QObject {
    Q_OBJECT

private slots:
    void installAndDownloadDriveTheTestedPath();

private:
    // What the brick has stored in the slot ("slot 3: task 0 (24 bytes), ..."), asked for after the
    // window has handled its events for a while (the transfers' reports among them).
    static QString storedPieces(VirtualBrickProcess &brick, const QString &slot);
};

QString TstBrickFromWindow::storedPieces(VirtualBrickProcess &brick, const QString &slot)
{
    QTest::qWait(200);
    const qsizetype from = brick.mark();
    brick.command(QStringLiteral("list"));
    if (!brick.waitForLine(QStringLiteral("program memory"), from, 5000))
        return {};
    for (qsizetype i = from; i < brick.lines().size(); ++i) {
        if (brick.lines()[i].startsWith(slot))
            return brick.lines()[i];
    }
    return {};
}

void TstBrickFromWindow::installAndDownloadDriveTheTestedPath()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    VirtualBrickProcess brick(QDir(folder.path()).filePath(QStringLiteral("brick")));
    QVERIFY(brick.start({QStringLiteral("--speed"), QStringLiteral("0")}));
    qputenv("VELT_COM1", brick.linkPath().toLocal8Bit());
    for (int port = 2; port <= 4; ++port)
        qputenv(qPrintable(QStringLiteral("VELT_COM%1").arg(port)), QDir(folder.path()).filePath("nothing").toLocal8Bit());

    const std::unique_ptr<VeltWindows> windows = CreateWindows();
    TFormVelt *form = windows->FormVelt.get();
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form));
    const auto trigger = [form](const char *item) {
        form->menuBar()->findChild<QAction *>(QString::fromLatin1(item))->trigger();
    };

    DialogAnswerer answerer;
    answerer.queue([](QWidget *dialog) {
        auto *slotDialog = qobject_cast<rcx::TFormSlot *>(dialog);
        QVERIFY(slotDialog);
        slotDialog->RadioGroup1->setItemIndex(2);
        slotDialog->Button1->click();
    });
    trigger("Slot1");
    QCOMPARE(windows->FormSlot->programSlot(), 2);

    trigger("Hauptprogramm1");
    const auto installed = [](const QString &stored) {
        return std::all_of(InstalledPieces.begin(), InstalledPieces.end(),
                           [&stored](const char *piece) { return stored.contains(QLatin1String(piece)); });
    };
    QString pieces;
    QTRY_VERIFY_WITH_TIMEOUT(installed(pieces = storedPieces(brick, "slot 3")), 30000);
    // Beside the beep, the status bar says so, with the time it took.
    static const QRegularExpression installedSentence(
        QStringLiteral("^Mainprogram Tobo 1 in slot 3 installed in \\d+\\.\\d s\\.$"));
    QTRY_VERIFY_WITH_TIMEOUT(installedSentence.match(form->statusBar()->currentMessage()).hasMatch(), 10000);

    const QString afterInstall = pieces;

    form->findChild<QPlainTextEdit *>(QStringLiteral("Memo1"))->setPlainText(
        QStringLiteral("REPEAT 4 [ FORWARD 50 RIGHT 90 ] *"));
    QTest::mouseClick(form->findChild<QPushButton *>(QStringLiteral("Button2")), Qt::LeftButton);
    QVERIFY(!form->drawing());  // Download ran Test, which drew the square
    // Only task 1 is replaced: the sample task of the install by the square.
    static const QRegularExpression task1(QStringLiteral("task 1 \\(\\d+ bytes\\)"));
    const QString sampleTask = task1.match(afterInstall).captured();
    QTRY_VERIFY_WITH_TIMEOUT(!(pieces = storedPieces(brick, "slot 3")).contains(sampleTask), 30000);
    QCOMPARE(QString(pieces).remove(task1), QString(afterInstall).remove(task1));
    static const QRegularExpression downloadedSentence(
        QStringLiteral("^Program downloaded to slot 3 \\(Mainprogram Tobo 1\\) in \\d+\\.\\d s\\.$"));
    QTRY_VERIFY_WITH_TIMEOUT(downloadedSentence.match(form->statusBar()->currentMessage()).hasMatch(), 10000);
    QVERIFY2(answerer.seenNames() == QStringList({"FormSlot"}), qPrintable(answerer.seenNames().join(", ")));

    QVERIFY2(brick.runToEnd(3, 60000), qPrintable(brick.lines().join('\n')));
    const QList<VirtualBrickProcess::PathPoint> path = brick.path();
    QVERIFY(!path.isEmpty());
    const auto reaches = [&path](QPointF corner) {
        return std::any_of(path.begin(), path.end(), [corner](const VirtualBrickProcess::PathPoint &point) {
            return QLineF(point.position, corner).length() < 1.0;
        });
    };
    // North 50 cm, then east, south and west again: the square of the preview, in centimetres.
    QVERIFY2(reaches({0, 50}) && reaches({50, 50}) && reaches({50, 0}), qPrintable(brick.lines().join('\n')));
    QVERIFY(QLineF(path.constLast().position, QPointF(0, 0)).length() < 1.0);
}

int main(int argc, char **argv)
{
    VeltApplication app(argc, argv);
    TstBrickFromWindow test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_brick_from_window.moc"
