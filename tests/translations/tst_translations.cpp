// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#include "Grid.h"
#include "VELTHELP.h"
#include "checker.h"
#include "dialog_answerer.h"
#include "download.h"
#include "error_box.h"
#include "radio_group.h"
#include "robot_path_view.h"
#include "surface.h"
#include "user_language.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>

using namespace velt;

// Run once in the test environment's English and once with LANGUAGE=de (ctest's
// tst_translations_de); each run names the function that fits its environment.
class TstTranslations : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { language_ = InstallTranslations(); }

    void englishTexts();
    void germanTexts();

private:
    struct Texts {
        QString checkerMessage;
        QString menuTitle;
        QString boxTitle;
        QString boxText;
        QString groupTitle;
        QString cancel;      // VELT's own button
        QString qtCancel;    // Qt's button, from Qt's translation
        QString guideStart;  // the first line of the guide
    };
    static Texts shownTexts();

    QString language_;
};

TstTranslations::Texts TstTranslations::shownTexts()
{
    Texts texts;
    texts.checkerMessage = ErrorMessage(1);

    Surface surface;
    QMenu view;
    QStatusBar statusBar;
    RobotPathView robotPath(surface, &view, &statusBar);
    texts.menuTitle = view.actions().constFirst()->text();

    DialogAnswerer answerer;
    answerer.answerBox();
    rcx::ShowErrorBox(nullptr, rcx::CommunicationProblem());
    if (!answerer.seen().isEmpty()) {
        texts.boxTitle = answerer.seen().constFirst().title;
        texts.boxText = answerer.seen().constFirst().text;
    }

    TFormGrid grid;
    texts.groupTitle = grid.radioGroup()->title();
    for (QPushButton *button : grid.findChildren<QPushButton *>()) {
        if (button != grid.findChildren<QPushButton *>().constFirst())
            texts.cancel = button->text();
    }
    QDialogButtonBox qtButtons(QDialogButtonBox::Cancel);
    texts.qtCancel = qtButtons.button(QDialogButtonBox::Cancel)->text();

    TFormHelp help(
        LanguageFolders({qEnvironmentVariable("VELT_BINARY_DIR") + QStringLiteral("/share/velt")}));
    help.show();
    help.activateWindow();
    if (!QTest::qWaitFor([&] { return !help.findChild<QPlainTextEdit *>()->toPlainText().isEmpty(); }))
        return texts;
    texts.guideStart = help.findChild<QPlainTextEdit *>()->toPlainText().section(QLatin1Char('\n'), 0, 0);
    return texts;
}

void TstTranslations::englishTexts()
{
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
}

void TstTranslations::germanTexts()
{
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
}

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    TstTranslations test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_translations.moc"
