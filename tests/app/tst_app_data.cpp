// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#include "checker.h"
#include "guide_outline.h"
#include "lessons.h"
#include "source_tree.h"
#include "start_up.h"
#include "user_language.h"
#include "velt_application.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLibraryInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>
#include <QXmlStreamReader>

using namespace velt;
using velt::test::ReadText;
using velt::test::SourcePath;
using velt::test::WithoutComments;

namespace {

// Both paths are relative to the source tree; SourcePath makes them usable from the folder the
// test runs in.
const char EnglishGuide[] = "app/resources/HELP1.txt";
const char GermanGuide[] = "app/resources/de/HELP1.txt";

// While it lives, the texts come in German: VELT's own and Qt's (the keys' names, "Strg").
struct GermanTexts {
    // A failed load returns from the constructor before either translator is installed, and the
    // failure is recorded for the running test.
    GermanTexts()
    {
        QVERIFY(velt.load(QStringLiteral(":/velt/i18n/velt_de.qm")));
        QVERIFY(qt.load(QStringLiteral("qtbase_de"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)));
        QCoreApplication::installTranslator(&velt);
        QCoreApplication::installTranslator(&qt);
    }
    // A QTranslator takes itself out of the application when it is destroyed, so the end of the
    // object's scope brings back the earlier language without a destructor here.
    QTranslator velt;
    QTranslator qt;
};

// A key as the menus show it, in the language of the translators installed ("Ctrl+S": "Strg+S").
QString nativeName(const QString &key)
{
    // The key is read in its portable spelling, which does not depend on the language, and written
    // in the native one, which does.
    return QKeySequence(key, QKeySequence::PortableText).toString(QKeySequence::NativeText);
}

// The key column of the guide's list of keys ("    F9          Test"): the indented block that
// holds F9, in its order.
QStringList guideKeys(const QString &guide)
{
    const QStringList lines = guide.split(u'\n');
    const auto indented = [](const QString &line) { return line.startsWith(QLatin1String("    ")); };
    // Finds the line of F9 as an anchor inside the block. Without such a line the index is -1,
    // both loops below are skipped and the list comes back empty.
    qsizetype line = lines.indexOf(QRegularExpression(QStringLiteral("^    F9 +\\S.*")));
    // Goes up from F9 to the first line of the indented block; the loop after it then reads
    // downwards until the indentation ends.
    while (line > 0 && indented(lines.at(line - 1)))
        --line;
    QStringList keys;
    for (; line >= 0 && line < lines.size() && indented(lines.at(line)); ++line)
        keys << lines.at(line).trimmed().section(u' ', 0, 0);
    return keys;
}

// Each program gets a command list and a checker of its own, so nothing from one check reaches the
// next.
bool passes(const QString &program)
{
    CommandList list;
    Checker checker(list);
    return checker.check(program);
}

}  // namespace

// The tests compare files of the source tree, the build tree and a fresh installation. The last
// two are reached through the environment variables VELT_BINARY_DIR and VELT_CMAKE_COMMAND, which
// must be set by whoever starts the test.
class TstAppData : public QObject {
    Q_OBJECT

private slots:
    void examplesPassTheChecker_data();
    void examplesPassTheChecker();
    void guideOutlineHoldsChaptersAndExamples_data();
    void guideOutlineHoldsChaptersAndExamples();
    void germanGuideFollowsTheEnglish();
    void germanGuideNamesTheKeysInGerman();
    void germanGuideQuotesTheGermanTexts();
    void guideExplainsEveryErrorMessage_data();
    void guideExplainsEveryErrorMessage();
    void windowIconHasItsSizes();
    void programTakesOneFile();
    void helpInThePersonsLanguage_data();
    void helpInThePersonsLanguage();
    void buildTreeHoldsTheGuideAndTheExamples();
    void installLaysOutTheDesktopProgram();
};

void TstAppData::examplesPassTheChecker_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("english");
    const QDir examples(SourcePath("app/resources/examples"));
    // Only the English folder is listed, and each file in it gives two rows. The German path is
    // built from the English name, so an example without a German counterpart still gets its row.
    // A file found only in the German folder gets none.
    for (const QFileInfo &file : examples.entryInfoList({"*.vlt"}, QDir::Files)) {
        QTest::newRow(qPrintable(file.fileName())) << file.filePath() << QString();
        QTest::newRow(qPrintable("de/" + file.fileName()))
            << SourcePath("app/resources/de/examples/" + file.fileName()) << file.filePath();
    }
}

// Each example passes, has a title, and in German is the English program in other words.
void TstAppData::examplesPassTheChecker()
{
    QFETCH(QString, path);
    QFETCH(QString, english);
    const QString program = ReadText(path);
    QVERIFY(!program.isEmpty());
    QVERIFY(passes(program));
    QVERIFY(!ProgramTitle(program).isEmpty());
    // The column is empty in the rows of the English programs, which have nothing to be compared
    // with.
    if (!english.isEmpty()) {
        // The titles must differ, which shows that the German one was translated, while the
        // programs must be equal once their comments are taken out.
        QVERIFY(ProgramTitle(program) != ProgramTitle(ReadText(english)));
        QCOMPARE(WithoutComments(program), WithoutComments(ReadText(english)));
    }
}

void TstAppData::guideOutlineHoldsChaptersAndExamples_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("English") << EnglishGuide;
    QTest::newRow("German") << GermanGuide;
}

void TstAppData::guideOutlineHoldsChaptersAndExamples()
{
    QFETCH(QString, path);
    const GuideOutline outline = OutlineOfGuide(ReadText(SourcePath(path)));
    // A lower bound, so the guide can grow without a change here; an outline that came back empty
    // would otherwise pass the loops unnoticed.
    QVERIFY(outline.chapters.size() >= 17);
    for (std::size_t chapter = 0; chapter < outline.chapters.size(); ++chapter)
        QVERIFY2(outline.chapters[chapter].title.startsWith(QString::number(chapter + 1) + ". "),
                 qPrintable(outline.chapters[chapter].title));
    QVERIFY(outline.examples.size() >= 5);
    for (const GuideExample &example : outline.examples)
        QVERIFY2(passes(example.program), qPrintable(example.program));
}

void TstAppData::germanGuideFollowsTheEnglish()
{
    // Chapter for chapter and example for example: only the words around the programs and their
    // comments are translated.
    const GuideOutline english = OutlineOfGuide(ReadText(SourcePath(EnglishGuide)));
    const GuideOutline german = OutlineOfGuide(ReadText(SourcePath(GermanGuide)));
    // The sizes are compared first because a failed comparison leaves the function: the loops
    // below run over the English lists and use the same index in the German ones.
    QCOMPARE(german.chapters.size(), english.chapters.size());
    QCOMPARE(german.examples.size(), english.examples.size());
    QCOMPARE(german.lessons.size(), english.lessons.size());
    // Lesson names are the same in both languages, unlike the titles of the example programs.
    for (std::size_t lesson = 0; lesson < english.lessons.size(); ++lesson)
        QCOMPARE(german.lessons[lesson].name, english.lessons[lesson].name);
    for (std::size_t example = 0; example < english.examples.size(); ++example)
        QCOMPARE(WithoutComments(german.examples[example].program),
                 WithoutComments(english.examples[example].program));
}

void TstAppData::germanGuideNamesTheKeysInGerman()
{
    // The English list is held against the menus; the German one names the same keys, as the
    // German menus show them ("Strg+Umschalt+S"). A key the guide spells out in full ("Escape",
    // Qt's "Esc") stays so in both.
    const QStringList english = guideKeys(ReadText(SourcePath(EnglishGuide)));
    // Guards against an empty list, which guideKeys gives when it does not find the block.
    QVERIFY(english.size() >= 11);
    // Must be worked out before the German translators are installed: it notes for each key
    // whether the guide spells it as Qt does in English.
    QList<bool> asQtNamesThem;
    for (const QString &key : english)
        asQtNamesThem << (nativeName(key) == key);
    QStringList expected;
    {
        // The inner block limits the German texts to the building of the expected list.
        const GermanTexts german;
        for (qsizetype row = 0; row < english.size(); ++row)
            expected << (asQtNamesThem.at(row) ? nativeName(english.at(row)) : english.at(row));
    }
    // Shows that the translators took effect; without them the expected list would just repeat the
    // English keys.
    QVERIFY(expected.contains(QStringLiteral("Strg+Umschalt+S")));
    // Compares the whole lists, so the German guide must also keep the order of the keys.
    QCOMPARE(guideKeys(ReadText(SourcePath(GermanGuide))), expected);
}

// Where the English guide quotes a text of the windows ("Communicationproblem"), the German one
// quotes the German text that the windows show.
void TstAppData::germanGuideQuotesTheGermanTexts()
{
    QFile ts(SourcePath("translations/velt_de.ts"));
    QVERIFY(ts.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&ts);
    QHash<QString, QString> german;
    // The source text last read. In a .ts file it stands before its translation in the same
    // message, so the pair is complete when the translation comes.
    QString source;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        // The & that marks a menu letter is removed from both texts, since the guide quotes them
        // without it. When a source text occurs more than once, its first translation is kept.
        // Child elements are read along because plural forms sit in elements of their own.
        if (xml.name() == QLatin1String("source"))
            source = xml.readElementText().remove(u'&').trimmed();
        else if (xml.name() == QLatin1String("translation") && !german.contains(source))
            german.insert(source,
                          xml.readElementText(QXmlStreamReader::IncludeChildElements).remove(u'&').trimmed());
    }
    // The loop also ends at a syntax error, so this tells a file read to its end from one that
    // broke off.
    QVERIFY(!xml.hasError());
    const QString englishGuide = ReadText(SourcePath(EnglishGuide));
    const QString germanGuide = ReadText(SourcePath(GermanGuide));
    // Quotes must open and close on the same line, so a stray quotation mark cannot pair with one
    // further down.
    static const QRegularExpression quoted(QStringLiteral("\"([^\"\n]+)\""));
    int held = 0;
    for (auto quote = quoted.globalMatch(englishGuide); quote.hasNext();) {
        const QString text = quote.next().captured(1).trimmed();
        // A quoted text that is no text of the windows, or has no translation yet, is passed over.
        if (german.value(text).isEmpty())
            continue;
        // Only the opening quotation mark is asked for, so the German sentence may go on after the
        // text before it closes the quote.
        QVERIFY2(germanGuide.contains(u'"' + german.value(text)),
                 qPrintable(text + " -> " + german.value(text)));
        ++held;
    }
    // Counts the quotes really compared, since a loop that skipped all of them would pass
    // otherwise.
    QVERIFY(held >= 10);
}

void TstAppData::guideExplainsEveryErrorMessage_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("heading");
    // Every error of the checker's table: the heading the help window opens at stands in each guide.
    for (CheckErrorNumber number : CheckErrorNumbers()) {
        // The message also serves as the row's name below, so an empty one would leave the row
        // without a telling name.
        QVERIFY(!ErrorMessage(number).isEmpty());
        QTest::addRow("English: %s", qPrintable(ErrorMessage(number)))
            << EnglishGuide << ErrorGuideHeading(number);
    }
    // The translators live until this function returns, before the test itself runs. That is
    // enough, because the rows keep the German heading as finished text.
    const GermanTexts german;
    for (CheckErrorNumber number : CheckErrorNumbers()) {
        QTest::addRow("German: %s", qPrintable(ErrorMessage(number)))
            << GermanGuide << ErrorGuideHeading(number);
    }
}

void TstAppData::guideExplainsEveryErrorMessage()
{
    QFETCH(QString, path);
    QFETCH(QString, heading);
    const QString guide = ReadText(SourcePath(path));
    // The heading must fill a line of its own and be followed by an indented line, so a mention
    // within a sentence does not count.
    QVERIFY2(guide.contains("\n" + heading + "\n    "), qPrintable(heading));
}

void TstAppData::windowIconHasItsSizes()
{
    // Called here because the icon is read right after it.
    InitialiseApplication();
    const QList<QSize> sizes = QApplication::windowIcon().availableSizes();
    QVERIFY(sizes.contains(QSize(32, 32)));
    // Asks for a pixmap as well, because an icon may give a smaller one than requested.
    QCOMPARE(QApplication::windowIcon().pixmap(32, 32).size(), QSize(32, 32));
}

void TstAppData::programTakesOneFile()
{
    // One file argument opens it (a desktop's double-click); a second is refused at once.
    QProcess velt;
    // Neither file is created here: the program is to refuse by the number of arguments, not by
    // what the files hold.
    velt.start(qEnvironmentVariable("VELT_BINARY_DIR") + "/app/velt", {"a.vlt", "b.vlt"});
    QVERIFY(velt.waitForFinished(30000));
    // Checked before the exit code, which means nothing after a crash.
    QCOMPARE(velt.exitStatus(), QProcess::NormalExit);
    QCOMPARE(velt.exitCode(), 2);
    QVERIFY(velt.readAllStandardError().contains("usage: velt [FILE.VLT]"));
}

void TstAppData::helpInThePersonsLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("expected");
    // The expected text is a part of the output and not all of it, so the options can be tested in
    // a row of their own.
    QTest::newRow("English help") << "en" << QStringList{"--help"} << 0
                                  << "usage: velt [FILE.VLT]\n       velt --virtual-brick [FILE.VLT]\n";
    QTest::newRow("German help") << "de" << QStringList{"--help"} << 0
                                 << "Aufruf: velt [DATEI.VLT]\n        velt --virtual-brick [DATEI.VLT]\n";
    QTest::newRow("German help's options")
        << "de" << QStringList{"--help"} << 0 << "  --help           diese Hilfe ausgeben und beenden\n";
    // The refusal names the option first and then shows how to call the program; the row stops at
    // the start of that part.
    QTest::newRow("German refusal") << "de" << QStringList{"--fast"} << 2
                                    << "velt: unbekannte Option --fast\nAufruf:";
}

// --help and a refusal come before any window, without a display, in the desktop's language.
void TstAppData::helpInThePersonsLanguage()
{
    QFETCH(QString, language);
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, expected);
    QProcess velt;
    // Starts from the test's own environment, so the program still finds its libraries, and then
    // changes only what matters here.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("LANGUAGE", language);
    // Taken out so that neither the platform chosen for the test run nor its display reaches the
    // program.
    environment.remove("QT_QPA_PLATFORM");
    environment.remove("DISPLAY");
    velt.setProcessEnvironment(environment);
    velt.start(qEnvironmentVariable("VELT_BINARY_DIR") + "/app/velt", arguments);
    QVERIFY(velt.waitForFinished(30000));
    QCOMPARE(velt.exitCode(), status);
    const QString said =
        QString::fromUtf8(status == 0 ? velt.readAllStandardOutput() : velt.readAllStandardError());
    QVERIFY2(said.contains(expected), qPrintable(said));
}

void TstAppData::buildTreeHoldsTheGuideAndTheExamples()
{
    // A VELT run from its build tree (the run script) finds both where the guide says.
    const QDir data(qEnvironmentVariable("VELT_BINARY_DIR") + "/share/velt");
    QCOMPARE(ReadText(data.filePath("HELP1.txt")), ReadText(SourcePath("app/resources/HELP1.txt")));
    const QDir examples(SourcePath("app/resources/examples"));
    const QStringList names = examples.entryList({"*.vlt"}, QDir::Files);
    // Without this an empty examples folder would let the loop pass with nothing compared.
    QVERIFY(names.size() >= 5);
    for (const QString &name : names)
        QCOMPARE(ReadText(data.filePath("examples/" + name)), ReadText(examples.filePath(name)));
    const QString guide = ReadText(SourcePath("app/resources/HELP1.txt"));
    QVERIFY(guide.contains("build/share/velt/examples"));
    QVERIFY(guide.contains("/usr/local/share/velt/examples"));
}

void TstAppData::installLaysOutTheDesktopProgram()
{
    // The installation goes to a temporary folder, which is removed with its contents when the
    // test ends.
    QTemporaryDir prefix;
    QVERIFY(prefix.isValid());
    QProcess install;
    // Merges both output channels, so the message of a failed installation holds the errors too.
    install.setProcessChannelMode(QProcess::MergedChannels);
    install.start(qEnvironmentVariable("VELT_CMAKE_COMMAND"),
                  {"--install", qEnvironmentVariable("VELT_BINARY_DIR"), "--prefix", prefix.path()});
    // Two minutes, four times what the program runs above get, since a whole installation has to
    // be copied.
    QVERIFY(install.waitForFinished(120000));
    QVERIFY2(install.exitCode() == 0, install.readAll().constData());

    const QDir root(prefix.path());
    for (const char *program : {"bin/velt", "bin/veltc", "bin/velt-brick"})
        QVERIFY2(QFileInfo(root.filePath(program)).isExecutable(), program);
    QCOMPARE(ReadText(root.filePath("share/velt/HELP1.txt")),
             ReadText(SourcePath("app/resources/HELP1.txt")));
    QCOMPARE(ReadText(root.filePath("share/velt/de/HELP1.txt")),
             ReadText(SourcePath("app/resources/de/HELP1.txt")));
    // The installed program finds the guide beside its own folder.
    QVERIFY(QFileInfo::exists(QDir(root.filePath("bin")).filePath("../share/velt/HELP1.txt")));
    QVERIFY(passes(ReadText(root.filePath("share/velt/examples/square.vlt"))));
    QVERIFY(passes(ReadText(root.filePath("share/velt/de/examples/square.vlt"))));
    // The lessons, each with its course, task, reference program and floor mat, in both languages.
    for (const QString &language : {QStringLiteral("en"), QStringLiteral("de")}) {
        // Looks for the lessons the same way in the installed folder and in the source tree; equal
        // numbers show that the installation left none out.
        const std::vector<Lesson> lessons =
            FindLessons(LanguageFolders({root.filePath("share/velt")}, {language}));
        QCOMPARE(lessons.size(),
                 FindLessons(LanguageFolders({SourcePath("app/resources")}, {language})).size());
        for (const Lesson &lesson : lessons) {
            QVERIFY2(!lesson.solution.isEmpty() && !lesson.mat.isEmpty(), qPrintable(lesson.name));
            // Holds in both directions: a German lesson must have its mat and task from the de
            // folder, and an English one must not.
            QCOMPARE(lesson.mat.contains("/share/velt/de/"), language == "de");
            QCOMPARE(lesson.task.contains("/share/velt/de/"), language == "de");
        }
    }

    const QString desktop = ReadText(root.filePath("share/applications/velt.desktop"));
    // Compared as whole lines, so "Exec=velt %f" is not met by a line that merely contains it. The
    // %f hands over a single file, which fits a program that refuses a second one.
    for (const char *line : {"Type=Application", "Name=VELT", "Exec=velt %f", "Icon=velt",
                             "MimeType=application/x-velt;", "Terminal=false"})
        QVERIFY2(desktop.split(u'\n').contains(QLatin1String(line)), line);

    const QString mime = ReadText(root.filePath("share/mime/packages/velt.xml"));
    QVERIFY(mime.contains(R"(<mime-type type="application/x-velt">)"));
    QVERIFY(mime.contains(R"(<glob pattern="*.vlt"/>)"));
    // Globs match without regard to case: *.vlt once covers *.VLT.
    QCOMPARE(mime.count(QStringLiteral("<glob ")), 1);

    // The menu's second action starts VELT with its virtual brick.
    for (const char *line : {"Actions=VirtualBrick;", "[Desktop Action VirtualBrick]",
                             "Name=VELT with the virtual brick", "Exec=velt --virtual-brick"})
        QVERIFY2(desktop.split(u'\n').contains(QLatin1String(line)), line);
    QVERIFY(ReadText(root.filePath("share/metainfo/io.github.velt.VELT.metainfo.xml"))
                .contains("<launchable type=\"desktop-id\">velt.desktop</launchable>"));
    for (const char *page : {"velt.1", "veltc.1", "velt-brick.1"})
        QVERIFY2(QFileInfo::exists(root.filePath(QStringLiteral("share/man/man1/") + QLatin1String(page))),
                 page);

    QVERIFY(ReadText(root.filePath("share/icons/hicolor/scalable/apps/velt.svg")).contains("<svg"));
    for (int size : {32, 48, 64, 128}) {
        // The one argument fills both places, so 48 gives the folder 48x48. A missing or
        // unreadable picture loads as an empty image of size 0 x 0 and fails the comparison.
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
