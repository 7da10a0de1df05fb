// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#pragma once

#include <QMessageBox>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <deque>
#include <functional>

// Answers the modal dialogs and message boxes that a handler under test brings up, one queued
// answer per dialog, in order. Every dialog it meets is recorded by its object name (its class
// when it has none), title and text; a dialog beyond the queued answers is recorded and closed,
// so that a test fails instead of hanging. Of several answerers alive at once, the one made last
// answers: a guard made for a whole test function (failUnanswered) stands behind the ones that
// its steps make.
class DialogAnswerer : public QObject {
public:
    using Answer = std::function<void(QWidget *dialog)>;

    struct Seen {
        QString name;
        QString title;
        QString text;
        bool messageBox = false;
        QString detail;       // a message box's detailed text
        int icon = 0;         // QMessageBox::Icon of a message box
        QStringList buttons;  // a message box's buttons, their texts without the "&"
        QString defaultButton;
    };

    DialogAnswerer();
    ~DialogAnswerer() override;
    // Every dialog this answerer meets beyond its queued answers fails the test at once, with
    // the dialog's text, besides being closed.
    void failUnanswered() { failUnanswered_ = true; }

    void queue(Answer answer) { answers_.push_back(std::move(answer)); }
    // The next dialog must be a Window; act answers it.
    template <class Window>
    void on(std::function<void(Window *)> act)
    {
        queue([act](QWidget *dialog) {
            auto *window = qobject_cast<Window *>(dialog);
            QVERIFY2(window, qPrintable(QStringLiteral("expected a ")
                                        + QLatin1String(Window::staticMetaObject.className())));
            act(window);
        });
    }
    // The next dialog must be a message box: OK.
    void answerBox() { queue(click(QMessageBox::Ok)); }

    const QList<Seen> &seen() const { return seen_; }
    QStringList seenNames() const;
    // The texts of the message boxes met, in order.
    QStringList boxTexts() const;
    // The dialogs met when no answer was left (their names, a box's text), each closed unanswered.
    const QStringList &unanswered() const { return unanswered_; }
    bool allAnswered() const { return answers_.empty(); }

    // Answers for the usual dialogs.
    static Answer click(int standardButton);  // a QMessageBox's button
    static Answer pressEscape();
    static Answer chooseFile(const QString &path);  // a QFileDialog, typed into its name field
    static Answer reject();                         // Cancel
    // A QFileDialog's folder noted, then Cancel.
    static Answer noteFolder(QStringList *folders);
    // One answer for each word of a test table, in order: "yes", "no" and "ok" click that button,
    // "escape" presses Escape, "cancel" rejects, "choose:NAME" chooses the file pathOf(NAME).
    void queueWords(const QStringList &words, const std::function<QString(const QString &)> &pathOf);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void poll();

    static constexpr int PollInterval = 20;  // milliseconds

    QTimer timer_;
    QPointer<QWidget> answered_;
    std::deque<Answer> answers_;
    QList<Seen> seen_;
    QStringList unanswered_;
    bool failUnanswered_ = false;
};
