#include "VELTHELP.h"

#include "app_error.h"
#include "editor_text.h"
#include "program_text.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QVBoxLayout>
#include <QWindow>

namespace velt {

TFormHelp::TFormHelp(QStringList dataFolders, QWidget *parent)
    : QWidget(parent), dataFolders_(std::move(dataFolders))
{
    setObjectName(QStringLiteral("FormHelp"));
    setWindowTitle(QStringLiteral("VELT-Hilfe"));

    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    QFont font(QStringLiteral("Arial"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(16);
    Memo1->setFont(font);
    Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QPalette palette = Memo1->palette();
    palette.setColor(QPalette::Text, Qt::black);
    Memo1->setPalette(palette);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Memo1);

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
        returnsFromMessageBox_ = false;
        returnsFromAnotherProgram_ = false;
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
    for (const QString &folder : dataFolders_) {
        QString path = QDir(folder).filePath(inCurrentFolder);
        if (QFileInfo::exists(path))
            return path;
    }
    return inCurrentFolder;
}

void TFormHelp::FormActivate()
{
    QString reason;
    const std::optional<ProgramText> help = ReadProgramFile(helpFilePath(), nullptr, &reason);
    if (!help)
        throw AppError(QStringLiteral("Cannot open file ") + QString::fromLatin1(HelpFileName), reason);
    if (help->text != EditorText(Memo1))
        Memo1->setPlainText(help->text);
}

void TFormHelp::showSection(const QString &heading)
{
    show();
    raise();
    activateWindow();
    FormActivate();
    const QTextCursor found = Memo1->document()->find(heading, 0, QTextDocument::FindCaseSensitively);
    if (found.isNull())
        return;
    // From the end back to the heading, the view scrolls as little as it can: the heading on top.
    Memo1->moveCursor(QTextCursor::End);
    QTextCursor atHeading = found;
    atHeading.setPosition(found.selectionStart());
    Memo1->setTextCursor(atHeading);
    Memo1->ensureCursorVisible();
}

} // namespace velt
