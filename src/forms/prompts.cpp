#include "forms/prompts.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPrintDialog>

namespace zovrek {

namespace {

// No window is active for a prompt that comes from the tray or straight after another. Without an owner it
// would open behind a main window that stays on top, and block it unseen.
QWidget* owner()
{
    for (QWidget* window : {QApplication::activeModalWidget(), QApplication::activeWindow()})
        if (window)
            return window;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible() && window->windowType() == Qt::Window)
            return window;
    return nullptr;
}

// A prompt may come up in the middle of long work: the hourglass must not stay over it.
int waitFor(QDialog& dialog)
{
    QApplication::setOverrideCursor(Qt::ArrowCursor);
    const int result = dialog.exec();
    QApplication::restoreOverrideCursor();
    return result;
}

// Qt answers Y or N a tenth of a second after the key, and what a quick typist types next would be lost.
class MessageBox : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

private:
    void keyPressEvent(QKeyEvent* event) override
    {
        const int key = event->key();
        if (QAbstractButton* answer = button(key == Qt::Key_Y ? Yes : key == Qt::Key_N ? No : NoButton))
            answer->click();
        else
            QMessageBox::keyPressEvent(event);
    }
};

int showBox(const Message& message, QMessageBox::StandardButtons buttons)
{
    const QMessageBox::Icon icon = message.icon == Icon::Information   ? QMessageBox::Information
                                   : message.icon == Icon::Exclamation ? QMessageBox::Warning
                                   : message.icon == Icon::Critical    ? QMessageBox::Critical
                                                                       : QMessageBox::NoIcon;
    MessageBox box{icon, message.title.isEmpty() ? "Zovrek" : message.title,
                   QString(message.text).replace("\r\n", "\n"), buttons, owner()};
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(buttons & QMessageBox::Yes ? QMessageBox::Yes : QMessageBox::Ok);
    return waitFor(box);
}

} // namespace

void DesktopPrompts::tell(const Message& message)
{
    showBox(message, QMessageBox::Ok);
}

bool DesktopPrompts::ask(const Message& question)
{
    return showBox(question, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

std::optional<QString> DesktopPrompts::input(const QString& prompt, const QString& title)
{
    QInputDialog dialog{owner()};
    dialog.setWindowTitle(title);
    dialog.setLabelText(prompt);
    dialog.resize(360, dialog.sizeHint().height());
    return waitFor(dialog) == QDialog::Accepted ? std::optional{dialog.textValue()} : std::nullopt;
}

std::optional<QString> DesktopPrompts::chooseFile(const QString& filter)
{
    const QString patterns = filter.section('|', 1).replace(';', ' ').trimmed();
    QFileDialog dialog{owner(),
                       "Open",
                       {},
                       filter.section('|', 0, 0).trimmed() + " (" + patterns + ' ' + patterns.toUpper() +
                           ')'};
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    dialog.setFileMode(QFileDialog::ExistingFile);
    if (waitFor(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().front();
}

bool DesktopPrompts::choosePrinter(QPrinter& printer)
{
    QPrintDialog dialog{&printer, owner()};
    return waitFor(dialog) == QDialog::Accepted;
}

bool DesktopPrompts::setUpPrinter(QPrinter& printer)
{
    QPageSetupDialog dialog{&printer, owner()};
    return waitFor(dialog) == QDialog::Accepted;
}

void DesktopPrompts::runModal(QDialog& dialog)
{
    waitFor(dialog);
}

} // namespace zovrek
