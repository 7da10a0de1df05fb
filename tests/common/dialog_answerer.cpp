// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#include "dialog_answerer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

namespace {
// The answerers alive, the one made last at the back.
QList<DialogAnswerer *> &alive()
{
    static QList<DialogAnswerer *> answerers;
    return answerers;
}
}  // namespace

DialogAnswerer::DialogAnswerer()
{
    alive().append(this);
    timer_.setInterval(PollInterval);
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, &DialogAnswerer::poll);
    timer_.start();
}

DialogAnswerer::~DialogAnswerer()
{
    alive().removeOne(this);
}

bool DialogAnswerer::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Hide && watched == answered_)
        answered_ = nullptr;
    return false;
}

QStringList DialogAnswerer::boxTexts() const
{
    QStringList texts;
    for (const Seen &dialog : seen_) {
        if (dialog.messageBox)
            texts << dialog.text;
    }
    return texts;
}

QStringList DialogAnswerer::seenNames() const
{
    QStringList names;
    for (const Seen &dialog : seen_)
        names << dialog.name;
    return names;
}

void DialogAnswerer::poll()
{
    // Restarted first: an answer may bring up a dialog over its own (a file dialog asking before
    // it replaces a file), whose nested event loop then runs the next poll.
    timer_.start();
    if (alive().constLast() != this)
        return;
    QWidget *dialog = QApplication::activeModalWidget();
    // A dialog is answered once each time it comes to the top: one that stays open after its
    // answer (a file that does not exist) is answered again when the box over it has closed, and
    // a dialog that is kept (the grid dialog) again at its next showing.
    if (!dialog || !dialog->isVisible() || dialog == answered_)
        return;
    answered_ = dialog;
    dialog->installEventFilter(this);
    const auto *box = qobject_cast<QMessageBox *>(dialog);
    Seen seen;
    seen.name = dialog->objectName().isEmpty() ? QString::fromLatin1(dialog->metaObject()->className())
                                               : dialog->objectName();
    seen.title = dialog->windowTitle();
    if (box) {
        seen.messageBox = true;
        seen.text = box->text();
        seen.detail = box->detailedText();
        seen.icon = box->icon();
        for (const QAbstractButton *button : box->buttons())
            seen.buttons << button->text().remove(u'&');
        if (box->defaultButton())
            seen.defaultButton = box->defaultButton()->text().remove(u'&');
    }
    seen_.append(seen);
    if (answers_.empty()) {
        unanswered_ << (box ? seen.text : seen.name);
        reject()(dialog);
        if (failUnanswered_)
            QTest::qFail(
                qPrintable(QStringLiteral("a dialog that no step answers: ") + unanswered_.constLast()),
                __FILE__, __LINE__);
        return;
    }
    const Answer answer = std::move(answers_.front());
    answers_.pop_front();
    answer(dialog);
    // An answer that failed its checks closes the dialog, so that the test ends instead of waiting.
    if (QTest::currentTestFailed() && dialog->isVisible())
        reject()(dialog);
}

DialogAnswerer::Answer DialogAnswerer::click(int standardButton)
{
    return [standardButton](QWidget *dialog) {
        auto *box = qobject_cast<QMessageBox *>(dialog);
        QVERIFY2(box, "expected a message box");
        QAbstractButton *button = box->button(QMessageBox::StandardButton(standardButton));
        QVERIFY2(button, "the box lacks the button");
        button->click();
    };
}

DialogAnswerer::Answer DialogAnswerer::pressEscape()
{
    return [](QWidget *dialog) { QTest::keyClick(dialog, Qt::Key_Escape); };
}

DialogAnswerer::Answer DialogAnswerer::chooseFile(const QString &path)
{
    return [path](QWidget *dialog) {
        auto *fileDialog = qobject_cast<QFileDialog *>(dialog);
        QVERIFY2(fileDialog, "expected a file dialog");
        auto *nameField = fileDialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        QVERIFY2(nameField, "the file dialog has no name field");
        // As a pupil who types a new name: the proposed file is no longer selected (the dialog
        // lets a selection in its list win over the typed name). Typed and accepted at once, since
        // the folder's listing, which arrives later from another thread, selects the proposal.
        if (auto *list = fileDialog->findChild<QListView *>(QStringLiteral("listView")))
            list->selectionModel()->clear();
        nameField->setText(path);
        // accept() is protected in QFileDialog; it is QDialog's public slot.
        QMetaObject::invokeMethod(fileDialog, "accept", Qt::DirectConnection);
    };
}

void DialogAnswerer::queueWords(const QStringList &words,
                                const std::function<QString(const QString &)> &pathOf)
{
    for (const QString &word : words) {
        if (word == QLatin1String("yes"))
            queue(click(QMessageBox::Yes));
        else if (word == QLatin1String("no"))
            queue(click(QMessageBox::No));
        else if (word == QLatin1String("ok"))
            queue(click(QMessageBox::Ok));
        else if (word == QLatin1String("escape"))
            queue(pressEscape());
        else if (word == QLatin1String("cancel"))
            queue(reject());
        else if (word.startsWith(QLatin1String("choose:")))
            queue(chooseFile(pathOf(word.mid(7))));
        else
            QFAIL(qPrintable(QStringLiteral("no answer is called ") + word));
    }
}

DialogAnswerer::Answer DialogAnswerer::noteFolder(QStringList *folders)
{
    return [folders](QWidget *dialog) {
        auto *fileDialog = qobject_cast<QFileDialog *>(dialog);
        QVERIFY(fileDialog);
        *folders << fileDialog->directory().absolutePath();
        fileDialog->reject();
    };
}

DialogAnswerer::Answer DialogAnswerer::reject()
{
    return [](QWidget *dialog) {
        if (auto *modal = qobject_cast<QDialog *>(dialog))
            modal->reject();
        else
            dialog->close();
    };
}
