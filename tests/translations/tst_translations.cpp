// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#include "Grid.h"
#include "VELTHELP.h"
#include "VELT_Tobo1.h"
#include "checker.h"
#include "course_check.h"
#include "dialog_answerer.h"
#include "download.h"
#include "error_advice.h"
#include "error_box.h"
#include "preview_description.h"
#include "probe.h"
#include "radio_group.h"
#include "robot_path_view.h"
#include "sent_pieces_view.h"
#include "start_up.h"
#include "step_summary.h"
#include "surface.h"
#include "user_language.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <QXmlStreamReader>

using namespace velt;

// Run once in the test environment's English and once with LANGUAGE=de (ctest's
// tst_translations_de); each run names the function that fits its environment.
class TstTranslations : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this before any other function, the data functions included. Texts are
    // translated at the moment they are made, so the translators have to be in place by then.
    void initTestCase() { language_ = InstallTranslations(); }

    void englishTexts();
    void germanTexts();
    void countsAndDecimals_data();
    void countsAndDecimals();
    void everyCountedTextHasTwoEnglishForms();
    void noSharedAcceleratorInAMenu();

private:
    // A field stays empty when its window or message did not appear in time. The comparison with
    // the expected text then fails and names that field.
    struct Texts {
        QString checkerMessage;
        QString menuTitle;
        QString boxTitle;
        QString boxText;
        QString groupTitle;
        QString cancel;      // VELT's own button
        QString qtCancel;    // Qt's button, from Qt's translation
        QString guideStart;  // the first line of the guide
        QString advice;      // the checker's advice under its message
        QString fileMenuItem;
        QString robotPathSentence;  // the status bar's, after Test drew Tobo 1's path
    };
    static Texts shownTexts();
    static void addMainWindowTexts(Texts &texts);

    // Empty when the texts are English, otherwise the name of the translation, such as "de".
    // countsAndDecimals() chooses its column by it.
    QString language_;
};

// Makes the parts of the program one after the other and copies a text from each. Both language
// tests use it, so they compare the same places and differ only in the expected words.
TstTranslations::Texts TstTranslations::shownTexts()
{
    Texts texts;
    texts.checkerMessage = ErrorMessage(1);
    CommandList commands;
    Checker checker(commands);
    // The misspelt FORWAD is there on purpose: the check has to fail for there to be any advice.
    // AdviseOn gets the same text and the checker that has just read it.
    checker.check(QStringLiteral("FORWAD 10\n*"));
    texts.advice = AdviseOn(QStringLiteral("FORWAD 10\n*"), checker).line;

    Surface surface;
    QMenu view;
    QStatusBar statusBar;
    RobotPathView robotPath(surface, &view, &statusBar);
    // The menu is empty until the view is made with it, so its first action is one that the view
    // added.
    texts.menuTitle = view.actions().constFirst()->text();

    DialogAnswerer answerer;
    // Set before the box is shown, so that the answerer is ready when it opens. What it saw is
    // read only afterwards.
    answerer.answerBox();
    rcx::ShowErrorBox(nullptr, rcx::CommunicationProblem());
    // Without this test constFirst() on an empty list would abort the run. With it, the two fields
    // stay empty and the comparison reports them.
    if (!answerer.seen().isEmpty()) {
        texts.boxTitle = answerer.seen().constFirst().title;
        texts.boxText = answerer.seen().constFirst().text;
    }

    TFormGrid grid;
    texts.groupTitle = grid.radioGroup()->title();
    for (QPushButton *button : grid.findChildren<QPushButton *>()) {
        // The first button found is passed over. The text of a later one is kept, and the last one
        // wins if there are several.
        if (button != grid.findChildren<QPushButton *>().constFirst())
            texts.cancel = button->text();
    }
    // This button comes from Qt and not from VELT, so its text shows whether InstallTranslations()
    // also loaded Qt's own qtbase translation.
    QDialogButtonBox qtButtons(QDialogButtonBox::Cancel);
    texts.qtCancel = qtButtons.button(QDialogButtonBox::Cancel)->text();

    // LanguageFolders() puts the language's subfolder ahead of the folder itself: in German
    // share/velt/de is searched before share/velt, in English share/velt alone.
    TFormHelp help(
        LanguageFolders({qEnvironmentVariable("VELT_BINARY_DIR") + QStringLiteral("/share/velt")}));
    help.show();
    help.activateWindow();
    // The guide's text may arrive after the window is shown. If it does not come in time, the
    // texts so far are returned, and the guide's and the main window's fields stay empty.
    if (!QTest::qWaitFor([&] { return !help.findChild<QPlainTextEdit *>()->toPlainText().isEmpty(); }))
        return texts;
    texts.guideStart = help.findChild<QPlainTextEdit *>()->toPlainText().section(QLatin1Char('\n'), 0, 0);
    addMainWindowTexts(texts);
    return texts;
}

// Works the main window as a person would: choose the robot, type a program, press the button and
// read the message. The windows go when this returns, so the texts are copied into the struct.
void TstTranslations::addMainWindowTexts(Texts &texts)
{
    const std::unique_ptr<VeltWindows> windows = CreateWindows();
    TFormVelt &form = *windows->FormVelt;
    texts.fileMenuItem = form.findChild<QAction *>(QStringLiteral("New1"))->text();

    // Chosen before the click, so that the run started by the button already has Tobo 1's path to
    // draw.
    form.findChild<QAction *>(QStringLiteral("RobotPathTobo1"))->trigger();
    form.findChild<QPlainTextEdit *>(QStringLiteral("Memo1"))->setPlainText(QStringLiteral("FORWARD 10\n*"));
    QTest::mouseClick(form.findChild<QPushButton *>(QStringLiteral("Button1")), Qt::LeftButton);
    const auto *message = form.findChild<QLabel *>(QStringLiteral("RobotPathMessage"));
    // Both conditions are needed: drawing() alone could be false before the drawing has started,
    // and a text alone does not show that it has ended.
    if (!QTest::qWaitFor([&] { return !form.drawing() && !message->text().isEmpty(); }))
        return;
    texts.robotPathSentence = message->text();
}

void TstTranslations::englishTexts()
{
    // Compared first, so that a run in another language stops here, before any window is made.
    QCOMPARE(language_, QString());
    const Texts texts = shownTexts();
    QCOMPARE(texts.checkerMessage, QStringLiteral("Code error"));
    QCOMPARE(texts.menuTitle, QStringLiteral("&Robot path"));
    QCOMPARE(texts.boxTitle, QStringLiteral("Error"));
    QCOMPARE(texts.boxText, QStringLiteral("Communicationproblem"));
    QCOMPARE(texts.groupTitle, QStringLiteral("Grid"));
    QCOMPARE(texts.cancel, QStringLiteral("Cancel"));
    QCOMPARE(texts.qtCancel, QStringLiteral("Cancel"));
    QCOMPARE(texts.guideStart, QStringLiteral("VELT - robot programming for the classroom"));
    QCOMPARE(texts.advice, QStringLiteral("FORWAD is no command: did you mean FORWARD?"));
    QCOMPARE(texts.fileMenuItem, QStringLiteral("&New"));
    QCOMPARE(texts.robotPathSentence,
             QStringLiteral(
                 "Tobo 1 keeps to the preview's path all the way and ends 0.02 cm from its end, about 1 s "
                 "on the robot. (values 50 and 90 as an install sets them)"));
}

void TstTranslations::germanTexts()
{
    // Looks at the environment by itself. If this holds and the next line fails, the language was
    // asked for but its translation was not installed. The first entry may be "de-DE" as well as
    // "de", hence left(2).
    QCOMPARE(UiLanguages().value(0).left(2), QStringLiteral("de"));
    QCOMPARE(language_, QStringLiteral("de"));
    const Texts texts = shownTexts();
    QCOMPARE(texts.checkerMessage, QStringLiteral("Fehler im Code"));
    QCOMPARE(texts.menuTitle, QStringLiteral("&Roboterweg"));
    QCOMPARE(texts.boxTitle, QStringLiteral("Fehler"));
    QCOMPARE(texts.boxText, QStringLiteral("Kommunikationsproblem"));
    QCOMPARE(texts.groupTitle, QStringLiteral("Gitter"));
    QCOMPARE(texts.cancel, QStringLiteral("Abbrechen"));
    QCOMPARE(texts.qtCancel, QStringLiteral("Abbrechen"));
    QCOMPARE(texts.guideStart, QStringLiteral("VELT - Roboterprogrammierung für den Unterricht"));
    QCOMPARE(texts.advice, QStringLiteral("FORWAD ist kein Befehl: Meinst du FORWARD?"));
    QCOMPARE(texts.fileMenuItem, QStringLiteral("&Neu"));
    // The decimal comma is part of the expectation: 0,02 where the English sentence has 0.02.
    QCOMPARE(
        texts.robotPathSentence,
        QStringLiteral(
            "Tobo 1 bleibt die ganze Strecke auf dem Weg der Vorschau und endet 0,02 cm von dessen Ende, "
            "Fahrzeit etwa 1 s. (Werte 50 und 90 wie eine Installation sie setzt)"));
}

namespace {

// A program that does not pass the check gives an empty string, so a mistake in a row's program
// shows up as a failed comparison.
QString pathSentence(const QString &program)
{
    CommandList list;
    Checker checker(list);
    return checker.check(program) ? PreviewDescription::PathSentence(list) : QString();
}

}  // namespace

void TstTranslations::countsAndDecimals_data()
{
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("german");
    // The shown text is made while the row is added, not in the test function. That works because
    // initTestCase() has already installed the translations.
    QTest::newRow("one move") << pathSentence("FORWARD 10\n*")
                              << "path of 1 move, 10 cm, ends 10 cm from the start"
                              << "Weg aus 1 Fahrt, 10 cm, endet 10 cm vom Start entfernt";
    QTest::newRow("two moves") << pathSentence("FORWARD 10 FORWARD 10\n*")
                               << "path of 2 moves, 20 cm, ends 20 cm from the start"
                               << "Weg aus 2 Fahrten, 20 cm, endet 20 cm vom Start entfernt";
    // Zero takes the plural in both languages, "0 moves" and "0 Fahrten". A path without length
    // ends "at the start" instead of giving a distance of 0 cm.
    QTest::newRow("no move") << pathSentence("RIGHT 90\n*") << "path of 0 moves, 0 cm, ends at the start"
                             << "Weg aus 0 Fahrten, 0 cm, endet am Start";
    // The 20 cm with the pen up are part of the 30, not added to them.
    QTest::newRow("with the pen up")
        << pathSentence("/ level 2\nFORWARD 10 PENUP FORWARD 20\n*")
        << "path of 2 moves, 30 cm, 20 cm of them with the pen up, ends 30 cm from the start"
        << "Weg aus 2 Fahrten, 30 cm, davon 20 cm mit gehobenem Stift, endet 30 cm vom Start entfernt";
    QTest::newRow("one command") << StepRunFinishedText({1, 50, 2.5})
                                 << "Step run finished: 1 command, 50 cm, 2.5 s"
                                 << "Schrittweise Ausführung beendet: 1 Befehl, 50 cm, 2,5 s";
    // The comma and the point change places between the languages: 1,001 and 2.5 in English are
    // 1.001 and 2,5 in German. A large number ending in 1 still takes the plural.
    QTest::newRow("1,001 commands") << StepRunFinishedText({1001, 50, 2.5})
                                    << "Step run finished: 1,001 commands, 50 cm, 2.5 s"
                                    << "Schrittweise Ausführung beendet: 1.001 Befehle, 50 cm, 2,5 s";
    // 12.46 is rounded to one decimal, and the target with number 0 is shown as ALPHA.
    QTest::newRow("a target missed") << TargetText({0, true, 12.46}) << "ALPHA missed by 12.5 cm"
                                     << "ALPHA um 12,5 cm verfehlt";
    QTest::newRow("the brick's battery") << rcx::VoltsText(8900) << "8.9 V"
                                         << "8,9 V";
    // 1234 ms are shown with three decimals, so the German comma here marks the decimals and not
    // the thousands.
    QTest::newRow("a piece's arrival in the brick's window") << ArrivalText(1234) << "1.234 s"
                                                             << "1,234 s";
}

// Singular and plural through the translation functions' plural forms, and decimals in the
// person's format (a comma in German), in either language.
void TstTranslations::countsAndDecimals()
{
    QFETCH(QString, shown);
    QFETCH(QString, english);
    QFETCH(QString, german);
    QCOMPARE(shown, language_.isEmpty() ? english : german);
}

// The code writes a counted text once, "%n move(s)"; English reads it only through velt_en.ts.
// A text missing there, or given its plural twice, would show "1 move(s)" or "1 moves".
void TstTranslations::everyCountedTextHasTwoEnglishForms()
{
    // The list of texts comes from the source .ts file, but the translations checked come from the
    // translators installed in the application. A text that is in the one and not in the other is
    // found that way.
    QFile ts(qEnvironmentVariable("VELT_SOURCE_DIR") + QStringLiteral("/translations/velt_en.ts"));
    QVERIFY(ts.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&ts);
    QString context;
    int counted = 0;
    while (!xml.atEnd()) {
        xml.readNext();
        // In a .ts file a context's name stands before its messages, so the last name read is the
        // context of the sources that follow.
        if (xml.isStartElement() && xml.name() == QLatin1String("name"))
            context = xml.readElementText();
        if (!xml.isStartElement() || xml.name() != QLatin1String("source"))
            continue;
        const QString source = xml.readElementText();
        // Kept in variables because translate() takes bare character pointers, which are valid
        // only as long as these arrays live.
        const QByteArray c = context.toUtf8();
        const QByteArray text = source.toUtf8();
        // When no translation is found, translate() gives back the source text with the number put
        // in, so "%n move(s)" would become "1 move(s)". The "(s)" looked for below is the sign of
        // that.
        const QString one = QCoreApplication::translate(c.constData(), text.constData(), nullptr, 1);
        const QString two = QCoreApplication::translate(c.constData(), text.constData(), nullptr, 2);
        QVERIFY2(!one.contains(QLatin1String("(s)")) && !two.contains(QLatin1String("(s)")),
                 qPrintable(source));
        // "%n move(s)" is "1 move" and "2 moves"; a counted word without "(s)" may read the same.
        if (source.contains(QLatin1String("(s)")))
            QVERIFY2(one != two, qPrintable(source));
        ++counted;
    }
    // atEnd() is also true after a parse error, so a damaged file ends the loop early and has to
    // be caught here.
    QVERIFY(!xml.hasError());
    // A file without any source text would pass the loop without a single comparison.
    QVERIFY(counted > 0);
}

// A key that two items of one menu share opens neither at once: Alt and the key only selects.
void TstTranslations::noSharedAcceleratorInAMenu()
{
    const std::unique_ptr<VeltWindows> windows = CreateWindows();
    // The menu bar is treated like a menu, since its titles share their Alt keys too.
    // findChildren() searches at any depth, so submenus are included.
    QList<QWidget *> menus{windows->FormVelt->menuBar()};
    for (QMenu *menu : windows->FormVelt->findChildren<QMenu *>())
        menus.append(menu);
    for (const QWidget *menu : menus) {
        // New for each menu: the same key in two different menus does not clash.
        QHash<QChar, QString> taken;
        for (const QAction *action : menu->actions()) {
            const QString text = action->text();
            const qsizetype amp = text.indexOf(QLatin1Char('&'));
            // Left out are separators, texts without an ampersand and texts that end in one, where
            // there is no letter after it to read.
            if (action->isSeparator() || amp < 0 || amp + 1 >= text.size())
                continue;
            // For "&New" the ampersand is at 0 and the key is "n". Lower case, because "&New" and
            // "ope&n" answer to the same key.
            const QChar key = text.at(amp + 1).toLower();
            QVERIFY2(!taken.contains(key),
                     qPrintable(QStringLiteral("%1 and %2").arg(taken.value(key), text)));
            taken.insert(key, text);
        }
    }
}

int main(int argc, char **argv)
{
    // Has to exist before the test runs: widgets need it, and the translators are installed into
    // it. Being declared first, it is also destroyed after the test object.
    QApplication app(argc, argv);
    TstTranslations test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_translations.moc"
