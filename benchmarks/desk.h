#pragma once

#include "db/database.h"
#include "forms/form.h"
#include "platform/linux_platform.h"
#include "shell/ui/main_window.h"

namespace zovrek {

using Work = std::function<void()>;

// The whole program on one data folder, on a screen in memory, with nobody to answer it: a prompt throws.
class Desk : LinuxPlatform, DesktopPrompts {
public:
    explicit Desk(const QString& folder);

    // Opens a window and paints it.
    Form& open(const QString& window);
    void closeAll();
    // Sends one key to the window's focused control and paints the outcome.
    static void press(Form& window, int key, const QString& text = {});
    // Opens a report window, has it show all ten years, and paints the first page.
    void showWholeReport(const QString& window);

    // Starts the program on this folder, as the clerk does, and returns once the login shows.
    void startToLogin();
    // Shows the splash alone, and returns once it hands over.
    void showSplash();

    // Does the work, and returns the bare reading of the same rows: its queries, stepped through.
    Work readingOf(const Work& work);
    // Steps through the query and looks at every value.
    void readBare(const Query& query);

    Database db;
    UiContext context{db, *this, *this};
    // What is done in a modal window.
    std::function<void(Form&)> inModal;

private:
    const Folders& folders() const override { return folders_; }
    QString databasePassword() const override;

    void tell(const Message& message) override;
    bool ask(const Message& question) override;
    void runModal(QDialog& dialog) override;

    Folders folders_;
    std::unique_ptr<MainWindow> mainWindow_;
};

} // namespace zovrek
