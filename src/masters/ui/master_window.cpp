#include "masters/ui/master_window.h"

#include "forms/pictures.h"

namespace zovrek {

MasterWindow::MasterWindow(UiContext& context, const MasterKind& kind)
    : EntryWindow(context, kind.window, kind.caption, kind.texts), kind_(kind), store_(db, kind.table)
{
    QWidget* entry = frame("fraEntry", kind.entryCaption, grid({{kind.nameLabel, name_}}));
    QWidget* existing = frame("fraExisting", kind.listCaption, column({list_}));
    QWidget* actions =
        actionBar(Qt::Vertical, {stretch(), new HelpImage{context.prompts, kind.help}}, kind.actionsCaption);
    setContent(column({entry, grow(row({grow(existing), actions}))}), kind.twips.width(),
               kind.twips.height());
    setFrames(entry, existing);

    name_->require(kind.nameMissing);
    list_->onChoose = [this] { showChosen(); };
}

void MasterWindow::Form_Load()
{
    OnLoad();
    refillList();
}

void MasterWindow::showChosen()
{
    const Id key = *list_->chosenId();
    showRecord(key, [&] { name_->setText(store_.load(key)[kind_.table.nameColumn].text()); });
}

Id MasterWindow::save()
{
    return store_.save(shown(), {{kind_.table.nameColumn, name_->trimmed()}});
}

} // namespace zovrek
