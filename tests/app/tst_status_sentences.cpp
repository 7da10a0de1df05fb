// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#include "status_sentences.h"

#include <QLabel>
#include <QLocale>
#include <QMainWindow>
#include <QStatusBar>
#include <QTest>

using namespace velt;

// The status bar's sentences on a bare window: who stands, and when the brick found steps aside.
class TstStatusSentences : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function and again before each data row, so no sentence
    // or flag carries over from one case to the next.
    void init();
    void cleanup();

    void brickFoundStepsAsideWhileASentenceStands_data();
    void brickFoundStepsAsideWhileASentenceStands();
    void brickFoundComesBackWhenASentenceExpires();
    void brickFoundTellsItsDetailsWhenPointedAt();
    void aLongSentenceIsReadWholeByPointingAtTheBar();
    void drawingProgressGroupsItsDigits_data();
    void drawingProgressGroupsItsDigits();
    void clearingTheProgressLeavesOtherSentences_data();
    void clearingTheProgressLeavesOtherSentences();

private:
    // Found by its object name in the window's tree, so the tests see the label that is really
    // shown and not just what StatusSentences says about it.
    QLabel *brickFound() const { return window->findChild<QLabel *>(QStringLiteral("BrickStatus1")); }

    std::unique_ptr<QMainWindow> window;
    StatusSentences *status = nullptr;
    // The lambda given to stepAsideWhile() reads this. A plain flag announces no change, so a test
    // that sets it calls arrange() afterwards.
    bool otherStands = false;
    // A default-constructed QLocale takes the default of that moment. This one is made with the
    // test object, before a row sets another default, and cleanup() puts it back.
    const QLocale systemLocale;
};

void TstStatusSentences::init()
{
    window = std::make_unique<QMainWindow>();
    status = new StatusSentences(window->statusBar());
    otherStands = false;
    status->stepAsideWhile([this] { return otherStands; });
    window->show();
    // A label's isVisible() is true only while its window is shown too, so the window has to be up
    // before a test asks about the label.
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
}

void TstStatusSentences::cleanup()
{
    window.reset();
    QLocale::setDefault(systemLocale);
}

void TstStatusSentences::brickFoundStepsAsideWhileASentenceStands_data()
{
    QTest::addColumn<QString>("sentence");  // said on the bar, then "clear" when it says so
    QTest::addColumn<bool>("cleared");
    QTest::addColumn<bool>("other");  // another part's sentence stands
    QTest::addColumn<bool>("visible");

    QTest::newRow("nothing said") << "" << false << false << true;
    QTest::newRow("a sentence on the bar") << "Drawing stopped." << false << false << false;
    QTest::newRow("the bar's sentence cleared") << "Drawing stopped." << true << false << true;
    QTest::newRow("another part's sentence") << "" << false << true << false;
    // Both conditions count: clear() removes the bar's own sentence, yet otherStands is still
    // true, so the brick found stays hidden.
    QTest::newRow("the bar cleared, another still stands") << "Drawing stopped." << true << true << false;
}

void TstStatusSentences::brickFoundStepsAsideWhileASentenceStands()
{
    QFETCH(QString, sentence);
    QFETCH(bool, cleared);
    QFETCH(bool, other);
    QFETCH(bool, visible);

    status->showBrickFound(QStringLiteral("Brick on COM1: firmware 3.9, battery 8.9 V"), {});
    if (!sentence.isEmpty())
        status->say(sentence, 0);
    otherStands = other;
    status->arrange();
    // Cleared only after arrange(), so that the sentence has really stood and the brick found has
    // to come back from being hidden.
    if (cleared)
        status->clear();
    // The object's answer and the label on the screen are compared one by one, since either could
    // be right without the other.
    QCOMPARE(status->brickFoundVisible(), visible);
    QCOMPARE(brickFound()->isVisible(), visible);
    QCOMPARE(window->statusBar()->currentMessage(), cleared ? QString() : sentence);
}

void TstStatusSentences::brickFoundComesBackWhenASentenceExpires()
{
    status->say(QStringLiteral("Program downloaded."), 50);
    // No events are handled between say() and this check, so the 50 ms cannot have run out yet,
    // even on a slow machine.
    QVERIFY(!status->brickFoundVisible());
    // QTRY_VERIFY runs the event loop while it waits, which lets the timeout fire. A plain QVERIFY
    // would look too early.
    QTRY_VERIFY(status->brickFoundVisible());
    QVERIFY(window->statusBar()->currentMessage().isEmpty());
}

void TstStatusSentences::brickFoundTellsItsDetailsWhenPointedAt()
{
    status->showBrickFound(QStringLiteral("No brick found"), QStringLiteral("COM1 (/dev/ttyS0): no answer"));
    QCOMPARE(brickFound()->text(), QStringLiteral("No brick found"));
    QCOMPARE(brickFound()->toolTip(), QStringLiteral("COM1 (/dev/ttyS0): no answer"));
    QVERIFY(!brickFound()->accessibleName().isEmpty());
}

// A narrow window (476 px, or a large font) cuts a sentence off: the bar's tooltip is the whole of
// it while it stands, and nothing once it went.
void TstStatusSentences::aLongSentenceIsReadWholeByPointingAtTheBar()
{
    // Four times 44 characters make 176, the last blank included, and the tooltip must match them
    // all.
    const QString sentence = QStringLiteral("FORWRD is no command: did you mean FORWARD? ").repeated(4);
    status->say(sentence, 0);
    QCOMPARE(window->statusBar()->toolTip(), sentence);
    status->clear();
    QCOMPARE(window->statusBar()->toolTip(), QString());
}

void TstStatusSentences::drawingProgressGroupsItsDigits_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<qint64>("done");
    QTest::addColumn<qint64>("total");
    QTest::addColumn<QString>("sentence");

    const QLocale english(QLocale::English, QLocale::UnitedStates);
    QTest::newRow("below a thousand")
        << english << qint64(0) << qint64(999) << "Drawing: 0 of 999 moves. Escape stops.";
    QTest::newRow("a thousand") << english << qint64(1000) << qint64(125000000)
                                << "Drawing: 1,000 of 125,000,000 moves. Escape stops.";
    // The bare system's locale groups too.
    QTest::newRow("C locale") << QLocale::c() << qint64(4096) << qint64(1000000)
                              << "Drawing: 4,096 of 1,000,000 moves. Escape stops.";
    // German groups with a dot: 12345 of 100000 is told as 12.345 of 100.000.
    QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany) << qint64(12345) << qint64(100000)
                            << "Drawing: 12.345 of 100.000 moves. Escape stops.";
}

void TstStatusSentences::drawingProgressGroupsItsDigits()
{
    QFETCH(QLocale, locale);
    QFETCH(qint64, done);
    QFETCH(qint64, total);
    QFETCH(QString, sentence);

    // The default has to be set before the progress is said, because the sentence gets its
    // separators when it is put together.
    QLocale::setDefault(locale);
    status->sayDrawingProgress(done, total);
    QCOMPARE(window->statusBar()->currentMessage(), sentence);
    QVERIFY(!status->brickFoundVisible());
}

void TstStatusSentences::clearingTheProgressLeavesOtherSentences_data()
{
    QTest::addColumn<bool>("drawing");      // a drawing's progress was said first
    QTest::addColumn<QString>("sentence");  // said after it, if any
    QTest::addColumn<QString>("left");

    const QString saved = QStringLiteral("Saved, written in place: the folder takes no new file.");
    // A null sentence means that nothing is said after the progress, so the bar must end up empty.
    QTest::newRow("the progress goes") << true << QString() << QString();
    QTest::newRow("a save's sentence said after the progress stays") << true << saved << saved;
    QTest::newRow("a sentence without a drawing stays") << false << saved << saved;
}

void TstStatusSentences::clearingTheProgressLeavesOtherSentences()
{
    QFETCH(bool, drawing);
    QFETCH(QString, sentence);
    QFETCH(QString, left);

    if (drawing)
        status->sayDrawingProgress(10, 100);
    if (!sentence.isEmpty())
        status->say(sentence, 0);
    // In the second row the save's sentence has already replaced the progress, and in the third
    // there was no progress at all. A clear that emptied the bar regardless would fail both.
    status->clearDrawingProgress();
    QCOMPARE(window->statusBar()->currentMessage(), left);
}

QTEST_MAIN(TstStatusSentences)

#include "tst_status_sentences.moc"
