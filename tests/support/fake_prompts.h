#pragma once

#include "forms/prompts.h"
#include "support/printers.h"

#include <deque>

namespace zovrek {

class Form;

// The user of a test. Answers are queued beforehand; a question without an answer fails the test, and so does
// an answer that is left over or a message that the test never looked at.
class FakePrompts : public Prompts {
public:
    ~FakePrompts() override;

    // The next question must contain this text.
    void answer(const QString& question, bool yes) { answers_.emplace_back(question, yes); }
    void enter(std::optional<QString> text) { inputs_.push_back(std::move(text)); }
    void pickFile(std::optional<QString> path) { files_.push_back(std::move(path)); }
    // The next modal window must have this name. While the script runs it has the focus; then it is closed.
    void onModal(const QString& name, std::function<void(Form&)> script)
    {
        modals_.emplace_back(name, std::move(script));
    }

    // The messages shown since the last call.
    std::vector<Message> messages() { return std::exchange(told_, {}); }
    QStringList texts();

    // Where the print dialog sends the pages; without it the dialog is cancelled.
    QString printToFile;

    void tell(const Message& message) override { told_.push_back(message); }
    bool ask(const Message& question) override;
    std::optional<QString> input(const QString& prompt, const QString& title) override;
    std::optional<QString> chooseFile(const QString& filter) override;
    bool choosePrinter(QPrinter& printer) override;
    bool setUpPrinter(QPrinter&) override { return true; }
    void runModal(QDialog& dialog) override;

private:
    std::vector<Message> told_;
    std::deque<std::pair<QString, bool>> answers_;
    std::deque<std::optional<QString>> inputs_;
    std::deque<std::optional<QString>> files_;
    std::deque<std::pair<QString, std::function<void(Form&)>>> modals_;
};

// Gives a top-level window the keyboard.
void activate(QWidget& window);

} // namespace zovrek
