#include "forms/windows.h"

#include "forms/form.h"

#include <QDialog>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QScopeGuard>
#include <QScopedValueRollback>

namespace zovrek {

namespace {

Form* formIn(const QMdiSubWindow* frame)
{
    return frame ? static_cast<Form*>(frame->widget()) : nullptr;
}

} // namespace

void Windows::add(const QString& name, Maker maker)
{
    makers_[name] = std::move(maker);
}

QStringList Windows::names() const
{
    QStringList names;
    for (const auto& [name, maker] : makers_)
        names << name;
    return names;
}

void Windows::attach(QMdiArea& area)
{
    area_ = &area;
    area.setOption(QMdiArea::DontMaximizeSubWindowOnActivation);
    area.setActivationOrder(QMdiArea::ActivationHistoryOrder);
    area.setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    area.setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    QObject::connect(&area, &QMdiArea::subWindowActivated, &area,
                     [this](QMdiSubWindow* frame) { activated(frame); });
}

QMdiSubWindow* Windows::frameOf(const QString& name) const
{
    // A closed window is hidden at once and deleted a little later.
    if (area_)
        for (QMdiSubWindow* frame : area_->subWindowList())
            if (!frame->isHidden() && formIn(frame)->objectName() == name)
                return frame;
    return nullptr;
}

QMdiSubWindow* Windows::makeFrame(const QString& name)
{
    const auto maker = makers_.find(name);
    if (maker == makers_.end() || !area_)
        throw Error("There is no window " + name + ".");
    const WaitCursor waitCursor;
    std::unique_ptr<Form> form = maker->second(context_);
    form->load();

    const bool maximised = form->opensMaximised();
    QMdiSubWindow* frame = area_->addSubWindow(
        form.release(), maximised ? Qt::SubWindow
                                  : Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                        Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    // The frame's own Ctrl+F4 would clash with the main menu's, and silence both.
    for (QAction* action : frame->systemMenu()->actions())
        action->setShortcuts(QList<QKeySequence>{});
    if (maximised) {
        frame->resize(area_->viewport()->size() * 0.9);
        frame->showMaximized();
    } else {
        frame->ensurePolished();
        frame->setFixedSize(frame->sizeHint().expandedTo(frame->minimumSizeHint()));
        const QSize spare = (area_->viewport()->size() - frame->size()).expandedTo({0, 0});
        frame->move(spare.width() / 2, spare.height() / 2);
        frame->show();
    }
    return frame;
}

Form& Windows::open(const QString& name)
{
    QMdiSubWindow* frame = frameOf(name);
    {
        const QScopedValueRollback opening{opening_, true};
        if (!frame)
            frame = makeFrame(name);
        area_->setActiveSubWindow(frame);
    }
    Form& form = *formIn(frame);
    form.restoreFocus();
    activated(frame);
    return form;
}

// Qt also reports the same child again after a message box or a visit to another program. That is no switch.
void Windows::activated(QMdiSubWindow* frame)
{
    if (opening_ || !frame || frame == lastActive_)
        return;
    lastActive_ = frame;
    Form* form = formIn(frame);
    if (form->opensMaximised() && !frame->isMaximized())
        frame->showMaximized();
    form->activate();
}

Form* Windows::find(const QString& name) const
{
    return formIn(frameOf(name));
}

Form* Windows::active() const
{
    if (!area_)
        return nullptr;
    const QList<QMdiSubWindow*> frames = area_->subWindowList(QMdiArea::ActivationHistoryOrder);
    const auto latest =
        std::find_if(frames.rbegin(), frames.rend(), [](auto* frame) { return !frame->isHidden(); });
    return latest == frames.rend() ? nullptr : formIn(*latest);
}

void Windows::close(const QString& name)
{
    if (Form* form = find(name))
        form->unload();
}

void Windows::closeAllBut(const Form* spared)
{
    // The windows pass the activation on as they go; none of them need act on it.
    const QScopedValueRollback closing{opening_, true};
    if (area_)
        for (QMdiSubWindow* frame : area_->subWindowList())
            if (formIn(frame) != spared)
                frame->close();
}

void Windows::showModal(Form& form, Qt::WindowFlags flags)
{
    form.load();
    QDialog dialog{area_ ? area_->window() : nullptr, flags};
    dialog.setWindowTitle(form.windowTitle());
    dialog.setWindowModality(Qt::ApplicationModal);
    auto* layout = new QVBoxLayout{&dialog};
    layout->setContentsMargins({});
    layout->addWidget(&form);
    // The caller owns the form and may read its result afterwards.
    const auto giveBack = qScopeGuard([&] { form.setParent(nullptr); });
    if (form.opensMaximised()) {
        dialog.resize(area_ ? area_->window()->size() : form.sizeHint());
        dialog.setWindowState(Qt::WindowMaximized);
    } else {
        layout->setSizeConstraint(QLayout::SetFixedSize);
    }
    form.restoreFocus();
    context_.prompts.runModal(dialog);
}

} // namespace zovrek
