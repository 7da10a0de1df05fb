// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

// The firmware dialog against a scripted brick's ROM: what its label tells while blocks go
// unanswered.

#include "SPIRIT.h"
#include "dialog_answerer.h"
#include "firmware_dialog.h"
#include "probe.h"
#include "scripted_peer.h"
#include "test_firmware.h"
#include "virtual_brick_process.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using namespace velt::rcx;

Q_DECLARE_METATYPE(velt::rcx::FirmwareOutcome)

class TestFirmwareDialog : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { qRegisterMetaType<FirmwareOutcome>(); }
    void timeLeftCountsTheAttempts();
};

// The brick goes out of reach after two blocks of five. Each unanswered attempt is time spent on
// the rest: the time left the label tells at 40 % grows with them (an estimate from the clean
// line's rate, or one told only when a block lands, stays put), and the box names the block.
void TestFirmwareDialog::timeLeftCountsTheAttempts()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    ScriptedPeer::RomFaults gone;
    gone.silentFromBlock = 3;
    ScriptedPeer peer(ScriptedPeer::Role::Rom, gone);
    PointPortsAt(peer.path(), dir.path());
    QFile file(dir.filePath(QStringLiteral("firm.lgo")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(velt::test::TestFirmwareFile(velt::test::TestFirmwareImage(1000)));
    file.close();

    TSpirit spirit;
    TFormFirmware form(spirit, [&spirit] { return DiagnoseBrick(spirit); });
    form.Edit1->setText(file.fileName());
    QStringList shown;
    // Connected after the dialog's own: the label as it was just set.
    QObject::connect(&spirit, &TSpirit::transferProgress, &form, [&] { shown << form.Label1->text(); });
    DialogAnswerer answers;
    answers.answerBox();
    QSignalSpy finished(&form, &TFormFirmware::finished);
    form.Button1->click();
    QVERIFY(finished.wait(60000));

    static const QRegularExpression atTwoBlocks(QStringLiteral("^40 %, about (\\d+):(\\d\\d) left$"));
    QList<int> secondsLeft;
    for (const QString &text : shown) {
        const QRegularExpressionMatch match = atTwoBlocks.match(text);
        if (match.hasMatch())
            secondsLeft << match.captured(1).toInt() * 60 + match.captured(2).toInt();
    }
    const QString told = shown.join(QLatin1Char('\n'));
    QVERIFY2(secondsLeft.size() >= 3, qPrintable(told));
    QVERIFY2(std::is_sorted(secondsLeft.cbegin(), secondsLeft.cend()), qPrintable(told));
    QVERIFY2(secondsLeft.last() > secondsLeft.first(), qPrintable(told));
    QCOMPARE(answers.boxTexts(), QStringList{QStringLiteral("The brick did not answer block 3 of 5.")});
    QCOMPARE(form.Label1->text(), QStringLiteral("The brick did not answer block 3 of 5."));
}

QTEST_MAIN(TestFirmwareDialog)
#include "tst_firmware_dialog.moc"
