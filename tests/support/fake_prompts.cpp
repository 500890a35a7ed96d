#include "support/fake_prompts.h"

#include "forms/form.h"

#include <QApplication>
#include <QDialog>
#include <QLayout>
#include <QPrinter>

namespace zovrek {

namespace {

template <typename T>
T nextOf(std::deque<T>& queue, const QString& prompt)
{
    if (queue.empty()) {
        ADD_FAILURE() << "Nobody expected: " << prompt.toStdString();
        return {};
    }
    T next = std::move(queue.front());
    queue.pop_front();
    return next;
}

} // namespace

void activate(QWidget& window)
{
    window.activateWindow();
    QApplication::processEvents();
    QApplication::setActiveWindow(&window);
}

FakePrompts::~FakePrompts()
{
    EXPECT_THAT(told_, testing::IsEmpty()) << "Nobody expected these messages";
    EXPECT_EQ(answers_.size() + inputs_.size() + files_.size() + modals_.size(), 0U)
        << "Expected prompts never came";
}

QStringList FakePrompts::texts()
{
    QStringList texts;
    for (const Message& message : messages())
        texts << message.text;
    return texts;
}

bool FakePrompts::ask(const Message& question)
{
    const auto [expected, yes] = nextOf(answers_, question.text);
    EXPECT_THAT(question.text, Says(expected));
    return yes;
}

std::optional<QString> FakePrompts::input(const QString& prompt, const QString&)
{
    return nextOf(inputs_, prompt);
}

std::optional<QString> FakePrompts::chooseFile(const QString& filter)
{
    return nextOf(files_, filter);
}

bool FakePrompts::choosePrinter(QPrinter& printer)
{
    printer.setOutputFileName(printToFile);
    return !printToFile.isEmpty();
}

void FakePrompts::runModal(QDialog& dialog)
{
    auto& form = *static_cast<Form*>(dialog.layout()->itemAt(0)->widget());
    const auto [expected, script] = nextOf(modals_, form.objectName());
    if (!script)
        return;
    EXPECT_EQ(form.objectName(), expected);
    QWidget* before = QApplication::activeWindow();
    dialog.show();
    activate(dialog);
    script(form);
    dialog.close();
    if (before)
        activate(*before);
}

} // namespace zovrek
