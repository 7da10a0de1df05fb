// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#include "checker.h"
#include "command_lists.h"
#include "command_walker.h"
#include "unrolled_run.h"

#include <QTest>

#include <limits>
#include <memory>

using namespace velt;

namespace {

// A list of entries, or a program text compiled by the checker.
std::shared_ptr<CommandList> listFrom(const QStringList &entriesOrText)
{
    // A single string that ends in * is taken as program text, everything else as ready entries.
    // So a program text must end right at its *, with no blank or line break after it.
    if (entriesOrText.size() == 1 && entriesOrText.front().endsWith(u'*')) {
        auto list = std::make_shared<CommandList>();
        Checker checker(*list);
        // Rejected text gives a null pointer, which callers have to test before they decode the
        // list.
        if (!checker.check(entriesOrText.front()))
            return nullptr;
        return list;
    }
    return std::make_shared<CommandList>(listOf(entriesOrText));
}

// WithEntries enters a REPEAT only if an entry stands between it and its closing entry; All enters
// every one.
enum class Bodies { WithEntries, All };

// Every step of a walk as a word and its entry: "act 2", "pass 3", "loop 1 x4" (its body entered)
// or "loop 1 x4 over" (passed over), "again 1", "left 1", "negative 3".
QStringList transcript(const DecodedCommands &commands, CommandWalker &walker, Bodies bodies)
{
    QStringList steps;
    // In a walk as run, a body is entered only by calling enterBody() between the Loop step and
    // the next call of next(); without it the walk goes on behind the loop.
    for (WalkStep step = walker.next(); step.event != WalkEvent::End; step = walker.next()) {
        const QString entry = QString::number(step.entry);
        switch (step.event) {
        case WalkEvent::Act:
            steps << "act " + entry;
            break;
        case WalkEvent::Passed:
            steps << "pass " + entry;
            break;
        case WalkEvent::Loop: {
            QString loop = QStringLiteral("loop %1 x%2").arg(entry).arg(step.passes);
            // For REPEAT 0 [ ] the REPEAT is entry 1 and closing is 2; 2 > 2 is false, so 500
            // empty passes are skipped.
            if (bodies == Bodies::All || commands.at(step.entry).closing > step.entry + 1)
                walker.enterBody();
            else
                loop += " over";
            steps << loop;
            break;
        }
        case WalkEvent::NextPass:
            steps << "again " + entry;
            break;
        case WalkEvent::LoopLeft:
            steps << "left " + entry;
            break;
        case WalkEvent::NegativeCount:
            steps << "negative " + entry;
            break;
        case WalkEvent::End:
            break;
        }
    }
    return steps;
}

// Writes the open passes as "repeat:pass/passes", such as "1:2/4" for pass 2 of 4 of the REPEAT at
// entry 1. The form must match UnrolledRun's texts, with which it is compared.
QString passesText(const std::vector<RunningPass> &running)
{
    QStringList passes;
    for (const RunningPass &r : running)
        passes << QStringLiteral("%1:%2/%3").arg(r.repeat).arg(r.pass).arg(r.passes);
    return passes.join(u' ');
}

}  // namespace

// Tests the walk in its two orders, as run and as written, against fixed transcripts, then the
// walk as run against a plain recursive run over random input, and last the results of
// WalkCommands and BodiesThatAct.
class TestCommandWalker : public QObject {
    Q_OBJECT

private slots:
    void asRun_data();
    void asRun();
    void range();
    void asWritten_data();
    void asWritten();
    void sameAsTheUnrolledRun_data();
    void sameAsTheUnrolledRun();
    void walk_data();
    void walk();
    void bodiesThatAct();
};

void TestCommandWalker::asRun_data()
{
    QTest::addColumn<QStringList>("program");
    QTest::addColumn<QStringList>("steps");

    QTest::newRow("a REPEAT runs its body as often as its count")
        << QStringList{"REPEAT 2 [ FORWARD 10 ] *"}
        << QStringList{"loop 1 x2", "act 2", "again 1", "act 2", "left 1"};
    QTest::newRow("REPEAT 0 runs 500 times")
        << QStringList{"REPEAT 0 [ ] FORWARD 1 *"} << QStringList{"loop 1 x500 over", "act 3"};
    QTest::newRow("a REPEAT without its ] repeats to the end")
        << QStringList{"REPEAT 2 FORWARD 1 *"}
        << QStringList{"loop 1 x2", "act 2", "again 1", "act 2", "left 1"};
    QTest::newRow("nested REPEATs") << QStringList{"REPEAT 2 [ REPEAT 2 [ LEFT 1 ] ] *"}
                                    << QStringList{"loop 1 x2", "loop 2 x2", "act 3",   "again 2",
                                                   "act 3",     "left 2",    "again 1", "loop 2 x2",
                                                   "act 3",     "again 2",   "act 3",   "left 2",
                                                   "left 1"};
    // The failure at 3 drops entry 6 and the second pass of the REPEAT at 2, with no left 2. The
    // walk resumes behind that range: 8 acts, but 9 passes, as its body may no longer begin.
    QTest::newRow("a negative count ends its range; no body begins after it")
        << QStringList{"FORWARD 1 REPEAT 2 [ REPEAT -1 [ FORWARD 2 ] FORWARD 3 ] FORWARD 4 REPEAT 2 [ FORWARD 5 ] *"}
        << QStringList{"act 1", "loop 2 x2", "negative 3", "act 8", "pass 9"};
    QTest::newRow("a negative count in the program's own range ends the walk")
        << QStringList{"REPEAT -2 [ FORWARD 1 ] FORWARD 2 *"} << QStringList{"negative 1"};
    // D1 without a count passes like a plain entry, and its body is then walked once: 5 acts a
    // single time.
    QTest::newRow("closing entries, numbers in command position, entries without a number pass")
        << QStringList{"12 5", "]0 0", "F ", "D1 ", "F 1", "]1 0"}
        << QStringList{"pass 1", "pass 2", "pass 3", "pass 4", "act 5", "pass 6"};
    // Entry 1 closes at 3, entry 2 at 5. The inner loop runs past the outer one's closing entry to
    // 4; after left 1 the walk resumes behind 3, so 4 acts a third time.
    QTest::newRow("levels that cross: each REPEAT runs up to its own closing entry")
        << QStringList{"D1 2", "D2 1", "]1 0", "F 1", "]2 0"}
        << QStringList{"loop 1 x2", "loop 2 x1", "pass 3", "act 4",  "left 2", "again 1", "loop 2 x1",
                       "pass 3",    "act 4",     "left 2", "left 1", "act 4",  "pass 5"};
}

void TestCommandWalker::asRun()
{
    QFETCH(QStringList, program);
    QFETCH(QStringList, steps);
    const auto list = listFrom(program);
    QVERIFY(list);
    const DecodedCommands commands(*list);
    CommandWalker walker(commands);
    QCOMPARE(transcript(commands, walker, Bodies::WithEntries), steps);
    QVERIFY(walker.done());
    QCOMPARE(walker.next().event, WalkEvent::End);
}

void TestCommandWalker::range()
{
    // A range of its own, as the step run draws one command: a REPEAT in it runs its whole body.
    const auto list = listFrom({"FORWARD 1 REPEAT 2 [ LEFT 1 ] RIGHT 1 *"});
    QVERIFY(list);
    const DecodedCommands commands(*list);
    // Entries 1 and 5 lie outside the range and must not show up; the REPEAT at 2 still repeats.
    CommandWalker walker(commands, 2, 3);
    QCOMPARE(transcript(commands, walker, Bodies::WithEntries),
             (QStringList{"loop 2 x2", "act 3", "again 2", "act 3", "left 2"}));
    // A first entry above the last makes an empty range, which is done before next() is called.
    CommandWalker empty(commands, 3, 2);
    QVERIFY(empty.done());
    QCOMPARE(empty.next().event, WalkEvent::End);
}

void TestCommandWalker::asWritten_data()
{
    QTest::addColumn<QStringList>("program");
    QTest::addColumn<QStringList>("steps");
    // Counts play no part in this order: passes stays 0, and -1 is no failure. LoopLeft carries
    // the number of the closing entry here (3, 6), whereas as run it carries the REPEAT's.
    QTest::newRow("each entry once, whatever the count")
        << QStringList{"REPEAT 0 [ FORWARD 10 ] REPEAT -1 [ LEFT 1 ] *"}
        << QStringList{"loop 1 x0", "act 2", "left 3", "loop 4 x0", "act 5", "left 6"};
    // Level 2 closes at 4; nothing closes entry 1, so no left step is made for it, and Loop and
    // LoopLeft need not come in pairs.
    QTest::newRow("a REPEAT without its ] stays open")
        << QStringList{"REPEAT 2 REPEAT 3 [ FORWARD 10 ] *"}
        << QStringList{"loop 1 x0", "loop 2 x0", "act 3", "left 4"};
    QTest::newRow("a ] without REPEAT closes")
        << QStringList{"[ FORWARD 10 ] *"} << QStringList{"act 1", "left 2"};
    QTest::newRow("a number in command position passes") << QStringList{"10 20 *"} << QStringList{"pass 1"};
    QTest::newRow("the pen's entries act, without an argument")
        << QStringList{"PU", "F 10", "PD"} << QStringList{"act 1", "act 2", "act 3"};
}

void TestCommandWalker::asWritten()
{
    QFETCH(QStringList, program);
    QFETCH(QStringList, steps);
    const auto list = listFrom(program);
    QVERIFY(list);
    const DecodedCommands commands(*list);
    CommandWalker walker(commands, WalkOrder::AsWritten);
    // Entering a body does nothing here: the brick runs the loops itself.
    QCOMPARE(transcript(commands, walker, Bodies::All), steps);
}

void TestCommandWalker::sameAsTheUnrolledRun_data()
{
    QTest::addColumn<std::shared_ptr<CommandList>>("list");
    // A fixed seed gives the same rows on each run. Programs and lists draw from one generator, so
    // a change to the first loop also changes the lists of the second.
    QRandomGenerator random(20240611);
    for (int k = 0; k < 150; ++k) {
        const QString text = randomProgram(random);
        const auto list = listFrom({text});
        if (!list)
            QFAIL(qPrintable("rejected: " + text));
        QTest::addRow("random program %d: %s", k, qPrintable(text)) << list;
    }
    for (int k = 0; k < 150; ++k) {
        auto list = std::make_shared<CommandList>(randomList(random));
        QString listing;
        for (int i = 1; i <= list->CommandCount; ++i)
            listing += list->listingLine(i) + QStringLiteral("; ");
        QTest::addRow("random list %d: %s", k, qPrintable(listing)) << list;
    }
}

// The acting entries in their order, the passes around each, and the failure, as plain recursion
// over the entries' texts finds them; and the count of moves that the walk's summary gives.
void TestCommandWalker::sameAsTheUnrolledRun()
{
    QFETCH(std::shared_ptr<CommandList>, list);
    const UnrolledRun unrolled(*list);
    QStringList expected;
    qint64 forwardMoves = 0;
    for (const Unrolled &command : unrolled.commands()) {
        // Without a REPEAT around the command the passes are empty; trimmed() takes off the blank
        // left over, here and in the walked texts.
        expected << QStringLiteral("%1 %2").arg(command.entry).arg(command.passes.join(u' ')).trimmed();
        forwardMoves += list->entry(command.entry).Code == u"F";
    }

    const DecodedCommands commands(*list);
    CommandWalker walker(commands);
    QStringList walked;
    for (WalkStep step = walker.next(); step.event != WalkEvent::End; step = walker.next()) {
        if (step.event == WalkEvent::Loop)
            walker.enterBody();
        else if (step.event == WalkEvent::Act)
            walked << QStringLiteral("%1 %2").arg(step.entry).arg(passesText(walker.running())).trimmed();
    }
    QCOMPARE(walked, expected);
    // Asked after End, as a negative count can turn up at any step before.
    QCOMPARE(walker.failed(), unrolled.metNegativeCount());

    const CommandWalk walk = WalkCommands(commands);
    QCOMPARE(walk.forwardMoves, forwardMoves);
    QCOMPARE(walk.negativeRepeat, unrolled.metNegativeCount());
}

void TestCommandWalker::walk_data()
{
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<qint64>("forwardMoves");
    QTest::addColumn<int>("firstNegativeRepeat");
    const qint64 most = std::numeric_limits<qint64>::max();
    QTest::newRow("REPEAT 0 runs its body 500 times")
        << QStringList{"D1 0", "F 1", "R 1", "F 1", "]1 0"} << qint64(1000) << 0;
    QTest::newRow("nested counts multiply")
        << QStringList{"D1 2", "D2 3", "F 10", "]2 0", "R 90", "]1 0"} << qint64(6) << 0;
    QTest::newRow("a REPEAT without its bracket repeats up to the last entry")
        << QStringList{"D1 2", "D2 3", "F 10", "]2 0"} << qint64(6) << 0;
    QTest::newRow("a count that is no number runs its body once")
        << QStringList{"D1 ", "F 10", "]1 0", "F "} << qint64(1) << 0;
    // Entry 1 counts, 3 fails and takes 6 and the second pass with it, 8 counts again: 2 moves.
    QTest::newRow("a negative count ends its range; what follows the range runs")
        << QStringList{"F 10", "D1 2", "D2 -1", "F 10", "]2 0", "F 30", "]1 0", "F 50"} << qint64(2) << 3;
    QTest::newRow("no body begins after a negative count")
        << QStringList{"D1 -1", "F 1", "]1 0", "D1 3", "F 1", "]1 0", "F 2"} << qint64(0) << 1;
    // Entries 4 to 8 lie in the range of entry 1, which the failure at 2 ends, so none of their F
    // entries counts.
    QTest::newRow("after a failed body its range goes on without bodies")
        << QStringList{"D1 1", "D2 -2", "]2 0", "F 1", "D2 3", "F 1", "]2 0", "F 1", "]1 0"} << qint64(0)
        << 2;
    QTest::newRow("the first negative count met, not a later one")
        << QStringList{"D1 2", "F 1", "D2 -3", "]2 0", "]1 0", "D1 -1", "]1 0"} << qint64(1) << 3;
    QStringList deep;
    // 500^7 is about 7.8e18 and still fits qint64, 500^8 is about 3.9e21 and does not: the count
    // must stop at the largest value. No level is closed, so each runs up to F 1. The count has to
    // come by multiplying, as no walk could step through so many passes.
    for (int level = 1; level <= 8; ++level)
        deep << QStringLiteral("D%1 0").arg(level);
    deep << "F 1";
    QTest::newRow("eight nested REPEAT 0 saturate") << deep << most << 0;
}

void TestCommandWalker::walk()
{
    QFETCH(QStringList, entries);
    QFETCH(qint64, forwardMoves);
    QFETCH(int, firstNegativeRepeat);
    const CommandWalk walk = WalkCommands(DecodedCommands(listOf(entries)));
    QCOMPARE(walk.forwardMoves, forwardMoves);
    // Entries count from 1, so 0 is free to mean that no negative count was met.
    QCOMPARE(walk.negativeRepeat, firstNegativeRepeat != 0);
    QCOMPARE(walk.firstNegativeRepeat, firstNegativeRepeat);
}

void TestCommandWalker::bodiesThatAct()
{
    const auto list =
        listFrom({"REPEAT 9 [ REPEAT 9 [ ] 10 20 ] REPEAT 2 [ REPEAT 3 [ LEFT 1 ] ] MISSION 1 *"});
    QVERIFY(list);
    // D1 9, D2 9, ]2, 10 20, ]1, D1 2, D2 3, L 1, ]2, ]1, P 1
    const std::vector<bool> acting = BodiesThatAct(DecodedCommands(*list));
    const std::vector<bool> expected{false, false, false, false, false, false,
                                     true,  true,  true,  false, false, true};
    // The vector is indexed by entry number: index 0 stands for no entry, and one index follows
    // the last entry, the one that an unclosed REPEAT has as its closing. That last value is left
    // out of the comparison.
    QCOMPARE(acting.size(), size_t(list->CommandCount + 2));
    QCOMPARE(std::vector<bool>(acting.begin(), acting.end() - 1), expected);
}

QTEST_APPLESS_MAIN(TestCommandWalker)
#include "tst_command_walker.moc"
