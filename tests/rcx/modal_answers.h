#pragma once

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QStringList>
#include <QTimer>

#include <deque>
#include <functional>

// Answers the modal windows that the code under test opens, one step per window in the order
// given. A step waits until a modal window of its kind is the active one; an error box that no
// step expects is noted and closed, so that a test fails instead of hanging.
class ModalAnswers : public QObject {
public:
    ModalAnswers()
    {
        timer_.callOnTimeout(this, &ModalAnswers::poll);
        timer_.start(5);
    }

    template <class Window>
    void on(std::function<void(Window *)> act)
    {
        steps_.push_back({&Window::staticMetaObject, [act](QWidget *w) { act(static_cast<Window *>(w)); }});
    }

    // An error box: its text is noted and OK pressed.
    void answerBox()
    {
        on<QMessageBox>([this](QMessageBox *box) {
            boxes.append(box->text());
            box->button(QMessageBox::Ok)->click();
        });
    }

    bool allAnswered() const { return steps_.empty(); }

    QStringList boxes;       // texts of the boxes answered, in order
    QStringList unexpected;  // texts of boxes that no step was waiting for

private:
    struct Step {
        const QMetaObject *kind;
        std::function<void(QWidget *)> act;
    };

    void poll()
    {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || pending_)
            return;
        if (!steps_.empty() && steps_.front().kind->cast(modal)) {
            Step step = steps_.front();
            steps_.pop_front();
            // Acted on outside this timer's callback: an action may open a box of its own, which
            // this timer must then be free to answer.
            pending_ = true;
            QTimer::singleShot(0, modal, [this, step, modal] {
                pending_ = false;
                step.act(modal);
            });
        } else if (auto *box = qobject_cast<QMessageBox *>(modal)) {
            unexpected.append(box->text());
            box->button(QMessageBox::Ok)->click();
        }
    }

    QTimer timer_;
    std::deque<Step> steps_;
    bool pending_ = false;
};
