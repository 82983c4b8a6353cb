#pragma once

// The user's answers to the dialogs a command shows, given in order without a
// screen: each ShowModal takes the next answer. An answer may click buttons
// that show further dialogs; those take the answers after it. A dialog with
// no answer left fails the test and is cancelled.

#include "ModalRunner.h"

#include <gtest/gtest.h>

#include <QDialog>

#include <deque>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

class ModalAnswers
{
public:
    using Answer = std::function<int(QDialog& dialog)>;

    explicit ModalAnswers(std::vector<Answer> answers = {})
        : m_answers(std::make_shared<std::deque<Answer>>(answers.begin(), answers.end()))
    {
        SetModalRunner([answers = m_answers, shown = m_shown](QDialog& dialog) {
            shown->push_back(dialog.metaObject()->className());
            if (answers->empty()) {
                ADD_FAILURE() << "unexpected dialog " << shown->back();
                return int(QDialog::Rejected);
            }
            const Answer answer = std::move(answers->front());
            answers->pop_front();
            return answer(dialog);
        });
    }
    ~ModalAnswers() { SetModalRunner({}); }
    ModalAnswers(const ModalAnswers&) = delete;
    ModalAnswers& operator=(const ModalAnswers&) = delete;

    // The class names of the dialogs shown so far, in order.
    const std::vector<std::string>& Shown() const { return *m_shown; }
    bool AllGiven() const { return m_answers->empty(); }

private:
    std::shared_ptr<std::deque<Answer>> m_answers;
    std::shared_ptr<std::vector<std::string>> m_shown = std::make_shared<std::vector<std::string>>();
};

// The dialog as the class the answer expects; the test fails at once when it
// is another.
template <class T>
T& DialogAs(QDialog& dialog)
{
    T* typed = qobject_cast<T*>(&dialog);
    if (!typed)
        throw std::runtime_error(std::string("unexpected dialog ") + dialog.metaObject()->className());
    return *typed;
}
