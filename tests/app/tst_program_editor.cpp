// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#include "VELT_Tobo1.h"
#include "dialog_answerer.h"
#include "program_editor.h"
#include "shown_windows.h"
#include "velt_application.h"

#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>

using namespace velt;

namespace {

// The format the editor shows at a position of a block: the highlighter's formats.
QTextCharFormat formatAt(const QTextBlock &block, int offset)
{
    for (const QTextLayout::FormatRange &range : block.layout()->formats()) {
        if (offset >= range.start && offset < range.start + range.length)
            return range.format;
    }
    return {};
}

}  // namespace

class TstProgramEditor : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void errorMarkUnderTheSelectedToken_data();
    void errorMarkUnderTheSelectedToken();
    void editClearsTheMarkAndUndoStays();
    void wordsInColour();
    void proceduresInColourAtLevel2();
    void matchingBracketAtTheCaret();
    void lineNumbersInAMargin();

private:
    TFormVelt *form() const { return windows->FormVelt.get(); }
    ProgramEditor *memo() const { return form()->findChild<ProgramEditor *>(QStringLiteral("Memo1")); }
    // Test of a program that fails: the error box is answered; the box's text is returned.
    QString testFailing(const QString &program);

    std::unique_ptr<VeltWindows> windows;
};

void TstProgramEditor::init()
{
    windows = velt::test::ShownWindows();
    QVERIFY(windows);
    QVERIFY(memo());
}

void TstProgramEditor::cleanup()
{
    windows.reset();
}

QString TstProgramEditor::testFailing(const QString &program)
{
    memo()->setPlainText(program);
    DialogAnswerer answerer;
    answerer.queue(DialogAnswerer::click(QMessageBox::Ok));
    QTest::mouseClick(form()->findChild<QPushButton *>(QStringLiteral("Button1")), Qt::LeftButton);
    if (answerer.seen().size() != 1)
        return {};
    return answerer.seen().constFirst().text;
}

void TstProgramEditor::errorMarkUnderTheSelectedToken_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("marked");  // the text under the wavy line
    QTest::addColumn<int>("line");        // 0-based, the line shown in the margin

    QTest::newRow("unknown word") << "FORWARD 10 JUMP 5 *"
                                  << "Code error"
                                  << "JUMP" << 0;
    QTest::newRow("command as argument") << "FORWARD LEFT *"
                                         << "Unknown parameter"
                                         << "LEFT" << 0;
    QTest::newRow("word ended by a line break, on the second line") << "FORWARD 10\nRIGHT 90\nNE\n10 *"
                                                                    << "Unknown command"
                                                                    << "NE\n"
                                                                    << 2;
    QTest::newRow("a closing bracket too many: the bracket, where nothing is selected")
        << "REPEAT 4 FORWARD 10\n] *"
        << "Problem with brakets!"
        << "]" << 1;
    QTest::newRow("negative REPEAT: its REPEAT, not the whole text")
        << "FORWARD 10\nREPEAT -1 [\nFORWARD 10 ] *"
        << "Number of REPEATs must be positive!"
        << "REPEAT -1" << 1;
}

void TstProgramEditor::errorMarkUnderTheSelectedToken()
{
    QFETCH(QString, program);
    QFETCH(QString, message);
    QFETCH(QString, marked);
    QFETCH(int, line);

    QCOMPARE(testFailing(program), "Error : " + message);
    QVERIFY(memo()->errorMark());
    const auto [start, length] = *memo()->errorMark();
    QCOMPARE(program.mid(start, length), marked);
    QCOMPARE(memo()->errorLine(), line);
    // The mark lies under the selection that the error makes (or at its caret when it is empty),
    // except where the pupil must look elsewhere: error 32 selects the whole text.
    const QTextCursor cursor = memo()->textCursor();
    if (message != QStringLiteral("Number of REPEATs must be positive!")) {
        QCOMPARE(cursor.selectionStart(), start);
        if (cursor.hasSelection())
            QCOMPARE(cursor.selectionEnd(), start + length);
    }
    // It is drawn as a red wavy underline, an extra selection beside the real one.
    bool wavy = false;
    for (const QTextEdit::ExtraSelection &extra : memo()->extraSelections()) {
        wavy = wavy
            || (extra.format.underlineStyle() == QTextCharFormat::WaveUnderline
                && extra.cursor.selectionStart() == start && extra.cursor.selectionEnd() == start + length);
    }
    QVERIFY(wavy);
}

void TstProgramEditor::editClearsTheMarkAndUndoStays()
{
    const QString program = QStringLiteral("FORWARD 10 JUMP 5 *");
    QCOMPARE(testFailing(program), QStringLiteral("Error : Code error"));
    QVERIFY(memo()->errorMark());

    // Moving the caret is no edit: the mark stays.
    QTest::keyClick(memo(), Qt::Key_End);
    QVERIFY(memo()->errorMark());
    QTest::keyClicks(memo(), " ");
    QVERIFY(!memo()->errorMark());
    QCOMPARE(memo()->errorLine(), std::nullopt);
    // Undo and redo take back and bring again what was typed, and only that: the mark and the
    // colours were no edits.
    QTest::keySequence(memo(), QKeySequence::Undo);
    QCOMPARE(memo()->toPlainText(), program);
    QVERIFY(!memo()->document()->isUndoAvailable());
    QTest::keySequence(memo(), QKeySequence::Redo);
    QCOMPARE(memo()->toPlainText(), program + u' ');
}

void TstProgramEditor::wordsInColour()
{
    const QString line = QStringLiteral("REPEAT 4 [ JUMP NE MISSION beta ] * / a comment");
    memo()->setPlainText(line);
    const QTextBlock block = memo()->document()->firstBlock();
    const QColor command = formatAt(block, 0).foreground().color();
    QVERIFY(formatAt(block, 0).hasProperty(QTextFormat::ForegroundBrush));
    QCOMPARE(formatAt(block, int(line.indexOf("MISSION"))).foreground().color(), command);
    // Unknown words stay plain.
    QVERIFY(formatAt(block, int(line.indexOf("JUMP"))).properties().isEmpty());
    QVERIFY(formatAt(block, int(line.indexOf(" NE"))).properties().isEmpty());
    // Every other kind has a colour of its own.
    QList<QColor> kinds{command};
    for (const char *word : {"4", "NE", "beta", "/"}) {
        const QTextCharFormat f = formatAt(block, int(line.indexOf(QLatin1String(word), 7)));
        QVERIFY2(f.hasProperty(QTextFormat::ForegroundBrush), word);
        QVERIFY2(!kinds.contains(f.foreground().color()), word);
        kinds << f.foreground().color();
    }
    QVERIFY(formatAt(block, int(line.indexOf("/ a comment")) + 5).fontItalic());
    QCOMPARE(formatAt(block, int(line.indexOf('['))).foreground().color(),
             formatAt(block, int(line.indexOf('*'))).foreground().color());
    // Colouring is not an edit.
    QVERIFY(!memo()->document()->isUndoAvailable());
}

// At level 2 (chosen, or named by the level line), LEARN and the pen are commands, a procedure's
// name and its parameters have colours of their own, also where a call stands before its LEARN;
// at level 1 they stay plain, as the checker takes them for unknown words.
void TstProgramEditor::proceduresInColourAtLevel2()
{
    const QString program = QStringLiteral("SQUARE 20\nLEARN SQUARE LEN [ PENUP FORWARD LEN ]\n*");
    memo()->setPlainText(program);
    const QTextBlock call = memo()->document()->firstBlock();
    const QTextBlock learn = call.next();
    QVERIFY(formatAt(call, 0).properties().isEmpty());
    QVERIFY(formatAt(learn, 0).properties().isEmpty());
    QVERIFY(formatAt(learn, int(QStringLiteral("LEARN SQUARE LEN [ ").size())).properties().isEmpty());

    form()->findChild<QAction *>(QStringLiteral("LanguageLevel2Item"))->trigger();
    const QColor command =
        formatAt(learn, int(QStringLiteral("LEARN SQUARE LEN [ PENUP ").size())).foreground().color();
    QCOMPARE(formatAt(learn, 0).foreground().color(), command);
    QCOMPARE(formatAt(learn, int(QStringLiteral("LEARN SQUARE LEN [ ").size())).foreground().color(),
             command);
    const QColor procedure = formatAt(call, 0).foreground().color();
    const QColor parameter =
        formatAt(learn, int(QStringLiteral("LEARN SQUARE ").size())).foreground().color();
    QCOMPARE(procedure, memo()->colours().word(WordKind::Procedure));
    QCOMPARE(parameter, memo()->colours().word(WordKind::Parameter));
    QCOMPARE(formatAt(learn, int(QStringLiteral("LEARN ").size())).foreground().color(), procedure);
    QCOMPARE(formatAt(learn, int(program.section(u'\n', 1, 1).lastIndexOf("LEN"))).foreground().color(),
             parameter);
    QVERIFY(procedure != command && parameter != command && parameter != procedure);
    QVERIFY(formatAt(call, 0).fontWeight() == QFont::Bold);

    // A LEARN typed afterwards colours its calls as the text changes.
    memo()->moveCursor(QTextCursor::End);
    QTest::keyClicks(memo(), " BOX 5 LEARN BOX X [ ]");
    const QTextBlock last = memo()->document()->lastBlock();
    QCOMPARE(formatAt(last, 2).foreground().color(), procedure);
}

void TstProgramEditor::matchingBracketAtTheCaret()
{
    const QString program = QStringLiteral("REPEAT 2 [ REPEAT 3 [ LEFT 120 ] FORWARD 5 ] *");
    memo()->setPlainText(program);
    QTextCursor cursor = memo()->textCursor();
    const auto caretAt = [&](int position) {
        cursor.setPosition(position);
        memo()->setTextCursor(cursor);
        return memo()->matchedBrackets();
    };
    QCOMPARE(caretAt(9), std::pair(9, 43));    // before the outer "["
    QCOMPARE(caretAt(32), std::pair(20, 31));  // just after the inner "]"
    QCOMPARE(caretAt(44), std::pair(9, 43));   // just after the outer "]"
    QCOMPARE(caretAt(0), std::nullopt);
    // Between "][" the bracket after the caret goes first.
    memo()->setPlainText(QStringLiteral("REPEAT 2 [ LEFT 90 ][ FORWARD 5 ] *"));
    QCOMPARE(caretAt(20), std::pair(20, 32));
    QCOMPARE(caretAt(33), std::pair(20, 32));
    memo()->setPlainText(program);
    caretAt(20);
    int shown = 0;
    for (const QTextEdit::ExtraSelection &extra : memo()->extraSelections())
        shown += extra.format.hasProperty(QTextFormat::BackgroundBrush)
              && (extra.cursor.selectionStart() == 20 || extra.cursor.selectionStart() == 31);
    QCOMPARE(shown, 2);
    // Typing moves the caret and finds the new pair.
    memo()->moveCursor(QTextCursor::End);
    QTest::keyClicks(memo(), " [");
    QCOMPARE(memo()->matchedBrackets(), std::nullopt);
    QTest::keyClicks(memo(), " ]");
    QCOMPARE(memo()->matchedBrackets(), std::pair(int(program.size()) + 1, int(program.size()) + 3));
}

void TstProgramEditor::lineNumbersInAMargin()
{
    auto *margin = memo()->findChild<QWidget *>(QStringLiteral("LineNumbers"));
    QVERIFY(margin);
    QVERIFY(margin->isVisible());
    const int narrow = memo()->lineNumberMarginWidth();
    QCOMPARE(margin->width(), narrow);
    // The text begins right of the margin, within the editor's own place in the window.
    QCOMPARE(memo()->viewport()->geometry().left(), margin->geometry().right() + 1);

    QStringList lines;
    for (int i = 0; i < 150; ++i)
        lines << QStringLiteral("FORWARD 1");
    memo()->setPlainText(lines.join(u'\n'));
    QVERIFY(memo()->lineNumberMarginWidth() > narrow);
    QTRY_COMPARE(margin->width(), memo()->lineNumberMarginWidth());

    // The line of an error is red in the margin.
    QCOMPARE(testFailing("FORWARD 10\nRIGHT 90\nJUMP 5 *"), QStringLiteral("Error : Code error"));
    const QTextBlock third = memo()->document()->findBlockByNumber(2);
    const int y = memo()->cursorRect(QTextCursor(third)).center().y();
    const QImage shown = margin->grab().toImage();
    QCOMPARE(shown.pixelColor(1, y), QColor(220, 0, 0));
    const int firstY = memo()->cursorRect(QTextCursor(memo()->document()->firstBlock())).center().y();
    QVERIFY(shown.pixelColor(1, firstY) != QColor(220, 0, 0));
}

int main(int argc, char **argv)
{
    VeltApplication app(argc, argv);
    TstProgramEditor test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_program_editor.moc"
