#pragma once

#include "common/error_log.h"
#include "forms/arrange.h"
#include "forms/fields.h"
#include "forms/form.h"

namespace zovrek {

// The title of a window's error messages. In a numbered one, the error's number follows the text.
struct ErrorTitle {
    QString text;
    bool numbered = false;

    QString of(const Error& error) const { return numbered ? text + QString::number(error.number()) : text; }
};

// What sets one entry window's questions and error messages apart from another's.
struct EntryTexts {
    QString deleteQuestion;
    ErrorTitle saveError{"Error Prompt"};
    ErrorTitle deleteError{"SYS Error 1003"};
    LogFile log = LogFile::None;
};

// The life cycle of every window that keeps records: browse, add and edit, with the four buttons.
// A window says how to clear, show, save and delete its record; the rest is here.
class EntryWindow : public Form {
public:
    enum class Mode { Browse, Add, Edit };

    EntryWindow(UiContext& context, const QString& name, const QString& caption, EntryTexts texts);

    void OnLoad();
    void OnAdd();
    void OnEdit();
    void OnSave();
    void OnDelete();
    void OnClose();

    Mode mode() const { return mode_; }
    bool AddMode() const { return mode_ == Mode::Add; }
    // The key of the saved record on the screen. Edit, Save, Delete and Print act on this and nothing else.
    std::optional<Id> shown() const { return shown_; }

protected:
    // Empties what ClearTexts leaves: grids, pictures, pop-ups. Runs on browse and on Add.
    virtual void clearEntry() {}
    // The mode has changed: enable or hide what depends on it, beyond the buttons and the two frames.
    virtual void modeChanged() {}

    // Whether Add or Edit may begin. The screen is still as it was.
    virtual bool mayAdd() { return true; }
    virtual bool mayEdit() { return true; }
    // Proposes the defaults and puts the focus on the first field.
    virtual void startAdd() = 0;
    virtual void startEdit() = 0;

    // Whether the entry may be saved; having shown a message if not.
    virtual bool validateEntry() { return ValidateForm(); }
    // Stores the entry, as a new record or over shown(), and returns its key. Throws to keep it on screen.
    virtual Id save() = 0;
    // After the commit, with the entry still on screen: prints, announcements. A failure here is shown and
    // leaves the save standing.
    virtual void afterSave(Id /*key*/) {}

    // Whether the delete question is to be asked.
    virtual bool mayDelete() { return true; }
    virtual void remove(Id key) = 0;
    // Refills the list of saved records, after a save or a delete.
    virtual void refillList() {}

    // Closes a pop-up that lies over the entry; true when there was one. Cancel then does no more.
    virtual bool closePopup() { return false; }

    void Form_Load() override { OnLoad(); }

    // Asks for the supervisor's password in the prompt of that name. A wrong one closes the window, with
    // whatever it holds, and nothing more is done.
    bool supervisorLetsOn(const QString& prompt);

    // Runs `fill`, which puts the record on the screen, and enables Edit and Delete. When it throws, the
    // error is shown and no half record stays.
    void showRecord(Id key, const Control::Action& fill);

    // The frame that is enabled while adding and editing, and the one that is enabled while browsing.
    void setFrames(QWidget* entry, QWidget* existing = nullptr);
    // The grey frame with the four buttons and whatever follows them.
    QGroupBox* actionBar(Qt::Orientation orientation, std::vector<Piece> more = {},
                         const QString& caption = "Actions...");
    // A further button for that bar.
    Button* makeAction(const QString& name, const QString& caption, Control::Action action);

    Button* cmdadd;
    Button* cmdedit;
    Button* cmddelete;
    Button* cmdclose;

private:
    void setMode(Mode mode);
    void EnButtons();
    void backToBrowse();

    EntryTexts texts_;
    Mode mode_ = Mode::Browse;
    std::optional<Id> shown_;
    QWidget* entryFrame_ = nullptr;
    QWidget* existingFrame_ = nullptr;
};

} // namespace zovrek
