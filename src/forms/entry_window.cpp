#include "forms/entry_window.h"

#include "forms/dialogs.h"

namespace zovrek {

EntryWindow::EntryWindow(UiContext& context, const QString& name, const QString& caption, EntryTexts texts)
    : Form(context, name, caption),
      cmdadd(makeAction("cmdadd", "&Add", [this] { mode_ == Mode::Browse ? OnAdd() : OnSave(); })),
      cmdedit(makeAction("cmdedit", "&Edit", [this] { OnEdit(); })),
      cmddelete(makeAction("cmddelete", "&Delete", [this] { OnDelete(); })),
      cmdclose(makeAction("cmdclose", "&Close", [this] { OnClose(); })), texts_(std::move(texts))
{
    setCancelButton(cmdclose);
}

Button* EntryWindow::makeAction(const QString& name, const QString& caption, Control::Action action)
{
    auto* button = make<Button>(name, caption, std::move(action));
    button->causesValidation = false;
    button->setMinimumHeight(32);
    setBold(button);
    return button;
}

QGroupBox* EntryWindow::actionBar(Qt::Orientation orientation, std::vector<Piece> more,
                                  const QString& caption)
{
    more.insert(more.begin(), {cmdadd, cmdedit, cmddelete, cmdclose});
    return frame("fratoolbar", caption, colours::grey,
                 orientation == Qt::Horizontal ? row(more) : column(more));
}

void EntryWindow::setFrames(QWidget* entry, QWidget* existing)
{
    entryFrame_ = entry;
    existingFrame_ = existing;
}

void EntryWindow::EnButtons()
{
    const bool recordShown = mode_ == Mode::Browse && shown_;
    cmdedit->setEnabled(recordShown);
    cmddelete->setEnabled(recordShown);
}

void EntryWindow::setMode(Mode mode)
{
    mode_ = mode;
    const bool browsing = mode == Mode::Browse;
    cmdadd->setText(browsing ? "&Add" : "&Save");
    cmdclose->setText(browsing ? "&Close" : "&Cancel");
    if (entryFrame_)
        entryFrame_->setEnabled(!browsing);
    if (existingFrame_)
        existingFrame_->setEnabled(browsing);
    EnButtons();
    modeChanged();
}

void EntryWindow::OnLoad()
{
    // First, so that the field that is left does not write into the emptied window.
    focus(cmdadd);
    shown_.reset();
    ClearTexts();
    clearEntry();
    setMode(Mode::Browse);
    focus(cmdadd);
}

void EntryWindow::OnAdd()
{
    if (!mayAdd())
        return;
    shown_.reset();
    ClearTexts();
    clearEntry();
    setMode(Mode::Add);
    if (!attempt([this] { startAdd(); }))
        OnLoad();
}

void EntryWindow::OnEdit()
{
    if (!shown_ || !mayEdit())
        return;
    setMode(Mode::Edit);
    if (!attempt([this] { startEdit(); }))
        OnLoad();
}

void EntryWindow::OnSave()
{
    if (mode_ == Mode::Browse || !validateEntry())
        return;
    Id key = 0;
    try {
        const WaitCursor waitCursor;
        key = save();
    } catch (const Refusal& refusal) {
        return tell(refusal.message());
    } catch (const Error& error) {
        ErrorLog(context.platform, texts_.log, error, windowTitle());
        return showError(context.prompts, error, texts_.saveError.of(error));
    }
    attempt([&] { afterSave(key); });
    backToBrowse();
}

void EntryWindow::OnDelete()
{
    if (!shown_ || !mayDelete() || !ask({texts_.deleteQuestion, "Delete Prompt"}))
        return;
    try {
        remove(*shown_);
    } catch (const Refusal& refusal) {
        return tell(refusal.message());
    } catch (const Error& error) {
        ErrorLog(context.platform, texts_.log, error, windowTitle());
        return showError(context.prompts, dynamic_cast<const InUse*>(&error) ? InUse{} : error,
                         texts_.deleteError.of(error));
    }
    backToBrowse();
}

void EntryWindow::backToBrowse()
{
    OnLoad();
    attempt([this] { refillList(); });
}

void EntryWindow::OnClose()
{
    if (closePopup())
        return;
    if (mode_ == Mode::Browse)
        unload();
    else
        OnLoad();
}

bool EntryWindow::supervisorLetsOn(const QString& prompt)
{
    if (supervisorApproves(context, prompt))
        return true;
    unload();
    return false;
}

void EntryWindow::showRecord(Id key, const Control::Action& fill)
{
    if (!attempt(fill))
        return OnLoad();
    shown_ = key;
    EnButtons();
}

} // namespace zovrek
