#include "window_geometry.h"

#include <QTest>
#include <QWidget>

using namespace velt;

// The placement by the outer rectangle, offscreen: where Qt takes a window manager's stale report
// of an older geometry for the window's (as a move from outside looks to the window), the
// placement is asked for again, a bounded number of times.
class TestWindowGeometry : public QObject {
    Q_OBJECT
private slots:
    void staleReportsArePlacedAgain_data();
    void staleReportsArePlacedAgain();
};

namespace {

const QRect Outer(142, 94, 476, 446);
const QPoint Stale(300, 250);     // where a stale report puts the window
constexpr int Retries = 5;        // the placements asked for again after a show, at the most
constexpr int BackWithin = 2000;  // ms: a retry comes 200 ms after the last placement
constexpr int StaysFor = 800;     // ms that a window left alone is watched to stay

}  // namespace

void TestWindowGeometry::staleReportsArePlacedAgain_data()
{
    QTest::addColumn<int>("reports");  // stale reports, each after the window was placed again
    QTest::newRow("one") << 1;
    QTest::newRow("as many as are asked again") << Retries;
    QTest::newRow("one more than are asked again") << Retries + 1;
}

void TestWindowGeometry::staleReportsArePlacedAgain()
{
    QFETCH(int, reports);
    QWidget window;
    SetOuterGeometry(&window, Outer);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.frameGeometry(), Outer);
    const QRect placed = window.geometry();
    for (int report = 1; report <= reports; ++report) {
        window.move(Stale);
        QVERIFY(window.geometry() != placed);
        if (report <= Retries) {
            QTRY_COMPARE_WITH_TIMEOUT(window.geometry(), placed, BackWithin);
        } else {
            QTest::qWait(StaysFor);
            QCOMPARE(window.frameGeometry().topLeft(), Stale);
        }
    }
}

QTEST_MAIN(TestWindowGeometry)
#include "tst_window_geometry.moc"
