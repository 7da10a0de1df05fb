// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

// The lessons that come with VELT: every reference program passes its course, on the preview's
// path and on both robots' own; a task alone passes none; the German lessons are the English ones
// in other words; both guides link every lesson; the build made each one's floor mat.

#include "checker.h"
#include "course_check.h"
#include "course_file.h"
#include "guide_outline.h"
#include "lessons.h"
#include "source_tree.h"
#include "user_language.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTest>

using namespace velt;
using velt::test::ReadText;
using velt::test::SourcePath;
using velt::test::WithoutComments;

// Lets a Lesson travel in a QVariant, which the test tables need for their columns. It has to
// stand in the global namespace and before the first addColumn<Lesson>().
Q_DECLARE_METATYPE(velt::Lesson)

namespace {

// Reads the lessons from the source tree, not from the build, so the two can be compared in
// buildMadeEveryFloorMat().
std::vector<Lesson> lessonsIn(const QString &language)
{
    return FindLessons(LanguageFolders({SourcePath("app/resources")}, {language}));
}

enum class Path { Preview, Tobo1, Tobo2 };

// The outcome of the program against the lesson's course, on the path asked for.
std::optional<CourseOutcome> outcome(const Lesson &lesson, const QString &program, Path path)
{
    QString error;
    const std::optional<Course> course = ReadCourseFile(lesson.course, &error);
    CommandList list;
    Checker checker(list);
    if (!course || !checker.check(program))
        return std::nullopt;
    RobotPathOptions options;
    // The preview is run with the Tobo 1 model as well: the sink follows both paths in one run,
    // and the choice below only decides which result is returned.
    options.model = path == Path::Tobo2 ? rcx::RobotModel::Tobo2 : rcx::RobotModel::Tobo1;
    CourseSink sink(*course, list, options);
    if (!RunAgainstCourse(list, sink, CourseStepLimit))
        return std::nullopt;
    return path == Path::Preview ? sink.preview() : sink.robot();
}

// Joins the text of each target and then of the walls with "; ", so that a failed test says what
// was missed.
QString told(const CourseOutcome &result)
{
    QStringList parts;
    for (const TargetOutcome &target : result.targets)
        parts << TargetText(target);
    parts << WallText(result.wallHit, QStringLiteral("a command"));
    return parts.join(QStringLiteral("; "));
}

}  // namespace

class TstLessons : public QObject {
    Q_OBJECT

private slots:
    void aTermOfLessons();
    void referencePassesItsCourse_data();
    void referencePassesItsCourse();
    void taskAlonePassesNothing_data();
    void taskAlonePassesNothing();
    void germanLessonsAreTheEnglishOnes();
    void bothGuidesLinkEveryLesson_data();
    void bothGuidesLinkEveryLesson();
    void buildMadeEveryFloorMat_data();
    void buildMadeEveryFloorMat();
};

void TstLessons::aTermOfLessons()
{
    const std::vector<Lesson> lessons = lessonsIn("en");
    // Also guards front() and back() below, which are undefined on an empty vector.
    QVERIFY(lessons.size() >= 6);
    QCOMPARE(lessons.front().title, QStringLiteral("Lesson 1: The first square"));
    QFile first(lessons.front().course);
    QVERIFY(first.open(QIODevice::ReadOnly));
    // Searches the raw bytes, so even a comment mentioning a wall would fail here.
    QVERIFY(!first.readAll().contains("wall"));
    // The last lesson goes around walls.
    QString error;
    const std::optional<Course> last = ReadCourseFile(lessons.back().course, &error);
    QVERIFY2(last, qPrintable(error));
    QVERIFY(last->walls.size() >= 2);
    // Titles count from 1 and the index from 0: lessons[0] must begin with "Lesson 1: ". This ties
    // the order in which lessons are found to their numbers.
    for (std::size_t i = 0; i < lessons.size(); ++i)
        QVERIFY2(lessons[i].title.startsWith(QStringLiteral("Lesson %1: ").arg(i + 1)),
                 qPrintable(lessons[i].title));
}

void TstLessons::referencePassesItsCourse_data()
{
    QTest::addColumn<Lesson>("lesson");
    QTest::addColumn<int>("path");
    // Three rows for each lesson in each language; six lessons would give 36. The path is stored
    // as an int because Path is not declared as a metatype.
    for (const QString &language : {QStringLiteral("en"), QStringLiteral("de")}) {
        for (const Lesson &lesson : lessonsIn(language)) {
            QTest::addRow("%s %s, the preview's path", qPrintable(language), qPrintable(lesson.name))
                << lesson << int(Path::Preview);
            QTest::addRow("%s %s, Tobo 1", qPrintable(language), qPrintable(lesson.name))
                << lesson << int(Path::Tobo1);
            QTest::addRow("%s %s, Tobo 2", qPrintable(language), qPrintable(lesson.name))
                << lesson << int(Path::Tobo2);
        }
    }
}

void TstLessons::referencePassesItsCourse()
{
    QFETCH(Lesson, lesson);
    QFETCH(int, path);
    QVERIFY2(!lesson.solution.isEmpty(), qPrintable(lesson.name));
    const std::optional<CourseOutcome> result = outcome(lesson, ReadText(lesson.solution), Path(path));
    QVERIFY(result);
    // A course without targets would leave nothing to reach, and passing it would prove little.
    QVERIFY(!result->targets.empty());
    QVERIFY2(result->passed(), qPrintable(told(*result)));
}

// One row per lesson and language; the preview's path is enough for showing that a task does no
// work.
void TstLessons::taskAlonePassesNothing_data()
{
    QTest::addColumn<Lesson>("lesson");
    for (const QString &language : {QStringLiteral("en"), QStringLiteral("de")}) {
        for (const Lesson &lesson : lessonsIn(language))
            QTest::addRow("%s %s", qPrintable(language), qPrintable(lesson.name)) << lesson;
    }
}

// The pupil's sheet is a program that passes the checker and asks for work: it reaches no target.
void TstLessons::taskAlonePassesNothing()
{
    QFETCH(Lesson, lesson);
    const std::optional<CourseOutcome> result = outcome(lesson, ReadText(lesson.task), Path::Preview);
    // The sheet must still be a valid program: one refused by the checker would reach no target
    // either, but for the wrong reason.
    QVERIFY(result);
    for (const TargetOutcome &target : result->targets)
        QVERIFY2(!target.reached(), qPrintable(TargetText(target)));
}

void TstLessons::germanLessonsAreTheEnglishOnes()
{
    const std::vector<Lesson> english = lessonsIn("en");
    const std::vector<Lesson> german = lessonsIn("de");
    // The loop indexes both lists with one counter, so their lengths must agree first.
    QCOMPARE(german.size(), english.size());
    for (std::size_t i = 0; i < english.size(); ++i) {
        QCOMPARE(german[i].name, english[i].name);
        // The same file, not merely an equal one: a German lesson takes its course from the
        // English folder, so a course is kept in one place.
        QCOMPARE(german[i].course, english[i].course);
        QVERIFY2(german[i].task.contains(QStringLiteral("/de/lessons/")), qPrintable(german[i].task));
        QVERIFY2(german[i].solution.contains(QStringLiteral("/de/lessons/")), qPrintable(german[i].solution));
        QVERIFY2(german[i].title.startsWith(QStringLiteral("Lektion %1: ").arg(i + 1)),
                 qPrintable(german[i].title));
        // Without comments the solutions must match exactly, while for the tasks below runs of
        // whitespace count as a single blank.
        QCOMPARE(WithoutComments(ReadText(german[i].solution)),
                 WithoutComments(ReadText(english[i].solution)));
        QCOMPARE(WithoutComments(ReadText(german[i].task)).simplified(),
                 WithoutComments(ReadText(english[i].task)).simplified());
    }
}

void TstLessons::bothGuidesLinkEveryLesson_data()
{
    QTest::addColumn<QString>("guide");
    QTest::addColumn<QString>("chapter");
    QTest::newRow("English") << "app/resources/HELP1.txt"
                             << "Lessons";
    QTest::newRow("German") << "app/resources/de/HELP1.txt"
                            << "Lektionen";
}

void TstLessons::bothGuidesLinkEveryLesson()
{
    QFETCH(QString, guide);
    QFETCH(QString, chapter);
    const GuideOutline outline = OutlineOfGuide(ReadText(SourcePath(guide)));
    // section() from field 1 drops the number, so a title such as "7. Lessons" is compared as
    // "Lessons".
    const auto lessonsChapter =
        std::find_if(outline.chapters.begin(), outline.chapters.end(),
                     [&](const GuideChapter &c) { return c.title.section(u' ', 1) == chapter; });
    // Must hold before the iterator is followed in the loop.
    QVERIFY(lessonsChapter != outline.chapters.end());
    QStringList linked;
    for (const GuideLesson &lesson : outline.lessons) {
        // A link above the chapter's title would belong to another chapter.
        QVERIFY(lesson.line > lessonsChapter->line);
        linked << lesson.name;
    }
    QStringList lessons;
    for (const Lesson &lesson : lessonsIn("en"))
        lessons << lesson.name;
    // Compares order as well as names, so a lesson left out, linked twice or out of turn fails.
    // The English names serve for both guides, since the German lessons have the same ones.
    QCOMPARE(linked, lessons);
}

void TstLessons::buildMadeEveryFloorMat_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("English") << "en";
    QTest::newRow("German") << "de";
}

void TstLessons::buildMadeEveryFloorMat()
{
    QFETCH(QString, language);
    // The build folder comes from the environment; if the variable is unset, the path shrinks to
    // "/share/velt".
    const QStringList built = LanguageFolders(
        {qEnvironmentVariable("VELT_BINARY_DIR") + QStringLiteral("/share/velt")}, {language});
    const std::vector<Lesson> lessons = FindLessons(built);
    // Without this, a build that made no lessons would pass, as the loop would have nothing to
    // check.
    QCOMPARE(lessons.size(), lessonsIn(language).size());
    for (const Lesson &lesson : lessons) {
        // The German mats must be files of their own; falling back to the English ones would fail
        // here.
        QVERIFY2(lesson.mat.contains(language == "en" ? "/share/velt/lessons/" : "/share/velt/de/lessons/"),
                 qPrintable(lesson.mat));
        QFile mat(lesson.mat);
        QVERIFY(mat.open(QIODevice::ReadOnly));
        // A PDF file begins with these five bytes, so an empty or wrongly made mat is caught
        // without reading it all.
        QVERIFY(mat.read(5) == "%PDF-");
    }
}

// These tests open no windows, so a QCoreApplication is enough and no display is needed.
QTEST_GUILESS_MAIN(TstLessons)
#include "tst_lessons.moc"
