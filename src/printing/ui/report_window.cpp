#include "printing/ui/report_window.h"

#include <QButtonGroup>

namespace zovrek {

namespace {

constexpr int reportZoom = 85;

} // namespace

ReportWindow::ReportWindow(UiContext& context, ReportKind kind)
    : Form(context, kind.window, kind.caption), kind_(std::move(kind))
{
    openMaximised();
    std::vector<Piece> lines;
    for (const std::vector<BarItem>& items : kind_.bar) {
        std::vector<Piece> pieces, framed;
        const BarFrame* inner = nullptr;
        for (const BarItem& item : items) {
            if (const auto* frameItem = std::get_if<BarFrame>(&item)) {
                inner = frameItem;
                continue;
            }
            std::vector<Piece>& line = inner ? framed : pieces;
            const std::vector<Piece> made =
                std::visit([this](const auto& each) { return makeItem(each); }, item);
            if (const auto* list = std::get_if<BarList>(&item); list && list->below)
                line.back() = column({line.back(), row(made)});
            else
                line.insert(line.end(), made.begin(), made.end());
        }
        if (inner)
            pieces.push_back(frame(inner->name, inner->caption, row(framed)));
        pieces.push_back(stretch());
        lines.push_back(row(pieces));
    }
    std::vector<Piece> parts;
    if (!lines.empty()) {
        auto* show = make<Button>(kind_.showName, kind_.showCaption, [this] { GetReport(); });
        setBold(show);
        parts.push_back(frame("Frame1", kind_.barCaption, row({column(lines), show, stretch()})));
    }
    CRViewer1 = new ReportViewer{*this, context.prompts};
    resetZoom();
    parts.push_back(grow(CRViewer1));
    setContent(column(parts));
}

std::vector<Piece> ReportWindow::makeItem(const BarOption& option)
{
    Option* control = options_.emplace_back(make<Option>(option.name, option.caption));
    QButtonGroup*& group = optionGroups_[option.group];
    const bool first = group == nullptr;
    if (first)
        group = new QButtonGroup{this};
    group->addButton(control);
    control->setChecked(first || option.chosen);
    control->onChoose = [this, control] { changed(control->objectName()); };
    return {control};
}

std::vector<Piece> ReportWindow::makeItem(const BarCheck& check)
{
    auto* box = make<CheckBox>(check.name, check.caption);
    box->setChecked(check.ticked);
    // Or the list that it does away with would have to be chosen from first.
    box->causesValidation = false;
    connect(box, &QCheckBox::toggled, this, [this, &check] { attempt([&] { changed(check.name); }); });
    checks_.emplace_back(&check, box);
    return {box};
}

std::vector<Piece> ReportWindow::makeItem(const BarList& list)
{
    ListControl* control = nullptr;
    if (list.style == BarList::Ticked) {
        control = make<TickList>(list.name);
        control->widget()->setFixedHeight(70);
    } else {
        control = make<DropList>(list.name,
                                 list.style == BarList::Typed ? DropList::TakesTyping : DropList::NoTyping);
    }
    if (list.mustChoose && list.style == BarList::Typed)
        control->validate = [this, control] {
            return control->entries().empty() ||
                   check(!trimBlanks(control->text()).isEmpty(), messages::choiceIsMust);
        };
    else if (list.mustChoose)
        control->require();
    control->onChoose = [this, &list] { changed(list.name); };
    lists_.emplace_back(&list, control);
    enabledBy_.emplace_back(control->widget(), list.enabledBy);
    QWidget* widget = sized(control->widget(), list.characters);
    if (list.label.isEmpty())
        return {widget};
    return {label(list.label, list.labelName), widget};
}

std::vector<Piece> ReportWindow::makeItem(const BarPeriod& period)
{
    from_ = make<DateBox>(period.fromName, period.format);
    to_ = make<DateBox>(period.toName, period.format);
    for (DateBox* picker : {from_, to_}) {
        picker->setDate(context.today());
        if (period.keptInFinancialYear)
            picker->keepWithin(context.financialYear(),
                               picker == from_ ? context.FyrOpening : context.FyrClosing);
        if (period.warningWhenReversed)
            warnWhenReversed(picker, *period.warningWhenReversed);
        enabledBy_.emplace_back(picker, period.enabledBy);
    }
    return {period.fromLabel, from_, period.toLabel, to_};
}

// On a change and on leaving; a date that is typed and left is warned of once.
void ReportWindow::warnWhenReversed(DateBox* picker, const Message& warning)
{
    picker->onEnter = [this] { periodChecked_ = false; };
    picker->onChange = [this, &warning] {
        periodChecked_ = true;
        check(from_->date() <= to_->date(), warning);
    };
    picker->onLeave = [this, picker] {
        if (!periodChecked_)
            picker->onChange();
    };
}

std::vector<Piece> ReportWindow::makeItem(const BarText& text)
{
    TextBox* box = texts_.emplace_back(sized(make<TextBox>(text.name), 14));
    enabledBy_.emplace_back(box, text.enabledBy);
    return text.label.isEmpty() ? std::vector<Piece>{box} : std::vector<Piece>{text.label, box};
}

std::vector<Piece> ReportWindow::makeItem(const BarButton& button)
{
    return {
        make<Button>(button.name, button.caption, [this, &button] { context.windows.open(button.opens); })};
}

void ReportWindow::Form_Load()
{
    firm_ = clsFirm::getFirm(db);
    for (const auto& [list, control] : lists_) {
        control->FillList(list->entries(db, choice()));
        if (!list->preset.isEmpty())
            control->chooseText(list->preset);
    }
    changed({});
    if (kind_.showsOnOpening) {
        ReportChoice opening = choice();
        opening.opening = true;
        attempt([&] { ShowReport(opening); });
    }
}

void ReportWindow::resetZoom()
{
    CRViewer1->setZoom(reportZoom);
}

ReportChoice ReportWindow::choice() const
{
    ReportChoice choice{.firm = firm_, .period = from_ ? Period{from_->date(), to_->date()} : Period{}};
    for (const Option* option : options_)
        if (option->isChecked())
            choice.options.insert(option->objectName());
    for (const auto& [check, box] : checks_)
        if (box->isChecked())
            choice.options.insert(check->name);
    for (const auto& [list, control] : lists_) {
        if (list->style == BarList::Ticked)
            choice.ticked[list->name] = static_cast<TickList*>(control)->ticked();
        else if (const std::optional<ListEntry> entry = control->chosen())
            choice.entries[list->name] = *entry;
        if (list->style == BarList::Typed)
            choice.texts[list->name] = control->text();
    }
    for (const TextBox* box : texts_)
        choice.texts[box->objectName()] = box->text();
    return choice;
}

void ReportWindow::changed(const QString& control)
{
    const ReportChoice now = choice();
    for (const auto& [widget, options] : enabledBy_)
        widget->setEnabled(options.isEmpty() || std::ranges::any_of(options, [&](const QString& option) {
                               return now.has(option);
                           }));
    for (const auto& [check, box] : checks_)
        if (box->isChecked())
            findChild<QWidget*>(check->list)->setEnabled(false);
    for (const auto& [list, listControl] : lists_) {
        listControl->tabStop = list->tabStopFor.isEmpty() || now.has(list->tabStopFor);
        if (list->refilledBy.contains(control))
            listControl->FillList(list->entries(db, now));
    }
}

void ReportWindow::ShowReport(const ReportChoice& choice)
{
    const WaitCursor waitCursor;
    try {
        if (kind_.checkChoice) {
            kind_.checkChoice(choice);
            CRViewer1->setReport(nullptr);
        }
        ReportContent content = kind_.content(context, choice);
        content.fields.try_emplace("txtFirmName", firm_.MyFirmName);
        CRViewer1->setReport(std::make_unique<Report>(kind_.layout, builtInLayout(kind_.layout),
                                                      std::move(content.rows), content.fields,
                                                      content.pictures));
        resetZoom();
    } catch (const Refusal&) {
        throw;
    } catch (const std::exception&) {
        // The report before must not pass for the one that was asked for.
        CRViewer1->setReport(nullptr);
        throw;
    }
}

void addReportWindows(Windows& windows, const std::vector<ReportKind>& kinds)
{
    for (const ReportKind& kind : kinds)
        windows.add<ReportWindow>(kind.window, kind);
}

} // namespace zovrek
