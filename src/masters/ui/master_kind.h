#pragma once

#include "forms/entry_window.h"
#include "forms/pictures.h"
#include "forms/quick_help.h"
#include "masters/master_store.h"
#include "masters/ui/master_field.h"

namespace zovrek {

using StoreMaker = std::function<std::unique_ptr<MasterStore>(Context&)>;

// For a master that is no more than its table.
StoreMaker storeOf(const NamedTable& table);

template <typename Store>
StoreMaker storeOf()
{
    return [](Context& context) { return std::make_unique<Store>(context); };
}

struct MasterFrames {
    struct Frame {
        QString name;
        QString caption;
    };

    Frame entry{"fraEntry", "Entry"};
    Frame existing{"fraExisting", "Existing Entries"};
    Frame actions{"fraToolbar", "Toolbar"};
    QColor existingGround;
};

MasterFrames framesCaptioned(const QString& entry, const QString& existing);

// What sets one master window apart from another.
struct MasterKind {
    enum Arrangement {
        EntryOnTop,  // under it the list, with the buttons at its right
        EntryAtLeft, // the list at its right, the buttons along the bottom
    };

    QString window;
    QString caption;
    QSize twips;
    StoreMaker store;

    Arrangement arrangement = EntryOnTop;
    MasterFrames frames;
    QString list;
    bool listShowsFocus = true;
    // Line by line, in tab order.
    std::vector<std::vector<MasterField>> fields;

    EntryTexts texts;
    QString help;
    HelpImage::Opening helpOpening = HelpImage::DoubleClick;
};

QString deleteQuestion(const QString& record);
// For the masters that log their errors and name the number in the title.
EntryTexts loggedTexts(const QString& record);

QString redFieldsHint();

} // namespace zovrek
