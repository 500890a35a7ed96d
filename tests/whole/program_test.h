#pragma once

#include "support/window_test.h"

namespace zovrek {

// One valid entry, from the freshly opened window up to Save, passing through every box on its way.
// In the keys, "|" stands for Enter.
struct SampleEntry {
    QString window;
    QString keys;
    // The boxes on the way whose text the save does not take over.
    QStringList notStored;
};

// One for each window that stores something. They build on each other, in this order.
const std::vector<SampleEntry>& sampleEntries();
// The entry's keys, each with the text typed before it, as type() takes them.
QStringList stepsOf(const SampleEntry& entry);

// A user who takes whatever comes: agrees to everything but further lines, and picks the first that is
// offered.
class WillingUser : public Prompts {
public:
    void tell(const Message& message) override { told << message.text; }
    bool ask(const Message& question) override;
    std::optional<QString> input(const QString&, const QString&) override { return "1"; }
    std::optional<QString> chooseFile(const QString&) override { return file; }
    bool choosePrinter(QPrinter&) override { return false; }
    bool setUpPrinter(QPrinter&) override { return true; }
    void runModal(QDialog& dialog) override;

    QStringList told;
    std::optional<QString> file;
    // When set, these answer in the user's place.
    std::function<bool()> onQuestion;
    std::function<void(QDialog&)> onModal;
};

// The whole program, for tests that go through all of its windows and cannot foresee each prompt.
class ProgramTest : public BookTest {
protected:
    ProgramTest();
    ~ProgramTest() override;

    // Gives the book its masters, and some of every document through the windows.
    void fillBook();
    // Closes every window, then opens this one.
    Form& openAlone(const QString& window);
    void closeAll();
    QString writeFile(const QString& name, const QByteArray& bytes);

    WillingUser user;
    UiContext context{db, platform, user};
    std::unique_ptr<MainWindow> mainWindow;
};

} // namespace zovrek
