// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#include "VELTHELP.h"

#include "app_error.h"
#include "desktop_font.h"
#include "editor_text.h"
#include "program_text.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QShortcut>
#include <QTextBlock>
#include <QVBoxLayout>
#include <QWindow>

namespace velt {

// Loads the guide's text into Memo1 and derives the chapter list and the links from it. When the
// window becomes active, event() lets FormActivate read the file, a new text makes Memo1 emit
// textChanged, and outlineText then refills outline_, the list and the link formats. Mouse events
// on Memo1's viewport look up the line under the pointer in outline_ and become the signals for a
// chosen example or lesson. Two flags, set by application-wide signals and cleared in event(),
// tell a real move into this window from a mere return to it.
TFormHelp::TFormHelp(QStringList dataFolders, QWidget *parent)
    : QWidget(parent)
    , dataFolders_(std::move(dataFolders))
{
    setObjectName(QStringLiteral("FormHelp"));
    setWindowTitle(QStringLiteral("VELT-Hilfe"));

    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setFont(PixelFont(QStringLiteral("Arial"), 16));
    Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    // Both calls come before the rows are built, because they create the widgets that the rows
    // take in.
    createContents();
    createSearch();
    auto *searchRow = new QHBoxLayout;
    searchRow->setContentsMargins(2, 2, 2, 0);
    searchRow->addWidget(Search1);
    searchRow->addWidget(SearchResult1);
    auto *textRow = new QHBoxLayout;
    textRow->setContentsMargins(0, 0, 0, 0);
    textRow->setSpacing(0);
    textRow->addWidget(Contents1);
    textRow->addWidget(Memo1, 1);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addLayout(searchRow);
    layout->addLayout(textRow, 1);

    connect(Memo1, &QPlainTextEdit::textChanged, this, &TFormHelp::outlineText);
    // The viewport, not Memo1 itself, receives the mouse events of a scroll area. Without
    // tracking, moves would arrive only while a button is held.
    Memo1->viewport()->installEventFilter(this);
    Memo1->viewport()->setMouseTracking(true);

    // Focus that comes into this window, or leaves the program (now is null), keeps the flag as it
    // is, so event() still sees which window came before.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) {
        if (now && now->window() != this)
            returnsFromMessageBox_ = qobject_cast<QMessageBox *>(now->window()) != nullptr;
    });
    // Qt makes the application active just before it activates the window that the pupil comes
    // back to from another program. Into this window, that is no move within the program; into
    // another of its windows, the next activation of this one is.
    connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        if (state == Qt::ApplicationActive)
            returnsFromAnotherProgram_ = true;
    });
    connect(qApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow *now) {
        if (now && now != windowHandle())
            returnsFromAnotherProgram_ = false;
    });
}

bool TFormHelp::event(QEvent *event)
{
    if (event->type() == QEvent::WindowActivate) {
        const bool movedIn = !returnsFromMessageBox_ && !returnsFromAnotherProgram_;
        // Cleared before FormActivate runs, so that a flag set meanwhile, such as by an error's
        // message box, lasts until the next activation.
        returnsFromMessageBox_ = false;
        returnsFromAnotherProgram_ = false;
        // FormActivate throws when the file cannot be read, and Qt does not support exceptions
        // that leave an event handler.
        if (movedIn)
            RunGuarded([this] { FormActivate(); });
    }
    return QWidget::event(event);
}

QString TFormHelp::helpFilePath() const
{
    QString inCurrentFolder = QString::fromLatin1(HelpFileName);
    if (QFileInfo::exists(inCurrentFolder))
        return inCurrentFolder;
    // The order of the folders counts: the first one that holds the file wins.
    for (const QString &folder : dataFolders_) {
        QString path = QDir(folder).filePath(inCurrentFolder);
        if (QFileInfo::exists(path))
            return path;
    }
    // Found nowhere: the bare name goes back, and the failure shows when FormActivate reads it.
    return inCurrentFolder;
}

void TFormHelp::FormActivate()
{
    QString reason;
    const std::optional<ProgramText> help = ReadProgramFile(helpFilePath(), nullptr, &reason);
    if (!help)
        throw AppError(tr("Cannot open file ") + QString::fromLatin1(HelpFileName), reason);
    // Setting the text would reset the caret and rebuild the outline, so it happens only on a
    // difference. A text edited in Memo1 differs too and gives way to the file's.
    if (help->text != EditorText(Memo1))
        Memo1->setPlainText(help->text);
}

void TFormHelp::showSection(const QString &heading)
{
    show();
    raise();
    activateWindow();
    // Activation may come later, or be taken for a return from a message box and load nothing. The
    // search below needs the text now; a failure to read it goes on to the caller.
    FormActivate();
    const QTextCursor found = Memo1->document()->find(heading, 0, QTextDocument::FindCaseSensitively);
    if (!found.isNull())
        showLine(found.block().blockNumber());
}

void TFormHelp::showLine(int line)
{
    // Each line of the plain text is one block, counted from 0, however many rows it wraps to. A
    // number outside the text gives an invalid block.
    const QTextBlock block = Memo1->document()->findBlockByNumber(line);
    if (!block.isValid())
        return;
    // From the end back to the line, the view scrolls as little as it can: the line on top.
    Memo1->moveCursor(QTextCursor::End);
    Memo1->setTextCursor(QTextCursor(block));
    Memo1->ensureCursorVisible();
}

void TFormHelp::createContents()
{
    Contents1 = new QListWidget(this);
    Contents1->setObjectName(QStringLiteral("Contents1"));
    Contents1->setAccessibleName(tr("Chapters"));
    Contents1->setFixedWidth(130);
    Contents1->setWordWrap(true);
    Contents1->setTextElideMode(Qt::ElideNone);
    // A mouse click moves the focus on to the text, while activation by keyboard, below, leaves it
    // in the list.
    connect(Contents1, &QListWidget::itemClicked, this, [this](QListWidgetItem *item) {
        showLine(item->data(Qt::UserRole).toInt());
        Memo1->setFocus();
    });
    connect(Contents1, &QListWidget::itemActivated, this,
            [this](QListWidgetItem *item) { showLine(item->data(Qt::UserRole).toInt()); });
}

void TFormHelp::createSearch()
{
    Search1 = new QLineEdit(this);
    Search1->setObjectName(QStringLiteral("Search1"));
    Search1->setAccessibleName(tr("Search the guide"));
    Search1->setPlaceholderText(tr("Search (Ctrl+F)"));
    Search1->setClearButtonEnabled(true);
    SearchResult1 = new QLabel(this);
    SearchResult1->setObjectName(QStringLiteral("SearchResult1"));
    auto *focusSearch = new QShortcut(QKeySequence::Find, this);
    connect(focusSearch, &QShortcut::activated, this, [this] {
        Search1->setFocus();
        Search1->selectAll();
    });
    // Each letter typed finds from where the search began; Return finds the next.
    connect(Search1, &QLineEdit::textEdited, this, [this](const QString &text) {
        QTextCursor from = Memo1->textCursor();
        // Drops the selection and keeps its start. With "ab" found at 10 to 12, a typed "c"
        // searches from 10 and can find "abc" there; from the selection's end it would miss it.
        from.setPosition(from.selectionStart());
        Memo1->setTextCursor(from);
        find(text);
    });
    connect(Search1, &QLineEdit::returnPressed, this, [this] { find(Search1->text()); });
}

bool TFormHelp::find(const QString &text)
{
    SearchResult1->clear();
    if (text.isEmpty())
        return false;
    // The search starts behind a selection, so repeating it moves on from the last match. When
    // nothing follows, the second search from 0 can come back to that same match.
    QTextCursor found = Memo1->document()->find(text, Memo1->textCursor());
    if (found.isNull())
        found = Memo1->document()->find(text, 0);
    if (found.isNull()) {
        SearchResult1->setText(tr("Not found"));
        return false;
    }
    Memo1->setTextCursor(found);
    Memo1->ensureCursorVisible();
    return true;
}

void TFormHelp::outlineText()
{
    // Replacing outline_ invalidates the pointers that exampleOn and lessonOn returned earlier.
    outline_ = OutlineOfGuide(EditorText(Memo1));
    Contents1->clear();
    for (const GuideChapter &chapter : outline_.chapters) {
        // Giving the list as parent appends the item and makes the list its owner.
        auto *item = new QListWidgetItem(chapter.title, Contents1);
        item->setData(Qt::UserRole, chapter.line);
    }
    // The examples and lessons look like links, in the palette's link colour.
    QList<QTextEdit::ExtraSelection> links;
    QTextCharFormat link;
    link.setForeground(palette().link());
    link.setFontUnderline(true);
    // Each line from its first letter: the guide's indentation is no part of the link.
    const auto addLink = [&](int line, const QTextCharFormat &format) {
        const QTextBlock block = Memo1->document()->findBlockByNumber(line);
        const QString text = block.text();
        // For a line of four spaces and "A5", letter stops at 4 and the link covers characters 4
        // to 6. A blank line gives an empty selection.
        qsizetype letter = 0;
        while (letter < text.size() && text[letter].isSpace())
            ++letter;
        QTextCursor cursor(block);
        cursor.setPosition(block.position() + int(letter));
        cursor.setPosition(block.position() + int(text.size()), QTextCursor::KeepAnchor);
        links << QTextEdit::ExtraSelection{cursor, format};
    };
    QTextCharFormat example = link;
    example.setToolTip(tr("Click to open this example in the editor."));
    for (const GuideExample &shown : outline_.examples) {
        // One selection for each line, lastLine included, since a single one over them all would
        // underline the indentation between.
        for (int line = shown.firstLine; line <= shown.lastLine; ++line)
            addLink(line, example);
    }
    QTextCharFormat lesson = link;
    lesson.setToolTip(tr("Click to open this lesson: its task in the editor, its course on the picture."));
    for (const GuideLesson &shown : outline_.lessons)
        addLink(shown.line, lesson);
    // Replaces the links of the previous text. Extra selections leave the document unchanged, so
    // textChanged does not fire again and call this method without end.
    Memo1->setExtraSelections(links);
}

int TFormHelp::linkedLineAt(QPoint viewportPoint) const
{
    const QTextCursor at = Memo1->cursorForPosition(viewportPoint);
    // Past the end of a line the nearest character is still in it; only the text itself links.
    const QRect character = Memo1->cursorRect(at);
    // One average character of tolerance: with the right edge at 100 and a width of 8, x = 108
    // still counts and 109 gives -1, which is no block's number.
    if (viewportPoint.x() > character.right() + Memo1->fontMetrics().averageCharWidth())
        return -1;
    return at.block().blockNumber();
}

// The pointer leads into outline_ and holds only until the next outlineText; null means that no
// example covers the line.
const GuideExample *TFormHelp::exampleOn(int line) const
{
    for (const GuideExample &example : outline_.examples) {
        if (line >= example.firstLine && line <= example.lastLine)
            return &example;
    }
    return nullptr;
}

const GuideLesson *TFormHelp::lessonOn(int line) const
{
    for (const GuideLesson &lesson : outline_.lessons) {
        if (line == lesson.line)
            return &lesson;
    }
    return nullptr;
}

bool TFormHelp::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == Memo1->viewport()) {
        if (event->type() == QEvent::MouseMove) {
            const auto *mouse = static_cast<QMouseEvent *>(event);
            const int line = linkedLineAt(mouse->position().toPoint());
            Memo1->viewport()->setCursor(exampleOn(line) || lessonOn(line) ? Qt::PointingHandCursor
                                                                           : Qt::IBeamCursor);
        } else if (event->type() == QEvent::MouseButtonRelease) {
            const auto *mouse = static_cast<QMouseEvent *>(event);
            // A drag that selected text is no click on the link.
            const bool click = mouse->button() == Qt::LeftButton && !Memo1->textCursor().hasSelection();
            const int line = linkedLineAt(mouse->position().toPoint());
            // The example is asked first, so a line that belonged to both would open the example.
            if (const GuideExample *example = exampleOn(line); click && example)
                emit exampleChosen(example->program);
            else if (const GuideLesson *lesson = lessonOn(line); click && lesson)
                emit lessonChosen(lesson->name);
        }
    }
    // The base class returns false, so Memo1 still gets the event and handles caret and selection
    // as usual.
    return QWidget::eventFilter(watched, event);
}

}  // namespace velt
