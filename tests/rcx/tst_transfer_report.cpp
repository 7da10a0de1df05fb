// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#include "download_error.h"
#include "transfer_report.h"

#include <QRegularExpression>
#include <QTest>

using namespace velt::rcx;

// The sentences of the status bar after installs and Downloads, from the transfers' reports in
// the order the pieces were closed.
class TstTransferReport : public QObject {
    Q_OBJECT

private slots:
    // The rows check the sentences, and the other three tests check progress, the knowledge of a
    // slot's content and the clock.
    void sentencesFollowTheReports_data();
    void sentencesFollowTheReports();
    void anInstallTellsItsPieces();
    void aDownloadNamesWhatTheSlotHolds();
    void timeRunsFromTheCommandsStart();
};

namespace {
// These two stand for the outcome of one closed piece. The qint16 type is the one pieceDone is
// given.
constexpr qint16 Ok = DownloadError::None;
constexpr qint16 NoReply = DownloadError::NoReply;
}  // namespace

void TstTransferReport::sentencesFollowTheReports_data()
{
    // Commands: "install1 S" / "install2 S" / "download S" (slot 1..5), handed over in this order,
    // "uncalibrated" for the one before it failing at once; then one report per entry of reports;
    // sentences: what each report gives ("" for none).
    QTest::addColumn<QStringList>("commands");
    // There is one entry per closed piece: six for an install, one for a Download. They are used
    // up by the commands in the order these were handed over.
    QTest::addColumn<QList<int>>("reports");
    // A "#" stands for the elapsed seconds, which differ from run to run.
    QTest::addColumn<QStringList>("sentences");

    // Pieces one to five of an install that goes well say nothing.
    const QStringList fiveSilent(5, QString());
    QTest::newRow("an install speaks once, at its sixth piece")
        << QStringList{"install1 3"} << QList<int>{Ok, Ok, Ok, Ok, Ok, Ok}
        << fiveSilent + QStringList{"Mainprogram Tobo 1 in slot 3 installed in #."};
    // The second NoReply is silent too, because the install has already been reported as failed.
    // Its remaining pieces still have to be counted, or a later command would receive their
    // reports.
    QTest::newRow("a failed piece speaks at once, the rest of the install says nothing")
        << QStringList{"install2 1"} << QList<int>{Ok, NoReply, NoReply, Ok, Ok, Ok}
        << QStringList{
               "",
               "Mainprogram Tobo 2 in slot 1 not installed: the transfer failed after # (The brick stopped answering.)",
               "",
               "",
               "",
               ""};
    // Nothing is known about the slot's content here, so the sentence has no parentheses after the
    // slot.
    QTest::newRow("a Download into a slot without an install of this run")
        << QStringList{"download 2"} << QList<int>{Ok} << QStringList{"Program downloaded to slot 2 in #."};
    // Eight reports serve three commands: 6 + 1 + 1. Slot 5 gets no model named, although slot 4
    // next to it holds Tobo 2.
    QTest::newRow("a Download names the model installed before it, of its own slot only")
        << QStringList{"install2 4", "download 4", "download 5"}
        << QList<int>{Ok, Ok, Ok, Ok, Ok, Ok, Ok, NoReply}
        << fiveSilent
               + QStringList{
                   "Mainprogram Tobo 2 in slot 4 installed in #.",
                   "Program downloaded to slot 4 (Mainprogram Tobo 2) in #.",
                   "Program not downloaded to slot 5: the transfer failed after # (The brick stopped answering.)"};
    // Thirteen reports are 6 + 6 + 1, and the Download names the second install's model.
    QTest::newRow("a later install into the slot changes the model named")
        << QStringList{"install1 1", "install2 1", "download 1"} << QList<int>(13, Ok)
        << fiveSilent + QStringList{"Mainprogram Tobo 1 in slot 1 installed in #."} + fiveSilent
               + QStringList{"Mainprogram Tobo 2 in slot 1 installed in #.",
                             "Program downloaded to slot 1 (Mainprogram Tobo 2) in #."};
    // The failure was told when the command failed, so the install's six reports are silent and
    // the seventh belongs to the Download. The slot still counts as holding Tobo 1.
    QTest::newRow("an install without its calibration says nothing more; the Download after it speaks")
        << QStringList{"install1 2", "uncalibrated", "download 2"} << QList<int>(7, Ok)
        << fiveSilent + QStringList{"", "Program downloaded to slot 2 (Mainprogram Tobo 1) in #."};
    // A report with no command waiting is ignored, whether it is good or bad.
    QTest::newRow("reports of no command say nothing")
        << QStringList{} << QList<int>{Ok, NoReply} << QStringList{"", ""};
}

void TstTransferReport::sentencesFollowTheReports()
{
    QFETCH(QStringList, commands);
    QFETCH(QList<int>, reports);
    QFETCH(QStringList, sentences);

    TransferReport report;
    // All commands are handed over before the first report arrives, so the object has to keep them
    // in a queue.
    for (const QString &command : commands) {
        const QStringList words = command.split(u' ');
        if (words[0] == QLatin1String("uncalibrated")) {
            // The expected sentence is fixed, so "uncalibrated" fits only behind "install1 2".
            QCOMPARE(report.lastCommandFailed(QStringLiteral("the calibration")),
                     QStringLiteral("Mainprogram Tobo 1 in slot 2 not installed: the calibration"));
            continue;
        }
        // The rows count slots from 1 and the interface from 0: "install1 3" passes 2, and the
        // sentence says slot 3 again.
        const auto slot = qint16(words[1].toInt() - 1);
        // The start comes before each handover, as it sets the moment from which that command's
        // time is counted.
        report.start();
        if (words[0] == QLatin1String("download"))
            report.downloadHandedOver(slot);
        else
            report.installHandedOver(
                words[0] == QLatin1String("install1") ? RobotModel::Tobo1 : RobotModel::Tobo2, slot);
    }
    static const QRegularExpression seconds(QStringLiteral("\\d+\\.\\d s"));
    // Equal lengths are checked first, so sentences[i] below cannot run past the end.
    QCOMPARE(reports.size(), sentences.size());
    for (qsizetype i = 0; i < reports.size(); ++i) {
        // Exactly one report is delivered per turn, so a sentence that comes a piece too early or
        // too late fails at its index.
        const std::optional<QString> said = report.pieceDone(qint16(reports[i]));
        // A report without a sentence turns into the empty string the rows use for silence. The
        // time, such as "0.0 s", becomes "#".
        QCOMPARE(said.value_or(QString()).replace(seconds, QStringLiteral("#")), sentences[i]);
    }
}

void TstTransferReport::anInstallTellsItsPieces()
{
    TransferReport report;
    // Without a command there is no progress.
    QCOMPARE(report.progress(), std::nullopt);
    report.start();
    report.installHandedOver(RobotModel::Tobo1, 2);
    // The Download waits behind the install; the progress must tell of the install until its sixth
    // piece is done.
    report.downloadHandedOver(2);
    QStringList underWay;
    for (int piece = 1; piece <= InstalledPieceCount; ++piece) {
        // The progress is read before the piece is reported, so it names the piece under way:
        // "piece 1 of 6" with none closed yet.
        underWay << report.progress().value_or(QString());
        report.pieceDone(Ok);
    }
    QCOMPARE(underWay, (QStringList{"Installing Mainprogram Tobo 1: piece 1 of 6",
                                    "Installing Mainprogram Tobo 1: piece 2 of 6",
                                    "Installing Mainprogram Tobo 1: piece 3 of 6",
                                    "Installing Mainprogram Tobo 1: piece 4 of 6",
                                    "Installing Mainprogram Tobo 1: piece 5 of 6",
                                    "Installing Mainprogram Tobo 1: piece 6 of 6"}));
    // The Download's one piece is no progress to tell.
    QCOMPARE(report.progress(), std::nullopt);
    // This report finishes the waiting Download, so that the next install is at the front of the
    // queue.
    report.pieceDone(Ok);

    report.start();
    report.installHandedOver(RobotModel::Tobo2, 0);
    // One failed piece ends the progress at once, although five more reports are still to come.
    report.pieceDone(NoReply);
    QCOMPARE(report.progress(), std::nullopt);  // failed: its sentence said so
}

void TstTransferReport::aDownloadNamesWhatTheSlotHolds()
{
    static const QRegularExpression seconds(QStringLiteral("\\d+\\.\\d s"));
    TransferReport report;
    // This runs one whole Download, from start to its single report, so the queue is empty again
    // afterwards. The slot is an index: downloaded(1) speaks of slot 2.
    const auto downloaded = [&](qint16 slot) {
        report.start();
        report.downloadHandedOver(slot);
        return report.pieceDone(Ok).value_or(QString()).replace(seconds, QStringLiteral("#"));
    };
    report.slotHolds(1, RobotModel::Tobo2);
    QCOMPARE(downloaded(1), QStringLiteral("Program downloaded to slot 2 (Mainprogram Tobo 2) in #."));
    // An empty optional says that the slot is known to hold no main program. That differs from a
    // slot nothing is known about, whose sentence has no parentheses.
    report.slotHolds(1, std::nullopt);
    QCOMPARE(downloaded(1), QStringLiteral("Program downloaded to slot 2 (no main program there) in #."));
    // An install there since makes it Tobo 1's.
    report.start();
    report.installHandedOver(RobotModel::Tobo1, 1);
    // All six pieces must be reported first; otherwise the report inside downloaded would go to
    // the install and not to the Download.
    for (int piece = 0; piece < InstalledPieceCount; ++piece)
        report.pieceDone(Ok);
    // The finished install replaces what slotHolds said before.
    QCOMPARE(downloaded(1), QStringLiteral("Program downloaded to slot 2 (Mainprogram Tobo 1) in #."));
}

void TstTransferReport::timeRunsFromTheCommandsStart()
{
    TransferReport report;
    report.start();
    // This wait lies between start and the handover. A clock that began at the handover would show
    // about 0.3 s and fail the check at the end.
    QTest::qWait(300);  // the probe
    report.downloadHandedOver(0);
    QTest::qWait(300);  // the transfer
    const std::optional<QString> said = report.pieceDone(Ok);
    // QVERIFY leaves the test on failure, so said is dereferenced below only when it holds a
    // sentence.
    QVERIFY(said);
    // The pattern is tied to the end of the sentence and captures the number without its unit.
    const QRegularExpressionMatch match =
        QRegularExpression(QStringLiteral("in (\\d+\\.\\d) s\\.$")).match(*said);
    QVERIFY2(match.hasMatch(), qPrintable(*said));
    // The two waits add up to 0.6 s. There is no upper limit, so a slow machine does not fail the
    // test.
    QVERIFY2(match.captured(1).toDouble() >= 0.6, qPrintable(*said));
}

// The application object lets qWait process events while it waits; no GUI is needed.
QTEST_GUILESS_MAIN(TstTransferReport)
#include "tst_transfer_report.moc"
