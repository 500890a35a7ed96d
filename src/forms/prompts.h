#pragma once

#include "common/error.h"

#include <optional>

class QDialog;
class QPrinter;

namespace zovrek {

// Everything that makes the program wait for the user. Tests put queued answers in its place.
class Prompts {
public:
    virtual ~Prompts() = default;

    virtual void tell(const Message& message) = 0;
    // Yes or No.
    virtual bool ask(const Message& question) = 0;
    // Nothing when cancelled.
    virtual std::optional<QString> input(const QString& prompt, const QString& title) = 0;
    // The filter is written "description|*.bmp;*.jpg" and matches either case. Nothing when cancelled.
    virtual std::optional<QString> chooseFile(const QString& filter) = 0;
    virtual bool choosePrinter(QPrinter& printer) = 0;
    virtual bool setUpPrinter(QPrinter& printer) = 0;
    // Returns when the dialog has closed.
    virtual void runModal(QDialog& dialog) = 0;
};

class DesktopPrompts : public Prompts {
public:
    void tell(const Message& message) override;
    bool ask(const Message& question) override;
    std::optional<QString> input(const QString& prompt, const QString& title) override;
    std::optional<QString> chooseFile(const QString& filter) override;
    bool choosePrinter(QPrinter& printer) override;
    bool setUpPrinter(QPrinter& printer) override;
    void runModal(QDialog& dialog) override;
};

} // namespace zovrek
