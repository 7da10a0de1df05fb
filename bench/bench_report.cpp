// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

// Times `veltc report` for a class of 3,000 programs of 30 moves each against a course, as a
// teacher runs it over a term's work: the whole run, and the page's size with the average
// picture's. Goal: at most 5 s. The programs are varied (squares, spirals, zigzags, missions) so
// that every picture differs. veltc judges the programs on every core; `taskset -c 0,1` shows a
// two-core machine.
//   cmake --build BUILD --target bench_report veltc && BUILD/bench/bench_report [PROGRAMS]

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextStream>

#include <thread>

namespace {

const QByteArray Course = "name Round the wall\nfloor 300 200\nstart 50 40 0\ntarget ALPHA 150 120 10\n"
                          "target BETA 250 60 10\nwall 200 0 200 100\n";

// 30 moves of the kinds a class writes.
QByteArray program(QRandomGenerator &random)
{
    QByteArray text;
    for (int move = 0; move < 30; ++move) {
        switch (random.bounded(5)) {
        case 0:
            text += "FORWARD " + QByteArray::number(10 + random.bounded(90)) + '\n';
            break;
        case 1:
            text += "RIGHT " + QByteArray::number(15 + random.bounded(150)) + '\n';
            break;
        case 2:
            text += "LEFT " + QByteArray::number(15 + random.bounded(150)) + '\n';
            break;
        case 3:
            text += "MISSION " + QByteArray(random.bounded(2) ? "ALPHA" : "BETA") + '\n';
            break;
        default:
            text += "FORWARD " + QByteArray::number(5 + random.bounded(30)) + " RIGHT 90\n";
            break;
        }
    }
    return text + "*\r\n";
}

}  // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    const int count = argc > 1 ? QByteArray(argv[1]).toInt() : 3000;
    QTemporaryDir dir;
    QRandomGenerator random(3000);
    QStringList args{QStringLiteral("report")};
    for (int i = 0; i < count; ++i) {
        const QString name = QStringLiteral("pupil%1.vlt").arg(i, 4, 10, QLatin1Char('0'));
        QFile file(dir.filePath(name));
        if (!file.open(QIODevice::WriteOnly) || file.write(program(random)) < 0)
            return 1;
        args << name;
    }
    QFile course(dir.filePath(QStringLiteral("class.VCOURSE")));
    if (!course.open(QIODevice::WriteOnly) || course.write(Course) != Course.size())
        return 1;
    course.close();
    args << QStringLiteral("--course") << QStringLiteral("class.VCOURSE") << QStringLiteral("--robot")
         << QStringLiteral("tobo2") << QStringLiteral("-o") << QStringLiteral("report.html");

    QProcess veltc;
    veltc.setWorkingDirectory(dir.path());
    veltc.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer clock;
    clock.start();
    veltc.start(QCoreApplication::applicationDirPath() + QStringLiteral("/../veltc/veltc"), args);
    if (!veltc.waitForFinished(600000) || veltc.exitCode() != 0) {
        out << "veltc report failed\n";
        return 1;
    }
    const double seconds = double(clock.elapsed()) / 1000.0;
    const qint64 size = QFileInfo(dir.filePath(QStringLiteral("report.html"))).size();
    QFile page(dir.filePath(QStringLiteral("report.html")));
    page.open(QIODevice::ReadOnly);
    const QString html = QString::fromUtf8(page.readAll());
    qint64 pictureBytes = 0;
    int pictures = 0;
    auto matches = QRegularExpression(QStringLiteral("base64,([A-Za-z0-9+/=]+)")).globalMatch(html);
    while (matches.hasNext()) {
        pictureBytes += QByteArray::fromBase64(matches.next().captured(1).toLatin1()).size();
        ++pictures;
    }
    out << "veltc report, " << count
        << " programs of 30 moves against a course: " << QString::number(seconds, 'f', 2) << " s on "
        << std::thread::hardware_concurrency() << " cores (goal: at most 5 s for 3000)\n"
        << "page: " << size / 1024 << " KB; a picture: " << (pictures ? pictureBytes / pictures : 0)
        << " bytes of PNG on average\n";
    return 0;
}
