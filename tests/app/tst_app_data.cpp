// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#include "checker.h"
#include "program_text.h"
#include "start_up.h"
#include "velt_application.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace velt;

namespace {

QString sourcePath(const QString &relative)
{
    return QDir(qEnvironmentVariable("VELT_SOURCE_DIR")).filePath(relative);
}

QString readText(const QString &path)
{
    const std::optional<ProgramText> text = ReadProgramFile(path);
    return text ? text->text : QString();
}

// The example programs of the guide: blocks of lines indented by four blanks whose last line is
// the closing star. (The explanations of the error messages are indented too, but end otherwise.)
QStringList guideExamples(const QString &guide)
{
    QStringList examples;
    QStringList block;
    for (const QString &line : guide.split(u'\n')) {
        if (line.startsWith(QLatin1String("    "))) {
            block << line;
            continue;
        }
        if (!block.isEmpty() && block.constLast().trimmed() == u"*")
            examples << block.join(u'\n');
        block.clear();
    }
    return examples;
}

bool passes(const QString &program)
{
    CommandList list;
    Checker checker(list);
    return checker.check(program);
}

} // namespace

class TstAppData : public QObject {
    Q_OBJECT

private slots:
    void examplesPassTheChecker_data();
    void examplesPassTheChecker();
    void guideExamplesPassTheChecker();
    void guideExplainsEveryErrorMessage_data();
    void guideExplainsEveryErrorMessage();
    void windowIconHasItsSizes();
    void programTakesOneFile();
    void buildTreeHoldsTheGuideAndTheExamples();
    void installLaysOutTheDesktopProgram();
};

void TstAppData::examplesPassTheChecker_data()
{
    QTest::addColumn<QString>("path");
    const QDir examples(sourcePath("app/resources/examples"));
    for (const QFileInfo &file : examples.entryInfoList({"*.vlt"}, QDir::Files))
        QTest::newRow(qPrintable(file.fileName())) << file.filePath();
}

void TstAppData::examplesPassTheChecker()
{
    QFETCH(QString, path);
    const QString program = readText(path);
    QVERIFY(!program.isEmpty());
    QVERIFY(passes(program));
}

void TstAppData::guideExamplesPassTheChecker()
{
    const QStringList examples = guideExamples(readText(sourcePath("app/resources/HELP1.txt")));
    QVERIFY(examples.size() >= 5);
    for (const QString &example : examples)
        QVERIFY2(passes(example), qPrintable(example));
}

void TstAppData::guideExplainsEveryErrorMessage_data()
{
    QTest::addColumn<int>("number");
    for (int number : {0, 1, 7, 8, 10, 12, 13, 14, 15, 30, 31, 32})
        QTest::newRow(qPrintable(ErrorMessage(number))) << number;
}

void TstAppData::guideExplainsEveryErrorMessage()
{
    QFETCH(int, number);
    QVERIFY(!ErrorMessage(number).isEmpty());
    const QString guide = readText(sourcePath("app/resources/HELP1.txt"));
    QVERIFY(guide.contains("\nError : " + ErrorMessage(number) + "\n    "));
}

void TstAppData::windowIconHasItsSizes()
{
    InitialiseApplication();
    const QList<QSize> sizes = QApplication::windowIcon().availableSizes();
    QVERIFY(sizes.contains(QSize(32, 32)));
    QCOMPARE(QApplication::windowIcon().pixmap(32, 32).size(), QSize(32, 32));
}

void TstAppData::programTakesOneFile()
{
    // One file argument opens it (a desktop's double-click); a second is refused at once.
    QProcess velt;
    velt.start(qEnvironmentVariable("VELT_BINARY_DIR") + "/app/velt", {"a.vlt", "b.vlt"});
    QVERIFY(velt.waitForFinished(30000));
    QCOMPARE(velt.exitStatus(), QProcess::NormalExit);
    QCOMPARE(velt.exitCode(), 2);
    QVERIFY(velt.readAllStandardError().contains("usage: velt [FILE.VLT]"));
}

void TstAppData::buildTreeHoldsTheGuideAndTheExamples()
{
    // A VELT run from its build tree (the run script) finds both where the guide says.
    const QDir data(qEnvironmentVariable("VELT_BINARY_DIR") + "/share/velt");
    QCOMPARE(readText(data.filePath("HELP1.txt")), readText(sourcePath("app/resources/HELP1.txt")));
    const QDir examples(sourcePath("app/resources/examples"));
    const QStringList names = examples.entryList({"*.vlt"}, QDir::Files);
    QVERIFY(names.size() >= 5);
    for (const QString &name : names)
        QCOMPARE(readText(data.filePath("examples/" + name)), readText(examples.filePath(name)));
    const QString guide = readText(sourcePath("app/resources/HELP1.txt"));
    QVERIFY(guide.contains("build/share/velt/examples"));
    QVERIFY(guide.contains("/usr/local/share/velt/examples"));
}

void TstAppData::installLaysOutTheDesktopProgram()
{
    QTemporaryDir prefix;
    QVERIFY(prefix.isValid());
    QProcess install;
    install.setProcessChannelMode(QProcess::MergedChannels);
    install.start(qEnvironmentVariable("VELT_CMAKE_COMMAND"),
                  {"--install", qEnvironmentVariable("VELT_BINARY_DIR"), "--prefix", prefix.path()});
    QVERIFY(install.waitForFinished(120000));
    QVERIFY2(install.exitCode() == 0, install.readAll().constData());

    const QDir root(prefix.path());
    for (const char *program : {"bin/velt", "bin/veltc", "bin/velt-brick"})
        QVERIFY2(QFileInfo(root.filePath(program)).isExecutable(), program);
    QCOMPARE(readText(root.filePath("share/velt/HELP1.txt")), readText(sourcePath("app/resources/HELP1.txt")));
    QCOMPARE(readText(root.filePath("share/velt/de/HELP1.txt")),
             readText(sourcePath("app/resources/de/HELP1.txt")));
    // The installed program finds the guide beside its own folder.
    QVERIFY(QFileInfo::exists(QDir(root.filePath("bin")).filePath("../share/velt/HELP1.txt")));
    QVERIFY(passes(readText(root.filePath("share/velt/examples/square.vlt"))));

    const QString desktop = readText(root.filePath("share/applications/velt.desktop"));
    for (const char *line : {"Type=Application", "Name=VELT", "Exec=velt %f", "Icon=velt",
                             "MimeType=application/x-velt;", "Terminal=false"})
        QVERIFY2(desktop.split(u'\n').contains(QLatin1String(line)), line);

    const QString mime = readText(root.filePath("share/mime/packages/velt.xml"));
    QVERIFY(mime.contains(R"(<mime-type type="application/x-velt">)"));
    QVERIFY(mime.contains(R"(<glob pattern="*.vlt"/>)"));
    // Globs match without regard to case: *.vlt once covers *.VLT.
    QCOMPARE(mime.count(QStringLiteral("<glob ")), 1);

    // The menu's second action starts VELT with its virtual brick.
    for (const char *line : {"Actions=VirtualBrick;", "[Desktop Action VirtualBrick]", "Name=VELT with the virtual brick",
                             "Exec=velt --virtual-brick"})
        QVERIFY2(desktop.split(u'\n').contains(QLatin1String(line)), line);
    QVERIFY(readText(root.filePath("share/metainfo/io.github.velt.VELT.metainfo.xml")).contains("<launchable type=\"desktop-id\">velt.desktop</launchable>"));
    for (const char *page : {"velt.1", "veltc.1", "velt-brick.1"})
        QVERIFY2(QFileInfo::exists(root.filePath(QStringLiteral("share/man/man1/") + QLatin1String(page))), page);

    QVERIFY(readText(root.filePath("share/icons/hicolor/scalable/apps/velt.svg")).contains("<svg"));
    for (int size : {32, 48, 64, 128}) {
        const QImage icon(root.filePath(QStringLiteral("share/icons/hicolor/%1x%1/apps/velt.png").arg(size)));
        QCOMPARE(icon.size(), QSize(size, size));
    }
}

int main(int argc, char **argv)
{
    VeltApplication app(argc, argv);
    TstAppData test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_app_data.moc"
